/*
 * Checks the conversions between UTF-8 and UTF-16, both the string forms and the buffer forms that
 * return a count. Valid text must survive both directions, and malformed text gives fixed
 * replacements.
 */
#include "Utf.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

// Valid text converts the same way in both directions.
const Case kRoundTrips[] = {
    {"ascii", "abc", u"abc"},
    {"latin", "\xC3\xA9", u"\u00E9"},
    {"cjk", "\xE4\xB8\x80", u"\u4E00"},
    {"emoji", "\xF0\x9F\x98\x80", u"\U0001F600"},
    {"cjk extension b", "\xF0\xA0\x80\x8B", u"\U0002000B"},
    {"mixed", "a\xF0\x9F\x98\x80z\xE4\xB8\x80", u"a\U0001F600z\u4E00"},
};

TEST(Utf, RoundTripsValidText) {
    for (const auto& c : kRoundTrips) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf::ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(utf::ToUtf8(c.utf16), c.utf8);
    }
}

TEST(Utf, DecodesMalformedInputWithoutReadingPastIt) {
    EXPECT_EQ(utf::ToUtf16("\x80"), u"\u0080");        // stray continuation byte
    // The two bytes of the unfinished sequence give one replacement character together, not one
    // each.
    EXPECT_EQ(utf::ToUtf16("a\xE4\xB8"), u"a\uFFFD");  // cut short at the end
    // The literal is split because "\xE4a" would be read as a single, longer hex escape.
    EXPECT_EQ(utf::ToUtf16("\xE4"
                           "a"),
              u"\uFFFD"
              u"a");                                     // bad continuation resumes at it
    EXPECT_EQ(utf::ToUtf16("\xC0\x80"), u"\uFFFD");      // overlong
    EXPECT_EQ(utf::ToUtf16("\xED\xA0\x80"), u"\uFFFD");  // encoded surrogate
}

TEST(Utf, LoneSurrogatesBecomeValidUtf8) {
    EXPECT_EQ(utf::ToUtf8(std::u16string(1, char16_t(0xD83D))), "\xEF\xBF\xBD");
    // Only the lone low surrogate is replaced, by EF BF BD (U+FFFD); the x after it is kept.
    EXPECT_EQ(utf::ToUtf8(std::u16string{char16_t(0xDE00), u'x'}), "\xEF\xBF\xBDx");
}

TEST(Utf, CountModeMatchesFillAndFullBufferFails) {
    const std::u16string text = u"a\U0001F600\u4E00";
    // A null buffer of size 0 asks only for the length needed.
    const int count = utf::Utf16ToUtf8(text.data(), int(text.size()), nullptr, 0);
    EXPECT_EQ(count, 1 + 4 + 3);
    std::string out(size_t(count), '\0');
    EXPECT_EQ(utf::Utf16ToUtf8(text.data(), int(text.size()), out.data(), count), count);
    // One byte too few, 7 for 8, returns 0 and not a partial count.
    EXPECT_EQ(utf::Utf16ToUtf8(text.data(), int(text.size()), out.data(), count - 1), 0);

    char16_t units[2];
    EXPECT_EQ(utf::Utf8ToUtf16("\xF0\x9F\x98\x80", 4, units, 1), 0);  // a pair never splits
    EXPECT_EQ(utf::Utf8ToUtf16("\xF0\x9F\x98\x80", 4, units, 2), 2);
    // Empty input also returns 0, so the result alone does not tell it from a buffer that is too
    // small.
    EXPECT_EQ(utf::Utf8ToUtf16("abc", 0, units, 2), 0);
}

}  // namespace
