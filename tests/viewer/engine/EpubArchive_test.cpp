/*
 * Checks how a book's zip archive is opened and how its members are read as text or bytes.
 * OpenZipArchive gives null unless the file is an archive with at least one entry. Members are
 * then looked up by name without regard to case, and a missing or damaged one gives an empty
 * result. Each test builds its archive with the fixture and reads it back from a temporary folder.
 */
#include "EpubArchive.h"

#include <gtest/gtest.h>

#include "ZipFixture.h"

namespace {

using fixture::Entry;

TEST(EpubArchive, OpensOnlyArchivesWithEntries) {
    fixture::TempFolder folder;
    const std::string book =
        folder.Write("book.epub", fixture::BuildZip({{"mimetype", "application/epub+zip"}}));
    const std::string empty = folder.Write("empty.epub", fixture::BuildZip({}));
    // Begins with the letters of a zip signature, so looking at these two alone would not be
    // enough to refuse it.
    const std::string text = folder.Write("text.epub", "PK but not really an archive at all");

    auto archive = OpenZipArchive(CString::FromUtf8(book));
    ASSERT_NE(archive, nullptr);
    EXPECT_NE(archive->GetHandle(), nullptr);
    EXPECT_EQ(OpenZipArchive(CString::FromUtf8(empty)), nullptr);
    EXPECT_EQ(OpenZipArchive(CString::FromUtf8(text)), nullptr);
    EXPECT_EQ(OpenZipArchive(CString::FromUtf8(folder.Path("missing.epub"))), nullptr);

    CEpubArchive detached;
    // Starts with a byte in it, to show that a failed read empties the vector.
    std::vector<unsigned char> bytes{1};
    EXPECT_EQ(detached.ReadZipEntryText(u"mimetype"), u"");
    EXPECT_FALSE(detached.ReadZipEntryBytes(u"mimetype", bytes));
    EXPECT_TRUE(bytes.empty());
}

TEST(EpubArchive, ReadsTextAfterAByteOrderMark) {
    struct Case {
        const char* name;
        std::string stored;
        std::u16string text;
    };
    // Byte order marks are only skipped: the text after the UTF-16 marks is still single bytes and
    // reads as such. The little-endian UTF-32 mark begins with the UTF-16 one, and its two zeros
    // then end the text. A mark is dropped only from members longer than 4 bytes: three mark bytes
    // and A make 4 and keep it, with AB there are 5 and it goes.
    const Case cases[] = {
        {"plain", "<a/>", u"<a/>"},
        {"utf-8 mark", "\xEF\xBB\xBF<a/>", u"<a/>"},
        {"utf-16 big-endian mark", "\xFE\xFF<a/>", u"<a/>"},
        {"utf-16 little-endian mark", "\xFF\xFE<a/>", u"<a/>"},
        {"utf-32 little-endian mark", std::string("\xFF\xFE\0\0<a/>", 8), u""},  // the zeros end the text
        {"utf-32 big-endian mark", std::string("\0\0\xFE\xFF<a/>", 8), u"<a/>"},
        {"4-byte member keeps its mark",
         "\xEF\xBB\xBF"
         "A",
         u"\uFEFFA"},
        {"5-byte member loses it",
         "\xEF\xBB\xBF"
         "AB",
         u"AB"},
        {"stops at a zero byte", std::string("ab\0cd", 5), u"ab"},
        {"non-BMP text", "\xF0\x9F\x98\x80 \xF0\xA0\x80\x8B", u"\U0001F600 \U0002000B"},
        {"empty member", "", u""},
    };
    std::vector<Entry> entries;
    // The case name doubles as the member name, which is how the loop below finds each text again.
    for (const Case& c : cases) entries.push_back({c.name, c.stored, true});
    fixture::TempFolder folder;
    auto archive = OpenZipArchive(CString::FromUtf8(folder.Write("text.epub", fixture::BuildZip(entries))));
    ASSERT_NE(archive, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(archive->ReadZipEntryText(CString::FromUtf8(c.name)).Str(), c.text);
    }
}

TEST(EpubArchive, FindsMembersIgnoringCaseAndReadsTheirBytes) {
    // The length is given because the data holds zeros: 8 bytes of PNG signature, 4 of chunk
    // length and 4 of chunk type make 16.
    const std::string image("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    fixture::TempFolder folder;
    auto archive = OpenZipArchive(CString::FromUtf8(folder.Write(
        "book.epub",
        fixture::BuildZip({{"meta-inf/Container.xml", "<container/>"}, {"OEBPS/cover.png", image}}))));
    ASSERT_NE(archive, nullptr);

    EXPECT_EQ(archive->ReadZipEntryText(u"META-INF/container.xml"), u"<container/>");
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(archive->ReadZipEntryBytes(u"oebps/COVER.png", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), image);
    // bytes still holds the cover from the read above, so finding it empty afterwards shows that a
    // miss clears it.
    EXPECT_FALSE(archive->ReadZipEntryBytes(u"OEBPS/missing.png", bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(archive->ReadZipEntryText(u"OEBPS/missing.xhtml"), u"");
}

// A member whose data does not match its header reads as absent, not as its damaged content.
TEST(EpubArchive, DamagedOrOversizedMembersReadAsAbsent) {
    const std::string text = "<html>" + std::string(2000, 'x') + "</html>";
    // The entries start out equal and valid, and each then gets a single defect.
    std::vector<Entry> entries(5, Entry{"", text, true});
    entries[0].name = "wrong-crc.xhtml";
    entries[0].declaredCrc = 0xDEADBEEF;
    entries[1].name = "short.xhtml";
    // The text is 6 + 2000 + 7 = 2013 bytes long; this entry declares 1006 and the next one 4026.
    entries[1].declaredSize = uint32_t(text.size() / 2);
    entries[2].name = "long.xhtml";
    entries[2].declaredSize = uint32_t(text.size() * 2);
    entries[3].name = "damaged.xhtml";
    entries[3].corruptData = true;
    entries[4].name = "huge.xhtml";
    // One byte over the limit, while the real data stays small.
    entries[4].declaredSize = uint32_t(kZipMaxEntrySize + 1);
    fixture::TempFolder folder;
    auto archive = OpenZipArchive(CString::FromUtf8(folder.Write("lies.epub", fixture::BuildZip(entries))));
    ASSERT_NE(archive, nullptr);
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        const CString name = CString::FromUtf8(e.name);
        std::vector<unsigned char> bytes{1, 2};
        EXPECT_FALSE(archive->ReadZipEntryBytes(name, bytes));
        EXPECT_TRUE(bytes.empty());
        EXPECT_EQ(archive->ReadZipEntryText(name), u"");
    }
}

}  // namespace
