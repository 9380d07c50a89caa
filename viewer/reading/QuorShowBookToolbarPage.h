// CQuorShowBookToolbarPage: the toolbar of the reflowable reading screen, a 50-pixel band at the bottom:
// book information, contents, search, font and full screen buttons, the page-count progress, the page
// slider and the counter "%d / %d".
#pragma once

#include "BookItem.h"
#include "QuorBasePage.h"

class CQuorShowBookToolbarPage : public CQuorBasePage {
public:
    CQuorShowBookToolbarPage();
    ~CQuorShowBookToolbarPage() override;

    BOOL CreatePage(CWnd* parent, const RECT& rect);
    // With a page count: the engine's current page into the counter and the thumb, and a repaint.
    void UpdatePageCounter();
    CString GetCurrentPageText() const;
    CString GetTotalPageText() const;

    void DrawContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawAltContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) override;

    CBookItem* m_pBookItem = nullptr;
    int m_nTotalPage = 0;
    int m_nCurrentPage = 0;
    int m_nCalcPercent = 0;
    int m_bThumbHot = 0;
    int m_bDragging = 0;
    int m_bFullScreen = 0;
    int m_bCalculating = 0;
    int m_nTrackMin = 0;
    int m_nTrackMax = 0;
    int m_nPrevPage = -1;
    int m_nHotButton = 16;
    RECT m_rcThumb{10, 0, 20, 6};
    RECT m_rcCounter{};

    static constexpr int kButtonCount = 12;
    enum HotCode { kHotThumb = 12, kHotTrack = 13, kHotCounter = 15, kHotNone = 16 };

protected:
    bool OnPaint(HDC dc) override;
    void OnMouseMove(UINT flags, POINT point) override;
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnLButtonUp(UINT flags, POINT point) override;

private:
    static constexpr int kBookInfoButton = 1;
    bool ButtonEnabled(int index) const;
    void DrawButton(HDC dc, int index, int imageId, int x);
    void DrawSlider(HDC dc, int cx);
    void PlaceThumbAtPage(int page);
    int ThumbPage() const;
    void DragThumb(POINT point);
    void OnTrackClick(POINT point);
    void GoToPreviousPageNumber();
    void ToggleSidePanel(int tab);
    void OnBookInfoButton();
    void OnFontButton();
    void BeginDrag(POINT point);
    void EndDrag();

    RECT m_rcButtons[kButtonCount]{};
    RECT m_rcTrack{};
    POINT m_ptDragStart{};
    int m_nThumbStartX = 0;
    int m_nLastPage = -1;
};
