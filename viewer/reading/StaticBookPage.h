// CStaticBookPage: the window of a reading page that holds the engine's page views and hears the engine.
// Each reading page holds one; the engine hears the one of the page that opened the book on show, and it
// hands each event to that page's set.
#pragma once

#include "EpubViewerControllerEvent.h"
#include "QuorBasePage.h"

class CQuorFixedShowBookPage;

class CStaticBookPage : public CQuorBasePage, public CEpubViewerControllerEvent {
public:
    CStaticBookPage();
    ~CStaticBookPage() override;

    // A visible child of owner, which hears every forwarded event.
    BOOL CreatePage(CWnd* owner, const RECT& rect);

    void DrawContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawAltContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) override;

    void OnViewLButtonDblClk(int x, int y) override;
    void OnViewRButtonDown(int x, int y) override;
    void OnViewMouseMove(int x, int y) override;
    void OnViewMouseWheel(short delta) override;
    void OnPagesCalculated(int count) override;
    void OnThumbnailsReady(int count) override;
    void OnInvalidFile() override;
    void OnPageCalcProgress(int counted) override;
    void OnPageShown() override;
    void OnPageChanged() override;
    void OnSearchResult(int count) override;
    void OnSearchProgress(int percent) override;
    void OnHighlightClick(CString id, int x, int y) override;
    void OnMemoClick(CString id, int x, int y) override;

    int m_bBookLook = 1;  // 1 the book look of theme 0, 0 the note look of theme 1

protected:
    bool OnPaint(HDC dc) override;
    void OnLButtonDown(UINT flags, POINT point) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The fixed-layout page, when it owns this relay: the engine hears the relay of the page that opened
    // the book on show, so the owner tells the book's layout and no remembered answer can go stale.
    CQuorFixedShowBookPage* FixedOwner() const;
};
