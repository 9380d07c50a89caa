// CSearchProgressDlg1: the "Searching..." box with its bar over the reflowable page while the engine
// searches. A child window of the page, created hidden when a book opens.
#pragma once

#include "BackBuffer.h"
#include "Wnd.h"

class CSearchProgressDlg1 : public CWnd {
public:
    CSearchProgressDlg1();
    ~CSearchProgressDlg1() override;

    // Hidden, over the page.
    bool CreateOver(CWnd* page);
    // Kept within 0..100; the box is repainted.
    void SetPercent(int percent);
    int GetPercent() const { return m_nPercent; }
    // A search starts: the box shows at 0 (once created), centred on the page 100 pixels below its top.
    void Start();
    // The search ended: the box goes at 100.
    void Finish();

    static constexpr int kWidth = 251;  // the template's 167 x 67 units
    static constexpr int kHeight = 109;

protected:
    bool OnPaint(HDC dc) override;

private:
    CBackBuffer m_BackBuffer;
    int m_nPercent = 0;
};
