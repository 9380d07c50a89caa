// CFixedShowBookHelp: the mouse-help overlay of the fixed-layout reading page: Ctrl + wheel zooms, Ctrl +
// double-click fits, Ctrl + drag moves the page. A child of the page with rounded corners; it never takes
// the keyboard focus, so the keys keep turning pages while it shows.
#pragma once

#include "BackBuffer.h"
#include "DialogUnits.h"
#include "Wnd.h"

class CFixedShowBookHelp : public CWnd {
public:
    CFixedShowBookHelp();
    ~CFixedShowBookHelp() override;

    // Hidden, above page's other children.
    bool Create(CWnd* page);

    int m_nHotZone = 0;  // 0 none, 1 close button, 2 the "do not show" line
    RECT m_rcClose{};
    RECT m_rcNeverAgain{};

    static constexpr int kWidth = DialogUnitsToPixelsX(270);
    static constexpr int kHeight = DialogUnitsToPixelsY(168);
    static constexpr COLORREF kBehind = RGB(173, 176, 181);  // the page's grey, outside the round corners

protected:
    bool OnPaint(HDC dc) override;
    void OnMouseMove(UINT flags, POINT point) override;
    void OnLButtonDown(UINT flags, POINT point) override;

private:
    // Closed after the press handler has returned: a window never goes away inside its own handler.
    void CloseLater();

    CBackBuffer m_BackBuffer;
};
