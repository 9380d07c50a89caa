// A hub answer of 32 members whose 27th, the star count, is given; the others are strings.
#pragma once

#include <string>

inline std::string HubAnswer(int stars) {
    std::string json = "{";
    for (int n = 1; n <= 32; ++n) {
        if (n > 1) json += ",";
        json += "\"k" + std::to_string(n) + "\":";
        json += n == 27 ? std::to_string(stars) : "\"v" + std::to_string(n) + "\"";
    }
    return json + "}";
}
