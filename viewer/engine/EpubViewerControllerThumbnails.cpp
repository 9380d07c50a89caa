// Thumbnails of a fixed-layout book, passed on to the thumbnail walk.
#include "EpubViewerController.h"

// Starts the thumbnail walk for the open book, fits the hidden page views into the reading area,
// and hands bitmap and list requests to the thumbnail object, with the book id where one is
// needed.
LRESULT CEpubViewerController::OnMakeThumbnails(WPARAM, LPARAM) {
    // Page loads post this message only while the flag is nonzero, so clearing it stops later
    // loads from asking again.
    m_layoutState.m_nDisplayPending = 0;
    // Both pages of the first spread post this message: the walk starts once per opening.
    if (m_pPackage) m_pThumbnails->Start(m_strBookId, IsFixedLayout());
    return 0;
}

void CEpubViewerController::FitHiddenItem(structPageItem* item) {
    const RECT& area = m_layoutState.m_rcView;
    // A document laid out in columns is placed at the page size its columns were counted at, not
    // at a viewport of its own.
    if (IsFlowItem(item->m_strIdref)) {
        const pagemath::FlowPage& page = m_layoutState.m_flowPage;
        m_pLayout->ShowFlowPage(
            *item, pagemath::PlacePage(area.left, area.top, area.right - area.left, area.bottom - area.top,
                                       page.width, page.height, pagemath::PageAlign::Centre));
        return;
    }
    ReadItemViewport(item);
    // Without a positive page size there is nothing to scale by, so the view keeps its place and
    // zoom.
    if (!item->m_pView || item->m_nViewportWidth <= 0 || item->m_nViewportHeight <= 0) return;
    const pagemath::PagePlacement place =
        pagemath::PlacePage(area.left, area.top, area.right - area.left, area.bottom - area.top,
                            item->m_nViewportWidth, item->m_nViewportHeight, pagemath::PageAlign::Centre);
    item->m_pView->MoveWindow(
        RECT{place.left, place.top, place.left + place.width, place.top + place.height});
    // Zoom is in percent: a scale of 0.4 becomes 40.
    item->m_pView->SetZoom(float(place.scale * 100.0), 0, 0, item->m_nViewportWidth, item->m_nViewportHeight);
}

HBITMAP CEpubViewerController::GetThumbnailBitmap(int index) {
    return m_pThumbnails->GetBitmap(index);
}

void CEpubViewerController::RequestThumbnailBitmap(int index, std::function<void(HBITMAP)> done) {
    m_pThumbnails->RequestBitmap(index, std::move(done));
}

void CEpubViewerController::AddThumbnailPath(const CString& path) {
    m_pThumbnails->AddPath(m_strBookId, path);
}

// Returns a reference, so a caller's changes reach the list itself.
std::vector<structThumbnailItem>& CEpubViewerController::GetThumbnailList() {
    return m_pThumbnails->GetList(m_strBookId);
}
