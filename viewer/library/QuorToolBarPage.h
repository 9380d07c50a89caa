// CQuorToolBarPage: the main toolbar across the top of every screen: the screen buttons, the book view
// buttons, information, help and settings, and the search edit.
#pragma once

#include "QuorBasePage.h"

class CQuorToolBarPage : public CQuorBasePage {
public:
    CQuorToolBarPage();
    ~CQuorToolBarPage() override;

    BOOL CreatePage(CWnd* parent, const RECT& rect);
    // Places the toolbar's contents for its client size.
    void RecalcLayout();
    void OnMyLibrary();
    void OnReadBook();
    void OnAbout();
    void OnHelp();
    void OnSetting();
    void OnViewThumbnail();
    void OnViewList();

    void DrawContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawAltContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) override;

    int m_nViewType = 2;        // 1 the detail list, 2 the cover grid
    int m_nPressedButton = -1;  // -1 none
    int m_nScreenButton = 0;    // 3 marks the reading screen

protected:
    bool OnPaint(HDC dc) override;
};
