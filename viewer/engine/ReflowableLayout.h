// The layout of a reflowable book: every linear item is laid out in columns in its own hidden view, two
// columns make a spread, and the pages are counted item by item in spine order.
#pragma once

#include "BookLayout.h"

class CReflowableLayout : public CBookLayout {
public:
    using CBookLayout::CBookLayout;

    bool IsFixed() const override { return false; }
    void ItemLoaded(CWebViewWnd* view) override;
    void SetViewRects(const RECT& left, const RECT& right) override;
    void SetZoom(float) override {}
    int TotalPageCount() const override;
    int CurrentPageNumber() const override;
    void NextPage(bool) override { Turn(true); }
    void PrevPage(bool) override { Turn(false); }
    void GoToPage(int page, const structSearchResult* hit) override;
    void LoadCurrentItem() override {}
    void ResolveSearchHitPage(structSearchResult& hit) const override;
    bool NavigateToItem(const CString& idref, const CString& fragment, bool fromView) override;
    void GoToHighlight(const CString& idref, const CString& id) override;
    CWebViewWnd* SelectionView(CWebViewWnd*) const override;
    std::vector<CWebViewWnd*> ViewsOnShow() const override;

private:
    int ShowFirst() override;
    bool CountLoadedItem();
    void LoadAhead();
    void LoadSavedPlace();
    void ShowSavedPlace();
    void FinishCount();
    bool KeepSavedPlace();
    void ReadyNeighbours(size_t shown);
    void PutNextAside();
    void HideShownViews(int keep);
    void ShowPageViews();
    void ShowColumn(structPageItem& item, int column);
    void PlaceColumn(structPageItem& item, int column, const RECT& place);
    void Turn(bool forward);
    bool OwnSizePlacement(const structPageItem& item, pagemath::PagePlacement& place) const;
    RECT ItemRect(const structPageItem& item) const;
    void FitOwnSizePage(structPageItem& item);
};
