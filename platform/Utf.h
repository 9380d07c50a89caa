// UTF-8 <-> UTF-16 conversion: the one pair of conversions at every border of the program.
#pragma once

#include <string>
#include <string_view>

namespace utf {

// Buffer primitives. Each returns the number of units written or, with a capacity of 0, the number it
// would write; 0 also means the output did not fit. No terminator is written.
// Decoding: 4-byte sequences become surrogate pairs; a stray continuation byte passes through as the
// Latin-1 character of the same value; a malformed or cut-short sequence gives U+FFFD.
int Utf8ToUtf16(const char* in, int length, char16_t* out, int capacity);
// Encoding: a surrogate pair becomes one 4-byte sequence; a lone surrogate is written as U+FFFD, so the
// output is always valid UTF-8.
int Utf16ToUtf8(const char16_t* in, int length, char* out, int capacity);

std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

}  // namespace utf
