// Counting and turning the pages of a reflowable book.
#include "ReflowableLayout.h"

#include <utility>

#include "Loomwork.h"
#include "MarkMath.h"
#include "TimingLog.h"

namespace {

// How many items load at once while a reflowable book is counted: one until the first page can be shown,
// then two in each web process, so that a process has its next page to lay out while the program counts the
// one it has just prepared. A process serves its loads and calls in turn: more would make each call into a
// page (the page on show too) wait behind more loads.
const int kItemsLoadedFirst = 1;
const int kItemsLoadedAhead = 2 * LW_WEB_PROCESSES;
// How many items after the one on show keep their pages loaded, when they were released: with the item
// before, one in each web process.
const size_t kItemsLoadedAheadOfReading = LW_WEB_PROCESSES - 1;
// How far left of the reading area the next item's view waits.
const int kAsideGap = 100;

bool IsPrePaginated(const CString& properties) {
    return properties.Find(u"rendition:layout-pre-paginated") >= 0;
}

}  // namespace

int CReflowableLayout::ShowFirst() {
    // The page the reader sees loads first; the count starts beside it.
    LoadSavedPlace();
    structPageItem* item = MakeCurrentItem();
    ++m_state.m_nItemsCounted;
    // The saved page loads alone: the count's first load would take the machine from it.
    m_state.m_bCountHeld = m_state.m_pSavedPlace != nullptr;
    if (m_state.m_bCountHeld) return 1;
    if (!m_site.LoadPageItem(m_state.m_strCurrentIdref, item->m_pView.get())) return 0;
    LoadAhead();
    return 1;
}

// The page the book was left at, placed by the item counts of the last layout made under the same settings:
// its item loads at once, beside the count, and shows that page until the count ends.
void CReflowableLayout::LoadSavedPlace() {
    const std::vector<int> columns = m_site.StoredColumnCounts();
    if (columns.size() != m_state.m_arrLinearIdrefs.size()) return;
    const int page = pagemath::PageFromPercent(m_site.SavedPagePercent(), pagemath::TotalPages(columns));
    const auto place = pagemath::FindPage(columns, page);
    // The first spread is the first item's, shown first anyway.
    if (!place || (place->item == 0 && place->column == 0)) return;
    const CString& idref = m_state.m_arrLinearIdrefs[size_t(place->item)];
    auto item = m_site.NewPageItem(idref, m_site.Package()->GetSpinePosition(idref));
    item->m_nColumnCount = columns[size_t(place->item)];
    item->m_bFillerPending = item->m_nColumnCount > 1 && item->m_nColumnCount % 2;
    m_state.m_nSavedPlaceColumn = place->column;
    m_state.m_pSavedPlace = std::move(item);
    m_site.LoadPageItem(idref, m_state.m_pSavedPlace->m_pView.get());
}

void CReflowableLayout::ShowSavedPlace() {
    const int64_t begun = timing::Now();
    structPageItem& saved = *m_state.m_pSavedPlace;
    HideShownViews(-1);
    saved.m_bLoaded = true;
    // Its gutter shows from the start, as a counted page's does: shown later, while the page is on show, it
    // would lay the view out again, which WebKit shows black until its web process has drawn it anew.
    m_site.SetGutter(saved.m_pView.get());
    saved.m_pView->ShowGutter(1);
    ShowColumn(saved, m_state.m_nSavedPlaceColumn);
    m_state.m_nDisplayPending = 0;
    if (CEpubViewerControllerEvent* listener = m_site.Listener()) listener->OnPageShown();
    timing::Log("saved-shown", begun, timing::Now());
    // The count's first item waited for the saved page.
    if (std::exchange(m_state.m_bCountHeld, false) && !m_state.m_arrShownItems.empty()) {
        const structPageItem& first = *m_state.m_arrShownItems.front();
        m_site.LoadPageItem(first.m_strIdref, first.m_pView.get());
    }
    if (!m_state.m_nCountComplete) LoadAhead();
}

// Items load a few at a time ahead of the count, and are counted in spine order as their pages arrive.
void CReflowableLayout::ItemLoaded(CWebViewWnd* view) {
    if (m_state.m_pSavedPlace && view == m_state.m_pSavedPlace->m_pView.get()) return ShowSavedPlace();
    auto& items = m_state.m_arrShownItems;
    for (size_t k = size_t(std::max(m_state.m_nCountingIndex, 0)); k < items.size(); ++k) {
        if (items[k]->m_pView.get() == view) items[k]->m_bLoaded = true;
    }
    while (CountLoadedItem()) {
    }
    if (!m_state.m_nCountComplete) LoadAhead();
}

// Counts the item whose count is awaited when its page has arrived; false when there is nothing to count.
bool CReflowableLayout::CountLoadedItem() {
    auto& items = m_state.m_arrShownItems;
    const int i = m_state.m_nCountingIndex;
    if (m_state.m_nCountComplete || i < 0 || i >= int(items.size()) || !items[size_t(i)]->m_bLoaded)
        return false;
    ++m_state.m_nCountingIndex;
    structPageItem* item = items[size_t(i)].get();
    CWebViewWnd* view = item->m_pView.get();
    int columns = MeasureColumns(*item, m_state.m_geometry);
    view->ShowGutter(1);
    m_site.SetGutter(view);
    if (IsPrePaginated(ItemrefProperties(m_state.m_strCurrentIdref))) {
        columns = 1;
        item->m_bFillerPending = false;
        ReadItemViewport(*item);
        view->ShowGutter(0);
        FitOwnSizePage(*item);
    }
    item->m_nColumnCount = columns;
    item->m_nCurrentColumn = 0;
    view->MarkCounted();
    m_state.m_nTotalPages += pagemath::RoundedCount(columns);
    CEpubViewerControllerEvent* listener = m_site.Listener();
    if (listener) {
        listener->OnPagesCalculated(m_state.m_nTotalPages);
        listener->OnPageCalcProgress(m_state.m_nItemsCounted);
    }
    // The next item by position in the linear list, which the count can never walk past.
    const auto& linear = m_state.m_arrLinearIdrefs;
    const CEpubPackage* package = m_site.Package();
    const CString next = size_t(i) + 1 < linear.size() ? linear[size_t(i) + 1] : CString();
    m_state.m_strCurrentIdref = next;
    ++m_state.m_nItemsCounted;
    m_state.m_nCurrentSpineIndex = package ? package->GetSpinePosition(next) : -1;
    if (next.IsEmpty()) {
        FinishCount();
        return false;
    }
    // The next item is the next of the layout's items; make it when it was not loaded ahead.
    if (m_state.m_nCountingIndex >= int(items.size())) {
        structPageItem* nextItem = MakeCurrentItem();
        m_site.LoadPageItem(next, nextItem->m_pView.get());
    }
    // While the saved page loads, the first one is not shown in its place.
    if (items.size() > 1 && m_state.m_nDisplayPending && !m_state.m_pSavedPlace) ShowPageViews();
    return true;
}

// Starts the loads of the next few items of the layout, so that pages load while earlier ones are counted.
void CReflowableLayout::LoadAhead() {
    const auto& items = m_state.m_arrShownItems;
    const auto& linear = m_state.m_arrLinearIdrefs;
    // Few until a page is on show: the web process serves the loads in turn.
    const bool pageShown = m_state.m_nCountingIndex > 0 && !m_state.m_nDisplayPending;
    while (items.size() < linear.size() && int(items.size()) - m_state.m_nCountingIndex <
                                               (pageShown ? kItemsLoadedAhead : kItemsLoadedFirst)) {
        const CString& idref = linear[items.size()];
        structPageItem* item = m_site.MakePageItem(idref, m_site.Package()->GetSpinePosition(idref));
        m_site.LoadPageItem(idref, item->m_pView.get());
    }
}

void CReflowableLayout::FinishCount() {
    m_state.m_nCountComplete = 1;
    m_state.m_nCountingIndex = 0;
    m_site.OnCountComplete();
    if (m_state.m_nDisplayPending) ShowPageViews();
    // The page is in place before the count is reported, so that the page number never names another.
    if (!KeepSavedPlace())
        GoToPage(pagemath::PageFromPercent(m_site.SavedPagePercent(), m_state.m_nTotalPages), nullptr);
    m_state.m_pSavedPlace.reset();
    CEpubViewerControllerEvent* listener = m_site.Listener();
    if (listener) {
        listener->OnPageCalcProgress(m_state.m_nItemsCounted);
        listener->OnPagesCalculated(m_state.m_nTotalPages);
        listener->OnPageChanged();
    }
    m_site.StorePageCount(m_state.m_nTotalPages, m_state.ColumnCounts());
}

// The saved page on show stays as it is: its view takes the place of its item's counted view, which a long
// book has released, and which would show empty until its web process had loaded and painted it again
// (seconds while the web processes are busy). False when the count placed the saved page elsewhere.
bool CReflowableLayout::KeepSavedPlace() {
    structPageItem* saved = m_state.m_pSavedPlace.get();
    if (!saved || !saved->m_bLoaded || IsPrePaginated(ItemrefProperties(saved->m_strIdref))) return false;
    const auto place = pagemath::FindPage(
        m_state.ColumnCounts(), pagemath::PageFromPercent(m_site.SavedPagePercent(), m_state.m_nTotalPages));
    if (!place) return false;
    structPageItem& item = *m_state.m_arrShownItems[size_t(place->item)];
    if (item.m_strIdref != saved->m_strIdref || item.m_nColumnCount != saved->m_nColumnCount ||
        place->column != saved->m_nCurrentColumn)
        return false;
    // The counted view goes with the saved place.
    std::swap(item.m_pView, saved->m_pView);
    item.m_nCurrentColumn = place->column;
    item.m_bFillerPending = saved->m_bFillerPending;
    item.m_pView->MarkCounted();
    m_state.m_nCurrentIndex = place->item;
    ReadyNeighbours(size_t(place->item));
    return true;
}

void CReflowableLayout::ShowPageViews() {
    auto& items = m_state.m_arrShownItems;
    if (items.empty() || !items[0]->m_pView) return;
    items[0]->m_pView->ShowWindow(SW_HIDE);
    ShowColumn(*items[0], 0);
    if (CEpubViewerControllerEvent* listener = m_site.Listener()) listener->OnPageShown();
    m_state.m_nDisplayPending = 0;
}

// A new reading area lays the whole book out again.
void CReflowableLayout::SetViewRects(const RECT& left, const RECT&) {
    m_state.m_rcView = left;
    m_site.UpdateGeometry();
    m_state.m_nItemsCounted = 0;
    Show();
    m_state.m_nDisplayPending = 1;
}

// A pre-paginated item of a reflowable book fills the view as one page, scaled to fit whole and centred; its
// view covers the page alone, so nothing outside the page shows.
bool CReflowableLayout::OwnSizePlacement(const structPageItem& item, pagemath::PagePlacement& place) const {
    if (item.m_nViewportWidth <= 0 || item.m_nViewportHeight <= 0 ||
        !IsPrePaginated(ItemrefProperties(item.m_strIdref)))
        return false;
    const RECT& view = m_state.m_rcView;
    place = pagemath::PlacePage(view.left, view.top, view.right - view.left, view.bottom - view.top,
                                item.m_nViewportWidth, item.m_nViewportHeight, pagemath::PageAlign::Centre);
    return true;
}

RECT CReflowableLayout::ItemRect(const structPageItem& item) const {
    pagemath::PagePlacement place;
    if (!OwnSizePlacement(item, place)) return m_state.m_rcView;
    return RECT{place.left, place.top, place.left + place.width, place.top + place.height};
}

void CReflowableLayout::FitOwnSizePage(structPageItem& item) {
    pagemath::PagePlacement place;
    if (!OwnSizePlacement(item, place)) return;
    PlaceView(item.m_pView.get(), ItemRect(item));
    item.m_pView->SetZoom(float(place.scale * 100.0), 0, 0, item.m_nViewportWidth, item.m_nViewportHeight);
}

int CReflowableLayout::TotalPageCount() const {
    return pagemath::TotalPages(m_state.ColumnCounts());
}

int CReflowableLayout::CurrentPageNumber() const {
    const structPageItem* item = m_state.ShownItem(m_state.m_nCurrentIndex);
    return pagemath::CurrentPageNumber(m_state.ColumnCounts(), m_state.m_nCurrentIndex,
                                       item ? item->m_nCurrentColumn : 0);
}

// Puts one item's view on screen at the given column.
void CReflowableLayout::ShowColumn(structPageItem& item, int column) {
    PlaceColumn(item, column, ItemRect(item));
    const auto& items = m_state.m_arrShownItems;
    for (size_t k = 0; k < items.size(); ++k) {
        if (items[k].get() != &item) continue;
        ReadyNeighbours(k);
        break;
    }
}

// Shows one item's view at the given place and column.
void CReflowableLayout::PlaceColumn(structPageItem& item, int column, const RECT& place) {
    CWebViewWnd* view = item.m_pView.get();
    PlaceView(view, place);
    // A view waiting aside is already drawn at its first spread: a turn into it only moves it in.
    if (std::exchange(item.m_bAside, false) && column == 0 && view->IsWindowVisible()) return;
    item.m_nCurrentColumn = column;
    if (item.m_bFillerPending) {
        view->AddFillerPage(m_state.m_geometry.columnWidth, m_state.m_geometry.pageHeight);
        item.m_bFillerPending = false;
    }
    const CString scroll = pagemath::ScrollScript(column, m_state.m_geometry, m_site.IsLeftToRight());
    // A released page loads again while it is hidden, so that it never shows at another column first.
    if (view->IsReleased()) view->ExecuteScript(scroll);
    // A view already on screen only scrolls: showing it again would lay the whole item out anew.
    if (!view->IsWindowVisible()) view->ShowWindow(SW_SHOW);
    view->ExecuteScript(scroll);
}

// Released pages of the item before and of a few after load again now, side by side, so that a turn into
// them is instant; reading, the contents and links mostly go forward, one item after another. The next
// item's view waits aside once the page on show has been drawn.
void CReflowableLayout::ReadyNeighbours(size_t shown) {
    if (shown > 0) m_state.LoadReleasedPages(shown - 1, 1);
    m_state.LoadReleasedPages(shown + 1, kItemsLoadedAheadOfReading);
    const structPageItem* next = m_state.ShownItem(int(shown) + 1);
    if (next && !next->m_bAside)
        m_state.m_arrShownItems[shown]->m_pView->PostAfterNextFrame([this] { PutNextAside(); });
}

// The next item's counted view is shown at its first spread left of the reading area, where the parent
// clips it whole: a view's first showing lays its item out and paints it, which would take a turn into it
// several frames.
void CReflowableLayout::PutNextAside() {
    structPageItem* next = m_state.ShownItem(m_state.m_nCurrentIndex + 1);
    if (m_state.m_pSavedPlace || !next || next->m_bAside || !next->m_pView || !next->m_pView->IsLoaded() ||
        next->m_nColumnCount <= 0)
        return;
    RECT aside = ItemRect(*next);
    const int shift = aside.right + kAsideGap;
    aside.left -= shift;
    aside.right -= shift;
    PlaceColumn(*next, 0, aside);
    next->m_bAside = true;
}

// Hides the views on show but that of the item about to show (-1: none) and the one waiting aside after it.
void CReflowableLayout::HideShownViews(int keep) {
    const int current = m_state.m_nCurrentIndex;
    for (const int k : {current, current + 1}) {
        structPageItem* item = m_state.ShownItem(k);
        if (!item || !item->m_pView || k == keep || (k == keep + 1 && item->m_bAside)) continue;
        item->m_pView->ShowWindow(SW_HIDE);
        item->m_bAside = false;
    }
    if (m_state.m_pSavedPlace) m_state.m_pSavedPlace->m_pView->ShowWindow(SW_HIDE);
}

void CReflowableLayout::Turn(bool forward) {
    // The saved page on show lies outside the counted items: turns wait for the count.
    if (m_state.m_pSavedPlace) return;
    const int64_t begun = timing::Now();
    const int current = m_state.m_nCurrentIndex;
    structPageItem* item = m_state.ShownItem(current);
    if (!item) return;
    const std::vector<int> columns = m_state.ColumnCounts();
    const pagemath::Turn turn = forward ? pagemath::NextSpread(columns, current, item->m_nCurrentColumn)
                                        : pagemath::PrevSpread(columns, current, item->m_nCurrentColumn);
    if (turn.kind == pagemath::Turn::None) return;
    structPageItem* target = m_state.m_arrShownItems[size_t(turn.place.item)].get();
    if (turn.kind == pagemath::Turn::Item) {
        if (forward) item->m_nCurrentColumn = item->m_nColumnCount;
        HideShownViews(turn.place.item);
        m_state.m_nCurrentIndex = turn.place.item;
    }
    ShowColumn(*target, turn.place.column);
    CEpubViewerControllerEvent* listener = m_site.Listener();
    if (turn.kind == pagemath::Turn::Item && listener)
        listener->OnSpineItemChanged(IsPrePaginated(ItemrefProperties(target->m_strIdref)) ? 0 : 1);
    const int position =
        pagemath::PositionNumber(pagemath::PageBase(columns, m_state.m_nCurrentIndex), turn.place.column);
    m_site.StorePagePercent(pagemath::PagePercent(position, pagemath::TotalPages(columns)));
    timing::Log(turn.kind == pagemath::Turn::Item ? "turn-across" : "turn-inside", begun, timing::Now());
}

void CReflowableLayout::GoToPage(int page, const structSearchResult* hit) {
    if (page < 0) return;
    const std::vector<int> columns = m_state.ColumnCounts();
    const auto place = pagemath::FindPage(columns, page);
    if (!place) return;
    HideShownViews(place->item);
    structPageItem* target = m_state.m_arrShownItems[size_t(place->item)].get();
    ShowColumn(*target, place->column);
    if (hit) {
        target->m_pView->FindNthString(hit->m_strKeyword, hit->m_nOccurrence);
        target->m_pView->ClearSelection();
    } else {
        target->m_pView->ClearSearchHitRect();
    }
    const int total = pagemath::TotalPages(columns);
    m_site.StorePagePercent(pagemath::PagePercent(std::min(page, total - 1), total));
    m_state.m_nCurrentIndex = place->item;
}

void CReflowableLayout::ResolveSearchHitPage(structSearchResult& hit) const {
    const std::vector<int> columns = m_state.ColumnCounts();
    const auto& items = m_state.m_arrShownItems;
    for (size_t k = 0; k < items.size(); ++k) {
        if (items[k]->m_strIdref == hit.m_strIdref) {
            hit.m_nPage = pagemath::PageBase(columns, int(k)) + hit.m_nColumn;
            return;
        }
    }
}

bool CReflowableLayout::NavigateToItem(const CString& idref, const CString& fragment, bool) {
    int base = 0;
    for (const auto& item : m_state.m_arrShownItems) {
        if (item->m_strIdref == idref) {
            int page = base;
            if (!fragment.IsEmpty() && item->m_pView) {
                const RECT rect = item->m_pView->GetElementRect(fragment);
                page = marks::SpreadPage(
                    base, marks::ColumnOfEdge(rect.left, pagemath::ColumnStep(m_state.m_geometry),
                                              m_site.IsLeftToRight()));
            }
            GoToPage(page, nullptr);
            return true;
        }
        base += marks::PaddedCount(item->m_nColumnCount);
    }
    return false;
}

// Only the item that holds the highlight needs its rectangles. Pages one at a time have no spreads to find.
void CReflowableLayout::GoToHighlight(const CString& idref, const CString& id) {
    if (m_site.SpreadMode() != 2) return;
    int base = 0;
    for (const auto& item : m_state.m_arrShownItems) {
        if (item->m_strIdref != idref) {
            base += marks::PaddedCount(item->m_nColumnCount);
            continue;
        }
        if (!item->m_pView) return;
        item->m_pView->RefreshHighlightRects();
        const structHighlightRect* piece = item->m_pView->FindHighlightRect(id);
        if (!piece) return;
        const int column = marks::ColumnOfEdge(piece->m_rect.left, pagemath::ColumnStep(m_state.m_geometry),
                                               m_site.IsLeftToRight());
        GoToPage(marks::SpreadPage(base, column), nullptr);
        return;
    }
}

CWebViewWnd* CReflowableLayout::SelectionView(CWebViewWnd*) const {
    const structPageItem* item = m_state.ShownItem(m_state.m_nCurrentIndex);
    return item ? item->m_pView.get() : nullptr;
}

std::vector<CWebViewWnd*> CReflowableLayout::ViewsOnShow() const {
    CWebViewWnd* view = SelectionView(nullptr);
    return view ? std::vector<CWebViewWnd*>{view} : std::vector<CWebViewWnd*>{};
}
