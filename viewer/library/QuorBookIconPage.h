// CQuorBookIconPage: the cover grid of the my-books page.
#pragma once

#include <vector>

#include "BookItem.h"
#include "QuorBasePage.h"

class CQuorBookIconPage : public CQuorBasePage {
public:
    CQuorBookIconPage();
    ~CQuorBookIconPage() override;

    BOOL CreatePage(CWnd* parent, const RECT& rect);
    // The books of the bookcase (every book for null), with their cover thumbnails.
    void LoadBookItems(CBookItem* folder);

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

    std::vector<int> m_arrSelected;  // positions in the library model's books array
    int m_bShiftDown = 0;            // set by the view while Shift is held
    int m_bCtrlDown = 0;             // set by the view while Ctrl is held

protected:
    bool OnPaint(HDC dc) override;
};
