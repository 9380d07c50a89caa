/*
 * Checks text reading and writing through real files in a temporary folder, comparing raw bytes on
 * one side and text on the other, so that a fault in one direction cannot cancel out a fault in
 * the other. The helpers that judge the encoding, IsUtf8Text, FindMetaCharset and
 * CharsetToCodePage, are also tested alone. File errors arrive through a reporter that collects
 * them in g_errors; a test that installs it clears the list first and removes the reporter
 * afterwards.
 */
#include "TextFile.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "FileError.h"
#include "Files.h"
#include "TempFolder.h"

namespace {

// The text starts as "stale" so that a read that never sets it cannot pass. EXPECT is used because
// the ASSERT macros do not compile in a function that returns a value.
CString ReadBack(const CString& path, const std::string& bytes) {
    EXPECT_TRUE(files::WriteWholeFile(path, bytes));
    CString text = u"stale";
    EXPECT_TRUE(ReadTextFile(path, text));
    return text;
}

// bytes is a std::string because some contents hold zero bytes; those rows pass the length, as a
// bare literal would end at the first zero.
struct ReadCase {
    const char* name;
    const char16_t* file;
    std::string bytes;
    std::u16string text;
};

// The bytes EA B0 80 show the choice of encoding: after a UTF-8 mark they are one Hangul syllable,
// but without it the vertical tab rules UTF-8 out and they become three characters. 80 read as the
// euro sign means that ANSI is code page 1252 here. The pair 81 41 exists in code page 949 but not
// in plain EUC-KR, so that row tells the two Korean charsets apart.
const ReadCase kReads[] = {
    {"utf-16 little endian", u"a.xml", std::string("\xFF\xFEH\0i\0", 6), u"Hi"},
    {"utf-16 big endian reads the same", u"a.xml", std::string("\xFE\xFF\0H\0i", 6), u"Hi"},
    {"utf-16 odd last byte dropped", u"a.xml", std::string("\xFF\xFEH\0i", 5), u"H"},
    {"utf-16 ends at a zero unit", u"a.xml", std::string("\xFF\xFEH\0\0\0i\0", 8), u"H"},
    {"ascii through ansi", u"a.xml", "<a>\t1\r\n</a>", u"<a>\t1\r\n</a>"},
    {"korean utf-8", u"a.xml", "\xED\x95\x9C\xEA\xB8\x80", u"\uD55C\uAE00"},
    {"utf-8 beyond the bmp", u"a.xml", "\xF0\x9F\x98\x80", u"\U0001F600"},
    {"vertical tab forces ansi", u"a.xml", "\xEA\xB0\x80\x0B", u"\u00EA\u00B0\u20AC\v"},
    {"mark makes utf-8 despite a vertical tab", u"a.xml", "\xEF\xBB\xBF\xEA\xB0\x80\x0B", u"\uAC00\v"},
    {"ansi ends at a zero byte", u"a.xml", std::string("caf\xE9\0tail", 9), u"caf\u00E9"},
    {"html euc-kr", u"p.html",
     "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=euc-kr\"></head>\xB0\xA1",
     u"<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=euc-kr\"></head>\uAC00"},
    {"htm KSC5601 in capitals, extension in capitals", u"p.HTM",
     "<meta content='text/html; charset=KSC5601'>\x81\x41",
     u"<meta content='text/html; charset=KSC5601'>\uAC02"},
    {"html unknown charset stays ansi", u"p.html", "<meta content=\"text/html; charset=x-mac\">\xB0\xA1",
     u"<meta content=\"text/html; charset=x-mac\">\u00B0\u00A1"},
    {"meta charset is not read outside html", u"p.txt", "<meta content=\"charset=euc-kr\">\xB0\xA1",
     u"<meta content=\"charset=euc-kr\">\u00B0\u00A1"},
};

// Many rows reuse a.xml in the same folder, so each write has to replace the earlier content
// completely.
TEST(TextFile, ReadDetectsTheEncoding) {
    TempFolder temp;
    for (const ReadCase& c : kReads) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadBack(temp / c.file, c.bytes), c.text);
    }
}

// Collect is a free function and has no object to store into, hence the global.
std::vector<int> g_errors;
void Collect(const CString&, int error) {
    g_errors.push_back(error);
}

TEST(TextFile, EmptyAndMissingFilesFail) {
    TempFolder temp;
    g_errors.clear();
    files::SetErrorReporter(&Collect);
    ASSERT_TRUE(files::WriteWholeFile(temp / u"empty.xml", ""));
    CString text = u"stale";
    EXPECT_FALSE(ReadTextFile(temp / u"empty.xml", text));
    // A failed read also clears the text, so a caller cannot go on with what the string held
    // before.
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_TRUE(g_errors.empty());  // an empty file is no file error

    EXPECT_FALSE(ReadTextFile(temp / u"missing.xml", text));
    EXPECT_FALSE(WriteUtf8File(temp / u"no/folder.xml", u"x"));
    files::SetErrorReporter(nullptr);
    // One ENOENT comes from reading the missing file and one from writing into a folder that does
    // not exist, which the write does not create.
    EXPECT_EQ(g_errors, (std::vector<int>{ENOENT, ENOENT}));
}

struct WriteCase {
    const char* name;
    CString text;
    std::string bytes;
};

// The lone surrogate D83D becomes EF BF BD, the replacement character, and the b after it
// survives. That literal is split because \xBD followed directly by b would be read as one longer
// hex escape.
const WriteCase kWrites[] = {
    {"no byte-order mark", u"<a>\u00E9\uD55C</a>", "<a>\xC3\xA9\xED\x95\x9C</a>"},
    {"a pair is one four-byte sequence", u"x\U0001F600", "x\xF0\x9F\x98\x80"},
    {"a lone surrogate is written as a replacement", CString(std::u16string{u'a', char16_t(0xD83D), u'b'}),
     "a\xEF\xBF\xBD"
     "b"},
    {"ends at a zero character", CString(std::u16string(u"ab\0cd", 5)), "ab"},
    {"empty text gives an empty file", u"", ""},
};

TEST(TextFile, WriteGivesValidUtf8) {
    TempFolder temp;
    const CString path = temp / u"Option.xml";
    // The file starts with 1000 bytes, far more than any row writes, so leftovers would show if a
    // write did not truncate it.
    ASSERT_TRUE(files::WriteWholeFile(path, std::string(1000, 'x')));
    for (const WriteCase& c : kWrites) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteUtf8File(path, c.text));
        std::string bytes;
        ASSERT_TRUE(files::ReadWholeFile(path, bytes));
        EXPECT_EQ(bytes, c.bytes);
    }
}

// The first and third characters take two UTF-16 units each. The file gets no byte-order mark, so
// the read must recognise UTF-8 from the bytes alone.
TEST(TextFile, NonBmpTextSurvivesWriteAndRead) {
    TempFolder temp;
    const CString text = u"\U0002000B \U0001F4D6 \uD55C";
    ASSERT_TRUE(WriteUtf8File(temp / u"t.xml", text));
    CString read;
    ASSERT_TRUE(ReadTextFile(temp / u"t.xml", read));
    EXPECT_EQ(read, text);
}

// /dev/full can be opened, but writing to it fails with ENOSPC, so success must not be concluded
// from the open; the error is reported exactly once.
TEST(TextFile, FailedWriteIsNoSuccess) {
    if (!files::Exists(u"/dev/full")) GTEST_SKIP() << "no /dev/full";
    g_errors.clear();
    files::SetErrorReporter(&Collect);
    EXPECT_FALSE(WriteUtf8File(u"/dev/full", u"settings"));
    files::SetErrorReporter(nullptr);
    EXPECT_EQ(g_errors, std::vector<int>{ENOSPC});
}

// The answer is whether the bytes show themselves to be UTF-8, so plain ASCII gives false. One
// complete sequence is needed: C3 A9 followed by E4 and a zero passes, because the test ends at
// the zero and never sees the 01 behind it, while C3 A9 01 fails.
TEST(TextFile, Utf8Test) {
    const struct {
        std::string bytes;
        bool utf8;
    } cases[] = {
        {"plain ascii", false},
        {"caf\xC3\xA9", true},
        {"\xC3\xA9\x7F", false},         // DEL is no text byte
        {"\xC3\xA9\x01", false},         // nor other control characters
        {"\x07\x08\x1B\xC3\xA9", true},  // bell, backspace and escape are
        {"\xA9", false},                 // a continuation byte cannot lead
        {"\xFE\x80", false},
        {"\xC3"
         "a",
         false},
        {"\xF8\x88\x80\x80\x80", true},                // five-byte forms pass
        {std::string("\xC3\xA9\xE4\0\x01", 5), true},  // a zero inside a sequence ends the test
        {"\xE4\xB8", false},                           // cut short before any complete sequence
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(IsUtf8Text(c.bytes), c.utf8);
    }
}

// Two outcomes must stay apart: a charset that is named but unknown is found with code page 0,
// while no charset at all returns false and leaves the caller's -1 untouched.
TEST(TextFile, MetaCharset) {
    const struct {
        const char16_t* html;
        bool found;
        int codePage;
    } cases[] = {
        {u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=euc-kr\">", true, 51949},
        {u"< meta  content = \"text/html;charset= Shift_JIS \" >", true, 932},
        {u"<meta name=\"a\"><meta content='text/html; charset=big5-hkscs'>", true, 950},
        {u"<meta content=\"text/html; charset=utf-8\">", true, 65001},
        {u"<meta content=\"text/html; charset=windows-1251\">", true, 0},
        {u"<meta content=\"text/html\"><p>charset=gb2312</p>", true, 936},  // the search runs past the tag
        {u"<META content=\"text/html; charset=euc-kr\">", false, -1},       // tag names match with case
        {u"<meta name=\"charset=euc-kr\">", false, -1},                     // only a content attribute counts
        {u"<p>charset=euc-kr</p>", false, -1},
        {u"<meta content=\"text/html\">", false, -1},
        {u"<meta content=\"charset=\">", false, -1},
        {u"", false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.html).ToUtf8());
        int codePage = -1;
        EXPECT_EQ(FindMetaCharset(c.html, codePage), c.found);
        EXPECT_EQ(codePage, c.codePage);
    }
}

// Case is ignored and a known name need only begin the text, so Big5-HKSCS gives the 950 of big5.
TEST(TextFile, CharsetNamesMatchAsPrefixes) {
    const struct {
        const char16_t* name;
        int codePage;
    } cases[] = {
        {u"UTF-8", 65001},  {u"EUC-KR", 51949},
        {u"KSC5601", 949},  {u"shift_jis", 932},
        {u"EUC-JP", 51932}, {u"ISO-2022-JP", 50220},
        {u"GB2312", 936},   {u"Big5-HKSCS", 950},
        {u"utf-16", 0},     {u"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.name).ToUtf8());
        EXPECT_EQ(CharsetToCodePage(c.name), c.codePage);
    }
}

}  // namespace
