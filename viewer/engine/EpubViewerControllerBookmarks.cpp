// Bookmarks of the open book. What is stored and where a bookmark leads is worked out in ReadingMarks over a
// snapshot of the layout.
#include "EpubViewerController.h"

marks::Layout CEpubViewerController::MarksLayout() const {
    marks::Layout layout;
    layout.fixedLayout = m_nFixedLayout != 0;
    layout.spreadMode = m_nSpreadMode;
    layout.currentIndex = m_nCurrentIndex;
    for (const auto& item : m_arrShownItems)
        layout.items.push_back({item->m_strIdref, item->m_nCurrentColumn, item->m_nColumnCount});
    layout.slots = m_arrSlots;
    if (m_pPackage) layout.firstLinearIdref = m_pPackage->GetFirstLinearIdref();
    return layout;
}

CString CEpubViewerController::AddBookmark() {
    if (!m_pPackage) return CString();
    std::lock_guard<std::mutex> lock(m_storeLock);
    return marks::AddBookmark(m_pStore->GetDatabase(), m_strBookId, MarksLayout());
}

void CEpubViewerController::DeleteBookmark(const CString& bookmarkId) {
    if (bookmarkId.IsEmpty()) return;
    std::lock_guard<std::mutex> lock(m_storeLock);
    m_pStore->GetDatabase().DeleteBookmark(bookmarkId);
}

CString CEpubViewerController::FindBookmarkAtPage(int slot) {
    if (!m_pPackage) return CString();
    std::lock_guard<std::mutex> lock(m_storeLock);
    return marks::FindBookmarkAtPage(m_pStore->GetDatabase(), m_strBookId, MarksLayout(), slot);
}

int CEpubViewerController::GetBookmarkPage(const CString& bookmarkId) {
    std::lock_guard<std::mutex> lock(m_storeLock);
    return marks::GetBookmarkPage(m_pStore->GetDatabase(), MarksLayout(), bookmarkId);
}

void CEpubViewerController::GoToBookmark(const CString& bookmarkId) {
    std::optional<int> page;
    {
        std::lock_guard<std::mutex> lock(m_storeLock);
        page = marks::BookmarkTarget(m_pStore->GetDatabase(), MarksLayout(), bookmarkId);
    }
    if (page) GoToPage(*page, nullptr);
}

std::vector<structBookmarkItem>& CEpubViewerController::GetBookmarkList() {
    m_bookmarkList.clear();
    std::lock_guard<std::mutex> lock(m_storeLock);
    m_pStore->GetDatabase().LoadBookmarks(m_strBookId, m_bookmarkList);
    return m_bookmarkList;
}

void CEpubViewerController::NormalizeBookmarkPercents() {
    GetBookmarkList();
    std::lock_guard<std::mutex> lock(m_storeLock);
    marks::NormalizeBookmarkPercents(m_pStore->GetDatabase(), m_strBookId, MarksLayout());
}

// CloseBook's part: every list, walk and view of the marks goes with the book.
void CEpubViewerController::ReleaseMarks() {
    m_bookmarkList.clear();
    m_highlightList.clear();
    m_thumbnailList.clear();
    m_searchChain.Cancel();
    m_thumbnailChain.Cancel();
    m_arrSearchResults.clear();
    m_arrSearchItems.clear();
    m_arrThumbnailItems.clear();
    m_bThumbnailsStarted = false;
    m_pLastClickedView = nullptr;
    m_nLastClickedId = 0;
    m_linearItems.clear();
}
