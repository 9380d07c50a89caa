// CStaticBookPage: the window of a reading page that holds the engine's page views and hears the engine.
#pragma once

#include "EpubViewerControllerEvent.h"
#include "QuorBasePage.h"

class CStaticBookPage : public CQuorBasePage, public CEpubViewerControllerEvent {
public:
    CStaticBookPage();
    ~CStaticBookPage() override;

    BOOL CreatePage(CWnd* parent, const RECT& rect);

    void DrawContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawAltContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) override;

    int m_bBookLook = 1;  // 1 the book look of theme 0, 0 the note look of theme 1
};
