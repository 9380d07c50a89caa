// CQuorFixedShowSpecPage: the side panel of the fixed-layout reading screen: the page thumbnails. Folded,
// it is an 8-pixel strip.
#pragma once

#include "QuorBasePage.h"

class CQuorFixedShowSpecPage : public CQuorBasePage {
public:
    CQuorFixedShowSpecPage();
    ~CQuorFixedShowSpecPage() override;

    BOOL CreatePage(CWnd* parent, const RECT& rect);
    // Stores the client height and width.
    void RecalcLayout();

    void DrawContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawAltContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) override;

    int m_bOpen = 0;
    int m_nClientHeight = 0;
    int m_nClientWidth = 0;

protected:
    bool OnPaint(HDC dc) override;
};
