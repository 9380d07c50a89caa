// CQuorShowBookToolbarPage: the toolbar of the reflowable reading screen, a 50-pixel band at the bottom.
#pragma once

#include "QuorBasePage.h"

class CQuorShowBookToolbarPage : public CQuorBasePage {
public:
    CQuorShowBookToolbarPage();
    ~CQuorShowBookToolbarPage() override;

    BOOL CreatePage(CWnd* parent, const RECT& rect);

    void DrawContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawAltContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) override;

    int m_bFullScreen = 0;

protected:
    bool OnPaint(HDC dc) override;
};
