// Page layout and page counting: which spine items are shown where, and how many pages each one has.
#include "EngineMessages.h"
#include "EpubViewerController.h"

namespace {

// How many items load at once while a reflowable book is counted: few until the first page can be shown,
// then enough that the web process never waits for the next page.
const int kItemsLoadedFirst = 1;
const int kItemsLoadedAhead = 32;

bool Has(const CString& text, const char16_t* part) {
    return text.Find(part) >= 0;
}

}  // namespace

void CEpubViewerController::CalcGeometry() {
    if (!m_pParent) return;
    m_geometry = pagemath::CalcGeometry(m_rcView.right - m_rcView.left, m_rcView.bottom - m_rcView.top,
                                        m_nFixedLayout != 0);
}

CString CEpubViewerController::ItemrefProperties(const CString& idref) const {
    return m_pPackage ? m_pPackage->GetItemrefProperties(idref) : CString();
}

std::vector<int> CEpubViewerController::ColumnCounts() const {
    std::vector<int> columns;
    for (const auto& item : m_arrShownItems) columns.push_back(item->m_nColumnCount);
    return columns;
}

const structPageItem* CEpubViewerController::GetShownItem(int i) const {
    return i >= 0 && i < int(m_arrShownItems.size()) ? m_arrShownItems[size_t(i)].get() : nullptr;
}

void CEpubViewerController::PlaceView(CWebViewWnd* view, const RECT& rect) {
    if (view) view->MoveWindow(rect);
}

void CEpubViewerController::DeletePageItems() {
    // Moved out first: a view that goes may still be reporting to the engine further up the stack.
    std::vector<std::unique_ptr<structPageItem>> items = std::move(m_arrShownItems);
    m_arrShownItems.clear();
}

int CEpubViewerController::ShowPageItems() {
    if (!m_pPackage) return 0;
    ResetLayout();
    if (m_arrLinearIdrefs.empty()) return 0;
    m_nCurrentIndex = 0;
    m_nSecondIndex = 1;
    if (m_nFixedLayout) {
        ShowFixedLayoutItems();
        return 1;
    }
    structPageItem* item = CreatePageItem(0);
    ++m_nItemsCounted;
    if (!LoadPageItem(m_strCurrentIdref, item->m_pView.get(), 1)) return 0;
    LoadAhead();
    return 1;
}

// Drops the old layout and lists the linear items from the first one.
void CEpubViewerController::ResetLayout() {
    m_arrSlots.clear();
    m_arrMediaObjectIds.clear();
    m_arrLinearIdrefs.clear();
    m_nTotalPages = 0;
    m_nCountComplete = 0;
    m_nCountingIndex = 0;
    DeletePageItems();
    if (m_pListener) m_pListener->OnLayoutReset();
    m_strCurrentIdref = m_pPackage->GetFirstLinearIdref();
    m_nCurrentSpineIndex = m_pPackage->GetSpinePosition(m_strCurrentIdref);
    for (CString idref = m_strCurrentIdref; !idref.IsEmpty();
         idref = m_pPackage->GetNextLinearIdref(idref, -1))
        m_arrLinearIdrefs.push_back(idref);
}

// The slot of the page stored as the reading position; -1 when there is none.
int CEpubViewerController::SavedSlot() {
    CString saved;
    {
        std::lock_guard<std::mutex> lock(m_storeLock);
        saved = m_pStore->GetDatabase().GetCurrentIdref(m_strBookId);
    }
    if (saved.IsEmpty()) return -1;
    for (size_t k = 0; k < m_arrSlots.size(); ++k)
        if (m_arrSlots[k] == saved) return int(k);
    return -1;
}

// One page per linear item, or spreads with blank positions; the saved page is shown again.
void CEpubViewerController::ShowFixedLayoutItems() {
    if (m_nSpreadMode == 1) {
        m_arrSlots = m_arrLinearIdrefs;
    } else {
        std::vector<pagemath::SpineEntry> entries;
        for (const CString& idref : m_arrLinearIdrefs) entries.push_back({idref, ItemrefProperties(idref)});
        m_arrSlots = pagemath::BuildSlotList(entries, m_nLeftToRight != 0);
        m_nProgressDenominator = int(m_arrSlots.size());
    }
    const int slot = SavedSlot();
    if (slot >= 0) {
        GoToPage(m_nSpreadMode == 2 ? slot - slot % 2 : slot, nullptr);
    } else if (m_nSpreadMode == 1) {
        structPageItem* item = CreatePageItem(0);
        LoadPageItem(m_strCurrentIdref, item->m_pView.get(), 1);
    } else {
        LoadSpread();
    }
}

void CEpubViewerController::CalculateItemPages(CWebViewWnd* view) {
    // Search and thumbnail views have walks of their own.
    if (view->m_bSearchView) return m_pSearch->ViewLoaded(view);
    if (view->m_bThumbnailView) return m_pThumbnails->ViewLoaded(view);
    m_nLoading = 0;
    if (!m_nFixedLayout)
        CountReflowableItem(view);
    else if (m_nSpreadMode == 1)
        CountFixedOnePage();
    else
        CountFixedTwoPage(view);
}

// Items load a few at a time ahead of the count, and are counted in spine order as their pages arrive.
void CEpubViewerController::CountReflowableItem(CWebViewWnd* view) {
    for (size_t k = size_t(std::max(m_nCountingIndex, 0)); k < m_arrShownItems.size(); ++k) {
        if (m_arrShownItems[k]->m_pView.get() == view) m_arrShownItems[k]->m_bLoaded = true;
    }
    while (CountLoadedItem()) {
    }
    if (!m_nCountComplete) LoadAhead();
}

// Counts the item whose count is awaited when its page has arrived; false when there is nothing to count.
bool CEpubViewerController::CountLoadedItem() {
    const int i = m_nCountingIndex;
    if (m_nCountComplete || i < 0 || i >= int(m_arrShownItems.size()) ||
        !m_arrShownItems[size_t(i)]->m_bLoaded)
        return false;
    ++m_nCountingIndex;
    structPageItem* item = m_arrShownItems[size_t(i)].get();
    CWebViewWnd* view = item->m_pView.get();
    int columns = MeasureColumns(item);
    view->ShowGutter(1);
    view->SetGutter(m_nGutterStyle, m_strGutterImage1, m_strGutterImage2);
    if (Has(ItemrefProperties(m_strCurrentIdref), u"rendition:layout-pre-paginated")) {
        columns = 1;
        item->m_bFillerPending = false;
        ReadItemViewport(item);
        view->ShowGutter(0);
        FitOwnSizePage(*item);
    }
    item->m_nColumnCount = columns;
    item->m_nCurrentColumn = 0;
    view->MarkCounted();
    m_nTotalPages += pagemath::RoundedCount(columns);
    if (m_pListener) {
        m_pListener->OnPagesCalculated(m_nTotalPages);
        m_pListener->OnPageCalcProgress(m_nItemsCounted);
    }
    const CString next = m_pPackage ? m_pPackage->GetNextLinearIdref(m_strCurrentIdref, i) : CString();
    m_strCurrentIdref = next;
    ++m_nItemsCounted;
    m_nCurrentSpineIndex = m_pPackage ? m_pPackage->GetSpinePosition(next) : -1;
    if (next.IsEmpty()) {
        FinishReflowableCount();
        return false;
    }
    // The next item is the next of the layout's items; make it when it was not loaded ahead.
    if (m_nCountingIndex >= int(m_arrShownItems.size())) {
        structPageItem* nextItem = CreatePageItem(0);
        LoadPageItem(next, nextItem->m_pView.get(), 1);
    }
    if (m_arrShownItems.size() > 1 && m_nDisplayPending) ShowPageViews();
    return true;
}

// The item's columns, from its scroll width measured when the page was prepared, else now. A page that was
// given up, or that gave no answer at all (one busy with scripts of its own), counts as one column.
int CEpubViewerController::MeasureColumns(structPageItem* item) {
    CWebViewWnd* view = item->m_pView.get();
    int scrollWidth = view->IsLoaded() ? view->m_nMeasuredScrollWidth : -1;
    if (view->IsLoaded() && scrollWidth < 0) {
        const CString answer = view->ExecuteScript(pagemath::ScrollWidthScript());
        if (!answer.IsEmpty()) scrollWidth = std::atoi(answer.ToUtf8().c_str());
    }
    const int columns = scrollWidth < 0 ? 1 : pagemath::ColumnsFromScrollWidth(scrollWidth, m_geometry);
    item->m_bFillerPending = columns > 1 && columns % 2;
    return columns;
}

// Starts the loads of the next few items of the layout, so that pages load while earlier ones are counted.
void CEpubViewerController::LoadAhead() {
    while (m_arrShownItems.size() < m_arrLinearIdrefs.size() &&
           int(m_arrShownItems.size()) - m_nCountingIndex <
               (m_nCountingIndex > 0 ? kItemsLoadedAhead : kItemsLoadedFirst)) {
        const CString& idref = m_arrLinearIdrefs[m_arrShownItems.size()];
        structPageItem* item = MakePageItem(idref, m_pPackage->GetSpinePosition(idref));
        LoadPageItem(idref, item->m_pView.get(), 1);
    }
}

void CEpubViewerController::FinishReflowableCount() {
    FinishPageCount();
    if (m_pListener) {
        m_pListener->OnPageCalcProgress(m_nItemsCounted);
        m_pListener->OnPagesCalculated(m_nTotalPages);
    }
    float percent = -1.0f;
    {
        std::lock_guard<std::mutex> lock(m_storeLock);
        percent = m_pStore->GetDatabase().GetCurrentPagePercent(m_strBookId);
    }
    GoToPage(pagemath::PageFromPercent(percent, m_nTotalPages), nullptr);
    if (m_pListener) m_pListener->OnPageChanged();
    std::lock_guard<std::mutex> lock(m_storeLock);
    m_pStore->GetDatabase().InsertPageCalItem(m_strBookId, GetFontSize(), GetFontFamily(),
                                              float(GetLineHeight()), m_nSpreadMode, m_geometry.pageWidth,
                                              m_geometry.pageHeight, m_nTotalPages);
}

void CEpubViewerController::FinishPageCount() {
    m_nCountComplete = 1;
    m_nCountingIndex = 0;
    NormalizeBookmarkPercents();
    if (m_nDisplayPending) ShowPageViews();
}

void CEpubViewerController::ShowPageViews() {
    if (m_arrShownItems.empty() || !m_arrShownItems[0]->m_pView) return;
    CWebViewWnd* first = m_arrShownItems[0]->m_pView.get();
    if (m_nFixedLayout && m_nSpreadMode == 2) {
        PlaceFixedItem(0);
        first->ShowWindow(SW_SHOW);
        if (m_nSecondIndex < int(m_arrShownItems.size()) && m_arrShownItems.size() > 1) {
            PlaceFixedItem(1);
            m_arrShownItems[1]->m_pView->ShowWindow(SW_SHOW);
        }
    } else if (m_nFixedLayout) {
        PlaceFixedItem(0);
        first->ShowWindow(SW_SHOW);
    } else {
        first->ShowWindow(SW_HIDE);
        ShowReflowableColumn(m_arrShownItems[0].get(), 0);
    }
    if (m_pListener) m_pListener->OnPageShown();
    m_nDisplayPending = 0;
}

void CEpubViewerController::HandlePendingHit(structPageItem* item) {
    CWebViewWnd* view = item->m_pView.get();
    if (!view) return;
    if (!m_strPendingHitIdref.IsEmpty() && item->m_strIdref == m_strPendingHitIdref) {
        view->FindNthString(m_strPendingHitKeyword, m_nPendingHitOccurrence);
        view->ClearSelection();
    } else {
        view->ClearSearchHitRect();
    }
}

void CEpubViewerController::PostThumbnailsWhenPending() {
    if (m_nDisplayPending) PostMessage(WM_MAKE_THUMBNAILS);
}

void CEpubViewerController::CountFixedOnePage() {
    m_nSpreadHalf = 0;
    if (m_arrShownItems.empty()) return;
    structPageItem* item = m_arrShownItems[0].get();
    CWebViewWnd* view = item->m_pView.get();
    view->m_strIdref = item->m_strIdref;
    if (m_pListener) m_pListener->OnPageCalcProgress(m_nItemsCounted);
    ReadItemViewport(item);
    m_rcView.left = 0;
    view->MoveWindow(0, m_rcView.top, m_rcView.right, m_rcView.bottom);
    view->ShowWindow(SW_SHOW);
    HandlePendingHit(item);
    ReportShownItems();
    PostThumbnailsWhenPending();
}

void CEpubViewerController::CountFixedTwoPage(CWebViewWnd* view) {
    if (m_nSpreadHalf < 0 || m_nSpreadHalf >= int(m_arrShownItems.size())) return;
    structPageItem* item = m_arrShownItems[size_t(m_nSpreadHalf)].get();
    CWebViewWnd* itemView = item->m_pView.get();
    itemView->m_strIdref = item->m_strIdref;
    itemView->ShowGutter(0);
    if (m_pListener) m_pListener->OnPageCalcProgress(m_nItemsCounted);
    if (Has(ItemrefProperties(item->m_strIdref), u"page-spread-center")) {
        ReadItemViewport(item);
        m_rcView.left = 0;
        itemView->MoveWindow(0, m_rcView.top, 2 * m_rcView.right, m_rcView.bottom);
        m_nSpreadHalf = 1;
    } else {
        PlaceView(itemView, m_nSpreadHalf == 0 ? m_rcView : m_rcRight);
        ReadItemViewport(item);
    }
    ++m_nItemsCounted;
    if (m_nSpreadHalf == 1) {
        ReportShownItems();
        PostThumbnailsWhenPending();
        m_nSpreadHalf = 0;
        HandlePendingHit(item);
        return;
    }
    HandlePendingHit(item);
    ContinueSpread(view);
}

// The left page of a spread is done: the right one follows, unless it is blank or already the one reported.
void CEpubViewerController::ContinueSpread(CWebViewWnd* view) {
    if (m_nCurrentIndex + 1 >= int(m_arrSlots.size()) || m_arrShownItems.size() < 2) {
        ReportShownItems();
        return;
    }
    m_nSpreadHalf = 1;
    structPageItem* second = m_arrShownItems[1].get();
    if (second->m_strIdref.IsEmpty()) {
        PlaceView(second->m_pView.get(), m_rcRight);
        ReportShownItems();
    } else if (second->m_pView.get() == view) {
        ReportShownItems();
    } else {
        LoadPageItem(m_arrSlots[size_t(m_nCurrentIndex + 1)], second->m_pView.get(), 1);
    }
    PostThumbnailsWhenPending();
}

// The sizes of the pages on show, for whoever fits them: a blank position of a spread takes the size of the
// page beside it, so that a lone page is fitted by its own size; a page without a viewport takes the area's.
void CEpubViewerController::SettleFixedViewports() {
    if (m_arrShownItems.empty()) return;
    structPageItem* first = m_arrShownItems[0].get();
    structPageItem* second = m_arrShownItems.size() > 1 ? m_arrShownItems[1].get() : nullptr;
    for (structPageItem* item : {first, second}) {
        if (item && !item->m_strIdref.IsEmpty() && item->m_pView && item->m_pView->IsLoaded())
            ReadItemViewport(item);
    }
    const auto known = [](const structPageItem* item) {
        return item && !item->m_strIdref.IsEmpty() && item->m_nViewportWidth > 0 &&
               item->m_nViewportHeight > 0;
    };
    if (first->m_strIdref.IsEmpty() && known(second)) {
        first->m_nViewportWidth = second->m_nViewportWidth;
        first->m_nViewportHeight = second->m_nViewportHeight;
    }
    if (first->m_nViewportWidth <= 0) first->m_nViewportWidth = m_geometry.pageWidth;
    if (first->m_nViewportHeight <= 0) first->m_nViewportHeight = m_geometry.pageHeight;
    if (second && !known(second)) {
        second->m_nViewportWidth = first->m_nViewportWidth;
        second->m_nViewportHeight = first->m_nViewportHeight;
    }
}

void CEpubViewerController::ReportShownItems() {
    if (m_nFixedLayout) SettleFixedViewports();
    if (!m_pListener) return;
    m_pListener->OnPagesCalculated(int(m_arrShownItems.size()));
    m_pListener->OnPageCalcProgress(m_nItemsCounted);
}

void CEpubViewerController::ReadItemViewport(structPageItem* item) {
    if (!item->m_pView) return;
    int width = item->m_nViewportWidth, height = item->m_nViewportHeight;
    if (pagemath::ReadViewportFromSource(item->m_pView->GetHTMLSource(), width, height)) {
        item->m_nViewportWidth = width;
        item->m_nViewportHeight = height;
    }
}

void CEpubViewerController::SetViewRects(CRect left, CRect right, int, int) {
    const RECT rcLeft = ToRect(left), rcRight = ToRect(right);
    if (!m_nFixedLayout) {
        m_rcView = rcLeft;
        CalcGeometry();
        m_nItemsCounted = 0;
        ShowPageItems();
        m_nDisplayPending = 1;
        return;
    }
    if (m_arrShownItems.empty()) return;
    m_rcView = rcLeft;
    m_rcRight = rcRight;
    CalcGeometry();
    PlaceFixedViews();
}

// Fixed layout: the shown page, or the pages of the spread, in the reading area, each keeping its viewport.
void CEpubViewerController::PlaceFixedViews() {
    SettleFixedViewports();
    structPageItem* second = m_arrShownItems.size() > 1 ? m_arrShownItems[1].get() : nullptr;
    if (m_nSpreadMode != 1 && IsPageItemCentered(0) && second) second->m_pView->ShowWindow(SW_HIDE);
    for (size_t i = 0; i < m_arrShownItems.size() && i < 2; ++i) {
        PlaceFixedItem(i);
        if (m_nSpreadMode == 1 || IsPageItemCentered(0)) {
            m_arrShownItems[i]->m_pView->ShowWindow(SW_SHOW);
            break;
        }
    }
}

// A pre-paginated item of a reflowable book fills the view as one page, scaled to fit whole and centred; its
// view covers the page alone, so nothing outside the page shows.
bool CEpubViewerController::OwnSizePlacement(const structPageItem& item,
                                             pagemath::PagePlacement& place) const {
    if (m_nFixedLayout || item.m_nViewportWidth <= 0 || item.m_nViewportHeight <= 0 ||
        !Has(ItemrefProperties(item.m_strIdref), u"rendition:layout-pre-paginated"))
        return false;
    place = pagemath::PlacePage(m_rcView.left, m_rcView.top, m_rcView.right - m_rcView.left,
                                m_rcView.bottom - m_rcView.top, item.m_nViewportWidth, item.m_nViewportHeight,
                                pagemath::PageAlign::Centre);
    return true;
}

RECT CEpubViewerController::ReflowableItemRect(const structPageItem& item) const {
    pagemath::PagePlacement place;
    if (!OwnSizePlacement(item, place)) return m_rcView;
    return RECT{place.left, place.top, place.left + place.width, place.top + place.height};
}

void CEpubViewerController::FitOwnSizePage(structPageItem& item) {
    pagemath::PagePlacement place;
    if (!OwnSizePlacement(item, place)) return;
    PlaceView(item.m_pView.get(), ReflowableItemRect(item));
    item.m_pView->SetZoom(float(place.scale * 100.0), 0, 0, item.m_nViewportWidth, item.m_nViewportHeight);
}

// Puts shown item i of a fixed-layout book where its page stands in its slot; false when it has no slot.
bool CEpubViewerController::PlaceFixedItem(size_t i, pagemath::PagePlacement& place) {
    RECT slot;
    pagemath::PageAlign align;
    if (i >= m_arrShownItems.size() || !FixedSlotOf(i, slot, align)) return false;
    place = PlaceFixedPage(*m_arrShownItems[i], slot, align);
    PlaceView(m_arrShownItems[i]->m_pView.get(),
              RECT{place.left, place.top, place.left + place.width, place.top + place.height});
    return true;
}

void CEpubViewerController::PlaceFixedItem(size_t i) {
    pagemath::PagePlacement place;
    PlaceFixedItem(i, place);
}

// The slot of shown item i in the reading area and the edge its page keeps to: pages of a spread meet at its
// middle, a lone or centred page stands in the middle of its slot. False when the item has no slot.
bool CEpubViewerController::FixedSlotOf(size_t i, RECT& slot, pagemath::PageAlign& align) {
    if (m_nSpreadMode == 1 || IsPageItemCentered(0)) {
        if (i > 0) return false;
        m_rcView.left = 0;
        slot = RECT{0, m_rcView.top, m_rcView.right, m_rcView.top + m_rcView.bottom};
        align = pagemath::PageAlign::Centre;
        return true;
    }
    // The first item is the left page of a left-to-right spread and the right page of a right-to-left one.
    const bool leftPage = (i == 0) == (m_nLeftToRight != 0);
    slot = i == 0 ? m_rcView : m_rcRight;
    align = leftPage ? pagemath::PageAlign::Right : pagemath::PageAlign::Left;
    return true;
}

// Where the item's page stands in its slot; a blank position or a reflowable item fills the slot.
pagemath::PagePlacement CEpubViewerController::PlaceFixedPage(const structPageItem& item, const RECT& slot,
                                                              pagemath::PageAlign align) const {
    const bool wholeSlot =
        item.m_strIdref.IsEmpty() || Has(ItemrefProperties(item.m_strIdref), u"rendition:layout-reflowable");
    return pagemath::PlacePage(slot.left, slot.top, slot.right - slot.left, slot.bottom - slot.top,
                               wholeSlot ? -1 : item.m_nViewportWidth,
                               wholeSlot ? -1 : item.m_nViewportHeight, align);
}

// Each page is scaled to fit its own slot whole; the reading view's zoom reaches the pages through the size
// of the slots it gives, so percent only tells whether to scale at all, and the pages need no shift.
void CEpubViewerController::SetZoom(float fPercent, int, int) {
    if (!m_nFixedLayout || m_arrShownItems.empty() || fPercent < 1.0f) return;
    for (size_t i = 0; i < m_arrShownItems.size() && i < 2; ++i) {
        structPageItem* item = m_arrShownItems[i].get();
        pagemath::PagePlacement place;
        if (!PlaceFixedItem(i, place)) continue;
        if (!item->m_strIdref.IsEmpty() &&
            !Has(ItemrefProperties(item->m_strIdref), u"rendition:layout-reflowable"))
            item->m_pView->SetZoom(float(place.scale * 100.0), 0, 0, item->m_nViewportWidth,
                                   item->m_nViewportHeight);
        item->m_pView->ShowWindow(SW_SHOW);
    }
}

int CEpubViewerController::GetTotalPageCount() const {
    if (m_nFixedLayout) return int(m_arrSlots.size());
    return pagemath::TotalPages(ColumnCounts());
}

int CEpubViewerController::GetCurrentPageNumber() const {
    if (m_nFixedLayout) return m_nCurrentIndex;
    const structPageItem* item = GetShownItem(m_nCurrentIndex);
    return pagemath::CurrentPageNumber(ColumnCounts(), m_nCurrentIndex, item ? item->m_nCurrentColumn : 0);
}

int CEpubViewerController::GetPageItemViewportWidth(int i) const {
    const structPageItem* item = GetShownItem(i);
    return item ? item->m_nViewportWidth : -1;
}

int CEpubViewerController::GetPageItemViewportHeight(int i) const {
    const structPageItem* item = GetShownItem(i);
    return item ? item->m_nViewportHeight : -1;
}

BOOL CEpubViewerController::IsPageItemCentered(int i) const {
    const structPageItem* item = GetShownItem(i);
    if (!item) return 0;
    const CString properties = ItemrefProperties(item->m_strIdref);
    return Has(properties, u"page-spread-center") || Has(properties, u"rendition:layout-reflowable");
}

BOOL CEpubViewerController::IsSpineItemCentered(int slot) const {
    if (slot < 0 || slot >= int(m_arrSlots.size())) return 0;
    const CString properties = ItemrefProperties(m_arrSlots[size_t(slot)]);
    return Has(properties, u"page-spread-center") || Has(properties, u"rendition:layout-reflowable");
}

int CEpubViewerController::IsPageItemReflowable(int i) const {
    const structPageItem* item = GetShownItem(i);
    if (!item) return -1;
    return Has(ItemrefProperties(item->m_strIdref), u"rendition:layout-reflowable") ? 1 : 0;
}

void CEpubViewerController::ResolveSearchHitPage(structSearchResult* hit) const {
    if (!hit) return;
    if (m_nFixedLayout) {
        for (size_t k = 0; k < m_arrSlots.size(); ++k) {
            if (m_arrSlots[k] == hit->m_strIdref) {
                hit->m_nPage = int(k);
                return;
            }
        }
        return;
    }
    const std::vector<int> columns = ColumnCounts();
    for (size_t k = 0; k < m_arrShownItems.size(); ++k) {
        if (m_arrShownItems[k]->m_strIdref == hit->m_strIdref) {
            hit->m_nPage = pagemath::PageBase(columns, int(k)) + hit->m_nColumn;
            return;
        }
    }
}

void CEpubViewerController::HtmlToPlainText(const CString& html, CString& text, BOOL fromBody) {
    pagemath::HtmlToPlainText(html, text, fromBody != 0);
}
