// CEpubDatabase: the epub.db connection and one operation per statement. Nothing else talks to SQLite.
// Every value is bound as a statement parameter; text is UTF-8 in the file. Writes return false when the
// row was not written (no connection, a failed step, or an update that matched no row).
// No lock of its own: its owner serialises every call.
#pragma once

#include <vector>

#include "CString.h"
#include "EpubRecords.h"

struct sqlite3;
class CSqlStatement;

class CEpubDatabase {
public:
    CEpubDatabase() = default;
    ~CEpubDatabase();
    CEpubDatabase(const CEpubDatabase&) = delete;
    CEpubDatabase& operator=(const CEpubDatabase&) = delete;

    // (Re)opens the file, creating it and its nine tables when missing; false when any of that fails.
    bool Open(const CString& path);
    void Close();

    // Nestable transactions (savepoints) for writes that must land together.
    bool BeginTransaction();
    bool CommitTransaction();
    void RollbackTransaction();

    bool InsertContentsProvider(const CString& contentId, const CString& contentPath, int contentType);
    CString GetContentPath(const CString& contentId, int* pContentType);

    bool InsertEpub(const structEpubRecord& record, const CString& epubPath, const CString& bookId,
                    const CString& uuid);
    std::vector<structBookTitle> GetBookTitles();
    CString GetBasePath(const CString& bookId);
    CString GetBookUuid(const CString& bookId);
    float GetCurrentPagePercent(const CString& bookId);
    bool SetCurrentPagePercent(float percent, const CString& bookId);
    CString GetCurrentIdref(const CString& bookId);
    bool SetCurrentIdref(const CString& idref, const CString& bookId);
    CString GetHtml(const CString& bookId, const CString& href);

    // pageInfo: the column count of each linear item, so that the place of a page is known before a count.
    bool InsertPageCalItem(const CString& bookId, int fontSize, const CString& fontFamily, float lineHeight,
                           int pageUnit, int width, int height, int totalPages, const CString& pageInfo);
    // The pageInfo of the last count under exactly these settings; empty when there was none.
    CString GetPageInfo(const CString& bookId, int fontSize, const CString& fontFamily, float lineHeight,
                        int pageUnit, int width, int height);
    // The last count's values win; the outputs stay untouched when the book was never counted.
    void GetFontSettings(const CString& bookId, int* pFontSize, CString* pFontFamily, float* pLineHeight);

    bool InsertBookmark(const CString& bookId, const CString& idref, const CString& bookmarkId, float percent,
                        const CString& accessTime);
    bool DeleteBookmark(const CString& bookmarkId);
    CString FindBookmarkId(const CString& bookId, const CString& idref, float percent);
    bool SetBookmarkPercent(const CString& bookmarkId, float percent);
    void LoadBookmarks(const CString& bookId, std::vector<structBookmarkItem>& list);
    // Writes both outputs and returns true when the bookmark exists.
    bool GetBookmarkPosition(const CString& bookmarkId, CString* pIdref, float* pPercent);

    bool InsertHighlight(const CString& bookId, const CString& idref, const structHighlightItem& item);
    // pMemo null stores no memo.
    bool SetHighlightMemo(const CString& highlightId, const CString* pMemo);
    bool UpdateHighlightMemo(const structHighlightItem& item);
    bool SetHighlightStyle(const CString& highlightId, int32_t color, int style);
    bool UpdateHighlightStyle(const structHighlightItem& item);
    bool DeleteHighlight(const CString& highlightId);
    void LoadHighlights(const CString& bookId, std::vector<structHighlightItem>& list);
    void LoadItemHighlights(const CString& bookId, const CString& idref,
                            std::vector<structHighlightItem>& list, bool ascending);

    bool InsertThumbnail(const CString& bookId, const CString& path);
    void LoadThumbnails(const CString& bookId, std::vector<structThumbnailItem>& list);

    // Removes every row of the book, highlights included, in one transaction.
    bool DeleteBookRecords(const CString& bookId);

private:
    CSqlStatement PrepareStatement(const char* sql);
    bool Execute(const char* sql);
    bool CreateTables();
    bool DeleteRows(const char* table, const char* column, const CString& value);
    CString ReadFirstText(const char* sql, const CString& bookId);
    void ForgetBook(const CString& bookId);

    CString m_strUuidCache;
    CString m_strUuidBookId;
    CString m_strBasePathBookId;
    CString m_strBasePathCache;
    CString m_strContentIdCache;
    CString m_strContentPathCache;
    int m_nContentTypeCache = 0;
    sqlite3* m_pConnection = nullptr;
};
