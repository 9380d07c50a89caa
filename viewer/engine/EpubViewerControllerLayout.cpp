// Page layout and page counting, passed on to the layout of the open book (reflowable or fixed).
#include "EngineMessages.h"
#include "EpubViewerController.h"

// Without a parent the previous geometry stays. The result depends on m_pLayout, so this has to be
// called again whenever the layout is switched.
void CEpubViewerController::CalcGeometry() {
    if (!m_pParent) return;
    m_layoutState.m_geometry = m_pLayout->CalcGeometry();
}

void CEpubViewerController::DeletePageItems() {
    m_pLayout->DeleteItems();
}

int CEpubViewerController::ShowPageItems() {
    // With no open book this gives 0, the same value OpenBook returns when opening fails.
    return m_pPackage ? m_pLayout->Show() : 0;
}

void CEpubViewerController::OnLayoutReset() {
    // Cleared before the listener is told, so that a listener calling back into the engine does
    // not meet the old ids.
    m_arrMediaObjectIds.clear();
    if (m_pListener) m_pListener->OnLayoutReset();
}

void CEpubViewerController::CalculateItemPages(CWebViewWnd* view) {
    // Search and thumbnail views have walks of their own.
    if (view->m_bSearchView) return m_pSearch->ViewLoaded(view);
    // Every loaded view arrives here, and its flags choose who handles it. A view with neither
    // flag set belongs to the layout.
    if (view->m_bThumbnailView) return m_pThumbnails->ViewLoaded(view);
    m_pLayout->ItemLoaded(view);
}

// The list holds owning pointers, so the returned address stays valid when the list grows and ends
// only when the item itself is deleted.
structPageItem* CEpubViewerController::MakePageItem(const CString& idref, int spineIndex) {
    m_layoutState.m_arrShownItems.push_back(NewPageItem(idref, spineIndex));
    return m_layoutState.m_arrShownItems.back().get();
}

// The caller owns the item, and it is not among the shown items until someone adds it. Each view
// takes a fresh control id, which LastClickedView relies on to tell a new view from a deleted one
// at the same address.
std::unique_ptr<structPageItem> CEpubViewerController::NewPageItem(const CString& idref, int spineIndex) {
    auto item = std::make_unique<structPageItem>();
    item->m_strIdref = idref;
    item->m_nSpineIndex = spineIndex;
    item->m_pView = std::make_unique<CWebViewWnd>();
    // Set before Create, so the window never exists without its listener.
    item->m_pView->SetListener(this);
    item->m_pView->m_strIdref = idref;  // its highlights are known from the first load on
    // Hidden, but at the size of the reading area, so that the page lays out as it will be shown.
    item->m_pView->Create(m_pParent, m_layoutState.m_rcView, m_nNextControlId++, false);
    return item;
}

// The item comes from m_layoutState, so the current idref and spine index must be set before the
// call.
structPageItem* CEpubViewerController::CreatePageItem(int) {
    return MakePageItem(m_layoutState.m_strCurrentIdref, m_layoutState.m_nCurrentSpineIndex);
}

void CEpubViewerController::SetGutter(CWebViewWnd* view) {
    view->SetGutter(m_nGutterStyle, m_strGutterImage1, m_strGutterImage2);
}

void CEpubViewerController::PostLoadCurrentItem() {
    // Posted, not called: WindowProc picks it up from the message queue after the running callback
    // has returned, so a page view is not reloaded from inside its own callback.
    PostMessage(WM_LOAD_CURRENT_ITEM);
}

void CEpubViewerController::PostMakeThumbnails() {
    PostMessage(WM_MAKE_THUMBNAILS);
}

void CEpubViewerController::SetViewRects(CRect left, CRect right, int, int) {
    m_pLayout->SetViewRects(ToRect(left), ToRect(right));
}

void CEpubViewerController::SetZoom(float fPercent, int, int) {
    m_pLayout->SetZoom(fPercent);
}

int CEpubViewerController::GetTotalPageCount() const {
    return m_pLayout->TotalPageCount();
}

int CEpubViewerController::GetCurrentPageNumber() const {
    return m_pLayout->CurrentPageNumber();
}

int CEpubViewerController::GetPageItemViewportWidth(int i) const {
    const structPageItem* item = GetShownItem(i);
    // -1 means there is no item at this index, which keeps it apart from a measured width.
    return item ? item->m_nViewportWidth : -1;
}

int CEpubViewerController::GetPageItemViewportHeight(int i) const {
    const structPageItem* item = GetShownItem(i);
    return item ? item->m_nViewportHeight : -1;
}

BOOL CEpubViewerController::IsPageItemCentered(int i) const {
    const structPageItem* item = GetShownItem(i);
    return item && m_pLayout->IsItemCentered(item->m_strIdref) ? 1 : 0;
}

BOOL CEpubViewerController::IsSpineItemCentered(int slot) const {
    const std::vector<CString>& slots = m_layoutState.m_arrSlots;
    // Checked while still signed, because a slot of -1 cast to size_t would become a huge index.
    // Slots count entries of m_arrSlots, not the items on screen.
    if (slot < 0 || slot >= int(slots.size())) return 0;
    return m_pLayout->IsItemCentered(slots[size_t(slot)]) ? 1 : 0;
}

int CEpubViewerController::IsPageItemReflowable(int i) const {
    const structPageItem* item = GetShownItem(i);
    // Three answers are possible: -1 for no item, 0 for fixed, 1 for reflowable. Callers must
    // compare with 1, as -1 also counts as true.
    if (!item) return -1;
    return m_pLayout->IsItemReflowable(item->m_strIdref) ? 1 : 0;
}

void CEpubViewerController::ResolveSearchHitPage(structSearchResult* hit) const {
    if (hit) m_pLayout->ResolveSearchHitPage(*hit);
}

void CEpubViewerController::HtmlToPlainText(const CString& html, CString& text, BOOL fromBody) {
    pagemath::HtmlToPlainText(html, text, fromBody != 0);
}
