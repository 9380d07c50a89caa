/*
 * Keeps books, page layouts, bookmarks, highlights and thumbnails in one SQLite file. Open
 * connects and creates the tables; after that each operation prepares a statement, binds its
 * values in the order of the question marks and runs it. Changes that must succeed together run
 * between BeginTransaction and CommitTransaction, with RollbackTransaction on failure. The last
 * content path, base path and uuid found are cached by book id, and DeleteBookRecords drops those
 * of the book it removes.
 */
#include "EpubDatabase.h"

#include <sqlite3.h>

#include <ctime>
#include <string>

#include "SqlStatement.h"

namespace {

// SQLite does not enforce the length.
constexpr const char* kText = "varchar(4096)";
constexpr const char* kInt0 = "integer not null default '0'";

// The unused reserve columns every table ends with: integers, then texts, long texts and blobs.
std::string ReserveColumns(int ints, int texts, int longTexts, int blobs) {
    // Numbers run on across the types: 10, 7, 2, 1 gives integers reserve01 to reserve10, texts
    // reserve11 to reserve17, long texts reserve18 and reserve19, and the blob reserve20. The
    // highlight queries store data under some of these names, so changing a count would move their
    // columns to another type.
    std::string sql;
    int n = 0;
    auto add = [&](int count, const char* type) {
        for (int i = 0; i < count; ++i) {
            ++n;
            sql += std::string(", reserve") + (n < 10 ? "0" : "") + std::to_string(n) + " " + type;
        }
    };
    add(ints, kInt0);
    add(texts, kText);
    add(longTexts, "text");
    add(blobs, "blob");
    return sql;
}

// An existing table is left as it is, so a column added to a definition does not reach a file that
// already has the table. The reserve text brings its own leading comma; the columns must not end
// with one.
std::string CreateTableSql(const char* table, const std::string& columns, const std::string& reserve) {
    return std::string("CREATE TABLE IF NOT EXISTS ") + table + " (_id integer primary key autoincrement, " +
           columns + reserve + ")";
}

// Commas go only between the columns, so a caller that adds more before or after supplies the
// joining comma.
std::string TextColumns(std::initializer_list<const char*> names) {
    std::string sql;
    for (const char* name : names) sql += std::string(sql.empty() ? "" : ", ") + name + " " + kText;
    return sql;
}

std::vector<std::string> TableDefinitions() {
    // The reserve set shared by most tables. tblEpub and tblBookmarkItem have smaller ones, so the
    // same reserve number can have another type there.
    const std::string block = ReserveColumns(10, 7, 2, 1);
    const std::string int0 = kInt0;
    const std::string text = kText;
    return {
        CreateTableSql("tblEpub",
                       TextColumns({"epubPath", "title", "epubId", "creator", "basePath"}) +
                           ", bookmarkInfo text, memoInfo text, fontSize " + int0 + ", fontFamily " + int0 +
                           ", fontLine " + int0 + ", currentPagePercent real not null default '-1.0'" +
                           ", currentIdref " + text + ", coverImage blob" +
                           ", brightness real not null default '0.0', " +
                           TextColumns({"layoutmode", "orientationmode", "spreadmode", "uuid"}),
                       ReserveColumns(7, 6, 2, 1)),
        CreateTableSql("tblPageCalItem",
                       "epubId " + text + ", fontSize " + int0 + ", fontFamily " + text +
                           ", fontLine real not null default '0', pageUnit " + int0 + ", width " + int0 +
                           ", height " + int0 + ", totalPages " + int0 + ", pageInfo text, navInfo text",
                       block),
        CreateTableSql("tblHighlightMemoPageCalItem",
                       "itemId " + text + ", fontSize " + int0 + ", fontFamily " + int0 + ", fontLine " +
                           int0 + ", pageUnit " + int0 + ", width " + int0 + ", height " + int0 + ", page " +
                           int0,
                       block),
        CreateTableSql("tblBookmarkItem",
                       TextColumns({"epubId", "bookmarkId", "idref"}) +
                           ", currentPagePercent real not null default '-1.0', acesstime " + text,
                       ReserveColumns(10, 6, 2, 1)),
        CreateTableSql("tblHighlightItem", TextColumns({"epubId", "itemId", "idref"}), block),
        CreateTableSql("tblThumbnailItem", TextColumns({"epubId", "path"}), block),
        CreateTableSql("tblMemoItem", TextColumns({"epubId", "itemId", "idref"}) + ", contents text", block),
        CreateTableSql("tblHtmlItem", "epubId " + text + ", html text, href " + text, block),
        CreateTableSql("tblContentsProvider",
                       "contentPath " + text + ", contentId varchar(4096) unique, contentType " + int0,
                       block),
    };
}

int64_t CurrentTime() {
    return int64_t(std::time(nullptr));
}

// An empty id matches nothing, so a cache that is unfilled or cleared never answers a lookup.
bool SameId(const CString& a, const CString& b) {
    return !a.IsEmpty() && a.CompareNoCase(b) == 0;
}

// Fills a highlight from columns: itemId, [idref,] reserve01, reserve11..15, reserve04.
structHighlightItem ReadHighlight(const CSqlStatement& row, bool withIdref) {
    structHighlightItem item;
    // The running index lets one reader serve both queries: with idref the memo is column 7 and
    // the style column 8, without it they are 6 and 7. The SELECT lists must keep this order.
    int c = 0;
    item.m_strId = row.ColumnText(c++);
    if (withIdref) item.m_strIdref = row.ColumnText(c++);
    item.SetColorValue(row.ColumnInt(c++));
    item.m_strCfiPrefix = row.ColumnText(c++);
    item.m_strStartCfi = row.ColumnText(c++);
    item.m_strEndCfi = row.ColumnText(c++);
    item.m_strText = row.ColumnText(c++);
    item.m_strMemo = row.ColumnText(c++);
    // A memo stored as empty text also reads back as no memo.
    item.m_nNoMemo = item.m_strMemo.IsEmpty() ? 1 : 0;
    item.m_nStyle = row.ColumnInt(c++);
    return item;
}

}  // namespace

CEpubDatabase::~CEpubDatabase() {
    Close();
}

// Statements made on this connection must be finalised first, because sqlite3_close refuses to
// close while any remain. Clearing the pointer makes a second call do nothing and makes Execute
// return false.
void CEpubDatabase::Close() {
    if (m_pConnection) sqlite3_close(m_pConnection);
    m_pConnection = nullptr;
}

// The library is never shut down here: another connection of the process may still be open.
bool CEpubDatabase::Open(const CString& path) {
    Close();
    sqlite3* connection = nullptr;
    if (sqlite3_open(path.ToUtf8().c_str(), &connection) != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails, and it has to be closed
        // too; closing null does nothing.
        sqlite3_close(connection);
        return false;
    }
    m_pConnection = connection;
    // The import tool and the program may write the same file at once.
    sqlite3_busy_timeout(m_pConnection, 5000);
    // When this fails the connection stays open until Close, the next Open or the destructor.
    return CreateTables();
}

// All tables are created in one transaction, so a failure part way leaves none of the new ones
// behind.
bool CEpubDatabase::CreateTables() {
    if (!BeginTransaction()) return false;
    for (const std::string& sql : TableDefinitions()) {
        if (!Execute(sql.c_str())) {
            RollbackTransaction();
            return false;
        }
    }
    return CommitTransaction();
}

CSqlStatement CEpubDatabase::PrepareStatement(const char* sql) {
    return CSqlStatement(m_pConnection, sql);
}

// For statements without values to bind and without rows to read. Returns false when no file is
// open.
bool CEpubDatabase::Execute(const char* sql) {
    return m_pConnection && sqlite3_exec(m_pConnection, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A savepoint, unlike BEGIN, may start inside a transaction that is already open, so
// DeleteBookRecords also works within a caller's own BeginTransaction. With nested savepoints of
// one name, SQLite uses the most recent.
bool CEpubDatabase::BeginTransaction() {
    return Execute("SAVEPOINT velmark");
}

// Releasing the outermost savepoint commits to the file. Releasing an inner one only merges its
// changes into the outer, which can still undo them.
bool CEpubDatabase::CommitTransaction() {
    return Execute("RELEASE velmark");
}

void CEpubDatabase::RollbackTransaction() {
    // ROLLBACK TO undoes the changes but keeps the savepoint open; the RELEASE then removes it and
    // so ends the transaction.
    if (Execute("ROLLBACK TO velmark")) Execute("RELEASE velmark");
}

// Fails when the contentId already has a row, since that column is unique. The path goes in
// through BindPath and comes out through ColumnPath in GetContentPath; the two belong together.
bool CEpubDatabase::InsertContentsProvider(const CString& contentId, const CString& contentPath,
                                           int contentType) {
    return PrepareStatement(
               "INSERT INTO tblContentsProvider (contentId, contentPath, contentType) VALUES (?, ?, ?)")
        .Bind(contentId)
        .BindPath(contentPath)
        .Bind(contentType)
        .Execute();
}

// Answers from the cache when the id is the one found last, otherwise from the table. An unknown
// id or an empty path gives an empty result and leaves pContentType untouched.
CString CEpubDatabase::GetContentPath(const CString& contentId, int* pContentType) {
    if (SameId(m_strContentIdCache, contentId)) {
        if (pContentType) *pContentType = m_nContentTypeCache;
        return m_strContentPathCache;
    }
    CSqlStatement row =
        PrepareStatement("SELECT contentPath, contentType FROM tblContentsProvider WHERE contentId = ?");
    row.Bind(contentId);
    if (!row.Next()) return CString();
    const CString path = row.ColumnPath(0);
    if (path.IsEmpty()) return CString();
    // Only a successful lookup is cached, so an id that is missing now is looked up again and
    // found once it has been inserted.
    m_strContentIdCache = contentId;
    m_strContentPathCache = path;
    m_nContentTypeCache = row.ColumnInt(1);
    if (pContentType) *pContentType = m_nContentTypeCache;
    return path;
}

// The binds follow the column list of the statement, not the order of the parameters: path, title,
// cover, book id and so on, with the uuid last. A cover size of 0 or less passes a null pointer in
// place of the bytes. The row in tblContentsProvider is not written here but by
// InsertContentsProvider.
bool CEpubDatabase::InsertEpub(const structEpubRecord& record, const CString& epubPath, const CString& bookId,
                               const CString& uuid) {
    return PrepareStatement(
               "INSERT INTO tblEpub (epubPath, title, coverImage, epubId, creator, basePath, layoutmode, "
               "orientationmode, spreadmode, uuid) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .BindPath(epubPath)
        .Bind(record.m_strTitle)
        .BindBlob(record.m_nCoverSize > 0 ? record.m_pCoverBytes : nullptr, record.m_nCoverSize)
        .Bind(bookId)
        .Bind(record.m_strCreator)
        .Bind(record.m_strBaseFolder)
        .Bind(record.m_strLayout)
        .Bind(record.m_strOrientation)
        .Bind(record.m_strSpread)
        .Bind(uuid)
        .Execute();
}

// The query asks for no order, so callers must not rely on one.
std::vector<structBookTitle> CEpubDatabase::GetBookTitles() {
    std::vector<structBookTitle> titles;
    CSqlStatement row = PrepareStatement("SELECT title, epubId FROM tblEpub");
    while (row.Next()) titles.push_back({row.ColumnText(0), row.ColumnText(1)});
    return titles;
}

// The statement must take the book id as its one parameter and select the wanted text first. A
// missing row and an empty column give the same empty result.
CString CEpubDatabase::ReadFirstText(const char* sql, const CString& bookId) {
    CSqlStatement row = PrepareStatement(sql);
    row.Bind(bookId);
    return row.Next() ? row.ColumnText(0) : CString();
}

// Cached like the content path: only a path that was found is remembered, so an empty answer is
// never kept.
CString CEpubDatabase::GetBasePath(const CString& bookId) {
    if (SameId(m_strBasePathBookId, bookId)) return m_strBasePathCache;
    const CString path = ReadFirstText("SELECT basePath FROM tblEpub WHERE epubId = ?", bookId);
    if (!path.IsEmpty()) {
        m_strBasePathBookId = bookId;
        m_strBasePathCache = path;
    }
    return path;
}

CString CEpubDatabase::GetBookUuid(const CString& bookId) {
    if (SameId(m_strUuidBookId, bookId)) return m_strUuidCache;
    const CString uuid = ReadFirstText("SELECT uuid FROM tblEpub WHERE epubId = ?", bookId);
    if (!uuid.IsEmpty()) {
        m_strUuidBookId = bookId;
        m_strUuidCache = uuid;
    }
    return uuid;
}

// A book without a row gives 0, while a row whose position was never set gives the column's
// default of -1.
float CEpubDatabase::GetCurrentPagePercent(const CString& bookId) {
    CSqlStatement row = PrepareStatement("SELECT currentPagePercent FROM tblEpub WHERE epubId = ?");
    row.Bind(bookId);
    return row.Next() ? float(row.ColumnDouble(0)) : 0.0f;
}

// An UPDATE that matches no row still succeeds in SQLite, so the change count is what tells
// whether the book exists. It must be read straight after Execute, before another statement on the
// connection replaces it. A row set to the value it already had counts as changed.
bool CEpubDatabase::SetCurrentPagePercent(float percent, const CString& bookId) {
    return PrepareStatement("UPDATE tblEpub SET currentPagePercent = ? WHERE epubId = ?")
               .Bind(double(percent))
               .Bind(bookId)
               .Execute() &&
           sqlite3_changes(m_pConnection) > 0;
}

CString CEpubDatabase::GetCurrentIdref(const CString& bookId) {
    return ReadFirstText("SELECT currentIdref FROM tblEpub WHERE epubId = ?", bookId);
}

bool CEpubDatabase::SetCurrentIdref(const CString& idref, const CString& bookId) {
    return PrepareStatement("UPDATE tblEpub SET currentIdref = ? WHERE epubId = ?")
               .Bind(idref)
               .Bind(bookId)
               .Execute() &&
           sqlite3_changes(m_pConnection) > 0;
}

CString CEpubDatabase::GetHtml(const CString& bookId, const CString& href) {
    CSqlStatement row = PrepareStatement("SELECT html FROM tblHtmlItem WHERE epubId = ? AND href = ?");
    row.Bind(bookId).Bind(href);
    return row.Next() ? row.ColumnText(0) : CString();
}

// Adds a row each time, even when the same settings were stored before; GetPageInfo then picks the
// newest.
bool CEpubDatabase::InsertPageCalItem(const CString& bookId, int fontSize, const CString& fontFamily,
                                      float lineHeight, int pageUnit, int width, int height, int totalPages,
                                      const CString& pageInfo) {
    return PrepareStatement(
               "INSERT INTO tblPageCalItem (epubId, fontSize, fontFamily, fontLine, pageUnit, width, height, "
               "totalPages, pageInfo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(bookId)
        .Bind(fontSize)
        .Bind(fontFamily)
        .Bind(double(lineHeight))
        .Bind(pageUnit)
        .Bind(width)
        .Bind(height)
        .Bind(totalPages)
        .Bind(pageInfo)
        .Execute();
}

// Finds a layout only when all seven values match. The equality test on the line height works
// because both sides widen the same float: 1.6f is stored and looked up as about 1.6000000238, not
// as 1.6.
CString CEpubDatabase::GetPageInfo(const CString& bookId, int fontSize, const CString& fontFamily,
                                   float lineHeight, int pageUnit, int width, int height) {
    CSqlStatement row = PrepareStatement(
        "SELECT pageInfo FROM tblPageCalItem WHERE epubId = ? AND fontSize = ? AND fontFamily = ? AND "
        "fontLine = ? AND pageUnit = ? AND width = ? AND height = ? ORDER BY _id DESC LIMIT 1");
    row.Bind(bookId)
        .Bind(fontSize)
        .Bind(fontFamily)
        .Bind(double(lineHeight))
        .Bind(pageUnit)
        .Bind(width)
        .Bind(height);
    return row.Next() ? row.ColumnText(0) : CString();
}

// Each row overwrites the outputs, so the last one returned wins. With no row they keep the
// caller's values, which should therefore be set beforehand. Null pointers are skipped.
void CEpubDatabase::GetFontSettings(const CString& bookId, int* pFontSize, CString* pFontFamily,
                                    float* pLineHeight) {
    CSqlStatement row =
        PrepareStatement("SELECT fontSize, fontFamily, fontLine FROM tblPageCalItem WHERE epubId = ?");
    row.Bind(bookId);
    while (row.Next()) {
        if (pFontSize) *pFontSize = row.ColumnInt(0);
        if (pFontFamily) *pFontFamily = row.ColumnText(1);
        if (pLineHeight) *pLineHeight = float(row.ColumnDouble(2));
    }
}

bool CEpubDatabase::InsertBookmark(const CString& bookId, const CString& idref, const CString& bookmarkId,
                                   float percent, const CString& accessTime) {
    return PrepareStatement(
               "INSERT INTO tblBookmarkItem (epubId, idref, bookmarkId, currentPagePercent, acesstime) "
               "VALUES (?, ?, ?, ?, ?)")
        .Bind(bookId)
        .Bind(idref)
        .Bind(bookmarkId)
        .Bind(double(percent))
        .Bind(accessTime)
        .Execute();
}

bool CEpubDatabase::DeleteBookmark(const CString& bookmarkId) {
    return DeleteRows("tblBookmarkItem", "bookmarkId", bookmarkId);
}

// Gives the id of the first bookmark in the item at exactly this position, or an empty string.
CString CEpubDatabase::FindBookmarkId(const CString& bookId, const CString& idref, float percent) {
    CSqlStatement row = PrepareStatement(
        "SELECT currentPagePercent, bookmarkId FROM tblBookmarkItem WHERE epubId = ? AND idref = ?");
    row.Bind(bookId).Bind(idref);
    while (row.Next()) {
        // The stored double came from a float, so narrowing it restores the same value and an
        // exact comparison works. A position that differs even slightly is not found.
        if (float(row.ColumnDouble(0)) == percent) return row.ColumnText(1);
    }
    return CString();
}

bool CEpubDatabase::SetBookmarkPercent(const CString& bookmarkId, float percent) {
    return PrepareStatement("UPDATE tblBookmarkItem SET currentPagePercent = ? WHERE bookmarkId = ?")
               .Bind(double(percent))
               .Bind(bookmarkId)
               .Execute() &&
           sqlite3_changes(m_pConnection) > 0;
}

// Appends to the list without clearing it, as the other Load methods do.
void CEpubDatabase::LoadBookmarks(const CString& bookId, std::vector<structBookmarkItem>& list) {
    CSqlStatement row =
        PrepareStatement("SELECT bookmarkId, acesstime FROM tblBookmarkItem WHERE epubId = ?");
    row.Bind(bookId);
    while (row.Next()) list.push_back({row.ColumnText(0), row.ColumnText(1)});
}

// When the bookmark does not exist both outputs stay untouched.
bool CEpubDatabase::GetBookmarkPosition(const CString& bookmarkId, CString* pIdref, float* pPercent) {
    CSqlStatement row =
        PrepareStatement("SELECT idref, currentPagePercent FROM tblBookmarkItem WHERE bookmarkId = ?");
    row.Bind(bookmarkId);
    if (!row.Next()) return false;
    if (pIdref) *pIdref = row.ColumnText(0);
    if (pPercent) *pPercent = float(row.ColumnDouble(1));
    return true;
}

// Highlights keep their data in reserve columns: 01 colour, 02 time of creation, 03 time of last
// change, 04 style, 11 to 13 the CFI prefix, start and end, 14 the text and 15 the memo.
// ReadHighlight and the update methods depend on the same layout.
bool CEpubDatabase::InsertHighlight(const CString& bookId, const CString& idref,
                                    const structHighlightItem& item) {
    const int64_t now = CurrentTime();
    CSqlStatement insert = PrepareStatement(
        "INSERT INTO tblHighlightItem (epubId, idref, itemId, reserve01, reserve02, reserve03, reserve04, "
        "reserve11, reserve12, reserve13, reserve14, reserve15) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // One time value serves both columns, so a new highlight has equal creation and change times.
    insert.Bind(bookId).Bind(idref).Bind(item.m_strId).Bind(int(item.GetColorValue())).Bind(now).Bind(now);
    insert.Bind(item.m_nStyle).Bind(item.m_strCfiPrefix).Bind(item.m_strStartCfi).Bind(item.m_strEndCfi);
    insert.Bind(item.m_strText);
    // No memo is stored as SQL null, while an empty memo with the flag at 0 is stored as empty
    // text.
    if (item.m_nNoMemo == 1)
        insert.BindNull();
    else
        insert.Bind(item.m_strMemo);
    return insert.Execute();
}

// A null pMemo removes the memo. The change time is renewed either way, and false also means that
// no highlight has this id.
bool CEpubDatabase::SetHighlightMemo(const CString& highlightId, const CString* pMemo) {
    CSqlStatement update =
        PrepareStatement("UPDATE tblHighlightItem SET reserve15 = ?, reserve03 = ? WHERE itemId = ?");
    if (pMemo)
        update.Bind(*pMemo);
    else
        update.BindNull();
    return update.Bind(CurrentTime()).Bind(highlightId).Execute() && sqlite3_changes(m_pConnection) > 0;
}

// The flag decides, not the text: with m_nNoMemo at 1 the memo is cleared even if m_strMemo holds
// something.
bool CEpubDatabase::UpdateHighlightMemo(const structHighlightItem& item) {
    return SetHighlightMemo(item.m_strId, item.m_nNoMemo == 1 ? nullptr : &item.m_strMemo);
}

// Leaves the creation time alone, so a recoloured highlight keeps its place in the lists.
bool CEpubDatabase::SetHighlightStyle(const CString& highlightId, int32_t color, int style) {
    return PrepareStatement(
               "UPDATE tblHighlightItem SET reserve01 = ?, reserve03 = ?, reserve04 = ? WHERE itemId = ?")
               .Bind(int(color))
               .Bind(CurrentTime())
               .Bind(style)
               .Bind(highlightId)
               .Execute() &&
           sqlite3_changes(m_pConnection) > 0;
}

bool CEpubDatabase::UpdateHighlightStyle(const structHighlightItem& item) {
    return SetHighlightStyle(item.m_strId, item.GetColorValue(), item.m_nStyle);
}

bool CEpubDatabase::DeleteHighlight(const CString& highlightId) {
    return DeleteRows("tblHighlightItem", "itemId", highlightId);
}

// Oldest first. Creation times are whole seconds, so _id settles the order of highlights made
// within the same second.
void CEpubDatabase::LoadHighlights(const CString& bookId, std::vector<structHighlightItem>& list) {
    CSqlStatement row = PrepareStatement(
        "SELECT itemId, idref, reserve01, reserve11, reserve12, reserve13, reserve14, reserve15, reserve04 "
        "FROM tblHighlightItem WHERE epubId = ? ORDER BY reserve02 ASC, _id ASC");
    row.Bind(bookId);
    while (row.Next()) list.push_back(ReadHighlight(row, true));
}

// The rows leave out idref, so m_strIdref is not filled in; the caller already has it. The
// descending query turns round both sort keys and so gives the exact reverse of the ascending one.
void CEpubDatabase::LoadItemHighlights(const CString& bookId, const CString& idref,
                                       std::vector<structHighlightItem>& list, bool ascending) {
    CSqlStatement row = PrepareStatement(
        ascending
            ? "SELECT itemId, reserve01, reserve11, reserve12, reserve13, reserve14, reserve15, reserve04 "
              "FROM tblHighlightItem WHERE epubId = ? AND idref = ? ORDER BY reserve02 ASC, _id ASC"
            : "SELECT itemId, reserve01, reserve11, reserve12, reserve13, reserve14, reserve15, reserve04 "
              "FROM tblHighlightItem WHERE epubId = ? AND idref = ? ORDER BY reserve02 DESC, _id DESC");
    // Both variants take the same two parameters in the same order.
    row.Bind(bookId).Bind(idref);
    while (row.Next()) list.push_back(ReadHighlight(row, false));
}

bool CEpubDatabase::InsertThumbnail(const CString& bookId, const CString& path) {
    return PrepareStatement("INSERT INTO tblThumbnailItem (epubId, path) VALUES (?, ?)")
        .Bind(bookId)
        .Bind(path)
        .Execute();
}

// Only the path comes from the table; the second member of each item starts out empty.
void CEpubDatabase::LoadThumbnails(const CString& bookId, std::vector<structThumbnailItem>& list) {
    CSqlStatement row = PrepareStatement("SELECT path FROM tblThumbnailItem WHERE epubId = ?");
    row.Bind(bookId);
    while (row.Next()) list.push_back({row.ColumnText(0), CString()});
}

// Table and column come only from the fixed names of this file; the value is always bound.
bool CEpubDatabase::DeleteRows(const char* table, const char* column, const CString& value) {
    // SQLite cannot bind a table or column name as a parameter, so these two are joined into the
    // text. The result is true even when no row matched, which DeleteBookRecords needs: a book
    // without bookmarks must not stop the deletion.
    const std::string sql = std::string("DELETE FROM ") + table + " WHERE " + column + " = ?";
    return PrepareStatement(sql.c_str()).Bind(value).Execute();
}

// Removes the book's rows from six tables, or from none. The chain stops at the first failing
// table, and the rollback brings back what the earlier ones lost. In tblContentsProvider the book
// id is the contentId.
bool CEpubDatabase::DeleteBookRecords(const CString& bookId) {
    if (!BeginTransaction()) return false;
    const bool deleted =
        DeleteRows("tblEpub", "epubId", bookId) && DeleteRows("tblPageCalItem", "epubId", bookId) &&
        DeleteRows("tblBookmarkItem", "epubId", bookId) && DeleteRows("tblThumbnailItem", "epubId", bookId) &&
        DeleteRows("tblHighlightItem", "epubId", bookId) &&
        DeleteRows("tblContentsProvider", "contentId", bookId);
    // A failed commit leaves the savepoint open, so it needs the rollback as well.
    if (!deleted || !CommitTransaction()) {
        RollbackTransaction();
        return false;
    }
    // Done only after the commit: if the deletion fails the rows are still there and the cached
    // values still hold.
    ForgetBook(bookId);
    return true;
}

// Each cache is tested on its own, because the three may hold different books at the same time.
void CEpubDatabase::ForgetBook(const CString& bookId) {
    if (SameId(m_strContentIdCache, bookId)) {
        m_strContentIdCache.Empty();
        m_strContentPathCache.Empty();
        m_nContentTypeCache = 0;
    }
    if (SameId(m_strBasePathBookId, bookId)) m_strBasePathBookId.Empty(), m_strBasePathCache.Empty();
    if (SameId(m_strUuidBookId, bookId)) m_strUuidBookId.Empty(), m_strUuidCache.Empty();
}
