/*
 * Checks the SQLite store behind the book shelf: its table layout, the rows for books, page
 * counts, bookmarks, highlights and thumbnails, and the results its writes report. Each test works
 * on a new database file opened in SetUp. CRawDb opens the same file through a second connection,
 * to see what was really stored or to change rows without the wrapper knowing. Book rows are tied
 * together by the book id, and lookups of the content path and uuid are cached by it.
 */
#include "EpubDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <string>
#include <vector>

#include "TestFiles.h"

namespace {

// The ids contain lower-case letters, so that upper-casing one gives a different string for the
// cache test.
const CString kBook(u"3f2b6c1e-0d1a-4b7e-9c55-0a1b2c3d4e5f");
const CString kOtherBook(u"9a8b7c6d-5e4f-4a3b-8c2d-1e0f9a8b7c6d");
// Emoji and a CJK extension B character: both need surrogate pairs.
const CString kNonBmp = CString::FromUtf8("Moby \xF0\x9F\x90\x8B \xF0\xA0\x80\x8B \xED\x95\x9C");

// Runs raw SQL on the file behind the wrapper's back.
class CRawDb {
public:
    explicit CRawDb(const std::string& path) { sqlite3_open(path.c_str(), &m_db); }
    ~CRawDb() { sqlite3_close(m_db); }
    void Exec(const std::string& sql) {
        // A failed ASSERT leaves only this function; the calling test is marked as failed but runs
        // on.
        ASSERT_EQ(sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    // Returns the first column of every row as text. SQL NULL becomes "<null>", which keeps it
    // apart from an empty string. A statement that does not compile leaves stmt null and gives an
    // empty list.
    std::vector<std::string> Column(const std::string& sql) {
        std::vector<std::string> values;
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr);
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            values.push_back(text ? text : "<null>");
        }
        sqlite3_finalize(stmt);
        return values;
    }
    // The argument is pasted after FROM, so it may bring its own WHERE clause. With no result row,
    // at(0) throws.
    int Count(const std::string& table) { return std::stoi(Column("SELECT count(*) FROM " + table).at(0)); }

private:
    sqlite3* m_db = nullptr;
};

class EpubDatabaseTest : public ::testing::Test {
protected:
    // The file does not exist yet, so Open has to create it along with its tables.
    void SetUp() override { ASSERT_TRUE(m_db.Open(CString::FromUtf8(Path()))); }
    std::string Path() const { return PathIn(m_folder, "epub.db"); }

    // Adds the two rows an imported book needs; the second insert is skipped if the first fails.
    // The id is also passed as the uuid, so GetBookUuid gives back the id itself.
    bool AddBook(const CString& id, const CString& title = CString(u"Title")) {
        structEpubRecord record;
        record.m_strTitle = title;
        return m_db.InsertContentsProvider(id, CString(u"/books/") + id + u".epub", 0) &&
               m_db.InsertEpub(record, CString(u"/books/x.epub"), id, id);
    }

    TempFolder m_folder;
    // Declared after the folder and therefore destroyed before it.
    CEpubDatabase m_db;
};

TEST_F(EpubDatabaseTest, CreatesTheNineTablesWithTheirColumns) {
    struct Expected {
        const char* table;
        // The total includes the reserve columns, which are mostly not listed in named.
        int columns;
        std::vector<std::pair<std::string, std::string>> named;  // leading columns: name, declared type
    };
    const std::string v = "varchar(4096)", i0 = "integer";
    // The same column name can differ in type between tables: fontFamily is an integer in tblEpub
    // but text in tblPageCalItem, and fontLine is an integer in one and real in the other.
    const std::vector<Expected> tables = {
        {"tblEpub",
         35,
         {{"_id", "integer"},
          {"epubPath", v},
          {"title", v},
          {"epubId", v},
          {"creator", v},
          {"basePath", v},
          {"bookmarkInfo", "text"},
          {"memoInfo", "text"},
          {"fontSize", i0},
          {"fontFamily", i0},
          {"fontLine", i0},
          {"currentPagePercent", "real"},
          {"currentIdref", v},
          {"coverImage", "blob"},
          {"brightness", "real"},
          {"layoutmode", v},
          {"orientationmode", v},
          {"spreadmode", v},
          {"uuid", v},
          {"reserve01", i0}}},
        {"tblPageCalItem",
         31,
         {{"_id", "integer"},
          {"epubId", v},
          {"fontSize", i0},
          {"fontFamily", v},
          {"fontLine", "real"},
          {"pageUnit", i0},
          {"width", i0},
          {"height", i0},
          {"totalPages", i0},
          {"pageInfo", "text"},
          {"navInfo", "text"}}},
        {"tblHighlightMemoPageCalItem",
         29,
         {{"_id", "integer"},
          {"itemId", v},
          {"fontSize", i0},
          {"fontFamily", i0},
          {"fontLine", i0},
          {"pageUnit", i0},
          {"width", i0},
          {"height", i0},
          {"page", i0}}},
        {"tblBookmarkItem",
         25,
         {{"_id", "integer"},
          {"epubId", v},
          {"bookmarkId", v},
          {"idref", v},
          {"currentPagePercent", "real"},
          {"acesstime", v},
          {"reserve01", i0}}},
        {"tblHighlightItem", 24, {{"_id", "integer"}, {"epubId", v}, {"itemId", v}, {"idref", v}}},
        {"tblThumbnailItem", 23, {{"_id", "integer"}, {"epubId", v}, {"path", v}}},
        {"tblMemoItem",
         25,
         {{"_id", "integer"}, {"epubId", v}, {"itemId", v}, {"idref", v}, {"contents", "text"}}},
        {"tblHtmlItem", 24, {{"_id", "integer"}, {"epubId", v}, {"html", "text"}, {"href", v}}},
        {"tblContentsProvider",
         24,
         {{"_id", "integer"}, {"contentPath", v}, {"contentId", v}, {"contentType", i0}}},
    };
    CRawDb raw(Path());
    // The name pattern leaves out tables that SQLite keeps for itself.
    EXPECT_EQ(raw.Count("sqlite_master WHERE type = 'table' AND name LIKE 'tbl%'"), 9);
    for (const Expected& t : tables) {
        const auto names = raw.Column(std::string("SELECT name FROM pragma_table_info('") + t.table + "')");
        const auto types =
            raw.Column(std::string("SELECT lower(type) FROM pragma_table_info('") + t.table + "')");
        // Must stop the test on a mismatch, since the loop below indexes both lists without a
        // check.
        ASSERT_EQ(int(names.size()), t.columns) << t.table;
        for (size_t c = 0; c < t.named.size(); ++c) {
            EXPECT_EQ(names[c], t.named[c].first) << t.table;
            EXPECT_EQ(types[c], t.named[c].second) << t.table << "." << names[c];
        }
        // Every reserve block ends with one blob column.
        EXPECT_EQ(types.back(), "blob") << t.table;
        EXPECT_EQ(names.back().rfind("reserve", 0), 0u) << t.table;
    }
    const auto unique = raw.Column("SELECT sql FROM sqlite_master WHERE name = 'tblContentsProvider'");
    EXPECT_NE(unique.at(0).find("contentId varchar(4096) unique"), std::string::npos);
}

TEST_F(EpubDatabaseTest, ReopeningKeepsRowsAndImportRowsReadTheirDefaults) {
    ASSERT_TRUE(AddBook(kBook));
    // Opens the file again on an object that already has it open; creating the tables must not
    // disturb the existing rows.
    ASSERT_TRUE(m_db.Open(CString::FromUtf8(Path())));
    int type = -1;
    EXPECT_EQ(m_db.GetContentPath(kBook, &type), CString(u"/books/") + kBook + u".epub");
    EXPECT_EQ(type, 0);
    EXPECT_EQ(m_db.GetBookUuid(kBook), kBook);
    // An imported book without a reading position gives -1, while an id without any row gives 0.
    EXPECT_FLOAT_EQ(m_db.GetCurrentPagePercent(kBook), -1.0f);
    EXPECT_EQ(m_db.GetCurrentIdref(kBook), u"");
    EXPECT_FLOAT_EQ(m_db.GetCurrentPagePercent(kOtherBook), 0.0f);
    CRawDb raw(Path());
    // typeof tells a NULL from an empty blob: a book without a cover must store NULL.
    EXPECT_EQ(raw.Column("SELECT coalesce(typeof(coverImage), '') FROM tblEpub"),
              std::vector<std::string>{"null"});
}

TEST_F(EpubDatabaseTest, TextSurvivesTheRoundTripUnchanged) {
    // The quote would end a string literal if the value were pasted into the SQL text, so it only
    // comes back whole when values are kept apart from the statement.
    const CString hostile(u"x'); DROP TABLE tblEpub; --");
    // The zero in the middle shows that the cover is stored by its size and not as a C string.
    const unsigned char cover[] = {0x89, 'P', 'N', 'G', 0, 1, 2};
    structEpubRecord record;
    record.m_strTitle = kNonBmp;
    record.m_strCreator = hostile;
    record.m_pCoverBytes = cover;
    record.m_nCoverSize = int(sizeof cover);
    ASSERT_TRUE(m_db.InsertContentsProvider(kBook, kNonBmp, 0));
    ASSERT_TRUE(m_db.InsertEpub(record, kNonBmp, kBook, kBook));
    EXPECT_EQ(m_db.GetContentPath(kBook, nullptr), kNonBmp);
    const auto titles = m_db.GetBookTitles();
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0].m_strTitle, kNonBmp);
    EXPECT_EQ(titles[0].m_strEpubId, kBook);

    structHighlightItem item;
    item.m_strId = u"h1";
    item.m_strText = kNonBmp;
    item.m_strMemo = hostile;
    // The flag is inverted: 0 says that there is a memo, 1 that there is none.
    item.m_nNoMemo = 0;
    ASSERT_TRUE(m_db.InsertHighlight(kBook, u"c1_0", item));
    std::vector<structHighlightItem> read;
    m_db.LoadHighlights(kBook, read);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].m_strText, kNonBmp);
    EXPECT_EQ(read[0].m_strMemo, hostile);

    CRawDb raw(Path());
    EXPECT_EQ(raw.Column("SELECT creator FROM tblEpub").at(0), hostile.ToUtf8());
    EXPECT_EQ(raw.Column("SELECT hex(coverImage) FROM tblEpub").at(0), "89504E47000102");
    // Counting the row also proves that the table is still there.
    EXPECT_EQ(raw.Count("tblEpub"), 1);
}

TEST_F(EpubDatabaseTest, LookupCachesIgnoreCaseAndSurviveAMiss) {
    ASSERT_TRUE(AddBook(kBook));
    // These two reads fill the caches before the rows are changed underneath them.
    EXPECT_FALSE(m_db.GetContentPath(kBook, nullptr).IsEmpty());
    EXPECT_FALSE(m_db.GetBookUuid(kBook).IsEmpty());
    // The temporary closes its connection at the end of the statement.
    CRawDb(Path()).Exec(
        "UPDATE tblContentsProvider SET contentPath = 'changed'; UPDATE tblEpub SET uuid = 'u2'");
    CString upper = kBook;
    upper.MakeUpper();
    // Served from the cache: the changed rows are not read again.
    EXPECT_EQ(m_db.GetContentPath(upper, nullptr), CString(u"/books/") + kBook + u".epub");
    EXPECT_EQ(m_db.GetBookUuid(upper), kBook);
    // A miss comes between two hits, and the entry cached earlier must still be found after it.
    EXPECT_EQ(m_db.GetContentPath(kOtherBook, nullptr), u"");
    EXPECT_EQ(m_db.GetContentPath(kBook, nullptr), CString(u"/books/") + kBook + u".epub");
}

TEST_F(EpubDatabaseTest, WritesReportFailure) {
    ASSERT_TRUE(AddBook(kBook));
    // The second content record of one id violates the unique constraint.
    EXPECT_FALSE(m_db.InsertContentsProvider(kBook, u"/elsewhere.epub", 0));
    // Updates that reach no row wrote nothing.
    EXPECT_FALSE(m_db.SetCurrentPagePercent(12.5f, kOtherBook));
    EXPECT_FALSE(m_db.SetCurrentIdref(u"c1_0", kOtherBook));
    EXPECT_FALSE(m_db.SetBookmarkPercent(u"missing", 1.0f));
    EXPECT_FALSE(m_db.SetHighlightStyle(u"missing", 0, 1));
    // The same call with a known id succeeds, so the failures above come from the ids.
    EXPECT_TRUE(m_db.SetCurrentPagePercent(12.5f, kBook));
    EXPECT_FLOAT_EQ(m_db.GetCurrentPagePercent(kBook), 12.5f);

    // Removing the table through the other connection makes the next insert fail on a database
    // that is open and otherwise working.
    CRawDb(Path()).Exec("DROP TABLE tblBookmarkItem");
    EXPECT_FALSE(m_db.InsertBookmark(kBook, u"c1_0", u"b1", 50.0f, u"2024-01-01 / 10:00:00"));

    // SQLite creates a missing file but not missing folders. After the failed Open, the object
    // must still answer calls, with false or empty results.
    CEpubDatabase nowhere;
    EXPECT_FALSE(nowhere.Open(CString::FromUtf8(PathIn(m_folder, "missing/folder/epub.db"))));
    EXPECT_FALSE(nowhere.InsertContentsProvider(kBook, u"/a.epub", 0));
    EXPECT_EQ(nowhere.GetContentPath(kBook, nullptr), u"");
    EXPECT_TRUE(nowhere.GetBookTitles().empty());
}

TEST_F(EpubDatabaseTest, CorruptFileFailsToOpen) {
    CEpubDatabase db;
    // SQLite opens files lazily, so content without its header is typically noticed at the first
    // statement and not by sqlite3_open; Open has to report that too.
    WriteTestFile(m_folder, "bad.db", std::string(4096, 'x'));
    EXPECT_FALSE(db.Open(CString::FromUtf8(PathIn(m_folder, "bad.db"))));
    EXPECT_FALSE(db.InsertContentsProvider(kBook, u"/a.epub", 0));
}

// The item counts of a layout are found again under exactly the settings they were counted with.
TEST_F(EpubDatabaseTest, PageInfoOfTheLastCountUnderTheSameSettings) {
    EXPECT_EQ(m_db.GetPageInfo(kBook, 14, u"Serif", 1.5f, 2, 600, 800), u"");
    // The first and third rows have equal settings and the later one must win, giving "3 7". The
    // second differs only in width and must stay separate. Each lookup expected to fail changes a
    // single argument.
    ASSERT_TRUE(m_db.InsertPageCalItem(kBook, 14, u"Serif", 1.5f, 2, 600, 800, 120, u"3 5"));
    ASSERT_TRUE(m_db.InsertPageCalItem(kBook, 14, u"Serif", 1.5f, 2, 700, 800, 100, u"2 2"));
    ASSERT_TRUE(m_db.InsertPageCalItem(kBook, 14, u"Serif", 1.5f, 2, 600, 800, 122, u"3 7"));
    EXPECT_EQ(m_db.GetPageInfo(kBook, 14, u"Serif", 1.5f, 2, 600, 800), u"3 7");
    EXPECT_EQ(m_db.GetPageInfo(kBook, 14, u"Serif", 1.5f, 2, 700, 800), u"2 2");
    EXPECT_EQ(m_db.GetPageInfo(kBook, 14, u"Serif", 1.25f, 2, 600, 800), u"");
    EXPECT_EQ(m_db.GetPageInfo(kBook, 14, u"Sans", 1.5f, 2, 600, 800), u"");
    EXPECT_EQ(m_db.GetPageInfo(kBook, 14, u"Serif", 1.5f, 1, 600, 800), u"");
    EXPECT_EQ(m_db.GetPageInfo(u"other", 14, u"Serif", 1.5f, 2, 600, 800), u"");
}

TEST_F(EpubDatabaseTest, FontSettingsTakeTheLastCount) {
    // Values no setting would have, to show that the outputs are left alone while the book has no
    // count.
    int size = -7;
    CString family(u"untouched");
    float line = -7.0f;
    m_db.GetFontSettings(kBook, &size, &family, &line);
    EXPECT_EQ(size, -7);
    EXPECT_EQ(family, u"untouched");
    ASSERT_TRUE(m_db.InsertPageCalItem(kBook, 14, u"Serif", 1.5f, 2, 600, 800, 120, u"3 5"));
    ASSERT_TRUE(m_db.InsertPageCalItem(kBook, 18, u"Sans", 2.0f, 1, 500, 700, 200, u"7"));
    m_db.GetFontSettings(kBook, &size, &family, &line);
    // No settings are passed in to match, so the row inserted last decides all three values.
    EXPECT_EQ(size, 18);
    EXPECT_EQ(family, u"Sans");
    EXPECT_FLOAT_EQ(line, 2.0f);
}

TEST_F(EpubDatabaseTest, BookmarksMatchTheirPercentExactly) {
    // A value without an exact binary form: it must come back from the database as the same float
    // to be found again.
    const float percent = 33.333332f;
    ASSERT_TRUE(m_db.InsertBookmark(kBook, u"c2_1", u"b1", percent, u"2024-03-05 / 09:07:42"));
    ASSERT_TRUE(m_db.InsertBookmark(kBook, u"c2_1", u"b2", 50.0f, u"2024-03-05 / 09:08:00"));
    EXPECT_EQ(m_db.FindBookmarkId(kBook, u"c2_1", percent), u"b1");
    // nextafter gives the very next float, so even the smallest possible difference must not
    // match.
    EXPECT_EQ(m_db.FindBookmarkId(kBook, u"c2_1", std::nextafter(percent, 100.0f)), u"");
    EXPECT_EQ(m_db.FindBookmarkId(kBook, u"c3_2", percent), u"");

    ASSERT_TRUE(m_db.SetBookmarkPercent(u"b2", 75.0f));
    CString idref(u"untouched");
    float read = 0;
    EXPECT_TRUE(m_db.GetBookmarkPosition(u"b2", &idref, &read));
    EXPECT_EQ(idref, u"c2_1");
    EXPECT_FLOAT_EQ(read, 75.0f);
    EXPECT_FALSE(m_db.GetBookmarkPosition(u"b9", &idref, &read));
    // The failed lookup leaves the output as the successful one before it set it.
    EXPECT_EQ(idref, u"c2_1");

    ASSERT_TRUE(m_db.DeleteBookmark(u"b1"));
    std::vector<structBookmarkItem> list{{u"kept", u""}};
    m_db.LoadBookmarks(kBook, list);
    ASSERT_EQ(list.size(), 2u);  // appended, not replaced
    EXPECT_EQ(list[1].m_strBookmarkId, u"b2");
    EXPECT_EQ(list[1].m_strAccessTime, u"2024-03-05 / 09:08:00");
}

TEST_F(EpubDatabaseTest, HighlightsKeepMemoColourStyleAndCreationOrder) {
    // Inserted out of time order on purpose, so that sorting by creation can be told from
    // insertion order.
    const char* ids[] = {"late", "early", "middle"};
    for (const char* id : ids) {
        structHighlightItem item;
        item.m_strId = CString::FromUtf8(id);
        item.m_strCfiPrefix = u"6/4/2[c1_0]!";
        // m_color[0] keeps its default.
        item.m_color[1] = 255, item.m_color[2] = 255, item.m_color[3] = 15;
        ASSERT_TRUE(m_db.InsertHighlight(kBook, u"c1_0", item));
    }
    CRawDb raw(Path());
    // LoadHighlights sorts by reserve02. Setting it to 100, 200 and 300 makes the order
    // independent of how quickly the three inserts ran.
    raw.Exec(
        "UPDATE tblHighlightItem SET reserve02 = CASE itemId WHEN 'late' THEN 300 WHEN 'early' THEN 100 ELSE "
        "200 END");
    // The colour is packed with m_color[3] in the top byte and m_color[0] in the lowest: 15, 255,
    // 255 and the default 0x66 give 0x0FFFFF66, which is 268435302.
    EXPECT_EQ(raw.Column("SELECT reserve01 FROM tblHighlightItem WHERE itemId = 'early'").at(0),
              std::to_string(int32_t(0x0FFFFF66)));
    EXPECT_EQ(raw.Column("SELECT coalesce(reserve15, '<null>') FROM tblHighlightItem LIMIT 1").at(0),
              "<null>");

    structHighlightItem memo;
    memo.m_strId = u"middle";
    memo.m_nNoMemo = 0;
    memo.m_strMemo = u"a note";
    // As a signed 32-bit number this is -16777114. Unpacking must still give 255 for m_color[3]
    // and 0x66 for m_color[0], without the sign spreading into other bytes.
    memo.SetColorValue(int32_t(0xFF000066));  // blue 255: negative as a signed value
    memo.m_nStyle = 2;
    // Memo and style are written by separate updates, and the checks on "middle" below need both.
    ASSERT_TRUE(m_db.UpdateHighlightMemo(memo));
    ASSERT_TRUE(m_db.UpdateHighlightStyle(memo));

    std::vector<structHighlightItem> all;
    m_db.LoadHighlights(kBook, all);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].m_strId, u"early");
    EXPECT_EQ(all[1].m_strId, u"middle");
    EXPECT_EQ(all[2].m_strId, u"late");
    EXPECT_EQ(all[0].m_nNoMemo, 1);
    EXPECT_EQ(all[0].m_strMemo, u"");
    EXPECT_EQ(all[0].m_strIdref, u"c1_0");
    EXPECT_EQ(all[0].m_strCfiPrefix, u"6/4/2[c1_0]!");
    EXPECT_EQ(all[1].m_nNoMemo, 0);
    EXPECT_EQ(all[1].m_strMemo, u"a note");
    EXPECT_EQ(all[1].m_nStyle, 2);
    EXPECT_EQ(all[1].m_color[3], 255);
    EXPECT_EQ(all[1].m_color[0], 0x66);

    std::vector<structHighlightItem> item;
    // Called this way, the list comes back in insertion order, with "late" first, and m_strIdref
    // stays empty.
    m_db.LoadItemHighlights(kBook, u"c1_0", item, false);
    ASSERT_EQ(item.size(), 3u);
    EXPECT_EQ(item[0].m_strId, u"late");
    EXPECT_EQ(item[0].m_strIdref, u"");

    // Only the flag changes; the memo text in the record is still "a note".
    memo.m_nNoMemo = 1;
    ASSERT_TRUE(m_db.UpdateHighlightMemo(memo));
    ASSERT_TRUE(m_db.DeleteHighlight(u"late"));
    // Emptied so that the size below counts this load alone.
    all.clear();
    m_db.LoadHighlights(kBook, all);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].m_nNoMemo, 1);
}

TEST_F(EpubDatabaseTest, DeletingABookRemovesAllItsRowsAndNoOthers) {
    // Both books get a row in each table, so the check can see a delete that reaches too far as
    // well as one that misses a table.
    for (const CString& id : {kBook, kOtherBook}) {
        ASSERT_TRUE(AddBook(id));
        ASSERT_TRUE(m_db.InsertPageCalItem(id, 14, u"", 1.0f, 2, 600, 800, 10, CString()));
        ASSERT_TRUE(m_db.InsertBookmark(id, u"c1_0", id + u"-b", 0.0f, u""));
        ASSERT_TRUE(m_db.InsertThumbnail(id, u"/t.png"));
        structHighlightItem item;
        item.m_strId = id + u"-h";
        ASSERT_TRUE(m_db.InsertHighlight(id, u"c1_0", item));
    }
    // Puts the path into the cache, so that the lookup after the delete would find a stale entry
    // if it were not dropped.
    ASSERT_FALSE(m_db.GetContentPath(kBook, nullptr).IsEmpty());
    ASSERT_TRUE(m_db.DeleteBookRecords(kBook));
    CRawDb raw(Path());
    for (const char* table :
         {"tblEpub", "tblPageCalItem", "tblBookmarkItem", "tblThumbnailItem", "tblHighlightItem"}) {
        // Comparing the whole column with a single id checks both that the deleted book is gone
        // and that the other one is left exactly once.
        EXPECT_EQ(raw.Column(std::string("SELECT epubId FROM ") + table),
                  std::vector<std::string>{kOtherBook.ToUtf8()})
            << table;
    }
    // Checked apart from the loop because this table names its id column contentId.
    EXPECT_EQ(raw.Column("SELECT contentId FROM tblContentsProvider"),
              std::vector<std::string>{kOtherBook.ToUtf8()});
    // The deleted book no longer resolves, even though it was cached.
    EXPECT_EQ(m_db.GetContentPath(kBook, nullptr), u"");
    std::vector<structThumbnailItem> thumbs;
    m_db.LoadThumbnails(kOtherBook, thumbs);
    ASSERT_EQ(thumbs.size(), 1u);
    EXPECT_EQ(thumbs[0].m_strPath, u"/t.png");
}

}  // namespace
