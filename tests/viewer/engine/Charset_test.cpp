/*
 * Checks the conversions between UTF-8, UTF-16 and CP949, through the string helpers and through
 * the functions that fill a caller's buffer. With those, a caller passes a null buffer of size 0
 * to learn the count, allocates, and calls again to fill; a buffer that is too short gives 0. The
 * helpers end their text at the first zero, and a code without a mapping passes through by its
 * value instead of being replaced.
 */
#include "Charset.h"

#include <gtest/gtest.h>

namespace {

// Text outside the Basic Multilingual Plane survives both ways.
TEST(Charset, Utf8RoundTripsWholeCodePoints) {
    struct Case {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    };
    // The literal before the last b is split because a hex escape takes in every hex digit after
    // it: \x8Bb would be read as one number. \U takes exactly eight digits and needs no split.
    const Case cases[] = {
        {"cjk", "\xE4\xB8\x80", u"\u4E00"},
        {"latin", "\xC3\xA9", u"\u00E9"},
        {"emoji", "\xF0\x9F\x98\x80", u"\U0001F600"},
        {"cjk extension b",
         "a\xF0\xA0\x80\x8B"
         "b",
         u"a\U0002000Bb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8ToWide(c.utf8), c.utf16);
        EXPECT_EQ(WideToUtf8(c.utf16), c.utf8);
    }
    EXPECT_EQ(Utf8ToWide("\x80"), u"\u0080");  // a stray continuation byte keeps its value
    // The explicit length carries the zero into the string; without it the constructor would stop
    // there and the test would prove nothing.
    EXPECT_EQ(Utf8ToWide(std::string("ab\0cd", 5)), u"ab");
    EXPECT_EQ(WideToUtf8(std::u16string(u"ab\0cd", 5)), "ab");
}

TEST(Charset, EncodeUtf8StopsAtZeroAndCountsLikeItFills) {
    const char16_t text[] = u"x\U0001F600\u4E00";
    char out[16];
    // A length of -1 means the text runs up to its zero, which is not counted: x takes 1 byte, the
    // emoji 4 and the ideograph 3.
    const int count = EncodeUtf8(text, -1, nullptr, 0);
    EXPECT_EQ(count, 1 + 4 + 3);
    EXPECT_EQ(EncodeUtf8(text, -1, out, sizeof out), count);
    EXPECT_EQ(std::string(out, size_t(count)), "x\xF0\x9F\x98\x80\xE4\xB8\x80");
    EXPECT_EQ(EncodeUtf8(text, -1, out, count - 1), 0);
    // Length 0 is an empty text, not another way to say "up to the zero".
    EXPECT_EQ(EncodeUtf8(text, 0, out, sizeof out), 0);
}

TEST(Charset, Cp949ConvertsBothWaysWithUnmappedCodesPassingThrough) {
    struct Case {
        const char* name;
        std::string cp949;
        std::u16string utf16;
    };
    // Each pair converts the same both ways.
    const Case cases[] = {
        {"hangul", "\xB0\xA1", u"\uAC00"},
        {"hanja", "\xEC\xE9", u"\u4E00"},
        {"ascii", "a1 ", u"a1 "},
        {"euro sign withheld", "\xA2\xE6", std::u16string(1, char16_t(0xA2E6))},
        {"registered sign withheld", "\xA2\xE7", std::u16string(1, char16_t(0xA2E7))},
        {"mixed",
         "A\xB0\xA1"
         "B",
         u"A\uAC00B"},
    };
    // A withheld sign keeps its two bytes as one unit: A2 E6 becomes U+A2E6 and turns back into
    // the same bytes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Cp949ToWide(c.cp949), c.utf16);
        EXPECT_EQ(WideToCp949(c.utf16), c.cp949);
    }
    EXPECT_EQ(WideToCp949(u"\u00E9"), "\xE9");      // unmapped Latin-1: its own byte
    // This goes one way only, since byte 20 reads back as a space.
    EXPECT_EQ(WideToCp949(u"\u20AC"), "\x20\xAC");  // unmapped beyond: its two bytes
    EXPECT_EQ(WideToCp949(u"\u00AE"), "\xAE");
    EXPECT_EQ(Cp949ToWide("a\xB0"), u"a\u00B0");  // a lead byte cut short by the end
    EXPECT_EQ(Cp949ToUtf8("\xB0\xA1"), "\xEA\xB0\x80");
    EXPECT_EQ(Cp949ToWide(std::string("\xB0\xA1\0\xB0\xA1", 5)), u"\uAC00");
}

TEST(Charset, CountModeMatchesFillAndShortBuffersFail) {
    const std::string cp949 = "A\xB0\xA1\xA2\xE6z\xB0";
    const std::u16string utf16 = u"A\uAC00\u00E9\u20AC\U0001F600";

    const int units = Cp949ToUtf16(cp949.data(), int(cp949.size()), nullptr, 0);
    std::u16string decoded(size_t(units), u'\0');
    // The units are A, the syllable, the withheld pair as one, z, and the lead byte cut off at the
    // end.
    EXPECT_EQ(units, 5);
    EXPECT_EQ(Cp949ToUtf16(cp949.data(), int(cp949.size()), decoded.data(), units), units);
    EXPECT_EQ(Cp949ToUtf16(cp949.data(), int(cp949.size()), decoded.data(), units - 1), 0);

    const int bytes = Utf16ToCp949(utf16.data(), int(utf16.size()), nullptr, 0);
    std::string encoded(size_t(bytes), '\0');
    // In order: A, the syllable, U+00E9 as its own byte, U+20AC as two bytes, and the emoji's two
    // surrogates at two bytes each.
    EXPECT_EQ(bytes, 1 + 2 + 1 + 2 + 4);
    EXPECT_EQ(Utf16ToCp949(utf16.data(), int(utf16.size()), encoded.data(), bytes), bytes);
    EXPECT_EQ(Utf16ToCp949(utf16.data(), int(utf16.size()), encoded.data(), bytes - 1), 0);

    const int utf8 = Utf16ToUtf8(utf16.data(), int(utf16.size()), nullptr, 0);
    std::string out(size_t(utf8), '\0');
    EXPECT_EQ(Utf16ToUtf8(utf16.data(), int(utf16.size()), out.data(), utf8), utf8);
    char16_t back[8];
    // Six units, because the emoji counts as a surrogate pair; back has room for eight.
    EXPECT_EQ(Utf8ToUtf16(out.data(), utf8, nullptr, 0), int(utf16.size()));
    EXPECT_EQ(Utf8ToUtf16(out.data(), utf8, back, 8), int(utf16.size()));
    EXPECT_EQ(std::u16string(back, utf16.size()), utf16);
}

}  // namespace
