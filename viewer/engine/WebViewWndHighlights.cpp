// The highlight overlay and the link clicks of a page view.
#include "ClickedLink.h"
#include "EngineMessages.h"
#include "InjectedScripts.h"
#include "WebViewWnd.h"

void CWebViewWnd::RefreshHighlightRects() {
    if (!m_pListener) return;
    if (_CLIENT_HANDLE* client = Client())
        m_highlights.Refresh(client, m_pListener->ViewHighlights(m_strIdref), !m_bRightToLeft);
}

// A released page is not loaded for this: it paints its highlights anew when it loads again.
void CWebViewWnd::RepaintHighlights() {
    if (!m_pClient) return;
    RefreshHighlightRects();
    if (m_pClient) lwfUpdateWindow(m_pClient, 1);
}

void CWebViewWnd::lweOnCustomPaint(_PAINT_HANDLE* paint, const RECT&) {
    if (m_pClient)
        m_highlights.Paint(m_pClient, paint, m_rcSearchHit, m_bRightToLeft != 0, m_bVerticalWriting != 0);
}

// A second refresh once the load's own message has been handled: late layout moves the lines.
LRESULT CWebViewWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_REFRESH_HIGHLIGHTS) {
        if (m_pClient) RefreshHighlightRects();
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

const structHighlightRect* CWebViewWnd::HighlightAt(int x, int y, bool markersOnly) {
    if (!m_pClient) return nullptr;
    const POINT point = ScreenToClient(POINT{x, y});
    return m_highlights.HitTest(m_pClient, point.x, point.y, markersOnly);
}

int CWebViewWnd::FollowClick(_DOMNODE_HANDLE* node, int x, int y) {
    const structClickedLink link = FindClickedLink(node);
    for (const CString& id : link.m_arrPassedIds) ExecuteScript(scripts::BuildTriggerScript(id));
    if (!m_pListener) return 0;
    if (!link.m_bFound) {
        const POINT point = ScreenToClient(POINT{x, y});
        m_pListener->OnViewClick(this, point.x, point.y);
        return 0;
    }
    return m_pListener->OnViewLinkClick(this, link, x, y);
}
