// Showing and turning the pages and spreads of a fixed-layout book, each page scaled whole into its slot.
#include "FixedLayout.h"

#include <algorithm>

#include "ReadingMarks.h"

// Documents without a page size of their own are laid out in columns first: each column takes a position.
int CFixedLayout::ShowFirst() {
    const RECT& area = m_state.m_rcView;
    m_state.m_flowPage = pagemath::FlowPageOf(area.right - area.left, area.bottom - area.top, TwoPage());
    for (const CString& idref : m_state.m_arrLinearIdrefs)
        if (m_site.FlowsInColumns(idref)) m_state.m_arrFlowIdrefs.push_back(idref);
    if (m_state.m_arrFlowIdrefs.empty()) return ShowSlots();
    m_state.m_bCountingFlow = true;
    const CEpubPackage* package = m_site.Package();
    for (const CString& idref : m_state.m_arrFlowIdrefs) {
        structPageItem* item = m_site.MakePageItem(idref, package ? package->GetSpinePosition(idref) : -1);
        m_site.LoadPageItem(idref, item->m_pView.get());
    }
    return 1;
}

// One page per position, or spreads with blank positions; the saved page is shown again.
int CFixedLayout::ShowSlots() {
    BuildSlots();
    const int slot = SavedSlot();
    if (slot >= 0) {
        GoToPage(TwoPage() ? slot - slot % 2 : slot, nullptr);
    } else if (!TwoPage()) {
        m_state.m_nShownIndex = m_state.m_nCurrentIndex;
        structPageItem* item = MakeCurrentItem();
        PrepareSlotItem(*item, 0);
        m_site.LoadPageItem(m_state.m_strCurrentIdref, item->m_pView.get());
    } else {
        LoadSpread();
    }
    return 1;
}

// The positions from the linear items, a document laid out in columns taking one per column counted.
void CFixedLayout::BuildSlots() {
    std::vector<pagemath::SpineEntry> entries;
    for (const CString& idref : m_state.m_arrLinearIdrefs) {
        pagemath::SpineEntry entry{idref, ItemrefProperties(idref)};
        if (IsItemReflowable(idref)) {
            entry.flow = true;
            for (const auto& item : m_state.m_arrShownItems)
                if (item->m_strIdref == idref) entry.pages = item->m_nColumnCount;
        }
        entries.push_back(entry);
    }
    m_state.m_arrSlots = TwoPage() ? pagemath::BuildSlotList(entries, m_site.IsLeftToRight())
                                   : pagemath::OnePageSlots(entries);
    m_site.SetProgressDenominator(int(m_state.m_arrSlots.size()));
}

// A document laid out in columns has loaded: once all of them are counted, the positions are known and the
// saved page shows (later: this runs inside the view's callback, and the counting views go with the load).
void CFixedLayout::CountFlowItem(CWebViewWnd* view) {
    bool counted = true;
    for (const auto& item : m_state.m_arrShownItems) {
        if (item->m_pView.get() == view && !item->m_bLoaded) {
            item->m_bLoaded = true;
            item->m_nColumnCount = MeasureColumns(*item, m_state.m_flowPage.columns);
            if (CEpubViewerControllerEvent* listener = m_site.Listener())
                listener->OnPageCalcProgress(++m_state.m_nItemsCounted);
        }
        counted = counted && item->m_bLoaded;
    }
    if (!counted) return;
    m_state.m_bCountingFlow = false;
    BuildSlots();
    const int slot = SavedSlot();
    const int index = slot < 0 ? 0 : TwoPage() ? slot - slot % 2 : slot;
    m_state.m_nCurrentIndex = index;
    m_state.m_nSecondIndex = index + 1;
    m_site.PostLoadCurrentItem();
}

// A document laid out in columns shows the column of its position, on a page of the size it was counted at.
void CFixedLayout::PrepareSlotItem(structPageItem& item, int slot) const {
    if (!IsItemReflowable(item.m_strIdref)) return;
    item.m_nCurrentColumn = pagemath::SlotColumn(m_state.m_arrSlots, slot);
    item.m_nViewportWidth = m_state.m_flowPage.width;
    item.m_nViewportHeight = m_state.m_flowPage.height;
}

// Such a document has no viewport to read: it keeps the page it was counted at.
void CFixedLayout::ReadViewport(structPageItem& item) const {
    if (!IsItemReflowable(item.m_strIdref)) ReadItemViewport(item);
}

// The slot of the page stored as the reading position; -1 when there is none.
// In a document laid out in columns, the page of the stored column.
int CFixedLayout::SavedSlot() {
    const CString saved = m_site.SavedIdref();
    if (saved.IsEmpty()) return -1;
    const auto& slots = m_state.m_arrSlots;
    const float percent = IsItemReflowable(saved) ? m_site.SavedPagePercent() : 0.0f;
    int first = -1;
    for (int k = 0; k < int(slots.size()); ++k) {
        if (slots[size_t(k)] != saved) continue;
        if (first < 0) first = k;
        if (pagemath::SlotPercent(slots, k) == percent) return k;
    }
    return first;
}

// The page's item, and in a document laid out in columns its column, as the reading position.
void CFixedLayout::StorePosition(int slot) {
    const auto& slots = m_state.m_arrSlots;
    if (slot < 0 || slot >= int(slots.size()) || slots[size_t(slot)].IsEmpty()) return;
    m_site.StoreCurrentIdref(slots[size_t(slot)]);
    if (IsItemReflowable(slots[size_t(slot)])) m_site.StorePagePercent(pagemath::SlotPercent(slots, slot));
}

bool CFixedLayout::FirstCentred() const {
    const structPageItem* first = m_state.ShownItem(0);
    return first && IsItemCentered(first->m_strIdref);
}

// A page of the screen has loaded: it is placed and shown, and the left page of a spread brings the right
// one.
void CFixedLayout::ItemLoaded(CWebViewWnd* view) {
    if (m_state.m_bCountingFlow) return CountFlowItem(view);
    if (HeldItemLoaded(view)) return;
    if (TwoPage())
        CountTwoPage(view);
    else
        CountOnePage();
}

void CFixedLayout::CountOnePage() {
    m_state.m_nSpreadHalf = 0;
    if (m_state.m_arrShownItems.empty()) return;
    structPageItem& item = *m_state.m_arrShownItems[0];
    CWebViewWnd* view = item.m_pView.get();
    view->m_strIdref = item.m_strIdref;
    if (CEpubViewerControllerEvent* listener = m_site.Listener())
        listener->OnPageCalcProgress(m_state.m_nItemsCounted);
    ReadViewport(item);
    RECT& area = m_state.m_rcView;
    area.left = 0;
    view->MoveWindow(0, area.top, area.right, area.bottom);
    if (IsItemReflowable(item.m_strIdref)) PlaceItem(0);
    view->ShowWindow(SW_SHOW);
    HandlePendingHit(item);
    ReportShownItems();
    PostThumbnailsWhenPending();
}

void CFixedLayout::CountTwoPage(CWebViewWnd* view) {
    const int half = m_state.m_nSpreadHalf;
    if (half < 0 || half >= int(m_state.m_arrShownItems.size())) return;
    structPageItem& item = *m_state.m_arrShownItems[size_t(half)];
    CWebViewWnd* itemView = item.m_pView.get();
    itemView->m_strIdref = item.m_strIdref;
    itemView->ShowGutter(0);
    if (CEpubViewerControllerEvent* listener = m_site.Listener())
        listener->OnPageCalcProgress(m_state.m_nItemsCounted);
    if (IsItemCentered(item.m_strIdref)) {
        ReadViewport(item);
        RECT& area = m_state.m_rcView;
        area.left = 0;
        itemView->MoveWindow(0, area.top, 2 * area.right, area.bottom);
        m_state.m_nSpreadHalf = 1;
    } else if (IsItemReflowable(item.m_strIdref)) {
        PlaceItem(size_t(half));
    } else {
        PlaceView(itemView, half == 0 ? m_state.m_rcView : m_state.m_rcRight);
        ReadItemViewport(item);
    }
    ++m_state.m_nItemsCounted;
    if (m_state.m_nSpreadHalf == 1) {
        ReportShownItems();
        PostThumbnailsWhenPending();
        m_state.m_nSpreadHalf = 0;
        HandlePendingHit(item);
        return;
    }
    HandlePendingHit(item);
    ContinueSpread(view);
}

// The left page of a spread is done: the right one follows, unless it is blank or already the one reported.
void CFixedLayout::ContinueSpread(CWebViewWnd* view) {
    const auto& items = m_state.m_arrShownItems;
    if (m_state.m_nCurrentIndex + 1 >= int(m_state.m_arrSlots.size()) || items.size() < 2) {
        ReportShownItems();
        return;
    }
    m_state.m_nSpreadHalf = 1;
    structPageItem* second = items[1].get();
    if (second->m_strIdref.IsEmpty()) {
        PlaceView(second->m_pView.get(), m_state.m_rcRight);
        ReportShownItems();
    } else if (second->m_pView.get() == view) {
        ReportShownItems();
    } else {
        m_site.LoadPageItem(m_state.m_arrSlots[size_t(m_state.m_nCurrentIndex + 1)], second->m_pView.get());
    }
    PostThumbnailsWhenPending();
}

void CFixedLayout::HandlePendingHit(structPageItem& item) {
    CWebViewWnd* view = item.m_pView.get();
    if (!view) return;
    if (!m_state.m_strPendingHitIdref.IsEmpty() && item.m_strIdref == m_state.m_strPendingHitIdref) {
        view->FindNthString(m_state.m_strPendingHitKeyword, m_state.m_nPendingHitOccurrence);
        view->ClearSelection();
    } else {
        view->ClearSearchHitRect();
    }
}

void CFixedLayout::PostThumbnailsWhenPending() {
    if (m_state.m_nDisplayPending) m_site.PostMakeThumbnails();
}

void CFixedLayout::ReportShownItems() {
    SettleViewports();
    CEpubViewerControllerEvent* listener = m_site.Listener();
    if (!listener) return;
    listener->OnPagesCalculated(int(m_state.m_arrShownItems.size()));
    listener->OnPageCalcProgress(m_state.m_nItemsCounted);
}

// The sizes of the pages on show, for whoever fits them; blank positions and pages without a viewport take
// the size of a page beside them or of the area.
void CFixedLayout::SettleViewports() {
    SettleViewports(m_state.m_arrShownItems);
}

void CFixedLayout::SettleViewports(std::vector<std::unique_ptr<structPageItem>>& items) {
    if (items.empty()) return;
    structPageItem* first = items[0].get();
    structPageItem* second = items.size() > 1 ? items[1].get() : nullptr;
    for (structPageItem* item : {first, second}) {
        if (item && !item->m_strIdref.IsEmpty() && item->m_pView && item->m_pView->IsLoaded())
            ReadViewport(*item);
    }
    const auto sizeOf = [](const structPageItem& item) {
        return pagemath::PageSize{item.m_nViewportWidth, item.m_nViewportHeight, item.m_strIdref.IsEmpty()};
    };
    pagemath::PageSize firstSize = sizeOf(*first);
    pagemath::PageSize secondSize = second ? sizeOf(*second) : pagemath::PageSize{};
    pagemath::SettleSpreadSizes(firstSize, second ? &secondSize : nullptr, m_state.m_geometry.pageWidth,
                                m_state.m_geometry.pageHeight);
    first->m_nViewportWidth = firstSize.width;
    first->m_nViewportHeight = firstSize.height;
    if (second) {
        second->m_nViewportWidth = secondSize.width;
        second->m_nViewportHeight = secondSize.height;
    }
}

// The pages on show keep their views and viewports; only their places change.
void CFixedLayout::SetViewRects(const RECT& left, const RECT& right) {
    if (m_state.m_arrShownItems.empty()) return;
    m_state.m_rcView = left;
    m_state.m_rcRight = right;
    m_site.UpdateGeometry();
    if (!m_state.m_bCountingFlow) PlaceViews();
}

// The shown page, or the pages of the spread, in the reading area, each keeping its viewport.
void CFixedLayout::PlaceViews() {
    SettleViewports();
    const auto& items = m_state.m_arrShownItems;
    structPageItem* second = items.size() > 1 ? items[1].get() : nullptr;
    if (TwoPage() && FirstCentred() && second) second->m_pView->ShowWindow(SW_HIDE);
    for (size_t i = 0; i < items.size() && i < 2; ++i) {
        PlaceItem(i);
        if (!TwoPage() || FirstCentred()) {
            items[i]->m_pView->ShowWindow(SW_SHOW);
            break;
        }
    }
}

// Puts shown item i where its page stands in its slot; false when it has no slot.
bool CFixedLayout::PlaceItem(size_t i, pagemath::PagePlacement& place) {
    RECT slot;
    pagemath::PageAlign align;
    const auto& items = m_state.m_arrShownItems;
    if (i >= items.size() || !SlotOf(i, slot, align)) return false;
    place = PlaceInSlot(*items[i], slot, align);
    if (IsItemReflowable(items[i]->m_strIdref))
        ShowFlowPage(*items[i], place);
    else
        PlaceView(items[i]->m_pView.get(),
                  RECT{place.left, place.top, place.left + place.width, place.top + place.height});
    return true;
}

void CFixedLayout::PlaceItem(size_t i) {
    pagemath::PagePlacement place;
    PlaceItem(i, place);
}

// The slot of shown item i in the reading area and the edge its page keeps to; false when it has none.
bool CFixedLayout::SlotOf(size_t i, RECT& slot, pagemath::PageAlign& align) {
    RECT& area = m_state.m_rcView;
    const RECT& right = m_state.m_rcRight;
    const bool alone = !TwoPage() || FirstCentred();
    const auto place = pagemath::FixedSlot(int(i), alone, m_site.IsLeftToRight(),
                                           {area.left, area.top, area.right, area.bottom},
                                           {right.left, right.top, right.right, right.bottom});
    if (!place) return false;
    if (alone) area.left = 0;
    slot = RECT{place->left, place->top, place->right, place->bottom};
    align = place->align;
    return true;
}

// Where the item's page stands in its slot; a blank position fills the slot.
pagemath::PagePlacement CFixedLayout::PlaceInSlot(const structPageItem& item, const RECT& slot,
                                                  pagemath::PageAlign align) const {
    const bool wholeSlot = item.m_strIdref.IsEmpty();
    return pagemath::PlacePage(slot.left, slot.top, slot.right - slot.left, slot.bottom - slot.top,
                               wholeSlot ? -1 : item.m_nViewportWidth,
                               wholeSlot ? -1 : item.m_nViewportHeight, align);
}

// Each page is scaled to fit its own slot whole; the reading view's zoom reaches the pages through the size
// of the slots it gives, so percent only tells whether to scale at all, and the pages need no shift.
void CFixedLayout::SetZoom(float percent) {
    auto& items = m_state.m_arrShownItems;
    if (items.empty() || percent < 1.0f || m_state.m_bCountingFlow) return;
    m_state.m_fShownZoom = percent;
    for (size_t i = 0; i < items.size() && i < 2; ++i) {
        structPageItem* item = items[i].get();
        pagemath::PagePlacement place;
        if (!PlaceItem(i, place)) continue;
        if (!item->m_strIdref.IsEmpty() && !IsItemReflowable(item->m_strIdref))
            item->m_pView->SetZoom(float(place.scale * 100.0), 0, 0, item->m_nViewportWidth,
                                   item->m_nViewportHeight);
        item->m_pView->ShowWindow(SW_SHOW);
    }
    ScheduleNeighbours();
}

// Replaces the shown page by the one of the current index (one page per screen).
void CFixedLayout::LoadPage() {
    const int index = m_state.m_nCurrentIndex;
    if (ShowHeldSpread(index)) return;
    HoldShownSpread();
    m_state.m_nShownIndex = index;
    m_state.m_nSpreadHalf = 0;
    m_state.m_strCurrentIdref = SlotIdref(index);
    const CEpubPackage* package = m_site.Package();
    m_state.m_nCurrentSpineIndex = package ? package->GetSpinePosition(m_state.m_strCurrentIdref) : -1;
    structPageItem* item = MakeCurrentItem();
    PrepareSlotItem(*item, index);
    m_state.m_nCountingIndex = 0;
    m_site.LoadPageItem(m_state.m_strCurrentIdref, item->m_pView.get());
    StorePosition(index);
}

// Makes the two page items of the spread at the current index and loads the first that is not blank; the
// right page follows once the left one has been counted.
void CFixedLayout::LoadSpread() {
    if (ShowHeldSpread(m_state.m_nCurrentIndex)) return;
    HoldShownSpread();
    m_state.m_nShownIndex = m_state.m_nCurrentIndex;
    m_state.m_nSpreadHalf = 0;
    const auto slot = [this](int index) { return SlotIdref(index); };
    const CEpubPackage* package = m_site.Package();
    structPageItem* items[2] = {};
    for (int half = 0; half < 2; ++half) {
        m_state.m_strCurrentIdref = slot(m_state.m_nCurrentIndex + half);
        m_state.m_nCurrentSpineIndex = package ? package->GetSpinePosition(m_state.m_strCurrentIdref) : -1;
        items[half] = MakeCurrentItem();
        PrepareSlotItem(*items[half], m_state.m_nCurrentIndex + half);
    }
    m_state.m_nCountingIndex = 0;
    if (!items[0]->m_strIdref.IsEmpty()) {
        m_site.LoadPageItem(items[0]->m_strIdref, items[0]->m_pView.get());
        StorePosition(m_state.m_nCurrentIndex);
    } else {
        m_site.LoadPageItem(items[1]->m_strIdref, items[1]->m_pView.get());
    }
    StorePosition(m_state.m_nCurrentIndex + 1);
}

void CFixedLayout::LoadCurrentItem() {
    if (TwoPage())
        LoadSpread();
    else
        LoadPage();
}

void CFixedLayout::Load(bool post) {
    if (post)
        m_site.PostLoadCurrentItem();
    else
        LoadCurrentItem();
}

void CFixedLayout::NextPage(bool post) {
    Turn(true, post);
}

void CFixedLayout::PrevPage(bool post) {
    Turn(false, post);
}

// Pages turn by position in the slot list; a lone page's slots are the book's linear items.
void CFixedLayout::Turn(bool forward, bool post) {
    if (m_state.m_bCountingFlow) return;
    const auto index =
        pagemath::TurnFixedPage(m_state.m_nCurrentIndex, int(m_state.m_arrSlots.size()), TwoPage(), forward);
    if (!index) return;
    if (TwoPage()) {
        m_state.m_nSecondIndex += *index - m_state.m_nCurrentIndex;
        m_state.m_nSpreadHalf = 0;
    }
    m_state.m_nCurrentIndex = *index;
    Load(post);
}

// The hit is selected once its page has loaded.
void CFixedLayout::GoToPage(int page, const structSearchResult* hit) {
    if (page < 0 || m_state.m_bCountingFlow) return;
    page = pagemath::ClampFixedPage(page, int(m_state.m_arrSlots.size()), TwoPage());
    if (hit) {
        m_state.m_strPendingHitIdref = hit->m_strIdref;
        m_state.m_strPendingHitKeyword = hit->m_strKeyword;
        m_state.m_nPendingHitOccurrence = hit->m_nOccurrence;
    }
    if (!TwoPage()) {
        m_state.m_nCurrentIndex = page;
        LoadPage();
        return;
    }
    if (page >= int(m_state.m_arrSlots.size())) return;
    m_state.m_nSpreadHalf = 0;
    m_state.m_nCurrentIndex = page;
    m_state.m_nSecondIndex = page + 1;
    LoadSpread();
}

void CFixedLayout::ResolveSearchHitPage(structSearchResult& hit) const {
    const auto& slots = m_state.m_arrSlots;
    if (std::find(slots.begin(), slots.end(), hit.m_strIdref) == slots.end()) return;
    marks::Layout layout;
    layout.fixedLayout = true;
    layout.slots = slots;
    hit.m_nPage = marks::SearchHitPage(layout, hit.m_strIdref, hit.m_nColumn - 1);
}

// fromView: the call comes from inside a page view's callback, so the page loads later.
bool CFixedLayout::NavigateToItem(const CString& idref, const CString&, bool fromView) {
    if (m_state.m_bCountingFlow) return false;
    marks::Layout layout;
    layout.fixedLayout = true;
    layout.spreadMode = m_site.SpreadMode();
    layout.slots = m_state.m_arrSlots;
    const auto slot = marks::SpreadSlot(layout, idref);
    if (!slot) return false;
    if (!fromView) {
        GoToPage(*slot, nullptr);
        return true;
    }
    m_state.m_strCurrentIdref = m_state.m_arrSlots[size_t(*slot)];
    m_state.m_nSpreadHalf = 0;
    m_state.m_nCountingIndex = 0;
    m_state.m_nCurrentIndex = *slot;
    m_state.m_nSecondIndex = *slot + 1;
    m_site.PostLoadCurrentItem();
    return true;
}

std::vector<CWebViewWnd*> CFixedLayout::ViewsOnShow() const {
    std::vector<CWebViewWnd*> views;
    for (int i = 0; i < (TwoPage() ? 2 : 1); ++i) {
        const structPageItem* item = m_state.ShownItem(i);
        if (item && item->m_pView) views.push_back(item->m_pView.get());
    }
    return views;
}
