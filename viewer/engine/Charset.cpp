/*
 * Converts text between UTF-16, UTF-8 and code page 949. The UTF-8 primitives hand their work to
 * the utf functions, while the code page 949 ones look each code up in two tables that iconv fills
 * on first use. A lookup of 0 means unmapped and makes the value pass through. The whole-string
 * functions call the same conversions and then cut the result at its first zero.
 */
#include "Charset.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "Utf.h"

namespace {

// Two-byte codes of code page 949 are 0x8141 to 0xFEFE with trail bytes from 0x41.
constexpr unsigned kFirstCode = 0x8141;
constexpr unsigned kLastCode = 0xFEFE;
constexpr unsigned kFirstTrail = 0x41;

struct Cp949Tables {
    // Index 0 stands for code 0x8000, so 0x8141 is found at 0x141 and any code with a lead byte of
    // 0x80 or more stays in range.
    std::array<char16_t, 0x8000> decode{};   // by code - 0x8000; 0 when unmapped
    std::array<uint16_t, 0x10000> encode{};  // by UTF-16 unit; 0 when unmapped
};

// The euro and registered signs stay unmapped both ways, as the engine has always read them.
bool IsWithheld(unsigned code) {
    // Without a mapping the value itself passes through: the bytes A2 E6 decode to U+A2E6.
    return code == 0xA2E6 || code == 0xA2E7;
}

// Returns 0 unless the code yields exactly one UTF-16 unit, which BuildTables takes as unmapped.
char16_t DecodeWithIconv(iconv_t cd, unsigned code) {
    char in[2] = {char(code >> 8), char(code & 0xFF)};
    unsigned char out[8];
    char* inPointer = in;
    char* outPointer = reinterpret_cast<char*>(out);
    size_t inLeft = sizeof in, outLeft = sizeof out;
    // Returns the shared converter to its initial state, so a code that failed before cannot
    // affect this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // Both input bytes must be consumed and two of the eight output bytes filled, leaving six.
    if (iconv(cd, &inPointer, &inLeft, &outPointer, &outLeft) == size_t(-1) || inLeft != 0 ||
        outLeft != sizeof out - 2)
        return 0;
    return char16_t(out[0] | (out[1] << 8));
}

// Generated once from the system's code page 949 converter.
Cp949Tables BuildTables() {
    Cp949Tables tables;
    for (unsigned u = 0; u < 0x80; ++u) tables.encode[u] = uint16_t(u);
    const iconv_t cd = iconv_open("UTF-16LE", "CP949");
    // Without the converter only ASCII is mapped, and everything else passes through.
    if (cd == iconv_t(-1)) return tables;
    for (unsigned code = kFirstCode; code <= kLastCode; ++code) {
        // The loop counts through every number, so trail bytes that do not exist, such as those of
        // 0x8200 to 0x8240, are skipped here.
        if ((code & 0xFF) < kFirstTrail || (code & 0xFF) == 0xFF || IsWithheld(code)) continue;
        const char16_t unit = DecodeWithIconv(cd, code);
        if (unit == 0) continue;
        tables.decode[code - 0x8000] = unit;
        // When several codes give the same unit, the lowest one is kept for encoding.
        if (tables.encode[unit] == 0) tables.encode[unit] = uint16_t(code);
    }
    iconv_close(cd);
    return tables;
}

const Cp949Tables& Tables() {
    // Initialisation of a local static runs once, even when several threads arrive together.
    static const Cp949Tables tables = BuildTables();
    return tables;
}

template <typename Unit>
std::basic_string<Unit> UpToZero(std::basic_string<Unit> text) {
    const size_t zero = text.find(Unit(0));
    if (zero != std::basic_string<Unit>::npos) text.resize(zero);
    return text;
}

}  // namespace

int Utf8ToUtf16(const char* in, int length, char16_t* out, int capacity) {
    return utf::Utf8ToUtf16(in, length, out, capacity);
}

int Utf16ToUtf8(const char16_t* in, int length, char* out, int capacity) {
    return utf::Utf16ToUtf8(in, length, out, capacity);
}

int EncodeUtf8(const char16_t* in, int length, char* out, int capacity) {
    if (in && length == -1) length = int(std::char_traits<char16_t>::length(in));
    return utf::Utf16ToUtf8(in, length, out, capacity);
}

int Cp949ToUtf16(const char* in, int length, char16_t* out, int capacity) {
    if (!in || length <= 0) return 0;
    const auto& decode = Tables().decode;
    const auto* bytes = reinterpret_cast<const unsigned char*>(in);
    int written = 0;
    for (int i = 0; i < length; ++written) {
        char16_t unit = bytes[i++];
        if (unit >= 0x80 && i < length) {
            // The lead byte is at least 0x80, so the index below cannot go negative.
            const unsigned code = (unsigned(unit) << 8) | bytes[i++];
            unit = decode[code - 0x8000] ? decode[code - 0x8000] : char16_t(code);
        }
        if (out) {
            // Units already stored stay in the buffer when the output turns out too small.
            if (written >= capacity) return 0;
            out[written] = unit;
        }
    }
    return written;
}

int Utf16ToCp949(const char16_t* in, int length, char* out, int capacity) {
    if (!in || length <= 0) return 0;
    const auto& encode = Tables().encode;
    int written = 0;
    for (int i = 0; i < length; ++i) {
        const unsigned code = encode[in[i]] ? encode[in[i]] : in[i];
        const int size = code > 0xFF ? 2 : 1;
        if (out) {
            if (written + size > capacity) return 0;
            if (size == 2) out[written] = char(code >> 8);
            // For one byte this is the same position as written; for two it is the one after the
            // high byte.
            out[written + size - 1] = char(code & 0xFF);
        }
        written += size;
    }
    return written;
}

std::u16string Utf8ToWide(const std::string& text) {
    return UpToZero(utf::ToUtf16(text));
}

std::string WideToUtf8(const std::u16string& text) {
    return UpToZero(utf::ToUtf8(text));
}

std::u16string Cp949ToWide(const std::string& text) {
    std::u16string result(text.size(), u'\0');  // never more units than bytes
    result.resize(
        size_t(std::max(0, Cp949ToUtf16(text.data(), int(text.size()), result.data(), int(result.size())))));
    return UpToZero(std::move(result));
}

std::string WideToCp949(const std::u16string& text) {
    std::string result(2 * text.size(), '\0');  // never more than two bytes a unit
    result.resize(
        size_t(std::max(0, Utf16ToCp949(text.data(), int(text.size()), result.data(), int(result.size())))));
    return UpToZero(std::move(result));
}

std::string Cp949ToUtf8(const std::string& text) {
    return WideToUtf8(Cp949ToWide(text));
}
