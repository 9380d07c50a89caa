// CQuorInfoPage: the library pane at the left of the library screen: the current book, "My Library" and
// the bookcases. Folded, it is an 8-pixel strip.
#pragma once

#include "BookItem.h"
#include "CommandTarget.h"
#include "QuorBasePage.h"

class CQuorInfoPage : public CQuorBasePage, public CCommandTarget {
public:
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
    void OnDeleteBookcase();
    void OnImportEbook();
    void OnCreateNewBookcase();
    // A drag of the visible book view's selection: the bookcase under the point (pane coordinates) is
    // marked while it moves, and the books go into it on the drop.
    void OnBeginBookDrag();
    void TrackBookDrag(POINT point);
    void DropBooks(POINT point);
    void OnRenameBookcase();
    // The commands of the pane's menus.
    void OnCommand(unsigned id) override;

    void DrawContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawAltContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) override;

    int m_bExpanded = 1;  // 1: 250 pixels wide; otherwise folded to the strip
    int m_nClientWidth = 0;
    int m_nClientHeight = 0;
    int m_nFocusedRow = -1;      // 7 while "My Library" is selected; lets Left and Right choose its buttons
    int m_nLeftRight = 0;        // 0 or 1, chosen by Left and Right
    int m_nSelectedFolder = -1;  // the selected bookcase's folder index; negative for the whole library
    int m_nHotBookcase = -1;     // the bookcase row under the pointer
    int m_bBookDragging = 0;
    CBookItem* m_pLastOpenedBook = nullptr;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnPaint(HDC dc) override;
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnMouseMove(UINT flags, POINT point) override;
    // The menu of the "My Library" row or of a bookcase row.
    void OnRButtonDown(UINT flags, POINT point) override;

private:
    // Shows the bookcase (every book for null) in the my-books page under its heading.
    void ShowShelf(CBookItem* folder);
    // The bookcase row at the point; -1 for none.
    int BookcaseAt(POINT point) const;
    RECT m_rcLibraryRow{};
    RECT m_rcImportButton{};
    RECT m_rcCreateButton{};
    RECT m_rcFoldHandle{};
    int m_nMenuBookcase = -1;  // the row the menu was opened on: -1 "My Library", else a bookcase
};
