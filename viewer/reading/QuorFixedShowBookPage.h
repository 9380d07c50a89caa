// CQuorFixedShowBookPage: the fixed-layout reading page: pages and spreads, zoomed.
#pragma once

#include "MemoDlg.h"
#include "QuorBasePage.h"

class CQuorFixedShowBookPage : public CQuorBasePage {
public:
    CQuorFixedShowBookPage();
    ~CQuorFixedShowBookPage() override;

    BOOL CreatePage(CWnd* parent, const RECT& rect);
    // Re-reads the client size and applies a pending zoom reset.
    void RecalcLayout();
    void RelayoutBookView();
    // Recomputes the zoomed page geometry and hands it to the engine.
    void LayoutPageItems();
    void PrevPage();
    void NextPage();

    void DrawContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawAltContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) override;

    int m_bToolbarPinned = 1;  // 1 keeps the fixed toolbar's 50-pixel band at the bottom
    int m_bFullScreen = 0;
    int m_bPendingReset = 0;  // the next layout resets the zoom to 100 and recomputes the page items
    float m_fZoom = 100.0f;   // percent
    CMemoDlg* m_pMemoDlg = nullptr;

protected:
    bool OnPaint(HDC dc) override;
};
