// CPages: how a page reaches its sibling pages and switches the screen. The program's page manager holds
// every page and implements it; a page includes the headers of the sibling pages it uses, so the pages
// never see the program above them.
#pragma once

#include "PageKind.h"
#include "WinTypes.h"

class CQuorFixedShowBookPage;
class CQuorFixedShowBookToolbarPage;
class CQuorFixedShowSpecPage;
class CQuorInfoPage;
class CQuorMyBooksPage;
class CQuorShowBookPage;
class CQuorShowBookToolbarPage;
class CQuorShowSpecPage;
class CQuorToolBarPage;

class CPages {
public:
    virtual ~CPages() = default;

    // The library screen: the library pane, the my-books page and the main toolbar.
    virtual CQuorInfoPage& InfoPage() = 0;
    virtual CQuorMyBooksPage& MyBooksPage() = 0;
    virtual CQuorToolBarPage& ToolBarPage() = 0;
    // The reflowable reading screen: the book, its toolbar and its side panel.
    virtual CQuorShowBookPage& ShowBookPage() = 0;
    virtual CQuorShowBookToolbarPage& ShowBookToolbarPage() = 0;
    virtual CQuorShowSpecPage& ShowSpecPage() = 0;
    // The fixed-layout reading screen.
    virtual CQuorFixedShowBookPage& FixedShowBookPage() = 0;
    virtual CQuorFixedShowBookToolbarPage& FixedShowBookToolbarPage() = 0;
    virtual CQuorFixedShowSpecPage& FixedShowSpecPage() = 0;

    // The screen on show, a PAGE_KIND_ value.
    virtual int CurrentPageKind() const = 0;
    virtual void ShowPage(int kind) = 0;
    virtual void LayoutPages(int cx, int cy, BOOL bRecalc) = 0;
};
