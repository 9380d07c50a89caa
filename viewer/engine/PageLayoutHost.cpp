/*
 * Lays out a book in a frame of fixed size and takes pictures of its pages. Open starts the engine
 * on the book, and IsLaidOut tells when the pages can be used. For fixed-layout books two flags
 * carry the state: OnPagesCalculated marks the page ready and posts a fit, and FitFixedLayout
 * places the page and marks it fitted. GoToPage and Turn clear both flags and then run the message
 * loop until the posted fit has happened. Reflowable books need no fit, so those calls return at
 * once.
 */
#include "PageLayoutHost.h"

#include "Bitmap.h"
#include "BitmapFile.h"
#include "Dispatcher.h"
#include "FixedLayoutFit.h"
#include "MessageLoop.h"

namespace {

const unsigned kPageTimeout = 60 * 1000;

}  // namespace

CPageLayoutHost::CPageLayoutHost(CEpubViewerController& engine, int width, int height)
    : m_engine(engine), m_nWidth(width), m_nHeight(height) {
    m_frame.CreateFrame(u"epubpages", width, height, true);
    m_bookPage.Create(&m_frame, RECT{0, 0, width, height}, 1, true);
    // The engine belongs to the caller and may already have its window from earlier use.
    if (!m_engine.IsWindow()) m_engine.Create(static_cast<CWnd*>(nullptr), RECT(), 65531, false);
}

CPageLayoutHost::~CPageLayoutHost() {
    // The posted fit captures this, so it has to be cancelled before the object goes away.
    ui::CancelPosts(this);
    m_engine.CloseBook();
}

bool CPageLayoutHost::Open(const CString& bookId) {
    m_engine.CloseBook();
    m_bookPage.MoveWindow(0, 0, m_nWidth, m_nHeight);
    m_engine.Initialize(&m_bookPage, this, CRect{0, 0, m_nWidth, m_nHeight});
    // Cleared before OpenBook, so that a calculation reported during that call is not wiped out.
    m_bFixedReady = m_bFitted = false;
    return m_engine.OpenBook(bookId) != 0;
}

bool CPageLayoutHost::IsLaidOut() const {
    if (!m_engine.IsFixedLayout()) return m_engine.IsCountComplete();
    return m_bFitted;
}

void CPageLayoutHost::OnLayoutReset() {
    m_bFixedReady = m_bFitted = false;
}

void CPageLayoutHost::OnPagesCalculated(int) {
    if (!m_engine.IsFixedLayout()) return;
    m_bFixedReady = true;
    // The fixed-layout reading page fits the new page at once; so does this host, after the engine's call.
    ui::Post(
        [this] {
            // Checked again when the post runs: a reset may have come in between, and of several
            // queued posts only the first one fits.
            if (m_bFixedReady && !m_bFitted) FitFixedLayout();
        },
        this);
}

// Fits the page (or the spread) of the viewport size into the window and centres it.
void CPageLayoutHost::FitFixedLayout() {
    int w = m_engine.GetPageItemViewportWidth(0), h = m_engine.GetPageItemViewportHeight(0);
    // The first page may have no size of its own; the second one's is tried next, and the window's
    // size stands in when neither has one.
    if (w <= 0 || h <= 0) {
        w = m_engine.GetPageItemViewportWidth(1);
        h = m_engine.GetPageItemViewportHeight(1);
    }
    if (w <= 0 || h <= 0) {
        w = m_nWidth;
        h = m_nHeight;
    }
    const structFixedLayoutFit fit =
        ::FitFixedLayout(m_nWidth, m_nHeight, w, h, m_engine.m_nSpreadMode == 2,
                         m_engine.IsPageItemCentered(0), m_engine.IsLeftToRight());
    const CRect& page = fit.m_rcBookPage;
    m_bookPage.MoveWindow(page.left, page.top, page.Width(), page.Height());
    m_engine.SetViewRects(fit.m_rcFirst, fit.m_rcSecond, 1, 2);
    m_engine.SetZoom(fit.m_fZoom, fit.m_nShiftX, fit.m_nShiftY);
    m_bFitted = true;
}

bool CPageLayoutHost::GoToPage(int page) {
    if (!m_engine.IsFixedLayout()) {
        m_engine.GoToPage(page, nullptr);
        return true;
    }
    // A spread starts at an even page, so 7 becomes 6.
    if (m_engine.m_nSpreadMode == 2) page -= page % 2;
    // Cleared before the engine is called; otherwise the wait would end at once on the fit of the
    // page before.
    m_bFixedReady = m_bFitted = false;
    m_engine.GoToPage(page, nullptr);
    return RunMessageLoopUntilHandled([this] { return m_bFitted; }, kPageTimeout);
}

// A view just put on screen draws its page at its next frames; two animation frames later it has.
bool CPageLayoutHost::WaitForFrames(CWebViewWnd* view) {
    view->ExecuteScript(
        u"window.velmarkFrames = 0; requestAnimationFrame(function () {"
        u" requestAnimationFrame(function () { window.velmarkFrames = 2; }); }); 0");
    return RunMessageLoopUntil([view] { return view->ExecuteScript(u"window.velmarkFrames") == u"2"; },
                               kPageTimeout);
}

bool CPageLayoutHost::Turn(bool forward) {
    const int before = m_engine.GetCurrentIndex();
    const bool fitted = m_bFitted;
    m_bFixedReady = m_bFitted = false;
    forward ? m_engine.NextPage(0) : m_engine.PrevPage(0);
    if (!m_engine.IsFixedLayout() || m_engine.GetCurrentIndex() == before) {
        // At either end of the book the index stays the same and no new fit is awaited, so the
        // earlier state is put back rather than waiting for the time-out.
        m_bFitted = fitted;
        return true;
    }
    return RunMessageLoopUntilHandled([this] { return m_bFitted; }, kPageTimeout);
}

bool CPageLayoutHost::SaveScreenshot(const CString& path) {
    HBITMAP picture = TakeScreenshot();
    const bool saved = SaveBitmapPng(picture, path);
    DeleteObject(picture);
    return saved;
}

HBITMAP CPageLayoutHost::TakeScreenshot() {
    HBITMAP picture = CreateWhiteBitmap(m_nWidth, m_nHeight);
    for (int i = 0; i < m_engine.GetShownItemCount(); ++i) {
        // A view that is missing, hidden, not loaded or without frames in time is skipped, and its
        // area stays white.
        CWebViewWnd* view = m_engine.GetShownItem(i)->m_pView.get();
        if (!view || !view->IsWindowVisible() || !view->IsLoaded() || !WaitForFrames(view)) continue;
        HBITMAP page = view->GetBitmapOfPage();
        // The offset is taken relative to the frame, which puts both pages of a spread at their
        // places in one picture.
        const POINT offset = view->GetOffsetIn(m_frame);
        DrawBitmap(picture, page, offset.x, offset.y);
        DeleteObject(page);
    }
    return picture;
}
