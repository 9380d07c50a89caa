// The spreads before and after the one on show, loaded ahead in hidden views: a turn to one of them shows
// views that have loaded and been scaled already, and only the next neighbour loads. At most the two
// neighbours are held, so memory stays bounded by the spreads around the one on show.
#include <algorithm>
#include <iterator>

#include "Dispatcher.h"
#include "EngineMessages.h"
#include "FixedLayout.h"

namespace {

// The neighbours load once the spread on show has painted, so that they never hold up its first picture.
constexpr unsigned kNeighbourTimer = 1;
constexpr unsigned kNeighbourDelayMs = 500;

// Every page of the spread has loaded (a blank position has nothing to load).
bool IsReady(const structHeldSpread& spread) {
    return std::all_of(spread.m_arrItems.begin(), spread.m_arrItems.end(), [](const auto& item) {
        return item->m_strIdref.IsEmpty() || (item->m_bLoaded && item->m_pView && item->m_pView->IsLoaded());
    });
}

// A page of the spread gave its load up (a busy or lost web process): the spread is made again.
bool GaveUp(const structHeldSpread& spread) {
    return std::any_of(spread.m_arrItems.begin(), spread.m_arrItems.end(), [](const auto& item) {
        return !item->m_strIdref.IsEmpty() && item->m_bLoaded &&
               !(item->m_pView && item->m_pView->IsLoaded());
    });
}

// Takes the held spreads that pass the test out of the list; they go when the caller's copy does, once the
// list is whole again.
template <class Test>
std::vector<structHeldSpread> TakeHeld(std::vector<structHeldSpread>& held, Test test) {
    std::vector<structHeldSpread> taken;
    const auto kept =
        std::stable_partition(held.begin(), held.end(), [&](const auto& s) { return !test(s); });
    std::move(kept, held.end(), std::back_inserter(taken));
    held.erase(kept, held.end());
    return taken;
}

}  // namespace

CFixedLayout::~CFixedLayout() {
    ui::CancelPosts(this);
    ui::KillTimer(this, kNeighbourTimer);
}

CString CFixedLayout::SlotIdref(int index) const {
    const auto& slots = m_state.m_arrSlots;
    return index >= 0 && index < int(slots.size()) ? slots[size_t(index)] : CString();
}

// Shows the held spread at index in place of the one on show, which is held in turn; false when that spread
// is not held or has not loaded yet.
bool CFixedLayout::ShowHeldSpread(int index) {
    auto& held = m_state.m_arrHeldSpreads;
    const auto found = std::find_if(held.begin(), held.end(),
                                    [index](const structHeldSpread& s) { return s.m_nIndex == index; });
    if (found == held.end() || !IsReady(*found)) return false;
    structHeldSpread spread = std::move(*found);
    held.erase(found);
    HoldShownSpread();
    m_state.m_arrShownItems = std::move(spread.m_arrItems);
    m_state.m_nShownIndex = index;
    m_state.m_nSpreadHalf = 0;
    m_state.m_nCountingIndex = 0;
    const CEpubPackage* package = m_site.Package();
    // The current item and the stored position end as a fresh load of the spread leaves them; the position
    // is written once the spread shows.
    std::vector<CString> idrefs;
    for (const auto& item : m_state.m_arrShownItems) {
        m_state.m_strCurrentIdref = item->m_strIdref;
        m_state.m_nCurrentSpineIndex = package ? package->GetSpinePosition(item->m_strIdref) : -1;
        idrefs.push_back(item->m_strIdref);
        if (item->m_strIdref.IsEmpty()) continue;
        HandlePendingHit(*item);
        // Marks may have changed while the page was held.
        item->m_pView->PostMessage(WM_REFRESH_HIGHLIGHTS);
    }
    if (m_state.m_fShownZoom >= 1.0f) {
        SetZoom(m_state.m_fShownZoom);
    } else {
        PlaceViews();
    }
    ReportShownItems();
    PostThumbnailsWhenPending();
    ui::Post(
        [this, idrefs] {
            for (const CString& idref : idrefs) m_site.StoreCurrentIdref(idref);
        },
        this);
    return true;
}

// The items on show leave the screen: held as a neighbour when all of their pages have loaded, else dropped.
void CFixedLayout::HoldShownSpread() {
    std::vector<std::unique_ptr<structPageItem>> items = std::move(m_state.m_arrShownItems);
    m_state.m_arrShownItems.clear();
    const int index = m_state.m_nShownIndex;
    m_state.m_nShownIndex = -1;
    if (index < 0 || items.empty()) return;
    for (const auto& item : items) {
        if (item->m_strIdref.IsEmpty()) continue;
        if (!item->m_pView || !item->m_pView->IsLoaded() || IsItemReflowable(item->m_strIdref)) return;
        item->m_bLoaded = true;
    }
    for (const auto& item : items)
        if (item->m_pView) item->m_pView->ShowWindow(SW_HIDE);
    auto& held = m_state.m_arrHeldSpreads;
    const std::vector<structHeldSpread> dropped =
        TakeHeld(held, [index](const structHeldSpread& s) { return s.m_nIndex == index; });
    held.push_back(structHeldSpread{index, std::move(items)});
}

void CFixedLayout::ScheduleNeighbours() {
    ui::SetTimer(this, kNeighbourTimer, kNeighbourDelayMs, [this] {
        ui::KillTimer(this, kNeighbourTimer);
        LoadNeighbours();
    });
}

// Holds the spreads a turn either way reaches and drops every other one (and one whose load was given up, to
// be loaded again).
void CFixedLayout::LoadNeighbours() {
    const int shown = m_state.m_nShownIndex;
    const auto& items = m_state.m_arrShownItems;
    // Not while the spread on show is still loading: its pages come first.
    if (shown < 0 || items.empty() || std::any_of(items.begin(), items.end(), [](const auto& item) {
            return !item->m_strIdref.IsEmpty() && (!item->m_pView || !item->m_pView->IsLoaded());
        }))
        return;
    std::vector<int> wanted;
    for (const bool forward : {true, false})
        if (const auto index =
                pagemath::TurnFixedPage(shown, int(m_state.m_arrSlots.size()), TwoPage(), forward))
            wanted.push_back(*index);
    auto& held = m_state.m_arrHeldSpreads;
    const auto isWanted = [&wanted](int index) {
        return std::find(wanted.begin(), wanted.end(), index) != wanted.end();
    };
    const std::vector<structHeldSpread> dropped =
        TakeHeld(held, [&](const structHeldSpread& s) { return !isWanted(s.m_nIndex) || GaveUp(s); });
    for (const int index : wanted) {
        const bool isHeld = std::any_of(held.begin(), held.end(),
                                        [index](const structHeldSpread& s) { return s.m_nIndex == index; });
        if (!isHeld) HoldSpread(index);
    }
}

// Makes hidden items for the spread at index and starts loading its pages; a spread with a reflowable item
// is left to the turn, which lays it out.
void CFixedLayout::HoldSpread(int index) {
    const int count = TwoPage() ? 2 : 1;
    for (int half = 0; half < count; ++half) {
        const CString idref = SlotIdref(index + half);
        if (!idref.IsEmpty() && IsItemReflowable(idref)) return;
    }
    const CEpubPackage* package = m_site.Package();
    structHeldSpread spread{index, {}};
    for (int half = 0; half < count; ++half) {
        const CString idref = SlotIdref(index + half);
        spread.m_arrItems.push_back(
            m_site.NewPageItem(idref, package ? package->GetSpinePosition(idref) : -1));
    }
    m_state.m_arrHeldSpreads.push_back(std::move(spread));
    // Loads report later, never inside this call, so the spread is in place before any of them.
    for (const auto& item : m_state.m_arrHeldSpreads.back().m_arrItems)
        if (!item->m_strIdref.IsEmpty()) m_site.LoadPageItem(item->m_strIdref, item->m_pView.get());
}

// A held page has loaded: its size is read and, once its spread is complete, the spread is scaled hidden.
bool CFixedLayout::HeldItemLoaded(CWebViewWnd* view) {
    for (auto& spread : m_state.m_arrHeldSpreads) {
        for (const auto& item : spread.m_arrItems) {
            if (item->m_pView.get() != view) continue;
            item->m_bLoaded = true;
            view->m_strIdref = item->m_strIdref;
            if (TwoPage()) view->ShowGutter(0);
            ReadItemViewport(*item);
            if (IsReady(spread)) FitHeldSpread(spread);
            return true;
        }
    }
    return false;
}

// Places and scales the pages of a held spread as they will stand once shown, while hidden: in the slots of
// the spread on show, when the two are of one kind (both centred or neither).
void CFixedLayout::FitHeldSpread(structHeldSpread& spread) {
    auto& items = spread.m_arrItems;
    if (m_state.m_fShownZoom < 1.0f || items.empty() || m_state.m_arrShownItems.empty()) return;
    SettleViewports(items);
    if (TwoPage() && IsItemCentered(items[0]->m_strIdref) != FirstCentred()) return;
    for (size_t i = 0; i < items.size() && i < 2; ++i) {
        structPageItem& item = *items[i];
        RECT slot;
        pagemath::PageAlign align;
        if (!SlotOf(i, slot, align)) continue;
        const pagemath::PagePlacement place = PlaceInSlot(item, slot, align);
        PlaceView(item.m_pView.get(),
                  RECT{place.left, place.top, place.left + place.width, place.top + place.height});
        if (!item.m_strIdref.IsEmpty())
            item.m_pView->SetZoom(float(place.scale * 100.0), 0, 0, item.m_nViewportWidth,
                                  item.m_nViewportHeight);
    }
}
