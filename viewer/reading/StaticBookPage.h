// CStaticBookPage: the window of a reading page that holds the engine's page views and hears the engine.
// It decides once per book whether the open book is fixed-layout and hands each event to the page set of
// that layout.
#pragma once

#include "EpubViewerControllerEvent.h"
#include "QuorBasePage.h"

class CStaticBookPage : public CQuorBasePage, public CEpubViewerControllerEvent {
public:
    CStaticBookPage();
    ~CStaticBookPage() override;

    // A visible child of owner, which hears every forwarded event.
    BOOL CreatePage(CWnd* owner, const RECT& rect);

    void DrawContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawAltContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) override;

    void OnViewRButtonDown(int x, int y) override;
    void OnViewMouseMove(int x, int y) override;
    void OnPagesCalculated(int count) override;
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

private:
    // The layout cache of the current book, asked of the engine once per book.
    bool IsFixedLayoutBook() const;
};
