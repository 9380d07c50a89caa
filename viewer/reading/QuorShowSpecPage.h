// CQuorShowSpecPage: the side panel of the reflowable reading screen: contents, bookmarks and memos on
// three tabs. Folded, it is an 8-pixel strip.
#pragma once

#include "PrivateMessages.h"
#include "QuorBasePage.h"

class CQuorShowSpecPage : public CQuorBasePage {
public:
    CQuorShowSpecPage();
    ~CQuorShowSpecPage() override;

    BOOL CreatePage(CWnd* parent, const RECT& rect);
    void NextTab();
    void PrevTab();
    // Flips the open flag.
    void ToggleFold();
    // Repaints after the tab fields were set and tells the owner view.
    void OnTabChanged();
    // Opens the panel on tab 1, 2 or 3.
    void OpenOnTab(int tab);
    void RecalcLayout();
    // The contents tree, hidden with its scroll bar.
    CWnd* GetTocTree() { return &m_TocTree; }

    void DrawContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawAltContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) override;

    int m_bOpen = 0;  // 1: 250 pixels wide with its contents; 0: folded to the strip
    int m_nClientHeight = 0;
    int m_nClientWidth = 0;
    int m_nTab = 1;  // the current tab, 1 to 3; both tab fields always hold the same value
    int m_nCurrentTab = 1;

private:
    CWnd m_TocTree;

protected:
    bool OnPaint(HDC dc) override;
};
