// What both layouts share: their state, the first showing of a book and the page views on show.
#include "BookLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

bool Has(const CString& text, const char16_t* part) {
    return text.Find(part) >= 0;
}

}  // namespace

const structPageItem* structLayoutState::ShownItem(int i) const {
    return i >= 0 && i < int(m_arrShownItems.size()) ? m_arrShownItems[size_t(i)].get() : nullptr;
}

structPageItem* structLayoutState::ShownItem(int i) {
    return i >= 0 && i < int(m_arrShownItems.size()) ? m_arrShownItems[size_t(i)].get() : nullptr;
}

std::vector<int> structLayoutState::ColumnCounts() const {
    std::vector<int> columns;
    for (const auto& item : m_arrShownItems) columns.push_back(item->m_nColumnCount);
    return columns;
}

// No more than may stay live besides the page on show, or the pages asked for would release each other.
void structLayoutState::LoadReleasedPages(size_t first, size_t count) {
    const size_t most = std::max(CWebViewWnd::GetLiveViewLimit(), 2u) - 1;
    const size_t end = std::min(first + std::min(count, most), m_arrShownItems.size());
    for (size_t k = first; k < end; ++k)
        if (m_arrShownItems[k]->m_pView) m_arrShownItems[k]->m_pView->Warm();
}

// Drops the old layout, lists the linear items from the first one and starts showing them.
int CBookLayout::Show() {
    const CEpubPackage* package = m_site.Package();
    if (!package) return 0;
    m_state.m_arrSlots.clear();
    m_state.m_arrLinearIdrefs.clear();
    m_state.m_nTotalPages = 0;
    m_state.m_nCountComplete = 0;
    m_state.m_nCountingIndex = 0;
    m_state.m_bCountingFlow = false;
    m_state.m_arrFlowIdrefs.clear();
    DeleteItems();
    m_site.OnLayoutReset();
    m_state.m_arrLinearIdrefs = package->GetLinearIdrefs();
    const auto& linear = m_state.m_arrLinearIdrefs;
    m_state.m_strCurrentIdref = linear.empty() ? CString() : linear.front();
    m_state.m_nCurrentSpineIndex = package->GetSpinePosition(m_state.m_strCurrentIdref);
    if (linear.empty()) return 0;
    m_state.m_nCurrentIndex = 0;
    m_state.m_nSecondIndex = 1;
    return ShowFirst();
}

pagemath::Geometry CBookLayout::CalcGeometry() const {
    const RECT& view = m_state.m_rcView;
    return pagemath::CalcGeometry(view.right - view.left, view.bottom - view.top, IsFixed());
}

void CBookLayout::DeleteItems() {
    // Moved out first: a view that goes may still be reporting to the engine further up the stack.
    std::vector<std::unique_ptr<structPageItem>> items = std::move(m_state.m_arrShownItems);
    m_state.m_arrShownItems.clear();
    std::unique_ptr<structPageItem> savedPlace = std::move(m_state.m_pSavedPlace);
    m_state.m_bCountHeld = false;
    std::vector<structHeldSpread> held = std::move(m_state.m_arrHeldSpreads);
    m_state.m_arrHeldSpreads.clear();
    m_state.m_nShownIndex = -1;
}

// A document laid out in columns pairs its pages up as the book's pages do.
bool CBookLayout::IsItemCentered(const CString& idref) const {
    return Has(ItemrefProperties(idref), u"page-spread-center") && !IsItemReflowable(idref);
}

bool CBookLayout::IsItemReflowable(const CString& idref) const {
    const auto& flow = m_state.m_arrFlowIdrefs;
    return !idref.IsEmpty() && std::find(flow.begin(), flow.end(), idref) != flow.end();
}

void CBookLayout::ShowFlowPage(structPageItem& item, const pagemath::PagePlacement& place) const {
    CWebViewWnd* view = item.m_pView.get();
    if (!view) return;
    const pagemath::FlowPage& page = m_state.m_flowPage;
    const auto scaled = [&](int length) { return int(std::lround(length * place.scale)); };
    const int left = place.left + scaled(page.marginX), top = place.top + scaled(page.marginY);
    view->MoveWindow(
        RECT{left, top, left + scaled(page.columns.columnWidth), top + scaled(page.columns.pageHeight)});
    view->SetPageZoom(place.scale);
    // Hidden overflow keeps the view's overlay scroll bar from showing where the columns are scrolled to.
    view->ExecuteScript(u"document.documentElement.style.overflow = 'hidden'; " +
                        pagemath::ScrollScript(item.m_nCurrentColumn, page.columns, m_site.IsLeftToRight()));
}

void CBookLayout::ReadItemViewport(structPageItem& item) {
    if (!item.m_pView) return;
    int width = item.m_nViewportWidth, height = item.m_nViewportHeight;
    if (pagemath::ReadViewportFromSource(item.m_pView->GetHTMLSource(), width, height)) {
        item.m_nViewportWidth = width;
        item.m_nViewportHeight = height;
    }
}

CString CBookLayout::ItemrefProperties(const CString& idref) const {
    const CEpubPackage* package = m_site.Package();
    return package ? package->GetItemrefProperties(idref) : CString();
}

void CBookLayout::PlaceView(CWebViewWnd* view, const RECT& rect) const {
    if (view) view->MoveWindow(rect);
}

// From the scroll width measured when the page was prepared, else now.
int CBookLayout::MeasureColumns(structPageItem& item, const pagemath::Geometry& geometry) {
    CWebViewWnd* view = item.m_pView.get();
    int scrollWidth = view->IsLoaded() ? view->m_nMeasuredScrollWidth : -1;
    if (view->IsLoaded() && scrollWidth < 0) {
        const CString answer = view->ExecuteScript(pagemath::ScrollWidthScript());
        if (!answer.IsEmpty()) scrollWidth = std::atoi(answer.ToUtf8().c_str());
    }
    const int columns = scrollWidth < 0 ? 1 : pagemath::ColumnsFromScrollWidth(scrollWidth, geometry);
    item.m_bFillerPending = columns > 1 && columns % 2;
    return columns;
}

structPageItem* CBookLayout::MakeCurrentItem() {
    return m_site.MakePageItem(m_state.m_strCurrentIdref, m_state.m_nCurrentSpineIndex);
}
