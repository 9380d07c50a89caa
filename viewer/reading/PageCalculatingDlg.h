// CPageCalculatingDlg: the "Numberring Page" box with its blinking strip, over a book page from the start
// of an opening until the engine shows the first page. A child window of the page: it hides and shows
// with it.
#pragma once

#include "BackBuffer.h"
#include "Wnd.h"

class CPageCalculatingDlg : public CWnd {
public:
    CPageCalculatingDlg();
    ~CPageCalculatingDlg() override;

    // Centred on the page, on top of its other children, and shown.
    bool CreateOver(CWnd* page);
    int GetBlinkPhase() const { return m_nBlinkPhase; }

    static constexpr int kWidth = 204;  // the template's 136 x 57 units
    static constexpr int kHeight = 93;

protected:
    bool OnPaint(HDC dc) override;
    void OnDestroy() override;

private:
    CBackBuffer m_BackBuffer;
    int m_nBlinkPhase = 0;
};
