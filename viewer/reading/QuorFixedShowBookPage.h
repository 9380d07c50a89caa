// CQuorFixedShowBookPage: the fixed-layout reading page: one page or a two-page spread, centred at a zoom
// that fits the window, zoomed with Ctrl + wheel, fitted again with Ctrl + double-click and moved with Ctrl +
// drag within bounds. It opens fixed-layout books, turns their pages with the end notices, offers the
// bookmark, highlight and selection menus and the memo popup, shows the search box and the mouse help, and
// keeps the reading position in the book's library entry.
#pragma once

#include "BookItem.h"
#include "CommandTarget.h"
#include "FixedShowBookHelp.h"
#include "MemoDlg.h"
#include "QuorBasePage.h"
#include "SearchProgressDlg.h"
#include "SearchResult.h"
#include "StaticBookPage.h"

class CQuorFixedShowBookPage : public CQuorBasePage, public CCommandTarget, public CMemoOwner {
public:
    CQuorFixedShowBookPage();
    ~CQuorFixedShowBookPage() override;

    BOOL CreatePage(CWnd* parent, const RECT& rect);
    // Re-reads the client size and fits the book to it (after the screen's layout placed the page).
    void RecalcLayout();
    // Fits the page or spread on show to the page's client area and lays it out at that zoom.
    void RelayoutBookView();
    // Lays the page or spread out at the current zoom.
    void LayoutPageItems();
    // The left-hand and right-hand turns (the other way in a right-to-left book), with the end notices.
    void PrevPage();
    void NextPage();
    // Opens a fixed-layout book at its saved page; false (back to the library, the user told) when it cannot.
    BOOL OpenBook(CBookItem* book);
    // Stores the open book's page, total and percentage in its library entry.
    void SaveReadingPosition();
    // page from 1, as the counter shows it; a spread shows the page on its left side.
    void GoToPageNumber(const CString& page, structSearchResult* hit);
    void Zoom(BOOL in);

    // What the engine reports through the relay.
    void OnPagesCalculated();
    void OnPageShown();
    void OnThumbnailsReady(int pages);
    void ShowSearchProgress(const CString& keyword);
    void SetSearchPercent(int percent);
    void OnSearchFinished();
    // Context menus and the memo popup.
    void ShowSelectionMenu(const CString& id);
    void ShowBookmarkMenu();
    void ShowMemoDialog(const CString& id, int x, int y);
    void AddMemo(const CString& memo) override;
    void UpdateMemo(const CString& memo) override;
    void OnMemoClosed(CMemoDlg* memo) override;
    void OnCommand(unsigned id) override;

    bool IsBookOpen() const { return m_bBookOpen != 0; }
    bool IsLeftToRight() const { return m_bLeftToRight != 0; }
    CBookItem* GetBookItem() const { return m_pBookItem; }
    CStaticBookPage& Host() { return m_staticPage; }
    CFixedShowBookHelp& Help() { return m_helpOverlay; }
    // Where the book area stands in the page and its size.
    POINT GetViewOrigin() const { return m_ptView; }
    SIZE GetViewSize() const { return m_szView; }

    void DrawContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawAltContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) override;

    int m_bToolbarPinned = 1;  // 1 keeps the fixed toolbar's 50-pixel band at the bottom
    int m_bFullScreen = 0;
    int m_bPendingReset = 0;  // the next layout resets the zoom to 100 and recomputes the page items
    float m_fZoom = 100.0f;   // percent of the page's own size
    CMemoDlg* m_pMemoDlg = nullptr;
    CString m_strHighlightId;

protected:
    bool OnPaint(HDC dc) override;
    void OnSize(int width, int height) override;
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnLButtonUp(UINT flags, POINT point) override;
    void OnLButtonDblClk(UINT flags, POINT point) override;
    void OnMouseMove(UINT flags, POINT point) override;
    void OnMouseWheel(UINT flags, short delta, POINT point) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The size of one page the layout scales, and whether two stand side by side.
    SIZE PageSize() const;
    bool TwoPages() const;
    // Hands the laid-out rectangles to the engine and centres the book area.
    void Layout(bool fit);
    // Moves the book area by dx, dy, never past the page's edges.
    void PanBy(int dx, int dy);
    void KeepToolbarAbove();
    void PlaceHost();
    void Turn(bool rightHandSide);
    void ShowPageEndNotice(unsigned stringId);
    void FailOpening();
    void PlacePopups();
    void RepaintMarks();

    CStaticBookPage m_staticPage;
    CFixedShowBookHelp m_helpOverlay;
    CSearchProgressDlg m_searchBox;
    CBookItem* m_pBookItem = nullptr;
    int m_bBookOpen = 0;
    int m_bLeftToRight = 1;
    int m_bButtonDown = 0;
    int m_bFitPending = 0;  // a fit is posted for after the engine's report
    POINT m_ptPress{};
    POINT m_ptDragOrigin{};
    POINT m_ptView{};
    SIZE m_szView{};
    SIZE m_szPage{};
    SIZE m_szLaidOut{};  // the client size of the last layout
};
