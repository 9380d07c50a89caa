// The layout of a fixed-layout book: one page per screen, or spreads of two page positions (a blank one
// where the book leaves a side empty). The page or spread on show has views, and so have the ones before
// and after it, loaded in hidden views: a turn to them shows those views, any other move makes new ones.
#pragma once

#include "BookLayout.h"

class CFixedLayout : public CBookLayout {
public:
    using CBookLayout::CBookLayout;
    ~CFixedLayout() override;

    bool IsFixed() const override { return true; }
    void ItemLoaded(CWebViewWnd* view) override;
    void SetViewRects(const RECT& left, const RECT& right) override;
    void SetZoom(float percent) override;
    int TotalPageCount() const override { return int(m_state.m_arrSlots.size()); }
    int CurrentPageNumber() const override { return m_state.m_nCurrentIndex; }
    void NextPage(bool post) override;
    void PrevPage(bool post) override;
    void GoToPage(int page, const structSearchResult* hit) override;
    void LoadCurrentItem() override;
    void ResolveSearchHitPage(structSearchResult& hit) const override;
    bool NavigateToItem(const CString& idref, const CString& fragment, bool fromView) override;
    void GoToHighlight(const CString& idref, const CString&) override {
        NavigateToItem(idref, CString(), false);
    }
    CWebViewWnd* SelectionView(CWebViewWnd* lastClicked) const override { return lastClicked; }
    std::vector<CWebViewWnd*> ViewsOnShow() const override;

private:
    int ShowFirst() override;
    int ShowSlots();
    void BuildSlots();
    void CountFlowItem(CWebViewWnd* view);
    void PrepareSlotItem(structPageItem& item, int slot) const;
    void ReadViewport(structPageItem& item) const;
    bool TwoPage() const { return m_site.SpreadMode() == 2; }
    bool FirstCentred() const;
    int SavedSlot();
    void StorePosition(int slot);
    void CountOnePage();
    void CountTwoPage(CWebViewWnd* view);
    void ContinueSpread(CWebViewWnd* view);
    void HandlePendingHit(structPageItem& item);
    void PostThumbnailsWhenPending();
    void ReportShownItems();
    void SettleViewports();
    void PlaceViews();
    void PlaceItem(size_t i);
    bool PlaceItem(size_t i, pagemath::PagePlacement& place);
    bool SlotOf(size_t i, RECT& slot, pagemath::PageAlign& align);
    pagemath::PagePlacement PlaceInSlot(const structPageItem& item, const RECT& slot,
                                        pagemath::PageAlign align) const;
    void LoadPage();
    void LoadSpread();
    void Load(bool post);
    void Turn(bool forward, bool post);
    void SettleViewports(std::vector<std::unique_ptr<structPageItem>>& items);

    // The spreads beside the one on show (FixedNeighbours.cpp).
    bool ShowHeldSpread(int index);
    void HoldShownSpread();
    void ScheduleNeighbours();
    void LoadNeighbours();
    void HoldSpread(int index);
    bool HeldItemLoaded(CWebViewWnd* view);
    void FitHeldSpread(structHeldSpread& spread);
    CString SlotIdref(int index) const;
};
