// CQuorBookIconPage: the cover grid of the my-books page: the books of the bookcase chosen in the library
// pane (or every book) as covers with title and author, reading badges, focus and selection frames, a
// rubber band, keyboard moves and a status bar with the number and size of the books.
#pragma once

#include <vector>

#include "BookItem.h"
#include "CommandTarget.h"
#include "QuorBasePage.h"

class CQuorBookIconPage : public CQuorBasePage, public CCommandTarget {
public:
    CQuorBookIconPage();
    ~CQuorBookIconPage() override;

    BOOL CreatePage(CWnd* parent, const RECT& rect);
    // The books of the bookcase (every book for null), with their cover thumbnails, in the current sort.
    void LoadBookItems(CBookItem* folder);
    void ApplyCurrentSort();
    void SearchBooks(const CString& text);
    void EndBookDrag();

    // Keyboard operations.
    void MoveFocusLeft();
    void MoveFocusRight();
    void ExtendSelectionLeft();
    void ExtendSelectionRight();
    void SelectLeft();
    void SelectRight();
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
    // The context menu's "Ebook information", for the book the menu was opened on.
    void OnBookInfo();
    void CutBooks();
    void PasteBooks();
    void ReadSelectedBook();
    // The book under the pointer (m_nMenuBook): opened, or shown again when it is the book open already.
    void OnReadNow();
    // The selected books into bookcase k.
    void OnMoveToBookcase(int folderIndex);
    // The shelf menu for the book under the pointer; from the keyboard with the bookcases to move the
    // selection into.
    void ShowContextMenu(bool withBookcases);
    // The entry's cover thumbnail, kept in it for the run; the skin's default cover when its own cannot be
    // read. The detail list builds its missing thumbnails here too.
    void BuildThumbnail(CBookItem& book);

    void OnCommand(unsigned id) override;
    CommandState OnUpdateCommand(unsigned id) override;

    void DrawContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawAltContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) override;

    std::vector<CBookItem*> m_arrBooks;     // the shown books, in display order; not owned
    std::vector<CBookItem*> m_arrCutBooks;  // remembered by Ctrl+X until a paste
    std::vector<int> m_arrSelected;         // library indices of the selected books, in selection order
    int m_nFolderIndex = -1;
    int m_nCellWidth = 100;
    int m_nCellHeight = 145;
    int m_nScrollPos = 0;
    int m_nMenuBook = -1;
    // Library indices, renumbered by a delete like the selection: the book under the pointer (the target
    // of a press and of the menu) and the one with the focus frame.
    int m_nHoverBook = -1;
    int m_nHighlightBook = -1;
    CBookItem* m_pLastOpenedBook = nullptr;
    int m_bTitleAscending = 1;
    int m_bDateAscending = 1;
    int m_bReadAscending = 1;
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
    int PerRow() const;
    int CellOf(int libraryIndex) const;
    // The cover rectangles as last painted, in display order.
    std::vector<RECT> CoverRects() const;
    // The scroll bar at the right edge, painted while the covers do not fit: the thumb, and the content
    // height and visible height it is measured against.
    bool ScrollBarShown() const;
    RECT ThumbRect() const;
    void DrawScrollBar(HDC dc, int cx, int cy);
    // A press on the bar: the thumb is caught for a drag, the track pages up or down. False when the press
    // is not on the bar.
    bool PressScrollBar(POINT point);
    void SelectCells(const std::vector<int>& cells);
    void SelectOnly(int cell);
    void ClickSelect(int cell, UINT flags);
    void MoveSelection(int target);
    void MoveFocus(int target, bool ensureVisible);
    void ExtendTo(int target, bool anchorFromEnd);
    void ScrollTo(int position);
    // The band's selection for its corners at the current scroll position.
    void UpdateBand();
    // While the band's corner is beyond the visible part, a timer scrolls the grid under it step by step.
    void FollowBandCorner();
    void StopBandScroll();
    void ScrollFocusIntoView();
    HBITMAP DefaultCover();
    void DrawCover(HDC dc, const CBookItem& book, const RECT& cell);

    int m_nHoverCell = -1;
    int m_nFocusCell = -1;
    int m_nAnchorCell = -1;
    int m_nRangeLastCell = -1;
    POINT m_ptPress{};
    POINT m_ptCurrent{};  // the band's moving corner
    bool m_bButtonDown = false;
    bool m_bBandActive = false;
    bool m_bDragCandidate = false;
    bool m_bDragging = false;
    RECT m_rcBand{};
    bool m_bFirstLoad = true;
    int m_nClientHeight = 0;
    int m_nThumbGrab = -1;              // while the thumb is dragged: where it was caught, from its top
    HBITMAP m_hDefaultCover = nullptr;  // the default cover at thumbnail size
};
