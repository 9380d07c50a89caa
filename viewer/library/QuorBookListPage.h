// CQuorBookListPage: the detail list of the my-books page: one row per book of the bookcase chosen in the
// library pane (or every book) under a header that sorts by a click and resizes by a dragged border, with
// the grid's selection, band, drag onto a bookcase, commands and status bar.
#pragma once

#include <map>
#include <vector>

#include "BookItem.h"
#include "BookListLayout.h"
#include "BookListSelection.h"
#include "CommandTarget.h"
#include "JsonManager.h"
#include "QuorBasePage.h"

class CQuorBookListPage : public CQuorBasePage, public CCommandTarget {
public:
    CQuorBookListPage();
    ~CQuorBookListPage() override;

    BOOL CreatePage(CWnd* parent, const RECT& rect);
    // The books of the bookcase (every book for null), in the current sort.
    void LoadBookItems(CBookItem* folder);
    void ApplyCurrentSort();
    // A header click on the column: sorts by it, turning the direction on a second click.
    void SortByColumn(int column);
    void SearchBooks(const CString& text);
    void EndBookDrag();
    // The hub's star count of the book at that library index; its row is painted again.
    void SetStarCount(int nBookIndex, int nStars);

    // Keyboard operations.
    void MoveFocusUp();
    void MoveFocusDown();
    void ExtendSelectionUp();
    void ExtendSelectionDown();
    void SelectUp();
    void SelectDown();
    void AddFocusedToSelection();
    void ScrollPageUp();
    void ScrollPageDown();
    void OnDeleteBook();
    void ShowBookInfo();
    void CutBooks();
    void PasteBooks();
    void ReadSelectedBook();
    // The book the menu or the double click was on (m_nMenuBook).
    void OnReadNow();
    void OnMoveToBookcase(int folderIndex);

    void OnCommand(unsigned id) override;
    CommandState OnUpdateCommand(unsigned id) override;

    void DrawContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawAltContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) override;

    std::vector<CBookItem*> m_arrBooks;     // the rows, in display order; not owned
    std::vector<CBookItem*> m_arrCutBooks;  // remembered by Ctrl+X until a paste
    std::vector<int>& m_arrSelected;        // library indices of the selected books, in selection order
    booklist::Selection m_selection;
    booklist::Widths m_nColWidth = booklist::kInitialWidths;
    booklist::SortOrder m_sort;
    CBookItem* m_pLastOpenedBook = nullptr;
    int m_nFolderIndex = -1;
    int m_nHoverBook = -1;      // library index of the book under the pointer
    int m_nHighlightBook = -1;  // library index painted in the hover colour
    int m_nMenuBook = -1;       // library index the menu's Read now and information act on
    int m_nVScrollPos = 0;
    int m_nHScrollPos = 0;
    int m_bShiftDown = 0;  // set by the view while Shift is held
    int m_bCtrlDown = 0;   // set by the view while Ctrl is held

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnPaint(HDC dc) override;
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnMouseMove(UINT flags, POINT point) override;
    void OnLButtonUp(UINT flags, POINT point) override;
    void OnLButtonDblClk(UINT flags, POINT point) override;
    void OnRButtonDown(UINT flags, POINT point) override;
    void OnMouseWheel(UINT flags, short delta, POINT point) override;
    void OnSize(int width, int height) override;

private:
    booklist::Frame CurrentFrame() const;
    void ScrollTo(int vPos, int hPos);
    void EnsureVisible(int row);
    // The rows a press, a band or a key acts on, and where the drag and the band stand.
    void UpdateHover(POINT point);
    void RunBand(POINT point);
    bool PressScrollBar(POINT point);
    void ShowContextMenu(bool fromKeyboard);
    void DrawRows(HDC dc, int cx, int cy);
    void DrawRow(HDC dc, const CBookItem& book, int row, const RECT& r);
    void DrawHeader(HDC dc, int cx);
    void DrawScrollBars(HDC dc, int cx, int cy);
    RECT VThumb() const;
    RECT HThumb() const;

    // Asks the hub for the stars of shown hub books that have none; requests for rows gone are released.
    void RequestHubStars();
    void OnHubStars(const CString& baseUrl, int contentsSeq, int stars);
    std::map<std::pair<CString, int>, CJsonManager::HubRequest>
        m_hubRequests;           // by base URL and content number
    std::vector<RECT> m_rcRows;  // the rows' rectangles as last painted
    POINT m_ptPress{};
    int m_nHitState = booklist::kHitNothing;
    int m_nGripColumn = -1;  // the column whose border a header press caught
    int m_nLastMouseX = 0;
    int m_nVThumbGrab = -1;  // while a thumb is dragged: where it was caught
    int m_nHThumbGrab = -1;
    bool m_bButtonDown = false;
    bool m_bBandActive = false;
    bool m_bDragCandidate = false;
    bool m_bDragging = false;
    bool m_bHeaderPressed = false;
    RECT m_rcBand{};
    int m_nBandPaints = 0;
};
