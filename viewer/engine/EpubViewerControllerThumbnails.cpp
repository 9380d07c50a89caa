// Thumbnails of a fixed-layout book: once per book, one page view loading at a time; blank page positions
// get an item without a load, so that thumbnail items and page positions share their indexes.
#include "EpubViewerController.h"
#include "ThumbnailPlan.h"

LRESULT CEpubViewerController::OnMakeThumbnails(WPARAM, LPARAM) {
    m_nDisplayPending = 0;
    // Both pages of the first spread post this message: the thumbnails are made by one walk per opening.
    if (m_bThumbnailsStarted || !m_pPackage) return 0;
    m_bThumbnailsStarted = true;
    MakeThumbnails();
    return 0;
}

void CEpubViewerController::MakeThumbnails() {
    {
        std::lock_guard<std::mutex> lock(m_storeLock);
        m_pStore->GetDatabase().LoadThumbnails(m_strBookId, m_thumbnailList);
    }
    if (!m_thumbnailList.empty()) {
        if (m_pListener) m_pListener->OnThumbnailsReady(int(m_thumbnailList.size()));
        return;
    }
    if (!m_nFixedLayout) return;
    int pages = 0;
    for (const CString& slot : m_arrSlots) pages += slot.IsEmpty() ? 0 : 1;
    m_nLastThumbnailSlot = -1;
    m_thumbnailChain.Start(pages);
}

void CEpubViewerController::AppendBlankThumbnails(const std::vector<int>& slots) {
    for (int slot : slots) {
        std::unique_ptr<structPageItem> item = MakeHiddenItem(CString());
        item->m_pView->m_bThumbnailView = 1;
        item->m_pView->m_nThumbnailSlot = slot;
        m_arrThumbnailItems.push_back(std::move(item));
    }
}

bool CEpubViewerController::LoadThumbnailItem(int, int) {
    const thumbnails::Step step = thumbnails::NextStep(m_arrSlots, m_nLastThumbnailSlot);
    AppendBlankThumbnails(step.blanks);
    if (step.load < 0) return false;
    m_nLastThumbnailSlot = step.load;
    std::unique_ptr<structPageItem> item = MakeHiddenItem(m_arrSlots[size_t(step.load)]);
    CWebViewWnd* view = item->m_pView.get();
    view->m_bThumbnailView = 1;
    view->m_nThumbnailSlot = step.load;
    m_arrThumbnailItems.push_back(std::move(item));
    return LoadPageItem(m_arrThumbnailItems.back()->m_strIdref, view, 0) != 0;
}

// A loaded (or given up) thumbnail view.
void CEpubViewerController::ThumbnailStep(CWebViewWnd* view) {
    if (!m_nFixedLayout || m_arrThumbnailItems.empty() || m_arrThumbnailItems.back()->m_pView.get() != view)
        return;
    ReadItemViewport(m_arrThumbnailItems.back().get());
    int loaded = 0;
    for (const auto& item : m_arrThumbnailItems) loaded += item->m_strIdref.IsEmpty() ? 0 : 1;
    m_thumbnailChain.ItemLoaded(m_thumbnailChain.GetRun(), loaded - 1);
}

void CEpubViewerController::FinishThumbnails(int) {
    AppendBlankThumbnails(thumbnails::NextStep(m_arrSlots, m_nLastThumbnailSlot).blanks);
    if (m_pListener) m_pListener->OnThumbnailsReady(int(m_arrThumbnailItems.size()));
}

HBITMAP CEpubViewerController::GetThumbnailBitmap(int index) {
    if (index < 0 || index >= int(m_arrThumbnailItems.size())) return nullptr;
    CWebViewWnd* view = m_arrThumbnailItems[size_t(index)]->m_pView.get();
    return view && view->IsLoaded() ? view->GetBitmapOfPage() : nullptr;
}

void CEpubViewerController::AddThumbnailPath(const CString& path) {
    std::lock_guard<std::mutex> lock(m_storeLock);
    m_pStore->GetDatabase().InsertThumbnail(m_strBookId, path);
}

std::vector<structThumbnailItem>& CEpubViewerController::GetThumbnailList() {
    m_thumbnailList.clear();
    std::lock_guard<std::mutex> lock(m_storeLock);
    m_pStore->GetDatabase().LoadThumbnails(m_strBookId, m_thumbnailList);
    return m_thumbnailList;
}
