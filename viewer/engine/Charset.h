// The engine's conversions between UTF-16 (our text), UTF-8 and code page 949 (Unified Hangul Code).
// Pure functions over read-only tables; any thread.
#pragma once

#include <string>

// Buffer primitives. Each returns the number of units written or, in count mode, the number it would write;
// 0 also means the output did not fit. None writes a terminator; an input length of 0 or less gives 0.
// UTF-8 count mode: capacity 0. Code page 949 count mode: a null output buffer.
int Utf8ToUtf16(const char* in, int length, char16_t* out, int capacity);
int Utf16ToUtf8(const char16_t* in, int length, char* out, int capacity);
// Length -1 converts everything up to the first zero unit.
int EncodeUtf8(const char16_t* in, int length, char* out, int capacity);
// Unmapped codes pass through: a two-byte code becomes the unit of the same value, a lone lead byte at the
// end of the input the unit of its own value.
int Cp949ToUtf16(const char* in, int length, char16_t* out, int capacity);
// Unmapped units pass through: up to U+00FF as one byte, others as their two bytes, high byte first.
int Utf16ToCp949(const char16_t* in, int length, char* out, int capacity);

// Whole strings; each result ends at the first zero unit or byte of the conversion.
std::u16string Utf8ToWide(const std::string& text);
std::string WideToUtf8(const std::u16string& text);
std::u16string Cp949ToWide(const std::string& text);
std::string WideToCp949(const std::u16string& text);
std::string Cp949ToUtf8(const std::string& text);
