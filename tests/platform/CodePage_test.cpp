/*
 * Decodes byte strings from a table of code pages into UTF-16 and compares them with the expected
 * text. On success the output is replaced; with an unknown code page it is left as it was.
 */
#include "CodePage.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    int codePage;
    std::string bytes;
    std::u16string text;
};

// In the invalid byte case the literal is split before "b", because that letter is a hex digit and
// would otherwise be read as part of the \xFF escape.
const Case kCases[] = {
    {"ansi euro and e acute", codepage::kAnsi, "\x80 \xE9", u"\u20AC \u00E9"},
    {"western", codepage::kWestern, "caf\xE9", u"caf\u00E9"},
    {"utf-8 beyond the bmp", codepage::kUtf8, "\xF0\x9F\x98\x80", u"\U0001F600"},
    {"euc-kr", 51949, "\xB0\xA1", u"\uAC00"},
    {"cp949 extension", 949, "\x81\x41\xB0\xA1", u"\uAC02\uAC00"},
    {"shift_jis", 932, "\x82\xA0", u"\u3042"},
    {"euc-jp", 51932, "\xA4\xA2", u"\u3042"},
    {"iso-2022-jp", 50220, "\x1B$B$\"\x1B(Ba", u"\u3042a"},
    {"gb2312", 936, "\xC4\xE3", u"\u4F60"},
    {"big5", 950, "\xA4\xA4", u"\u4E2D"},
    {"invalid byte is replaced, the rest kept", 51949,
     "a\xFF"
     "b\xB0\xA1",
     u"a\uFFFDb\uAC00"},
    {"sequence cut short at the end", 51949, "a\xB0", u"a\uFFFD"},
    {"empty", 949, "", u""},
};

TEST(CodePage, DecodesEachKnownCodePage) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The old content must vanish, even when the input is empty.
        std::u16string text = u"stale";
        ASSERT_TRUE(codepage::ToUtf16(c.codePage, c.bytes, text));
        EXPECT_EQ(text, c.text);
    }
}

TEST(CodePage, UnknownCodePageIsRefused) {
    std::u16string text = u"kept";
    EXPECT_FALSE(codepage::ToUtf16(12345, "abc", text));
    EXPECT_EQ(text, u"kept");
}

TEST(CodePage, LongInputCrossesBufferChunks) {
    std::string bytes;
    // That makes 20000 bytes for 10000 characters; a pair torn apart between two chunks would show
    // up as a wrong character.
    for (int i = 0; i < 10000; ++i) bytes += "\xB0\xA1";
    std::u16string text;
    ASSERT_TRUE(codepage::ToUtf16(51949, bytes, text));
    EXPECT_EQ(text, std::u16string(10000, u'\uAC00'));
}

}  // namespace
