#include "Utf.h"

namespace utf {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Decodes one code point at in[i], advancing i. Never reads past length.
char32_t DecodeOne(const unsigned char* in, int length, int& i) {
    const unsigned char lead = in[i++];
    if (lead < 0xC0) return lead;  // ASCII, or a stray continuation byte kept as Latin-1

    int extra;
    char32_t cp;
    char32_t minimum;
    if (lead < 0xE0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if (lead < 0xF0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if (lead < 0xF8) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= length || !IsContinuation(in[i])) return kReplacement;
        cp = (cp << 6) | (in[i++] & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}

// Reads one code point at in[i], combining a surrogate pair; a lone surrogate reads as U+FFFD.
char32_t ReadOne(const char16_t* in, int length, int& i) {
    const char16_t u = in[i++];
    if (u < 0xD800 || u > 0xDFFF) return u;
    if (u <= 0xDBFF && i < length && in[i] >= 0xDC00 && in[i] <= 0xDFFF) {
        const char16_t low = in[i++];
        return 0x10000 + ((char32_t(u) - 0xD800) << 10) + (low - 0xDC00);
    }
    return kReplacement;
}

int Utf8Length(char32_t cp) {
    return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
}

void PutUtf8(char32_t cp, char* out) {
    const int n = Utf8Length(cp);
    static constexpr unsigned char kLeadMark[] = {0, 0, 0xC0, 0xE0, 0xF0};
    for (int k = n - 1; k > 0; --k) {
        out[k] = char(0x80 | (cp & 0x3F));
        cp >>= 6;
    }
    out[0] = char(kLeadMark[n] | cp);
}

}  // namespace

int Utf8ToUtf16(const char* in, int length, char16_t* out, int capacity) {
    if (!in || length <= 0) return 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(in);
    int written = 0;
    for (int i = 0; i < length;) {
        const char32_t cp = DecodeOne(bytes, length, i);
        const int units = cp >= 0x10000 ? 2 : 1;
        if (capacity > 0) {
            if (written + units > capacity) return 0;
            if (units == 2) {
                out[written] = char16_t(0xD800 + ((cp - 0x10000) >> 10));
                out[written + 1] = char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
            } else {
                out[written] = char16_t(cp);
            }
        }
        written += units;
    }
    return written;
}

int Utf16ToUtf8(const char16_t* in, int length, char* out, int capacity) {
    if (!in || length <= 0) return 0;
    int written = 0;
    for (int i = 0; i < length;) {
        const char32_t cp = ReadOne(in, length, i);
        const int bytes = Utf8Length(cp);
        if (capacity > 0) {
            if (written + bytes > capacity) return 0;
            PutUtf8(cp, out + written);
        }
        written += bytes;
    }
    return written;
}

std::u16string ToUtf16(std::string_view utf8) {
    const int length = int(utf8.size());
    std::u16string result(Utf8ToUtf16(utf8.data(), length, nullptr, 0), u'\0');
    if (!result.empty()) Utf8ToUtf16(utf8.data(), length, result.data(), int(result.size()));
    return result;
}

std::string ToUtf8(std::u16string_view utf16) {
    const int length = int(utf16.size());
    std::string result(Utf16ToUtf8(utf16.data(), length, nullptr, 0), '\0');
    if (!result.empty()) Utf16ToUtf8(utf16.data(), length, result.data(), int(result.size()));
    return result;
}

}  // namespace utf
