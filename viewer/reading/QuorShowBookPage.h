// CQuorShowBookPage: the reflowable reading page: the book as a two-page spread between its frame images,
// the running heads, page numbers, bookmark ribbon and turn arrows; it opens books, turns pages on clicks
// and keys, and keeps the reading position in the book's library entry.
#pragma once

#include "BookItem.h"
#include "CommandTarget.h"
#include "MemoDlg.h"
#include "PageCalculatingDlg.h"
#include "QuorBasePage.h"
#include "SearchProgressDlg1.h"
#include "SearchResult.h"
#include "StaticBookPage.h"

class CQuorShowBookPage : public CQuorBasePage, public CCommandTarget, public CMemoOwner {
public:
    CQuorShowBookPage();
    ~CQuorShowBookPage() override;

    BOOL CreatePage(CWnd* parent, const RECT& rect);
    // Places the book view and, with a book open, makes the engine lay it out and count it again.
    void RelayoutBookView();
    // The theme and the toolbar hiding of the reading options; usable with no book open.
    void ApplyReadOptions();
    // Stores the open book's page, total and percentage in its library entry.
    void SaveReadingPosition();
    // Opens a reflowable book at its saved page; false (with the closed state back) when it cannot.
    BOOL OpenBook(CBookItem* book);
    // The left-hand and right-hand turns, with the notice at either end of the book.
    void PrevPage();
    void NextPage();
    // The engine's answer for book, asked again whenever the book differs from the one last asked about.
    BOOL IsFixedLayout(CBookItem* book);

    // What the engine reports through the relay.
    void OnPagesCalculated(int count);
    void OnFirstPageShown();
    void OnViewMouseMove();
    void OnSearchFinished();
    void SetSearchPercent(int percent);
    // Shows the search box at 0 %; the main toolbar's search starts the engine after it.
    void ShowSearchProgress(const CString& keyword);
    void GoToPageText(const CString& pageText, structSearchResult* hit);
    void FollowLink(const CString& href);
    // Context menus and the memo popup.
    void ShowSelectionMenu(const CString& id);
    void ShowBookmarkMenu();
    void ShowMemoDialog(const CString& id, int x, int y);
    // The memo command on the current selection: a new popup, after asking when one is still open.
    void OnMemo();
    void AddMemo(const CString& memo) override;
    void UpdateMemo(const CString& memo) override;
    void OnMemoClosed(CMemoDlg* memo) override;
    // The reading commands of the context menus.
    void OnCommand(unsigned id) override;
    // Every change of marks ends here, whoever made it: the side panel reads its lists again and both
    // pages repaint.
    void RepaintMarks();

    // True from the start of an opening or relayout until the engine has counted every page.
    bool IsCounting() const { return m_bBusy != 0; }
    // Sets the counting flag; the reading screen shows the wait cursor while it is set.
    void SetBusy(bool busy);
    // The wait cursor while this page is on show and counting, the default pointer otherwise; the page
    // manager asks again whenever it shows or hides pages.
    void ShowBusyCursor();
    // The engine closed this page's book under it (the book was deleted, or a fixed-layout book opened):
    // no count will end the one under way.
    void OnBookClosed();
    bool IsLeftToRight() const { return m_bLeftToRight != 0; }
    bool IsBookOpen() const { return m_bBookOpen != 0; }
    CStaticBookPage& Host() { return m_host; }

    void DrawContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawAltContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) override;

    int m_bBusy = 0;          // the counting flag
    int m_bFixedDecided = 0;  // the current book's layout was asked of the engine
    int m_bFixedLayout = 0;   // the engine's answer
    CBookItem* m_pCurrentBook = nullptr;
    const CBookItem* m_pFixedDecidedBook = nullptr;  // the book m_bFixedLayout answers for
    int m_bToolbarPinned = 1;  // 1 keeps the reading toolbar's 50-pixel band at the bottom
    int m_bFullScreen = 0;
    int m_bBookLook = 1;             // 1 the book look of theme 0, 0 the note look of theme 1
    int m_bBookLookFrame = 1;        // the same for the frame around the book
    CMemoDlg* m_pMemoDlg = nullptr;  // the page's own popup, while it is open
    CString m_strHighlightId;

protected:
    bool OnPaint(HDC dc) override;
    void OnSize(int width, int height) override;
    void OnMouseMove(UINT flags, POINT point) override;
    void OnLButtonDown(UINT flags, POINT point) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    enum Hover { kHoverNone = 8 };
    // Places the host for the page's size; the engine's view rectangle for it.
    RECT PlaceHost();
    void Turn(bool rightHandSide);
    void ShowPageEndNotice(unsigned stringId);
    // Back to no book, after an opening failed: the user hears why and is taken to the library.
    void FailOpening();
    void DestroyPageCountBox();
    void RemoveRibbonBookmark();
    void OnRemoveBookmark();
    void PlaceToolbar(bool show, int y);
    void DrawFrame(HDC dc, int w, int h);
    void DrawBookTexts(HDC dc, int w, int h);
    void SetGutterImages();

    CStaticBookPage m_host;
    CPageCalculatingDlg m_PageCountBox;
    CSearchProgressDlg1 m_SearchBox;
    int m_bArrows = 0;
    int m_bBookOpen = 0;
    int m_bOddWidth = 0;
    int m_bLeftToRight = 1;
    int m_bCounted = 0;
    CString m_strLeftHead;
    CString m_strRightHead;
    RECT m_rcLeftArrow{};
    RECT m_rcRightArrow{};
    RECT m_rcPrevSide{};
    RECT m_rcNextSide{};
    RECT m_rcRibbon{};
    RECT m_rcBottomBand{};
    RECT m_rcLaidOut{};  // the book view's size at the last laying out
    int m_nHover = kHoverNone;
};
