// CQuorBookIconPage: the cover grid of the my-books page: the books of the bookcase chosen in the library
// pane (or every book) as covers with title and author, reading badges, focus and selection frames, a
// rubber band, keyboard moves and a status bar with the number and size of the books.
#pragma once

#include <vector>

#include "BookItem.h"
#include "QuorBasePage.h"

class CQuorBookIconPage : public CQuorBasePage {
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
    void CutBooks();
    void PasteBooks();
    void ReadSelectedBook();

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
    CBookItem* m_pLastOpenedBook = nullptr;
    int m_bTitleAscending = 1;
    int m_bDateAscending = 1;
    int m_bReadAscending = 1;
    int m_bShiftDown = 0;  // set by the view while Shift is held
    int m_bCtrlDown = 0;   // set by the view while Ctrl is held

protected:
    bool OnPaint(HDC dc) override;
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnMouseMove(UINT flags, POINT point) override;
    void OnLButtonUp(UINT flags, POINT point) override;

private:
    int PerRow() const;
    int CellOf(int libraryIndex) const;
    void SelectCells(const std::vector<int>& cells);
    void SelectOnly(int cell);
    void ClickSelect(int cell, UINT flags);
    void MoveSelection(int target);
    void MoveFocus(int target, bool ensureVisible);
    void ExtendTo(int target, bool anchorFromEnd);
    void ScrollTo(int position);
    void ScrollFocusIntoView();
    void BuildThumbnail(CBookItem& book);
    void DrawCover(HDC dc, const CBookItem& book, const RECT& cell);
    void DrawStatusBar(HDC dc, int cx, int cy);
    // A point of this page in the library pane's coordinates.
    POINT ToPane(POINT point) const;

    int m_nHoverCell = -1;
    int m_nHighlightBook = -1;
    int m_nFocusCell = -1;
    int m_nAnchorCell = -1;
    int m_nRangeLastCell = -1;
    POINT m_ptPress{};
    bool m_bButtonDown = false;
    bool m_bBandActive = false;
    bool m_bDragCandidate = false;
    bool m_bDragging = false;
    RECT m_rcBand{};
    bool m_bFirstLoad = true;
    int m_nClientHeight = 0;
};
