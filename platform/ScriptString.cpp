/*
 * Builds the literal unit by unit, so a surrogate pair simply becomes two escapes.
 */
#include "ScriptString.h"

#include <cstdio>

std::string ScriptStringLiteral(std::u16string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (char16_t unit : text) {
        if (unit >= 0x20 && unit < 0x7F && unit != u'"' && unit != u'\\') {
            out += char(unit);
        } else {
            // A backslash, the u, four hex digits and the terminating zero take 7 bytes.
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", unsigned(unit));
            out += buffer;
        }
    }
    out += '"';
    return out;
}
