// CQuorBookInfoTabView: the information sheet of the book information dialog: the cover, the labelled rows
// of one library book, and tool tips with the whole description and path. It borrows the book for the
// dialog's one modal run.
#pragma once

#include "BackBuffer.h"
#include "BookInfoTexts.h"
#include "BookItem.h"
#include "Wnd.h"

class CQuorBookInfoTabView : public CWnd {
public:
    CQuorBookInfoTabView();
    ~CQuorBookInfoTabView() override;

    // Fills the sheet with the book's values and repaints it; null shows an empty sheet.
    void ShowBook(CBookItem* book);
    const BookInfoTexts& Texts() const { return m_texts; }

    CBookItem* m_pBook = nullptr;
    CString m_strPath;
    CString m_strDescription;
    RECT m_rcPathText{246, 243, 246 + 290, 243 + 16};
    RECT m_rcDescriptionText{246, 140, 246 + 290, 140 + 60};

protected:
    bool OnPaint(HDC dc) override;
    void OnMouseMove(UINT flags, POINT point) override;
    void OnSize(int, int) override { m_BackBuffer.Drop(); }

private:
    void DrawContents(HDC dc, int cx, int cy);
    void DrawRows(HDC dc);
    void DrawCover(HDC dc);

    BookInfoTexts m_texts;
    CBackBuffer m_BackBuffer;
    CString m_strToolTip;
};
