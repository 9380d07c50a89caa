/*
 * Checks the string type's conversion from and to UTF-8, searching, slicing, editing, comparison
 * and formatting. Lengths and positions count UTF-16 units, not characters.
 */
#include "CString.h"

#include <gtest/gtest.h>

TEST(CString, Utf8RoundTripKeepsNonBmpText) {
    const CString text = CString::FromUtf8("Mo\xC3\xA9 \xF0\x9F\x93\x96");
    EXPECT_EQ(text.GetLength(), 6);  // the book emoji is a surrogate pair
    EXPECT_EQ(text.ToUtf8(), "Mo\xC3\xA9 \xF0\x9F\x93\x96");
}

TEST(CString, SearchesAndSlices) {
    const CString path(u"OEBPS/Text/ch1.xhtml");
    EXPECT_EQ(path.Find(u"Text"), 6);
    // Starting at 6 passes over the first slash, which is at 5.
    EXPECT_EQ(path.Find(u'/', 6), 10);
    EXPECT_EQ(path.Find(u"nope"), -1);
    EXPECT_EQ(path.ReverseFind(u'/'), 10);
    EXPECT_EQ(path.Left(5), u"OEBPS");
    EXPECT_EQ(path.Mid(11), u"ch1.xhtml");
    EXPECT_EQ(path.Mid(6, 4), u"Text");
    EXPECT_EQ(path.Right(5), u"xhtml");
    // A start past the end, a negative count and a count beyond the length are cut to what exists
    // instead of failing.
    EXPECT_EQ(path.Mid(50), u"");
    EXPECT_EQ(path.Left(-1), u"");
    EXPECT_EQ(path.Right(99), path);
}

TEST(CString, EditsInPlace) {
    CString text(u"  a\\b\\c  ");
    text.Trim();
    EXPECT_EQ(text, u"a\\b\\c");
    EXPECT_EQ(text.Replace(u'\\', u'/'), 2);
    EXPECT_EQ(text, u"a/b/c");
    EXPECT_EQ(text.Replace(u"/b", u"/bee"), 1);
    EXPECT_EQ(text, u"a/bee/c");
    EXPECT_EQ(text.Remove(u'e'), 2);
    EXPECT_EQ(text, u"a/b/c");
    EXPECT_EQ(CString(u"xxaxx").Trim(u"x"), u"a");
    EXPECT_EQ(CString(u"ABC\u00C9").MakeLower(), u"abc\u00E9");
}

TEST(CString, ComparesWithAndWithoutCase) {
    EXPECT_EQ(CString(u"Package").CompareNoCase(u"pACKAGE"), 0);
    EXPECT_NE(CString(u"Package").Compare(u"package"), 0);
    // By plain code order "a" (0x61) would come after "B" (0x42); without case it comes first.
    EXPECT_LT(CString(u"a").CompareNoCase(u"B"), 0);
    EXPECT_GT(CString(u"ab").CompareNoCase(u"a"), 0);
}

TEST(CString, FormatsWithPrintfRules) {
    CString text;
    // The %s argument is read as UTF-8, so its two bytes for the accented letter become one unit.
    text.Format("%s_%d/%.2f MB", "chap\xC3\xA9", 7, 1.5);
    EXPECT_EQ(text, u"chap\u00E9_7/1.50 MB");
}
