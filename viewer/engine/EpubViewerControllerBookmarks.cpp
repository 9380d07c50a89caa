// Bookmarks of the open book. What is stored and where a bookmark leads is worked out in ReadingMarks over a
// snapshot of the layout.
#include "EpubViewerController.h"

marks::Layout CEpubViewerController::MarksLayout() const {
    marks::Layout layout;
    layout.fixedLayout = IsFixedLayout();
    layout.spreadMode = m_nSpreadMode;
    layout.currentIndex = m_layoutState.m_nCurrentIndex;
    for (const auto& item : m_layoutState.m_arrShownItems)
        layout.items.push_back({item->m_strIdref, item->m_nCurrentColumn, item->m_nColumnCount});
    layout.slots = m_layoutState.m_arrSlots;
    if (m_pPackage) layout.firstLinearIdref = m_pPackage->GetFirstLinearIdref();
    return layout;
}

CString CEpubViewerController::AddBookmark() {
    return m_pPackage ? m_pMarks->AddBookmark(MarksLayout()) : CString();
}

void CEpubViewerController::DeleteBookmark(const CString& bookmarkId) {
    m_pMarks->DeleteBookmark(bookmarkId);
}

CString CEpubViewerController::FindBookmarkAtPage(int slot) {
    return m_pPackage ? m_pMarks->FindBookmarkAtPage(MarksLayout(), slot) : CString();
}

int CEpubViewerController::GetBookmarkPage(const CString& bookmarkId) {
    return m_pMarks->GetBookmarkPage(MarksLayout(), bookmarkId);
}

void CEpubViewerController::GoToBookmark(const CString& bookmarkId) {
    if (const std::optional<int> page = m_pMarks->BookmarkTarget(MarksLayout(), bookmarkId))
        GoToPage(*page, nullptr);
}

std::vector<structBookmarkItem>& CEpubViewerController::GetBookmarkList() {
    return m_pMarks->GetBookmarkList();
}

void CEpubViewerController::NormalizeBookmarkPercents() {
    m_pMarks->NormalizeBookmarkPercents(MarksLayout());
}

// CloseBook's part: every list, walk and view of the marks goes with the book.
void CEpubViewerController::ReleaseMarks() {
    m_pMarks->Release();
    m_pSearch->Cancel();
    m_pThumbnails->Release();
    m_pLastClickedView = nullptr;
    m_nLastClickedId = 0;
    m_linearItems.clear();
}
