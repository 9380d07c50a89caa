/*
 * Writes small archives into a private folder, opens them with ZipOpen and checks what listing,
 * lookup and extraction return. Most archives come from BuildZip, which can also produce headers
 * that contradict the data; one is written by minizip. Entries are addressed by their index, in
 * the order in which they were put into the archive. Failures are compared by their exact result
 * code, and an output vector must be empty after a failed extraction.
 */
#include "ZipFrontEnd.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <ctime>

#include "ZipFixture.h"

namespace {

using fixture::Entry;

// Counts steps of 100 nanoseconds from 1601, which lies 11644473600 seconds before 1970. The
// offset is added while the value is still signed, so times before 1970 work: -86400 gives
// 11644387200 seconds, then times ten million.
constexpr uint64_t FileTime(int64_t unixSeconds) {
    return uint64_t(unixSeconds + 11644473600LL) * 10000000u;
}

// Owns a handle for the length of a test.
struct Archive {
    explicit Archive(const std::string& path, const char* password = nullptr)
        : handle(ZipOpen(CString::FromUtf8(path), password)) {}
    ~Archive() {
        // A failed open leaves a null handle, which tests for refused files rely on; there is
        // nothing to close then.
        if (handle) ZipClose(handle);
    }
    ZipHandle* handle;
};

std::u16string ListedName(ZipHandle* handle, int index) {
    ZipEntryInfo info;
    // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot be used in a
    // function that returns one.
    EXPECT_EQ(ZipGetEntry(handle, index, &info), kZipOk);
    return info.name;
}

TEST(ZipFrontEnd, CountsEntriesAndFindsThemByName) {
    fixture::TempFolder folder;
    // BuildZip leaves the flags at zero, so the fourth name is not marked as UTF-8 in the archive
    // but must still be read as such. The last name is longer than a listing can hold.
    const std::string path =
        folder.Write("book.zip", fixture::BuildZip({{"mimetype", "application/epub+zip"},
                                                    {"META-INF/container.xml", "<container/>"},
                                                    {"oebps/text/ch1.xhtml", "<html/>", true},
                                                    {"OEBPS/\xC3\x9Cn\xC3\xAF/\xC3\xA9.txt", "utf-8 name"},
                                                    {"OEBPS/a.css", "a"},
                                                    {"OEBPS/b.css", "b"},
                                                    {std::string(300, 'x'), "long name"}}));
    Archive archive(path);
    ASSERT_NE(archive.handle, nullptr);

    ZipEntryInfo count;
    // Any value but zero will do: it shows that the query for the count clears the other fields.
    count.modificationTime = 99;
    // Index -1 asks for the number of entries, which comes back in the index field.
    EXPECT_EQ(ZipGetEntry(archive.handle, -1, &count), kZipOk);
    EXPECT_EQ(count.index, 7);
    EXPECT_EQ(count.name[0], 0);
    EXPECT_EQ(count.modificationTime, 0u);

    struct Case {
        const char16_t* name;
        bool ignoreCase;
        int index;  // -1: not found
    };
    const Case cases[] = {
        {u"oebps/text/ch1.xhtml", false, 2},
        {u"OEBPS/Text/Ch1.xhtml", true, 2},
        {u"OEBPS/Text/Ch1.xhtml", false, -1},
        {u"OEBPS/\u00DCn\u00EF/\u00E9.txt", false, 3},
        {u"oebps/\u00DCn\u00EF/\u00E9.TXT", true, 3},   // ASCII letters fold
        {u"OEBPS/\u00FCn\u00EF/\u00E9.txt", true, -1},  // other letters do not
        {u"OEBPS/a.cs", true, -1},
        {u"", true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.name).ToUtf8());
        // Starts with a value that no case expects, so that the -1 after a failed search must have
        // been written by the call.
        int index = 42;
        ZipEntryInfo info;
        const int result = ZipFindEntry(archive.handle, c.name, c.ignoreCase, &index, &info);
        EXPECT_EQ(result, c.index < 0 ? kZipErrorNotFound : kZipOk);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(info.index, c.index);
    }

    // Names of 260 bytes or more cannot be asked for.
    EXPECT_EQ(ZipFindEntry(archive.handle, CString(std::u16string(300, u'x')), false, nullptr, nullptr),
              kZipErrorNotFound);
    ZipEntryInfo info;
    // With 7 entries the valid indexes are 0 to 6. Of the negative ones -1 has a meaning, while -2
    // is refused.
    EXPECT_EQ(ZipGetEntry(archive.handle, 7, &info), kZipErrorArgument);
    EXPECT_EQ(ZipGetEntry(archive.handle, -2, &info), kZipErrorArgument);
    // The 300 characters are cut to one less than kZipMaxName. The entry stays reachable by its
    // index although its name cannot be searched for.
    EXPECT_EQ(ListedName(archive.handle, 6), std::u16string(kZipMaxName - 1, u'x'));
}

TEST(ZipFrontEnd, ListedNamesNeverLeaveTheFolder) {
    struct Case {
        std::string stored;
        std::u16string listed;
    };
    // Drive letters, leading separators and parent steps are removed, whichever slash is used,
    // while the separators that remain keep their form. In "a/b/../../../c.txt" the third step
    // would climb out of the folder, and only "c.txt" is left. A parent step that ends the name is
    // dropped without taking the part before it along, so "dir/.." gives "dir/".
    const Case cases[] = {
        {"D:\\..\\x/../a.txt", u"a.txt"},
        {"../../b.txt", u"b.txt"},
        {"../b.txt", u"b.txt"},
        {"/abs.txt", u"abs.txt"},
        {"\\\\server\\share\\f.txt", u"server\\share\\f.txt"},
        {"C:D:/x.txt", u"x.txt"},
        {"..\\..\\c:/z.txt", u"z.txt"},
        {"a/b/../../../c.txt", u"c.txt"},
        {"dir/..", u"dir/"},
        {"..", u""},
        {"a/..b/c..", u"a/..b/c.."},  // dots inside a part are no parent step
        {"OEBPS/Text/ch1.xhtml", u"OEBPS/Text/ch1.xhtml"},
    };
    std::vector<Entry> entries;
    for (const Case& c : cases) entries.push_back({c.stored, "x"});
    fixture::TempFolder folder;
    Archive archive(folder.Write("names.zip", fixture::BuildZip(entries)));
    ASSERT_NE(archive.handle, nullptr);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].stored);
        EXPECT_EQ(ListedName(archive.handle, int(i)), cases[i].listed);
    }
}

TEST(ZipFrontEnd, ConvertsAttributesByHostSystem) {
    struct Case {
        uint16_t versionMadeBy;
        uint32_t external;
        uint32_t attributes;
    };
    // The high byte of versionMadeBy names the host: 0 and 11 use DOS bits in the low byte, 3 is
    // Unix with the file mode in the upper 16 bits. So 0x21 is 0x01 read-only plus 0x20 archive,
    // and 0x16 is hidden, system and directory together. The bits of 0xC0 have no counterpart and
    // vanish. A Unix mode without write permission, such as 0444, becomes read-only.
    const Case cases[] = {
        {0x0014, 0x21, kZipAttrReadOnly | kZipAttrArchive},
        {0x0B14, 0x16, kZipAttrHidden | kZipAttrSystem | kZipAttrDirectory},  // NTFS
        {0x0014, 0xC0, 0},
        {0x031E, 0100644u << 16, kZipAttrArchive},                     // Unix, writable
        {0x031E, 0100444u << 16, kZipAttrArchive | kZipAttrReadOnly},  // Unix, read-only
        {0x031E, 040755u << 16, kZipAttrArchive | kZipAttrDirectory},
    };
    std::vector<Entry> entries;
    for (const Case& c : cases) {
        Entry e{std::to_string(entries.size()), "x"};
        e.versionMadeBy = c.versionMadeBy;
        e.externalAttributes = c.external;
        entries.push_back(e);
    }
    fixture::TempFolder folder;
    Archive archive(folder.Write("attributes.zip", fixture::BuildZip(entries)));
    ASSERT_NE(archive.handle, nullptr);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        ZipEntryInfo info;
        ASSERT_EQ(ZipGetEntry(archive.handle, int(i), &info), kZipOk);
        EXPECT_EQ(info.attributes, cases[i].attributes);
    }
}

// DOS times are local; the test pins the zone so that they read the same everywhere.
class ZipFrontEndTimes : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string, because the text getenv returns may change with the setenv that
        // follows.
        if (const char* tz = getenv("TZ")) m_saved = tz;
        setenv("TZ", "UTC0", 1);
        // The C library takes over a changed TZ when tzset is called, so it follows each change,
        // here and in TearDown.
        tzset();
    }
    void TearDown() override {
        if (m_saved) {
            setenv("TZ", m_saved->c_str(), 1);
        } else {
            // A variable that was not set is removed again, since an empty TZ would not mean the
            // same as none.
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> m_saved;
};

TEST_F(ZipFrontEndTimes, ExtendedTimestampReplacesTheDosTime) {
    const uint64_t dos = FileTime(1577934246);  // the fixture's 2020-01-02 03:04:06
    const uint64_t t1 = FileTime(1700000000), t2 = FileTime(1600000000), t3 = FileTime(-86400);
    struct Case {
        const char* what;
        std::string extra;
        uint64_t modification, access, creation;
    };
    // Flag bits 1, 2 and 4 announce modification, access and creation time, and the times follow
    // in that order. With flags 6 the first value is therefore the access time. Any time that is
    // missing, or announced but cut off, falls back to the DOS time. The value made from -86400
    // must be read as signed, which gives a day before 1970. The blocks with zero bytes need an
    // explicit length of 6, or the string would end at the first zero.
    const Case cases[] = {
        {"no extra field", "", dos, dos, dos},
        {"modification only", fixture::UnixTimes(1, {1700000000}), t1, dos, dos},
        {"all three", fixture::UnixTimes(7, {1700000000, 1600000000, uint32_t(-86400)}), t1, t2, t3},
        {"access and creation", fixture::UnixTimes(6, {1600000000, 1700000000}), dos, t2, t1},
        {"cut short", fixture::UnixTimes(7, {1700000000}), t1, dos, dos},
        {"after another block", std::string("XY\x02\0ab", 6) + fixture::UnixTimes(1, {1700000000}), t1, dos,
         dos},
        {"block longer than the field", std::string("UT\x40\x00\x01\x00", 6), dos, dos, dos},
    };
    std::vector<Entry> entries;
    for (const Case& c : cases) {
        Entry e{c.what, "x"};
        // BuildZip writes this field into the local header alone, so the times can only be right
        // if that header is read.
        e.localExtra = c.extra;
        entries.push_back(e);
    }
    fixture::TempFolder folder;
    Archive archive(folder.Write("times.zip", fixture::BuildZip(entries)));
    ASSERT_NE(archive.handle, nullptr);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        ZipEntryInfo info;
        ASSERT_EQ(ZipGetEntry(archive.handle, int(i), &info), kZipOk);
        EXPECT_EQ(info.modificationTime, cases[i].modification);
        EXPECT_EQ(info.accessTime, cases[i].access);
        EXPECT_EQ(info.creationTime, cases[i].creation);
    }
}

TEST(ZipFrontEnd, ExtractsInPiecesOrWhole) {
    std::string text;
    // Gives 48890 bytes, so the two pieces below are 24445 bytes each, and the repetition makes
    // the deflated entry clearly smaller.
    for (int i = 0; i < 5000; ++i) text += "line " + std::to_string(i) + "\n";
    fixture::TempFolder folder;
    Archive archive(
        folder.Write("pieces.zip", fixture::BuildZip({{"stored.txt", text}, {"deflated.txt", text, true}})));
    ASSERT_NE(archive.handle, nullptr);
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        ZipEntryInfo info;
        ASSERT_EQ(ZipGetEntry(archive.handle, index, &info), kZipOk);
        ASSERT_EQ(info.uncompressedSize, int64_t(text.size()));
        EXPECT_EQ(info.compressedSize < info.uncompressedSize, index == 1);

        std::string out(text.size(), '\0');
        const uint32_t half = uint32_t(text.size() / 2);
        // A buffer that fills before the entry ends gives kZipMoreData, and the next call for the
        // same index goes on from there. kZipOk tells that the end was reached.
        EXPECT_EQ(ZipExtract(archive.handle, index, out.data(), half), kZipMoreData);
        EXPECT_EQ(ZipExtract(archive.handle, index, out.data() + half, uint32_t(text.size()) - half), kZipOk);
        EXPECT_EQ(out, text);

        std::string roomy(text.size() + 10, '\0');
        // The finished read above has been closed off, so this call starts at the first byte
        // again. A buffer larger than the entry is no error.
        EXPECT_EQ(ZipExtract(archive.handle, index, roomy.data(), uint32_t(roomy.size())), kZipOk);
        EXPECT_EQ(roomy.substr(0, text.size()), text);

        // A partial read does not leak into a whole read that follows.
        EXPECT_EQ(ZipExtract(archive.handle, index, out.data(), 10), kZipMoreData);
        std::vector<unsigned char> bytes;
        EXPECT_EQ(ZipExtractEntry(archive.handle, index, bytes), kZipOk);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), text);
    }
}

TEST(ZipFrontEnd, RefusesWhatIsNoArchiveAndBadHandles) {
    fixture::TempFolder folder;
    const std::string notZip[] = {
        folder.Write("text.zip", "this is no archive, only text that is long enough to search"),
        folder.Write("empty.zip", ""), folder.Path("missing.zip"),
        folder.Path(""),  // the folder itself
    };
    for (const std::string& path : notZip) {
        SCOPED_TRACE(path);
        // The temporary closes the handle at the end of the statement if one was opened after all.
        EXPECT_EQ(Archive(path).handle, nullptr);
    }

    ZipEntryInfo info;
    char byte;
    EXPECT_EQ(ZipClose(nullptr), kZipErrorArgument);
    EXPECT_EQ(ZipGetEntry(nullptr, 0, &info), kZipErrorArgument);
    // A handle built by hand with a kind that ZipOpen does not give out. Every call must refuse it
    // by its kind, even where the index or the name would be acceptable, and ZipClose must not
    // free it, since it lives on the stack.
    ZipHandle foreign{2, nullptr};
    EXPECT_EQ(ZipClose(&foreign), kZipErrorHandleKind);
    EXPECT_EQ(ZipGetEntry(&foreign, -1, &info), kZipErrorHandleKind);
    EXPECT_EQ(ZipFindEntry(&foreign, u"a", true, nullptr, nullptr), kZipErrorHandleKind);
    EXPECT_EQ(ZipExtract(&foreign, 0, &byte, 1), kZipErrorHandleKind);

    Archive archive(folder.Write("one.zip", fixture::BuildZip({{"a", "b"}})));
    ASSERT_NE(archive.handle, nullptr);
    EXPECT_EQ(ZipExtract(archive.handle, 1, &byte, 1), kZipErrorArgument);
    EXPECT_EQ(ZipExtract(archive.handle, -1, &byte, 1), kZipErrorArgument);
    // A null buffer is refused when its size is not zero, although the index is valid.
    EXPECT_EQ(ZipExtract(archive.handle, 0, nullptr, 1), kZipErrorArgument);
}

// The archive comment may be as long as its 16-bit length allows, even with end record look-alikes in it.
TEST(ZipFrontEnd, ReadsArchivesWithCommentsOfAnyLength) {
    fixture::TempFolder folder;
    // The signature and 18 zero bytes make a complete end record of 22 bytes for an empty archive.
    // The length 4 is given for the signature to take exactly its bytes.
    const std::string lookAlike = std::string("PK\x05\x06", 4) + std::string(18, '\0');
    struct Case {
        const char* what;
        std::string comment;
    };
    // The end record takes 22 bytes, so a comment of 65513 places its start 65535 bytes before the
    // end of the file, and the longest comment places it at 65557. A search that stops at 64 KiB
    // finds the first and misses the second. In the last case a search from the end meets the
    // false record before the real one, but its comment length of 0 does not fit the 65513 bytes
    // behind it.
    const Case cases[] = {
        {"none", ""},
        {"short", "made by hand"},
        {"just within 64 KiB of the end", std::string(65513, 'c')},
        {"65535 bytes", std::string(65535, 'c')},
        {"65535 bytes starting with an end record", lookAlike + std::string(65535 - lookAlike.size(), 'c')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes =
            fixture::BuildZip({{"mimetype", "application/epub+zip"}, {"a.txt", "text", true}});
        // Cuts off the comment length of zero that BuildZip writes last, to put the real length in
        // its place.
        bytes.resize(bytes.size() - 2);
        fixture::Put16(bytes, uint32_t(c.comment.size()));
        Archive archive(folder.Write("commented.zip", bytes + c.comment));
        ASSERT_NE(archive.handle, nullptr);
        int index = -1;
        ASSERT_EQ(ZipFindEntry(archive.handle, u"a.txt", false, &index, nullptr), kZipOk);
        std::vector<unsigned char> data;
        ASSERT_EQ(ZipExtractEntry(archive.handle, index, data), kZipOk);
        EXPECT_EQ(std::string(data.begin(), data.end()), "text");
    }
}

// Sizes and CRCs in the headers are untrusted: a mismatch is an error, never content.
TEST(ZipFrontEnd, DataThatDoesNotMatchItsHeaderIsAnError) {
    const std::string text(3000, 'q');
    struct Case {
        const char* what;
        Entry entry;
    };
    std::vector<Case> cases = {
        {"crc, stored", {"a", text}},
        {"crc, deflated", {"b", text, true}},
        {"shorter, stored", {"c", text}},
        {"shorter, deflated", {"d", text, true}},
        {"longer, stored", {"e", text}},
        {"longer, deflated", {"f", text, true}},
        {"damaged deflate stream", {"g", "some text that deflates into a stream of bits", true}},
    };
    cases[0].entry.declaredCrc = cases[1].entry.declaredCrc = 0x12345678;
    // Data of 3000 bytes is declared as 2900 here and as 3100 below. Each lie is told for a stored
    // and a deflated entry, as the two are read in different ways.
    cases[2].entry.declaredSize = cases[3].entry.declaredSize = uint32_t(text.size() - 100);
    cases[4].entry.declaredSize = cases[5].entry.declaredSize = uint32_t(text.size() + 100);
    cases[6].entry.corruptData = true;
    std::vector<Entry> entries;
    for (const Case& c : cases) entries.push_back(c.entry);
    fixture::TempFolder folder;
    Archive archive(folder.Write("lies.zip", fixture::BuildZip(entries)));
    ASSERT_NE(archive.handle, nullptr);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        ZipEntryInfo info;
        ASSERT_EQ(ZipGetEntry(archive.handle, int(i), &info), kZipOk);
        std::vector<char> buffer(size_t(info.uncompressedSize));
        // The buffer has the declared size, so for the entries declared too short it is filled
        // exactly. The call must still notice that more data follows and not report success.
        EXPECT_EQ(ZipExtract(archive.handle, int(i), buffer.data(), uint32_t(buffer.size())), kZipErrorData);
        // Filled beforehand, so that the check below shows that a failure empties the vector.
        std::vector<unsigned char> bytes{1, 2, 3};
        EXPECT_EQ(ZipExtractEntry(archive.handle, int(i), bytes), kZipErrorData);
        EXPECT_TRUE(bytes.empty());
    }
}

TEST(ZipFrontEnd, LocalHeaderMustMatchTheCentralRecord) {
    Entry mismatch{"bad.txt", "text"};
    // BuildZip flips the lowest CRC bit in the local header, while the central record and the data
    // stay right.
    mismatch.localCrcDiffers = true;
    fixture::TempFolder folder;
    Archive archive(folder.Write("header.zip", fixture::BuildZip({{"good.txt", "text"}, mismatch})));
    ASSERT_NE(archive.handle, nullptr);
    ZipEntryInfo info;
    EXPECT_EQ(ZipGetEntry(archive.handle, 0, &info), kZipOk);
    // Even the listing reports the mismatch, so the local header is compared before any data is
    // asked for. The entry before it is not affected.
    EXPECT_EQ(ZipGetEntry(archive.handle, 1, &info), kZipErrorHeader);
    std::vector<unsigned char> bytes;
    EXPECT_EQ(ZipExtractEntry(archive.handle, 1, bytes), kZipErrorHeader);
}

TEST(ZipFrontEnd, DeclaredSizeAboveTheBoundIsRefused) {
    Entry huge{"huge.bin", "tiny"};
    // Just the declared size is huge; the entry holds 4 bytes. The bound plus one must fit into 32
    // bits for this header to say what the test means.
    huge.declaredSize = uint32_t(kZipMaxEntrySize + 1);
    Entry lie{"lie.bin", "tiny"};
    // Declares 1048576 bytes for 4 bytes of data, so the bound lets it pass and the extraction
    // itself has to find the difference.
    lie.declaredSize = 1 << 20;
    fixture::TempFolder folder;
    Archive archive(folder.Write("bound.zip", fixture::BuildZip({huge, lie})));
    ASSERT_NE(archive.handle, nullptr);
    std::vector<unsigned char> bytes;
    EXPECT_EQ(ZipExtractEntry(archive.handle, 0, bytes), kZipErrorTooLarge);
    // A capacity of zero shows that the size was refused before memory was reserved for it.
    EXPECT_EQ(bytes.capacity(), 0u);
    EXPECT_EQ(ZipExtractEntry(archive.handle, 1, bytes), kZipErrorData);  // within the bound, still a lie
    EXPECT_TRUE(bytes.empty());
}

// An archive written by minizip itself; its encrypted entry cannot be read, whatever the password.
TEST(ZipFrontEnd, ReadsMinizipArchivesAndRefusesEncryptedEntries) {
    fixture::TempFolder folder;
    const std::string path = folder.Path("written.zip");
    const std::string plain = "plain text", secret = "secret text";
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    zip_fileinfo fileInfo{};
    // Minizip wants the CRC of an encrypted entry before its data, since it goes into the
    // encryption header.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(secret.data()), uInt(secret.size()));
    // The first round writes the plain entry at index 0, the second the encrypted one at index 1;
    // the reads below depend on this order.
    for (const char* password : {(const char*)nullptr, "pass"}) {
        const std::string& text = password ? secret : plain;
        ASSERT_EQ(zipOpenNewFileInZip3_64(zip, password ? "secret.txt" : "plain.txt", &fileInfo, nullptr, 0,
                                          nullptr, 0, nullptr, Z_DEFLATED, 9, 0, -MAX_WBITS, 8,
                                          Z_DEFAULT_STRATEGY, password, password ? crc : 0, 0),
                  ZIP_OK);
        zipWriteInFileInZip(zip, text.data(), unsigned(text.size()));
        zipCloseFileInZip(zip);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);

    for (const char* password : {(const char*)nullptr, "wrong", "pass"}) {
        SCOPED_TRACE(password ? password : "(none)");
        Archive archive(path, password);
        ASSERT_NE(archive.handle, nullptr);
        std::vector<unsigned char> bytes;
        // The plain entry must be readable with any password or none, so a password given to
        // ZipOpen may not disturb entries that need none.
        EXPECT_EQ(ZipExtractEntry(archive.handle, 0, bytes), kZipOk);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), plain);
        EXPECT_EQ(ZipExtractEntry(archive.handle, 1, bytes), kZipErrorPassword);
        EXPECT_TRUE(bytes.empty());
    }
}

}  // namespace
