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

// The conversions run once through a sink: counting, writing with a capacity check, or writing into a
// buffer already sized for the worst case. A sink returns false when the output is full.
template <typename Sink>
int DecodeUtf8(const unsigned char* bytes, int length, Sink put) {
    int written = 0;
    for (int i = 0; i < length;) {
        if (bytes[i] < 0x80) {  // ASCII runs are most of every markup text
            if (!put(written++, char16_t(bytes[i++]))) return 0;
            continue;
        }
        const char32_t cp = DecodeOne(bytes, length, i);
        if (cp < 0x10000) {
            if (!put(written++, char16_t(cp))) return 0;
            continue;
        }
        if (!put(written++, char16_t(0xD800 + ((cp - 0x10000) >> 10)))) return 0;
        if (!put(written++, char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF)))) return 0;
    }
    return written;
}

template <typename Sink>
int EncodeUtf8(const char16_t* in, int length, Sink put) {
    int written = 0;
    for (int i = 0; i < length;) {
        if (in[i] < 0x80) {
            if (!put(written, char(in[i++]), 1)) return 0;
            ++written;
            continue;
        }
        const char32_t cp = ReadOne(in, length, i);
        char bytes[4];
        PutUtf8(cp, bytes);
        const int count = Utf8Length(cp);
        for (int k = 0; k < count; ++k) {
            if (!put(written + k, bytes[k], count - k)) return 0;
        }
        written += count;
    }
    return written;
}

}  // namespace

int Utf8ToUtf16(const char* in, int length, char16_t* out, int capacity) {
    if (!in || length <= 0) return 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(in);
    if (capacity <= 0) return DecodeUtf8(bytes, length, [](int, char16_t) { return true; });
    return DecodeUtf8(bytes, length, [&](int at, char16_t unit) {
        if (at >= capacity) return false;
        out[at] = unit;
        return true;
    });
}

// A sequence is written only when all of its bytes fit.
int Utf16ToUtf8(const char16_t* in, int length, char* out, int capacity) {
    if (!in || length <= 0) return 0;
    if (capacity <= 0) return EncodeUtf8(in, length, [](int, char, int) { return true; });
    return EncodeUtf8(in, length, [&](int at, char byte, int remaining) {
        if (at + remaining > capacity) return false;
        out[at] = byte;
        return true;
    });
}

// One pass into a buffer of the largest possible size: a UTF-8 byte never gives more than one unit, and a
// UTF-16 unit never more than three bytes.
std::u16string ToUtf16(std::string_view utf8) {
    std::u16string result(utf8.size(), u'\0');
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    char16_t* out = result.data();
    result.resize(size_t(DecodeUtf8(bytes, int(utf8.size()), [out](int at, char16_t unit) {
        out[at] = unit;
        return true;
    })));
    return result;
}

std::string ToUtf8(std::u16string_view utf16) {
    std::string result(utf16.size() * 3, '\0');
    char* out = result.data();
    result.resize(size_t(EncodeUtf8(utf16.data(), int(utf16.size()), [out](int at, char byte, int) {
        out[at] = byte;
        return true;
    })));
    return result;
}

}  // namespace utf
