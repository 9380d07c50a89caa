// Page turning, passed on to the layout of the open book, and the reading position kept in epub.db.
#include <sstream>
#include <string>

#include "Dispatcher.h"
#include "EpubViewerController.h"

namespace {
// The reading position goes to epub.db once the turns pause this long.
constexpr unsigned kStorePositionTimer = 1;
constexpr unsigned kStorePositionDelayMs = 1000;
}  // namespace

void CEpubViewerController::NextPage(BOOL bPost) {
    m_pLayout->NextPage(bPost != 0);
}

void CEpubViewerController::PrevPage(BOOL bPost) {
    m_pLayout->PrevPage(bPost != 0);
}

void CEpubViewerController::GoToPage(int nPage, structSearchResult* pHit) {
    m_pLayout->GoToPage(nPage, pHit);
}

LRESULT CEpubViewerController::OnLoadCurrentItem(WPARAM, LPARAM) {
    m_pLayout->LoadCurrentItem();
    return 0;
}

CString CEpubViewerController::SavedIdref() {
    std::lock_guard<std::mutex> lock(m_storeLock);
    return m_pStore->GetDatabase().GetCurrentIdref(m_strBookId);
}

float CEpubViewerController::SavedPagePercent() {
    WritePagePercent();
    std::lock_guard<std::mutex> lock(m_storeLock);
    return m_pStore->GetDatabase().GetCurrentPagePercent(m_strBookId);
}

// A write to epub.db waits for the disk (20 ms on a quiet one, hundreds of ms on a busy one), which a turn
// must not: the position is kept and written once the turns pause, and before the book closes.
void CEpubViewerController::StorePagePercent(float percent) {
    m_pendingPercent = percent;
    ui::SetTimer(this, kStorePositionTimer, kStorePositionDelayMs, [this] { WritePagePercent(); });
}

void CEpubViewerController::WritePagePercent() {
    ui::KillTimer(this, kStorePositionTimer);
    if (!m_pendingPercent) return;
    const float percent = *m_pendingPercent;
    m_pendingPercent.reset();
    std::lock_guard<std::mutex> lock(m_storeLock);
    m_pStore->GetDatabase().SetCurrentPagePercent(percent, m_strBookId);
}

void CEpubViewerController::StoreCurrentIdref(const CString& idref) {
    if (idref.IsEmpty()) return;
    std::lock_guard<std::mutex> lock(m_storeLock);
    m_pStore->GetDatabase().SetCurrentIdref(idref, m_strBookId);
}

// The count of a complete layout, under the settings it was made with; its items' column counts as numbers
// apart by spaces.
void CEpubViewerController::StorePageCount(int total, const std::vector<int>& columns) {
    std::string counts;
    for (int count : columns) counts += (counts.empty() ? "" : " ") + std::to_string(count);
    std::lock_guard<std::mutex> lock(m_storeLock);
    m_pStore->GetDatabase().InsertPageCalItem(
        m_strBookId, GetFontSize(), GetFontFamily(), float(GetLineHeight()), m_nSpreadMode,
        m_layoutState.m_geometry.pageWidth, m_layoutState.m_geometry.pageHeight, total,
        CString::FromUtf8(counts));
}

std::vector<int> CEpubViewerController::StoredColumnCounts() {
    CString text;
    {
        std::lock_guard<std::mutex> lock(m_storeLock);
        text = m_pStore->GetDatabase().GetPageInfo(
            m_strBookId, GetFontSize(), GetFontFamily(), float(GetLineHeight()), m_nSpreadMode,
            m_layoutState.m_geometry.pageWidth, m_layoutState.m_geometry.pageHeight);
    }
    std::vector<int> columns;
    std::istringstream counts(text.ToUtf8());
    for (int count = 0; counts >> count;) columns.push_back(count > 0 ? count : 1);
    return columns;
}
