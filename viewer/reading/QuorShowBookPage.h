// CQuorShowBookPage: the reflowable reading page: the book between its gutter images, the reading
// toolbar in a band at the bottom.
#pragma once

#include "BookItem.h"
#include "MemoDlg.h"
#include "QuorBasePage.h"

class CQuorShowBookPage : public CQuorBasePage {
public:
    CQuorShowBookPage();
    ~CQuorShowBookPage() override;

    BOOL CreatePage(CWnd* parent, const RECT& rect);
    // Places the book view and the engine's view rectangles for the page's size.
    void RelayoutBookView();
    // The theme and the toolbar hiding of the reading options; usable with no book open.
    void ApplyReadOptions();
    // Stores the open book's page, total and percentage in its library entry.
    void SaveReadingPosition();
    void OpenBook(CBookItem* book);
    void PrevPage();
    void NextPage();

    void DrawContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawAltContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) override;

    int m_bBusy = 0;          // from the start of a book opening until its page count ends
    int m_bFixedDecided = 0;  // the current book's layout was asked of the engine
    int m_bFixedLayout = 0;   // the engine's answer
    CBookItem* m_pCurrentBook = nullptr;
    int m_bToolbarPinned = 1;  // 1 keeps the reading toolbar's 50-pixel band at the bottom
    int m_bFullScreen = 0;
    int m_bBookLook = 1;       // 1 the book look of theme 0, 0 the note look of theme 1
    int m_bBookLookFrame = 1;  // the same for the frame around the book
    CMemoDlg* m_pMemoDlg = nullptr;

protected:
    bool OnPaint(HDC dc) override;
};
