// A book view for the engine outside the reading pages: a window of a given size holding the page the
// engine lays its views out in, the listener that follows the count, and the fitting of fixed-layout pages
// and spreads to the window as the fixed-layout reading page does it (`FitFixedLayout`). For the tool, the
// page-count benchmark and the tests of the engine on real views.
#pragma once

#include "EpubViewerController.h"
#include "Wnd.h"

class CPageLayoutHost : public CEpubViewerControllerEvent {
public:
    CPageLayoutHost(CEpubViewerController& engine, int width, int height);
    ~CPageLayoutHost() override;

    // Opens the book; false when the engine cannot.
    bool Open(const CString& bookId);
    // Reflowable: every page counted; fixed layout: the page or spread on show is loaded and fitted.
    bool IsLaidOut() const;
    // page from 0; waits until it is shown. False when it never is.
    bool GoToPage(int page);
    // One page or spread forward or back, as the reading views turn; waits for a new fixed-layout page.
    bool Turn(bool forward);
    // The pages on screen as one picture of the window's size.
    bool SaveScreenshot(const CString& path);
    // The same picture; the caller releases it with DeleteObject.
    HBITMAP TakeScreenshot();

    void OnLayoutReset() override;
    void OnPagesCalculated(int count) override;

private:
    void FitFixedLayout();
    bool WaitForFrames(CWebViewWnd* view);

    CEpubViewerController& m_engine;
    CWnd m_frame;
    CWnd m_bookPage;
    int m_nWidth;
    int m_nHeight;
    bool m_bFixedReady = false;
    bool m_bFitted = false;
};
