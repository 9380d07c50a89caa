// CQuorInfoPage: the library pane at the left of the library screen: the "My Library" tab, the current
// book with its cover and progress, "My Library" and the bookcases (scrolled when they pass the pane's
// height), and the bottom bar. Folded, it is an 8-pixel strip. It is the drop target of book drags from
// the cover grid and the detail list.
#pragma once

#include <memory>

#include "BookItem.h"
#include "CommandTarget.h"
#include "QuorBasePage.h"

class CDragImage;

class CQuorInfoPage : public CQuorBasePage, public CCommandTarget {
public:
    // What the pointer is over (m_nHotItem).
    enum HitCode {
        kHitNone = 0,
        kHitFoldHandle = 1,
        kHitBookcase = 3,
        kHitLibraryArrow = 5,
        kHitCurrentBookArrow = 6,
        kHitLibraryRow = 7,
        kHitCurrentBook = 9,
        kHitCreateButton = 10,
        kHitImportButton = 11,
        kHitTab = 12,
    };

    CQuorInfoPage();
    ~CQuorInfoPage() override;

    BOOL CreatePage(CWnd* parent, const RECT& rect);
    // Stores the client size and places the scroll bar.
    void RecalcLayout();
    // The bookcase rows, the library screen and both book views with the whole library.
    void RefreshLibrary();
    // Flips the expanded flag; the owner view lays the pages out again.
    void ToggleFold();
    void SelectPrevBookcase();
    void SelectNextBookcase();
    void SelectBookcase(int folderIndex);
    // Left and Right while "My Library" is selected: the bookcase rows hidden or shown.
    void ShowBookcaseList(bool open);
    void OnDeleteBookcase();
    void OnImportEbook();
    void OnCreateNewBookcase();
    void OnRenameBookcase();
    // A press on the current book: its reading screen, opened unless it is the book open already.
    void OpenCurrentBook();

    // The drop target of book drags. A book view sends WM_BEGIN_BOOK_DRAG once the pointer has left the
    // press, then hands on its pointer positions in its own coordinates: the bookcase under the pointer is
    // marked while it moves, and the visible view's selection goes into it on the drop.
    void OnBeginBookDrag();
    void TrackBookDrag(const CWnd& from, POINT point);
    void DropBooks(const CWnd& from, POINT point);
    // The covers of the first three dragged books, stacked 15 pixels apart, the first on top; null when
    // nothing is selected.
    std::unique_ptr<CDragImage> CreateDragImage() const;

    // The commands of the pane's menus.
    void OnCommand(unsigned id) override;

    void DrawContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawAltContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) override;

    int m_bExpanded = 1;  // 1: 250 pixels wide; otherwise folded to the strip
    int m_nClientWidth = 0;
    int m_nClientHeight = 0;
    int m_nFocusedRow = -1;      // 7 while "My Library" is the selection (all books)
    int m_nSelectedFolder = -1;  // the bookcase whose books are shown; negative for the whole library
    int m_nMarkedBookcase = -1;  // the bookcase drawn as selected; -1 also after a press on an empty place
    int m_nHotBookcase = -1;     // the bookcase row under the pointer
    int m_nHoverRow = -2;        // hover band: -1 the "My Library" row, a bookcase row, -2 none
    int m_nHotItem = kHitNone;
    int m_bLibraryOpen = 1;      // the bookcase rows are shown under "My Library"
    int m_bCurrentBookOpen = 1;  // the current book is shown with its cover and texts
    int m_nScrollPos = 0;
    int m_bBookDragging = 0;
    std::unique_ptr<CDragImage> m_pDragImage;  // follows the pointer while books are dragged
    CBookItem* m_pLastOpenedBook = nullptr;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnPaint(HDC dc) override;
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnLButtonUp(UINT flags, POINT point) override;
    void OnMouseMove(UINT flags, POINT point) override;
    void OnMouseWheel(UINT flags, short delta, POINT point) override;
    // The menu of the "My Library" row or of a bookcase row.
    void OnRButtonDown(UINT flags, POINT point) override;

private:
    // Shows the bookcase (every book for null) in the my-books page under its heading.
    void ShowShelf(CBookItem* folder);
    // The hit code at the point; the bookcase row it hits in *bookcase.
    int HitTest(POINT point, int* bookcase) const;
    // The bookcase row at the point; -1 for none.
    int BookcaseAt(POINT point) const;
    // The point of a book view in this pane's coordinates.
    POINT FromPage(const CWnd& page, POINT point) const;
    void ScrollTo(int position);
    // The least scroll that shows the bookcase's row whole.
    void ScrollRowIntoView(int folderIndex);
    // A press on the scroll bar: the thumb is caught, the track pages. False when it is not on the bar.
    bool PressScrollBar(POINT point);
    int ScrollRangeMax() const;
    void DrawCurrentBook(HDC dc, const CBookItem& book, int top);
    void DrawLibraryRows(HDC dc, int top, int cx, int cy);
    void DrawTabAndBars(HDC dc, int cx, int cy);

    RECT m_rcLibraryRow{};
    RECT m_rcLibraryArrow{};
    RECT m_rcCurrentBookArrow{};
    RECT m_rcCurrentBook{};
    RECT m_rcTab{};
    RECT m_rcImportButton{};
    RECT m_rcCreateButton{};
    RECT m_rcFoldHandle{};
    int m_nMenuBookcase = -1;  // the row the menu was opened on: -1 "My Library", else a bookcase
    int m_nThumbGrab = -1;     // while the thumb is dragged: where it was caught, from its top
};
