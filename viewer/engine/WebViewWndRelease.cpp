// Counted hidden pages are released and loaded again when needed: every live web view costs the web
// process its page and the main loop its timers, so a long book keeps only a few.
#include <algorithm>

#include "Dispatcher.h"
#include "InjectedScripts.h"
#include "WebViewWnd.h"

namespace {

unsigned g_liveViewLimit = 8;
unsigned g_wholeBookLimit = 200;
unsigned long g_useClock = 0;
bool g_limitPosted = false;

}  // namespace

void CWebViewWnd::SetLiveViewLimit(unsigned views) {
    g_liveViewLimit = views;
}

unsigned CWebViewWnd::GetLiveViewLimit() {
    return g_liveViewLimit;
}

void CWebViewWnd::SetWholeBookLimit(unsigned pages) {
    g_wholeBookLimit = pages;
}

std::vector<CWebViewWnd*>& CWebViewWnd::CountedViews() {
    static std::vector<CWebViewWnd*> views;
    return views;
}

void CWebViewWnd::ForgetCounted() {
    if (!m_bCounted) return;
    m_bCounted = false;
    std::vector<CWebViewWnd*>& views = CountedViews();
    views.erase(std::remove(views.begin(), views.end(), this), views.end());
}

void CWebViewWnd::MarkCounted() {
    m_nLastUse = ++g_useClock;
    if (m_bCounted || m_bSearchView || m_bThumbnailView) return;
    m_bCounted = true;
    CountedViews().push_back(this);
    PostLimit();
}

// Later: the view that reports its load may be this one, or one further up the stack.
void CWebViewWnd::PostLimit() {
    if (g_limitPosted) return;
    g_limitPosted = true;
    ui::Post([] {
        g_limitPosted = false;
        LimitLiveViews();
    });
}

void CWebViewWnd::LimitLiveViews() {
    if (CountedViews().size() <= g_wholeBookLimit) return;
    std::vector<CWebViewWnd*> live;
    for (CWebViewWnd* view : CountedViews())
        if (view->m_pClient && !view->m_bLoading && !view->IsWindowVisible()) live.push_back(view);
    if (live.size() <= g_liveViewLimit) return;
    std::sort(live.begin(), live.end(),
              [](const CWebViewWnd* a, const CWebViewWnd* b) { return a->m_nLastUse > b->m_nLastUse; });
    for (size_t k = g_liveViewLimit; k < live.size(); ++k) live[k]->Release();
}

void CWebViewWnd::Release() {
    CloseClient();
    m_bReleased = true;
}

_CLIENT_HANDLE* CWebViewWnd::Client() {
    if (!m_pClient && m_bReleased) ReviveNow();
    m_nLastUse = ++g_useClock;
    return m_pClient;
}

// The same page as before, with the same media ids; its media were reported with its first load.
void CWebViewWnd::BeginRevive() {
    m_bReviving = true;
    m_nMediaIdCounter = m_nFirstMediaId;
}

// A live page asked for ahead of a turn counts as used, so that it is not the next to go.
void CWebViewWnd::Warm() {
    m_nLastUse = ++g_useClock;
    if (!m_bReleased || m_bReviving) return;
    BeginRevive();
    if (!lwfOpen(m_strUrl, GetSafeHwnd(), this, 0, PlayerUrl())) m_bReviving = false;
}

// This call needs the page before it returns: a warm load still under way is awaited, else one starts.
void CWebViewWnd::ReviveNow() {
    BeginRevive();
    if (!lwfOpenNow(m_strUrl, GetSafeHwnd(), this, 0, PlayerUrl())) m_bReviving = false;
    if (m_pClient) PostLimit();
}

void CWebViewWnd::RestorePageState() {
    if (m_fZoomPercent >= 1.0f)
        ExecuteScript(scripts::BuildFitPageScript(m_fZoomPercent / 100.0, m_nZoomX, m_nZoomY,
                                                  m_nZoomPageWidth, m_nZoomPageHeight));
    if (m_nFillerWidth > 0) ExecuteScript(scripts::BuildFillerPageScript(m_nFillerWidth, m_nFillerHeight));
}
