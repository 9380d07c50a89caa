// CQuorFixedShowBookToolbarPage: the toolbar of the fixed-layout reading screen, a 50-pixel band at the
// bottom.
#pragma once

#include "QuorBasePage.h"

class CQuorFixedShowBookToolbarPage : public CQuorBasePage {
public:
    CQuorFixedShowBookToolbarPage();
    ~CQuorFixedShowBookToolbarPage() override;

    BOOL CreatePage(CWnd* parent, const RECT& rect);

    void DrawContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawAltContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) override;

    int m_bFullScreen = 0;

protected:
    bool OnPaint(HDC dc) override;
};
