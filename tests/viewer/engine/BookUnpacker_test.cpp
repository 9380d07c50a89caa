/*
 * Builds small zip archives in memory, runs ExtractZipToFolder on them and checks its result, the
 * files on disk and what the handler recorded. Tests that go through Unpack write the archive into
 * the test's own folder and unpack into shelf/book, two levels down, so a member that climbs one
 * level out still lands where the test can look for it. The refused archives carry a bad name, a
 * declared size, checksum or header field that disagrees with the data, or no entries at all. The
 * handler's first error tells one refusal from another.
 */
#include "BookUnpacker.h"

#include <gtest/gtest.h>

#include <vector>

#include "TestFiles.h"
#include "ZipFixture.h"

namespace {

using fixture::Entry;

class BookUnpackerTest : public ::testing::Test {
protected:
    // Unpacks an archive of the entries into "book" and returns the result.
    bool Unpack(const std::vector<Entry>& entries, DecompressHandler* handler = nullptr) {
        // Every call uses the same archive name and the same target folder, so files unpacked by
        // an earlier call in a test can still be there.
        WriteTestFile(m_folder, "in.epub", fixture::BuildZip(entries));
        files::CreateFolder(CString::FromUtf8(Book()));
        return ExtractZipToFolder(Book(), CString::FromUtf8(PathIn(m_folder, "in.epub")), handler);
    }
    std::string Book() const { return PathIn(m_folder, "shelf/book"); }
    bool Exists(const std::string& relative) const {
        return files::Exists(CString::FromUtf8(PathIn(m_folder, relative)));
    }

    TempFolder m_folder;
};

TEST_F(BookUnpackerTest, UnpacksEveryEntryWithItsFolders) {
    DecompressHandler handler;
    // The flag true asks the fixture to deflate the data; the other members leave it at its
    // default.
    ASSERT_TRUE(Unpack({Entry("mimetype", "application/epub+zip"), Entry("META-INF/", ""),
                        Entry("OEBPS/Text/ch1.xhtml", std::string(200000, 'x'), true),
                        Entry("OEBPS/Images/a.png", "png-bytes")},
                       &handler));
    EXPECT_EQ(handler.m_nFailed, 0);
    // Three and not four: META-INF/ is a folder entry and is not counted, which leaves mimetype,
    // ch1.xhtml and a.png.
    EXPECT_EQ(handler.m_nUnpacked, 3);
    EXPECT_EQ(ReadTestFile(Book() + "/OEBPS/Text/ch1.xhtml"), std::string(200000, 'x'));
    EXPECT_EQ(ReadTestFile(Book() + "/OEBPS/Images/a.png"), "png-bytes");
    // The folder has to come from its own entry, because no file in the archive lies in it.
    EXPECT_TRUE(files::IsFolder(CString::FromUtf8(Book() + "/META-INF")));
}

TEST_F(BookUnpackerTest, RefusesEntriesOutsideBoundsOrBroken) {
    // Declares 1000 bytes but inflates to 150000.
    Entry liar("OEBPS/big.xhtml", std::string(150000, 'x'), true);
    liar.declaredSize = 1000;
    // Letters that deflate to more than the unpacker inflates blindly.
    std::string noise(1 << 20, 'a');
    // A linear congruential generator with a fixed start, so the archive is the same on each run.
    // The four bits from bit 16 up pick a letter from a to p: the first x is 1103527590, shifted
    // 16838, modulo 16 gives 6, the letter g. Four unpredictable bits a letter keep deflate from
    // shrinking the data much below half its size.
    for (size_t i = 0, x = 1; i < noise.size(); ++i)
        noise[i] = char('a' + ((x = x * 1103515245 + 12345) >> 16) % 16);
    Entry bomb("OEBPS/bomb.bin", noise, true);
    bomb.declaredSize = 4096;
    Entry corrupt("OEBPS/c.xhtml", std::string(5000, 'y'), true);
    corrupt.corruptData = true;
    // The data is intact here; only the declared checksum disagrees with it.
    Entry badCrc("OEBPS/d.xhtml", "text");
    badCrc.declaredCrc = 1234;
    struct Case {
        const char* what;
        std::vector<Entry> entries;
    };
    // The names aim at the places checked below: both names with parent steps resolve from
    // shelf/book to shelf/escaped.txt, the absolute one to escaped.txt in the test folder itself.
    const std::vector<Case> cases = {
        {"parent folder", {Entry("mimetype", "x"), Entry("../escaped.txt", "evil")}},
        {"deeper parent folder", {Entry("mimetype", "x"), Entry("OEBPS/../../escaped.txt", "evil")}},
        {"absolute name", {Entry("mimetype", "x"), Entry(PathIn(m_folder, "escaped.txt"), "evil")}},
        {"size that lies", {Entry("mimetype", "x"), liar}},
        {"member that inflates far beyond its size", {Entry("mimetype", "x"), bomb}},
        {"corrupt data", {Entry("mimetype", "x"), corrupt}},
        {"wrong checksum", {Entry("mimetype", "x"), badCrc}},
        {"no entries", {}},
    };
    for (const Case& c : cases) {
        DecompressHandler handler;
        EXPECT_FALSE(Unpack(c.entries, &handler)) << c.what;
        // The return value alone would not show a file written before the refusal, so both
        // possible targets are looked for after each case.
        EXPECT_FALSE(Exists("escaped.txt")) << c.what;
        EXPECT_FALSE(Exists("shelf/escaped.txt")) << c.what;
    }
    DecompressHandler handler;
    // The member stands alone here, so the first error recorded can only be about it.
    EXPECT_FALSE(Unpack({bomb}, &handler));
    // Refused by the bound before anything was written, not found out after writing it all.
    EXPECT_NE(handler.m_strFirstError.find("too large"), std::string::npos) << handler.m_strFirstError;
}

// Found by fuzzing: the unpacker read before the name of a member whose name is empty.
TEST_F(BookUnpackerTest, RefusesAMemberWithoutAName) {
    DecompressHandler handler;
    EXPECT_FALSE(Unpack({Entry("mimetype", "application/epub+zip"), Entry("", "nameless")}, &handler));
    // Messages about a member have the form "name: reason", so an empty name leaves the colon in
    // front.
    EXPECT_EQ(handler.m_strFirstError, ": entry without a name");
}

// A book may unpack to many times its size, but only up to a bound that grows with its file.
TEST_F(BookUnpackerTest, BoundsWhatABookInflatesToByItsSize) {
    // 60 << 20 is 62914560 bytes, roughly a thousand times the deflated size.
    const std::string zeros(60 << 20, '\0');  // deflates to about 60 KB
    DecompressHandler handler;
    EXPECT_TRUE(Unpack({Entry("mimetype", "x"), Entry("a.bin", zeros, true)}, &handler))
        << "within the floor, whatever the ratio: " << handler.m_strFirstError;

    // A fresh handler, so that the first error read below belongs to the second archive.
    handler = DecompressHandler();
    EXPECT_FALSE(
        Unpack({Entry("mimetype", "x"), Entry("a.bin", zeros, true), Entry("b.bin", zeros, true)}, &handler));
    // a.bin has the same content and passed alone above, so a refusal at b.bin shows that the
    // bound counts the sum over the members and not each one by itself.
    EXPECT_EQ(handler.m_strFirstError, "b.bin: Entry too large");
    EXPECT_FALSE(Exists("shelf/book/b.bin"));
}

// Every refusal says in words what was wrong, never where the unpacker's own source failed nor in which
// folder it was writing.
TEST_F(BookUnpackerTest, RefusalsSayWhatWasWrongInWords) {
    const std::string book = fixture::BuildZip({Entry("mimetype", "application/epub+zip")});
    // Byte 5 is the high byte of the two-byte version field that follows the four-byte signature.
    std::string host = book;
    host[5] = char(0xFF);  // the host system of the local header: none that exists
    std::string method = fixture::BuildZip({Entry("mimetype", "x"), Entry("a.xhtml", "<html/>")});
    // Each member has its method in two places, and both are changed so that they still agree. The
    // central record has one more two-byte version field before it, hence offset 10 instead of 8.
    // The fields are little-endian, so the byte written is the low one.
    for (size_t at = 0; (at = method.find("PK", at)) != std::string::npos; at += 2) {
        if (method.compare(at, 4, "PK\x03\x04") == 0) method[at + 8] = 99;   // the local header's method
        if (method.compare(at, 4, "PK\x01\x02") == 0) method[at + 10] = 99;  // the central record's
    }
    Entry badCrc("OEBPS/d.xhtml", "text");
    badCrc.declaredCrc = 1234;
    struct Case {
        const char* what;
        std::string archive;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"unknown host system", host, "a member whose header names an unknown file system"},
        {"unknown compression method", method, "a member stored with an unknown compression method"},
        {"one name twice",
         fixture::BuildZip({Entry("mimetype", "x"), Entry("a.xhtml", "one"), Entry("a.xhtml", "two")}),
         "a.xhtml: another member has the same name"},
        {"wrong checksum", fixture::BuildZip({Entry("mimetype", "x"), badCrc}),
         "OEBPS/d.xhtml: its data does not match its checksum"},
    };
    // These archives are raw bytes and not entries, so they bypass Unpack and the target folder is
    // made here.
    files::CreateFolder(CString::FromUtf8(Book()));
    for (const Case& c : cases) {
        WriteTestFile(m_folder, "hostile.epub", c.archive);
        DecompressHandler handler;
        EXPECT_FALSE(
            ExtractZipToFolder(Book(), CString::FromUtf8(PathIn(m_folder, "hostile.epub")), &handler))
            << c.what;
        // Comparing the whole text also rules out a folder path or source position added to it.
        EXPECT_EQ(handler.m_strFirstError, c.reason) << c.what;
    }
    // The cases share one folder. The last archive has no a.xhtml, so the file found here is the
    // one left by the archive with the name twice.
    EXPECT_EQ(ReadTestFile(Book() + "/a.xhtml"), "one")
        << "the second member of the name overwrote the first";
}

// One path leads to a file without any zip structure, the other to no file. Neither call passes a
// handler, so failing must also work without one.
TEST_F(BookUnpackerTest, FailsOnFilesThatAreNoArchive) {
    WriteTestFile(m_folder, "text.epub", "this is not a zip file at all");
    EXPECT_FALSE(ExtractZipToFolder(Book(), CString::FromUtf8(PathIn(m_folder, "text.epub"))));
    EXPECT_FALSE(ExtractZipToFolder(Book(), CString::FromUtf8(PathIn(m_folder, "missing.epub"))));
}

}  // namespace
