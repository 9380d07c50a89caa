/*
 * Paints a window from one or two image files and passes mouse events on to the owner view's
 * listener, doing nothing when there is no owner or listener. SetImages stores the style and paths
 * that the next OnPaint reads.
 */
#include "EmptyWnd.h"

#include "ImageFile.h"
#include "WebViewWnd.h"

CEmptyWnd::~CEmptyWnd() {
    DestroyWindow();
}

void CEmptyWnd::SetImages(int style, const CString& image1, const CString& image2) {
    m_nGutterStyle = style;
    m_strImage1 = image1;
    m_strImage2 = image2;
    Invalidate();
}

void CEmptyWnd::OnLButtonDown(UINT, POINT point) {
    if (m_pOwnerView && m_pOwnerView->GetListener())
        m_pOwnerView->GetListener()->OnViewClick(m_pOwnerView, point.x, point.y);
}

void CEmptyWnd::OnRButtonDown(UINT, POINT point) {
    if (m_pOwnerView && m_pOwnerView->GetListener())
        m_pOwnerView->GetListener()->OnViewRightButtonDown(m_pOwnerView, point.x, point.y);
}

void CEmptyWnd::OnMouseMove(UINT, POINT point) {
    if (m_pOwnerView && m_pOwnerView->GetListener())
        m_pOwnerView->GetListener()->OnViewMouseMove(m_pOwnerView, point.x, point.y);
}

// Style 0 tiles the second image (60 x 50) down the middle of the first; any other style stretches the first.
bool CEmptyWnd::OnPaint(HDC dc) {
    const RECT client = GetClientRect();
    DrawImageFile(dc, m_strImage1, client);
    if (m_nGutterStyle != 0) return true;
    // Only whole tiles are drawn, centred vertically: a height of 120 gives 2 tiles, starting at y
    // = 10 and ending at 110. Below 50 none is drawn.
    const int tiles = client.bottom / 50;
    const int x = client.right / 2 - 30;
    for (int i = 0, y = (client.bottom - tiles * 50) / 2; i < tiles; ++i, y += 50)
        DrawImageFile(dc, m_strImage2, RECT{x, y, x + 60, y + 50});
    return true;
}
