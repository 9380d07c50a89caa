// CPageManager: every page window of the main program and the popups of the pages, created once as
// children of the view; a screen switch only shows and hides them. It knows the current screen and lays
// all pages out for a client size. The pages reach it through CPages (theApp.m_pPageManager).
#pragma once

#include "DlgInputFolderName.h"
#include "FixedShowBookHelp.h"
#include "MemoDlg.h"
#include "PageCalculatingDlg.h"
#include "PageKind.h"
#include "PageLayout.h"
#include "Pages.h"
#include "QuorBookInfoDlg.h"
#include "QuorFixedShowBookPage.h"
#include "QuorFixedShowBookToolbarPage.h"
#include "QuorFixedShowSpecPage.h"
#include "QuorInfoPage.h"
#include "QuorMyBooksPage.h"
#include "QuorShowBookPage.h"
#include "QuorShowBookToolbarPage.h"
#include "QuorShowSpecPage.h"
#include "QuorToolBarPage.h"

class CPageManager : public CPages {
public:
    CPageManager();
    ~CPageManager() override;

    // The nine page windows, children of parent (the view); false as soon as one cannot be made.
    BOOL CreatePages(CWnd* parent);
    // Every page at the main window's client size less 80 pixels in height.
    void ResizePages();
    void ShowPage(int kind) override;
    void LayoutPages(int cx, int cy, BOOL bRecalc) override;
    int CurrentPageKind() const override { return m_nPageKind; }

    CQuorInfoPage& InfoPage() override { return m_InfoPage; }
    CQuorMyBooksPage& MyBooksPage() override { return m_MyBooksPage; }
    CQuorToolBarPage& ToolBarPage() override { return m_ToolBarPage; }
    CQuorShowBookPage& ShowBookPage() override { return m_ShowBookPage; }
    CQuorShowBookToolbarPage& ShowBookToolbarPage() override { return m_ShowBookToolbarPage; }
    CQuorShowSpecPage& ShowSpecPage() override { return m_ShowSpecPage; }
    CQuorFixedShowBookPage& FixedShowBookPage() override { return m_FixedShowBookPage; }
    CQuorFixedShowBookToolbarPage& FixedShowBookToolbarPage() override { return m_FixedShowBookToolbarPage; }
    CQuorFixedShowSpecPage& FixedShowSpecPage() override { return m_FixedShowSpecPage; }

    // The page window of a slot.
    CQuorBasePage& Page(PageSlot slot);
    // What a layout reads of the pages and the main frame.
    PageLayoutState GetLayoutState();

    CQuorInfoPage m_InfoPage;
    CQuorMyBooksPage m_MyBooksPage;
    CQuorShowBookPage m_ShowBookPage;
    CQuorBookInfoDlg m_BookInfoDlg;
    CQuorToolBarPage m_ToolBarPage;
    CQuorShowSpecPage m_ShowSpecPage;
    CQuorShowBookToolbarPage m_ShowBookToolbarPage;
    CQuorFixedShowBookPage m_FixedShowBookPage;
    CQuorFixedShowBookToolbarPage m_FixedShowBookToolbarPage;
    CQuorFixedShowSpecPage m_FixedShowSpecPage;
    CMemoDlg m_MemoDlg;
    CPageCalculatingDlg m_PageCalculatingDlg;
    CFixedShowBookHelp m_FixedShowBookHelp;
    int m_nPageKind = PAGE_KIND_NONE;

private:
    void RunLayoutStep(const PageLayoutStep& step);
    // The client size of the main window, less 80 pixels in height.
    SIZE PageSizeOfFrame() const;
};

// The running program's page manager, or null before start-up and after the exit.
CPageManager* ThePageManager();
