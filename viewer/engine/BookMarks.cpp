/*
 * Keeps the bookmarks and highlights of the book named by m_strBookId, handing the page arithmetic
 * to the marks functions. Each database access runs under the store lock, which is not recursive,
 * so a method that needs another one calls it before locking. The two list members are refilled
 * from the database at each request and handed out by reference.
 */
#include "BookMarks.h"

CString CBookMarks::AddBookmark(const marks::Layout& layout) {
    std::lock_guard<std::mutex> lock(m_storeLock);
    return marks::AddBookmark(m_store.GetDatabase(), m_strBookId, layout);
}

void CBookMarks::DeleteBookmark(const CString& bookmarkId) {
    if (bookmarkId.IsEmpty()) return;
    std::lock_guard<std::mutex> lock(m_storeLock);
    m_store.GetDatabase().DeleteBookmark(bookmarkId);
}

CString CBookMarks::FindBookmarkAtPage(const marks::Layout& layout, int slot) {
    std::lock_guard<std::mutex> lock(m_storeLock);
    return marks::FindBookmarkAtPage(m_store.GetDatabase(), m_strBookId, layout, slot);
}

int CBookMarks::GetBookmarkPage(const marks::Layout& layout, const CString& bookmarkId) {
    std::lock_guard<std::mutex> lock(m_storeLock);
    return marks::GetBookmarkPage(m_store.GetDatabase(), layout, bookmarkId);
}

std::optional<int> CBookMarks::BookmarkTarget(const marks::Layout& layout, const CString& bookmarkId) {
    std::lock_guard<std::mutex> lock(m_storeLock);
    return marks::BookmarkTarget(m_store.GetDatabase(), layout, bookmarkId);
}

// The reference is to the member: the next call or Release empties the list under whoever still
// holds it.
std::vector<structBookmarkItem>& CBookMarks::GetBookmarkList() {
    m_bookmarkList.clear();
    std::lock_guard<std::mutex> lock(m_storeLock);
    m_store.GetDatabase().LoadBookmarks(m_strBookId, m_bookmarkList);
    return m_bookmarkList;
}

void CBookMarks::NormalizeBookmarkPercents(const marks::Layout& layout) {
    // Must come before the lock below, as it takes the same mutex itself.
    GetBookmarkList();
    std::lock_guard<std::mutex> lock(m_storeLock);
    marks::NormalizeBookmarkPercents(m_store.GetDatabase(), m_strBookId, layout);
}

bool CBookMarks::InsertHighlight(const CString& idref, const structHighlightItem& record) {
    std::lock_guard<std::mutex> lock(m_storeLock);
    return m_store.GetDatabase().InsertHighlight(m_strBookId, idref, record);
}

// An empty colour means the last one given, which is remembered across calls and highlights.
void CBookMarks::UpdateHighlight(const CString& id, const CString& color, const CString& memo, int style) {
    if (!color.IsEmpty()) m_strDefaultColor = color;
    std::lock_guard<std::mutex> lock(m_storeLock);
    marks::UpdateHighlight(m_store.GetDatabase(), id, m_strDefaultColor, memo, style);
}

void CBookMarks::DeleteHighlight(const CString& id) {
    std::lock_guard<std::mutex> lock(m_storeLock);
    m_store.GetDatabase().DeleteHighlight(id);
}

std::vector<structHighlightItem>& CBookMarks::GetHighlightList() {
    m_highlightList.clear();
    std::lock_guard<std::mutex> lock(m_storeLock);
    m_store.GetDatabase().LoadHighlights(m_strBookId, m_highlightList);
    return m_highlightList;
}

// Returns a list of its own, so references from GetHighlightList stay valid.
std::vector<structHighlightItem> CBookMarks::LoadItemHighlights(const CString& idref) {
    std::vector<structHighlightItem> list;
    if (m_strBookId.IsEmpty() || idref.IsEmpty()) return list;
    std::lock_guard<std::mutex> lock(m_storeLock);
    m_store.GetDatabase().LoadItemHighlights(m_strBookId, idref, list, true);
    return list;
}

// Reloads the whole highlight list, which invalidates pointers and iterators into the earlier one.
CString CBookMarks::GetHighlightMemo(const CString& id) {
    return marks::MemoOf(GetHighlightList(), id);
}

// Drops only the lists in memory; the rows stay in the database.
void CBookMarks::Release() {
    m_bookmarkList.clear();
    m_highlightList.clear();
}
