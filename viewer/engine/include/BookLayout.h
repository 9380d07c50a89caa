// The layout of the open book: which spine items are shown where, how many pages they make, how pages turn
// and where the reading position is. One interface with two implementations: reflowable books count columns
// (`CReflowableLayout`), fixed-layout books show one page or a spread of pages (`CFixedLayout`).
// UI thread only; the controller owns the layout and its state, and is its site.
#pragma once

#include <memory>
#include <vector>

#include "CString.h"
#include "EpubPackage.h"
#include "EpubViewerControllerEvent.h"
#include "PageItem.h"
#include "PageMath.h"
#include "Rect.h"
#include "SearchResult.h"

// Fixed layout: a spread (or page) beside the one on show, loaded ahead in hidden views so that a turn to it
// only shows them.
struct structHeldSpread {
    int m_nIndex = -1;  // its first slot
    std::vector<std::unique_ptr<structPageItem>> m_arrItems;
};

// What a layout keeps of the open book. It outlives the layouts: the reading area is set before a book opens,
// and the walks of hidden page loads hold on to the slot and item lists.
struct structLayoutState {
    std::vector<std::unique_ptr<structPageItem>> m_arrShownItems;
    std::vector<CString> m_arrSlots;  // fixed layout: the page positions, "" for a blank one
    // Fixed layout: the documents laid out in columns (one position per column) and the page they fill.
    std::vector<CString> m_arrFlowIdrefs;
    pagemath::FlowPage m_flowPage;
    bool m_bCountingFlow = false;            // their columns are being counted: no page shows yet
    std::vector<CString> m_arrLinearIdrefs;  // the linear items, from the first one
    int m_nTotalPages = 0;
    int m_nItemsCounted = 0;
    int m_nCurrentIndex = -1;
    int m_nSecondIndex = -1;
    int m_nDisplayPending = 1;
    int m_nSpreadHalf = 0;
    int m_nCountComplete = 0;
    int m_nCountingIndex = 0;
    CString m_strCurrentIdref;
    int m_nCurrentSpineIndex = 0;
    RECT m_rcView{};
    RECT m_rcRight{};
    pagemath::Geometry m_geometry;
    // A search hit to select once its fixed-layout page has loaded.
    CString m_strPendingHitIdref;
    CString m_strPendingHitKeyword;
    int m_nPendingHitOccurrence = 0;
    // Reflowable: the item of the page the book was left at, shown at that column while the book is counted.
    std::unique_ptr<structPageItem> m_pSavedPlace;
    int m_nSavedPlaceColumn = 0;
    // The count's first load waits until the saved page shows.
    bool m_bCountHeld = false;
    // Fixed layout: the first slot of the items on show, the spreads held beside them and the zoom the pages
    // on show were given last (held pages are scaled alike while hidden).
    int m_nShownIndex = -1;
    std::vector<structHeldSpread> m_arrHeldSpreads;
    float m_fShownZoom = 0.0f;

    const structPageItem* ShownItem(int i) const;
    structPageItem* ShownItem(int i);
    std::vector<int> ColumnCounts() const;
    // Starts loading again the released pages of count shown items from first.
    void LoadReleasedPages(size_t first, size_t count);
};

// What a layout needs of the engine around it: page views, the open book, the store and the listener.
class CBookLayoutSite {
public:
    virtual ~CBookLayoutSite() = default;
    // A new hidden page item of the reading area, appended to the shown items.
    virtual structPageItem* MakePageItem(const CString& idref, int spineIndex) = 0;
    // The same, kept by the caller.
    virtual std::unique_ptr<structPageItem> NewPageItem(const CString& idref, int spineIndex) = 0;
    virtual int LoadPageItem(const CString& idref, CWebViewWnd* view) = 0;
    virtual const CEpubPackage* Package() const = 0;
    virtual CEpubViewerControllerEvent* Listener() const = 0;
    // The old layout is gone: what belonged to its pages goes too.
    virtual void OnLayoutReset() = 0;
    // The geometry of pages in the reading area, once the area changed.
    virtual void UpdateGeometry() = 0;
    virtual bool IsLeftToRight() const = 0;
    virtual int SpreadMode() const = 0;
    // Fixed layout: a document without a page size of its own (its itemref says reflowable, or it declares
    // no viewport), to be laid out in columns.
    virtual bool FlowsInColumns(const CString& idref) = 0;
    virtual void SetProgressDenominator(int units) = 0;
    virtual void SetGutter(CWebViewWnd* view) = 0;
    // The reading position and the count kept in epub.db.
    virtual CString SavedIdref() = 0;
    virtual float SavedPagePercent() = 0;
    virtual void StorePagePercent(float percent) = 0;
    virtual void StoreCurrentIdref(const CString& idref) = 0;
    // The count of a complete layout and the column count of each of its items.
    virtual void StorePageCount(int total, const std::vector<int>& columns) = 0;
    // The column counts of the last complete layout under the settings now in force; empty when none.
    virtual std::vector<int> StoredColumnCounts() = 0;
    virtual void OnCountComplete() = 0;
    // Deferred steps, for calls from inside a page view's callback.
    virtual void PostLoadCurrentItem() = 0;
    virtual void PostMakeThumbnails() = 0;
};

class CBookLayout {
public:
    CBookLayout(structLayoutState& state, CBookLayoutSite& site) : m_state(state), m_site(site) {}
    virtual ~CBookLayout() = default;
    CBookLayout(const CBookLayout&) = delete;
    CBookLayout& operator=(const CBookLayout&) = delete;

    virtual bool IsFixed() const = 0;
    // Lays the book out from its first item; 0 when its first page could not start loading.
    int Show();
    // A page view of the layout has loaded its document (or given it up).
    virtual void ItemLoaded(CWebViewWnd* view) = 0;
    virtual void SetViewRects(const RECT& left, const RECT& right) = 0;
    virtual void SetZoom(float percent) = 0;
    virtual int TotalPageCount() const = 0;
    virtual int CurrentPageNumber() const = 0;
    // post: a turn from inside a page view's callback loads its pages later (LoadCurrentItem).
    virtual void NextPage(bool post) = 0;
    virtual void PrevPage(bool post) = 0;
    virtual void GoToPage(int page, const structSearchResult* hit) = 0;
    virtual void LoadCurrentItem() = 0;
    virtual void ResolveSearchHitPage(structSearchResult& hit) const = 0;
    // Shows the page of an item (at the element named by fragment); false when the layout has no such item.
    virtual bool NavigateToItem(const CString& idref, const CString& fragment, bool fromView) = 0;
    // Shows the page where the highlight id of item idref begins.
    virtual void GoToHighlight(const CString& idref, const CString& id) = 0;
    // Where a selection is highlighted: the item on screen, or in a fixed-layout book the page last clicked.
    virtual CWebViewWnd* SelectionView(CWebViewWnd* lastClicked) const = 0;
    // The views of the pages on screen.
    virtual std::vector<CWebViewWnd*> ViewsOnShow() const = 0;

    pagemath::Geometry CalcGeometry() const;
    void DeleteItems();
    bool IsItemCentered(const CString& idref) const;
    // A document of a fixed-layout book laid out in columns.
    bool IsItemReflowable(const CString& idref) const;
    static void ReadItemViewport(structPageItem& item);
    // Puts a column page of a fixed-layout book where place puts its page: the view covers the text inside
    // the page's margins, zoomed by the page's scale, at the item's current column.
    void ShowFlowPage(structPageItem& item, const pagemath::PagePlacement& place) const;

protected:
    // Starts showing the book from its first linear item (the current one).
    virtual int ShowFirst() = 0;
    CString ItemrefProperties(const CString& idref) const;
    void PlaceView(CWebViewWnd* view, const RECT& rect) const;
    structPageItem* MakeCurrentItem();
    // The columns of a laid-out item of that geometry; a page that gave no answer counts as one.
    int MeasureColumns(structPageItem& item, const pagemath::Geometry& geometry);

    structLayoutState& m_state;
    CBookLayoutSite& m_site;
};
