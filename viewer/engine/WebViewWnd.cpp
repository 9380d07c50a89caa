/*
 * Hosts one page of a book in a web client, from opening it to passing on its input. OpenDocument
 * starts the load and a timer, lweOnOpened has the page prepared, and OnPrepared ends the load;
 * GiveUpLoading ends it when it fails or takes too long. m_bLoading is true until one of the two
 * has reported to the listener, so a load is counted once. Mouse, wheel and key callbacks become
 * listener calls, except that a Ctrl drag on a fixed page goes to the parent window as a pan.
 */
#include "WebViewWnd.h"

#include <Poco/JSON/Parser.h>

#include "Dispatcher.h"
#include "EngineMessages.h"
#include "InjectedScripts.h"
#include "Keyboard.h"
#include "PageMath.h"

namespace {

const UINT kGutterId = 1234;
const unsigned kLoadTimer = 1;
// A load that neither completes nor fails within this time is given up.
unsigned g_loadTimeout = 15000;

// A node of the page, released when it goes.
class Node {
public:
    // Takes over the handle, which may be null; the object then tests false.
    explicit Node(_DOMNODE_HANDLE* node = nullptr) : m_node(node) {}
    ~Node() { lwfReleaseNode(m_node); }
    // Two copies would release the same handle twice.
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    _DOMNODE_HANDLE* get() const { return m_node; }
    explicit operator bool() const { return m_node != nullptr; }
    void Reset(_DOMNODE_HANDLE* node) {
        lwfReleaseNode(m_node);
        m_node = node;
    }

private:
    _DOMNODE_HANDLE* m_node;
};

}  // namespace

CWebViewWnd::CWebViewWnd() = default;

// The value is shared by the views and read when a load starts its timer, so a load already under
// way keeps its old limit.
void CWebViewWnd::SetLoadTimeout(unsigned milliseconds) {
    g_loadTimeout = milliseconds;
}

CWebViewWnd::~CWebViewWnd() {
    *m_alive = false;
    DestroyWindow();
}

bool CWebViewWnd::OnCreate() {
    m_pGutter = std::make_unique<CEmptyWnd>();
    if (!m_pGutter->Create(this, RECT(), kGutterId, true)) {
        m_pGutter.reset();
        return false;
    }
    m_pGutter->SetOwnerView(this);
    m_pGutter->ShowWindow(SW_HIDE);
    return true;
}

void CWebViewWnd::OnDestroy() {
    // The timer's callback uses this view, so it must not outlive the window.
    ui::KillTimer(this, kLoadTimer);
    ForgetCounted();
    CloseClient();
    m_pGutter.reset();
}

void CWebViewWnd::CloseClient() {
    if (m_pClient) lwfClose(m_pClient);
    m_pClient = nullptr;
}

void CWebViewWnd::OnSize(int width, int height) {
    if (m_pGutter && width > 0 && height > 0) PlaceGutter(width, height);
}

// Callers make sure that m_pGutter exists and that both sizes are above zero.
void CWebViewWnd::PlaceGutter(int width, int height) {
    if (!m_bGutterVisible) {
        m_pGutter->MoveWindow(0, 0, 0, 0);
        return;
    }
    const int stripWidth = m_nGutterStyle ? 50 : 60;
    // Centres the strip over the full height: a strip of 50 in a width of 800 starts at 400 - 25 =
    // 375.
    m_pGutter->MoveWindow(width / 2 - stripWidth / 2, 0, stripWidth, height);
    m_pGutter->BringToTop();
}

void CWebViewWnd::OpenDocument(const CString& url, const CString& programFolder, BOOL usePlayer) {
    // A view can be opened again with another document, so the old client goes first and the state
    // tied to the former page is reset below.
    CloseClient();
    m_bLoading = true;
    m_bPreparing = false;
    m_nMeasuredScrollWidth = -1;
    m_strUrl = url;
    m_strProgramFolder = programFolder;
    m_bUsePlayer = usePlayer;
    // The counter is not reset between documents; this keeps the value from which the new page's
    // media are numbered.
    m_nFirstMediaId = m_nMediaIdCounter;
    ForgetCounted();
    m_bReleased = m_bReviving = false;
    m_nFillerWidth = m_nFillerHeight = 0;
    // SetZoom refuses anything below 1 percent, so zero matches no request and the first fit of
    // the new page is sent to it.
    m_fZoomPercent = 0;
    // A page that never loads must not hold up the engine's count for ever.
    ui::SetTimer(this, kLoadTimer, g_loadTimeout, [this] { GiveUpLoading(); });
    // An open that is refused at once is reported from inside this call, so the listener may hear
    // of the view before OpenDocument returns. m_bLoading has to be set by then, or GiveUpLoading
    // would stay silent.
    if (!lwfOpen(url, GetSafeHwnd(), this, 0, PlayerUrl())) GiveUpLoading();
}

CString CWebViewWnd::PlayerUrl() const {
    if (!m_bUsePlayer) return CString();
    CString folder = m_strProgramFolder;
    folder.Replace(u'\\', u'/');
    return u"file://" + folder + u"player.swf";
}

// Posts the report, so the listener is called after the caller has returned. m_bLoading is set
// because GiveUpLoading tells the listener nothing without it.
void CWebViewWnd::ReportLoadFailure() {
    ui::KillTimer(this, kLoadTimer);
    m_bLoading = true;
    ui::Post([this] { GiveUpLoading(); }, this);
}

// Ends a load that has no prepared page. The flag is cleared before the listener is called, so a
// late timeout or a second error is not counted again. The listener call stays last because it may
// destroy this view.
void CWebViewWnd::GiveUpLoading() {
    ui::KillTimer(this, kLoadTimer);
    m_bPreparing = false;
    if (!m_bLoading) return;
    m_bLoading = false;
    if (m_pListener) m_pListener->OnViewLoaded(this);
}

void CWebViewWnd::lweOnError(LoomworkErrorCode code, WPARAM, LPARAM) {
    if (code == LWE_LOAD_FAILED || code == LWE_WEB_PROCESS_TERMINATED) m_bReviving = false;
    if (m_bLoading && (code == LWE_LOAD_FAILED || code == LWE_WEB_PROCESS_TERMINATED)) GiveUpLoading();
}

void CWebViewWnd::lweOnOpened(_CLIENT_HANDLE* client) {
    m_pClient = client;
    const bool revived = m_bReviving;
    m_bReviving = m_bReleased = false;
    // One call prepares the page: every call into a page waits its turn behind the pages still loading.
    const bool reflowable = !m_bFixedLayout || m_bFlowPage;
    // A revived page is wanted by the call that revived it. A first load is prepared without a wait: the
    // prepare lays the page out, and a wait would hold back every other page loading meanwhile.
    if (revived)
        return OnPrepared(ExecuteScript(scripts::BuildPrepareScript(reflowable, m_nMediaIdCounter)), true);
    // Stays set until the answer arrives or the load is given up. The load timer is still running,
    // so a prepare that never answers ends in GiveUpLoading.
    m_bPreparing = true;
    lwfCallAsyncFunction(
        client, scripts::BuildPrepareFunction(reflowable, m_nMediaIdCounter),
        [](CString prepared, void* view) { static_cast<CWebViewWnd*>(view)->OnPrepared(prepared, false); },
        this);
}

// Completes a first load and a revival alike. A revived page gets its earlier state back and does
// not report its media; a first load is reported to the listener and repainted.
void CWebViewWnd::OnPrepared(const CString& prepared, bool revived) {
    ui::KillTimer(this, kLoadTimer);
    m_bPreparing = false;
    _CLIENT_HANDLE* client = m_pClient;
    lwfResizeWindow(client);
    std::vector<CString> viewports;
    ApplyPrepared(prepared, viewports, !revived);
    lwfSetScrollBarMode(client, 1, SBM_HIDDEN);
    lwfSetScrollBarMode(client, 0, SBM_HIDDEN);
    if (revived) {
        RestorePageState();
        PostLimit();
    }
    // A later load of the same view (a followed link) is not counted again.
    const bool count = m_bLoading;
    m_bLoading = false;
    // The listener may destroy this view during the call. The copied pointer keeps the flag alive,
    // so it can be read afterwards without touching a member.
    const std::shared_ptr<bool> alive = m_alive;
    if (count && m_pListener) m_pListener->OnViewLoaded(this);
    if (!*alive) return;  // the count dropped this view
    // Without a listener the page counts as left to right.
    m_bRightToLeft = m_pListener && !m_pListener->IsViewLeftToRight() ? 1 : 0;
    if (!m_bThumbnailView) RefreshHighlightRects();
    // The load's own repaint came before the highlights were placed.
    if (!revived) lwfUpdateWindow(client, 1);
    PostMessage(WM_REFRESH_HIGHLIGHTS);
    if (!m_bFixedLayout) return;
    for (const CString& content : viewports) {
        int width = 0, height = 0;
        // A viewport text that does not parse is passed over, and the others are still applied.
        if (pagemath::ParseViewportContent(content, width, height))
            ExecuteScript(scripts::BuildBackgroundFixScript(width, height));
    }
}

// What the page reported when it was prepared: its writing mode, the media it stopped, its viewports.
void CWebViewWnd::ApplyPrepared(const CString& prepared, std::vector<CString>& viewports, bool reportMedia) {
    try {
        const Poco::Dynamic::Var parsed = Poco::JSON::Parser().parse(prepared.ToUtf8());
        const Poco::JSON::Object::Ptr result = parsed.extract<Poco::JSON::Object::Ptr>();
        if (result->optValue<bool>("vertical", false)) m_bVerticalWriting = 1;
        // The script was given the counter as its first free id and returns the next one, so ids
        // continue across documents. An answer without the field leaves the counter as it was.
        m_nMediaIdCounter = result->optValue<int>("nextMediaId", m_nMediaIdCounter);
        m_nMeasuredScrollWidth = result->optValue<int>("scrollWidth", -1);
        if (const Poco::JSON::Array::Ptr ids = result->getArray("mediaIds");
            ids && m_pListener && reportMedia) {
            for (size_t i = 0; i < ids->size(); ++i)
                m_pListener->OnViewMediaObject(CString::FromUtf8(ids->getElement<std::string>(unsigned(i))));
        }
        if (const Poco::JSON::Array::Ptr contents = result->getArray("viewports")) {
            for (size_t i = 0; i < contents->size(); ++i)
                viewports.push_back(CString::FromUtf8(contents->getElement<std::string>(unsigned(i))));
        }
    } catch (const Poco::Exception&) {
        // A page that could not be prepared (its script failed) keeps what it had.
    } catch (const std::exception&) {
    }
}

CString CWebViewWnd::ExecuteScript(const CString& script) {
    return lwfExecuteScript(Client(), script);
}

void CWebViewWnd::ClearSelection() {
    lwfClearSelection(Client());
}

RECT CWebViewWnd::GetSelectionRect() {
    return lwfGetAbsoluteSelectedRect(Client());
}

CString CWebViewWnd::GetHTMLSource() {
    return lwfGetHTMLSource(Client());
}

CString CWebViewWnd::GetSelectedText() {
    if (!m_pClient) return CString();  // a released page has no selection
    CString text = lwfGetSelectedText(m_pClient);
    text.Replace(u'\r', u' ');
    text.Replace(u'\n', u' ');
    return text;
}

HBITMAP CWebViewWnd::GetBitmapOfPage() {
    return lwfGetBitmapOfPage(Client());
}

void CWebViewWnd::RequestBitmapOfPage(std::function<void(HBITMAP)> done) {
    // The callback carries only a plain pointer, so the function moves to the heap. The lambda
    // takes ownership and frees it after the call, which relies on the callback coming exactly
    // once.
    auto* held = new std::function<void(HBITMAP)>(std::move(done));
    lwfRequestBitmapOfPage(
        Client(),
        [](HBITMAP bitmap, void* context) {
            std::unique_ptr<std::function<void(HBITMAP)>> call(
                static_cast<std::function<void(HBITMAP)>*>(context));
            (*call)(bitmap);
        },
        held);
}

void CWebViewWnd::FindNthString(const CString& text, int n) {
    lwfFindNthString(Client(), text, 0, 0, n, 1, 0);
    // The find leaves the hit selected, so the selection's rectangle is the hit's.
    m_rcSearchHit = lwfGetAbsoluteSelectedRect(m_pClient);
}

RECT CWebViewWnd::GetElementRect(const CString& id) {
    Node element(lwfGetElementById(Client(), id));
    RECT rect = lwfGetAbsoluteNodeRect(element.get());
    if (!element || lwfGetNodeName(element.get()) != u"section") return rect;
    // A section's own box may start a column early; its first content child tells where it is shown.
    Node child(lwfGetFirstChildNode(element.get()));
    while (child) {
        const CString name = lwfGetNodeName(child.get());
        // Text nodes and nested sections are skipped. The first other child that starts left of
        // the section gives the result; with the section at 900 and children at 950 and 100, it is
        // the one at 100. If none does, the section's own rectangle stands.
        if (name != u"section" && name != u"#text") {
            const RECT childRect = lwfGetAbsoluteNodeRect(child.get());
            if (childRect.left < rect.left) return childRect;
        }
        // The sibling is looked up before Reset runs and releases the current child, so the walk
        // never asks a released node.
        child.Reset(lwfGetNextSiblingNode(child.get()));
    }
    return rect;
}

void CWebViewWnd::AddFillerPage(int width, int height) {
    ExecuteScript(scripts::BuildFillerPageScript(width, height));
    m_nFillerWidth = width;
    m_nFillerHeight = height;
}

BOOL CWebViewWnd::IsVisibleSelection() {
    // The function called below comes from the library scripts, which a newly opened document does
    // not have yet.
    EnsureCfiLibrary();
    return ExecuteScript(u"IsVisibleSelection()") == u"true";
}

void CWebViewWnd::EnsureCfiLibrary() {
    // One function's presence stands for the whole library, so the scripts are not run again in a
    // page that has them.
    if (ExecuteScript(u"typeof IsVisibleSelection") == u"function") return;
    for (const CString& script : scripts::GetCfiLibraryScripts()) ExecuteScript(script);
}

void CWebViewWnd::ShowGutter(BOOL show) {
    m_bGutterVisible = show ? 1 : 0;
    if (!m_pGutter) return;
    m_pGutter->ShowWindow(show ? SW_SHOW : SW_HIDE);
    const RECT client = GetClientRect();
    // A gutter shown while the view still has no size is placed by a later OnSize.
    if (client.right > 0 && client.bottom > 0) PlaceGutter(client.right, client.bottom);
}

void CWebViewWnd::SetGutter(int style, const CString& image1, const CString& image2) {
    m_nGutterStyle = style;
    if (m_pGutter) m_pGutter->SetImages(style, image1, image2);
}

void CWebViewWnd::SetZoom(float percent, int x, int y, int pageWidth, int pageHeight) {
    if (percent < 1.0f) return;
    // The page already stands so (a held page shown, a fit that found the same zoom): a call into the web
    // process would only wait for it.
    if (percent == m_fZoomPercent && x == m_nZoomX && y == m_nZoomY && pageWidth == m_nZoomPageWidth &&
        pageHeight == m_nZoomPageHeight && m_pClient)
        return;
    // The script takes a factor, not a percentage: 150 becomes 1.5.
    ExecuteScript(scripts::BuildFitPageScript(percent / 100.0, x, y, pageWidth, pageHeight));
    m_fZoomPercent = percent;
    m_nZoomX = x;
    m_nZoomY = y;
    m_nZoomPageWidth = pageWidth;
    m_nZoomPageHeight = pageHeight;
    // The fit moves the text on screen, so the highlight rectangles have to be taken again.
    RefreshHighlightRects();
}

void CWebViewWnd::SetPageZoom(double factor) {
    if (factor > 0.0) lwfSetPageZoomEx(Client(), float(factor));
}

int CWebViewWnd::lweOnLeftMouseDown(_DOMNODE_HANDLE* node, int x, int y) {
    // GetKeyState is negative while the key is held. Starting a drag does not end the handling:
    // the marker test and FollowClick below still run.
    if (m_bFixedLayout && GetKeyState(VK_CONTROL) < 0) {
        m_bDragging = 1;
        m_ptLastDrag = POINT{x, y};
        SetSizeAllCursor(true);
    }
    if (const structHighlightRect* marker = HighlightAt(x, y, true)) {
        if (m_pListener) m_pListener->OnViewMemoClick(this, marker->m_strId, x, y);
        return 1;
    }
    return FollowClick(node, x, y);
}

int CWebViewWnd::lweOnLeftMouseDoubleDown(_DOMNODE_HANDLE*, int x, int y) {
    if (!m_bFixedLayout || GetKeyState(VK_CONTROL) >= 0) return 0;
    // The double click is passed on in client coordinates, while the memo and highlight clicks
    // pass the screen position as it came.
    const POINT point = ScreenToClient(POINT{x, y});
    if (m_pListener) m_pListener->OnViewDoubleClick(this, point.x, point.y);
    return 1;
}

int CWebViewWnd::lweOnLeftMouseUp(_DOMNODE_HANDLE*, int, int) {
    if (m_bDragging) SetSizeAllCursor(false);
    m_bDragging = 0;
    return 0;
}

int CWebViewWnd::lweOnRightMouseDown(_DOMNODE_HANDLE*, int x, int y) {
    const CString selected = GetSelectedText();
    // A visible selection wins over a highlight under the pointer; the empty id tells the listener
    // that no existing highlight was hit.
    if (!selected.IsEmpty() && IsVisibleSelection()) {
        if (m_pListener) m_pListener->OnViewHighlightClick(this, CString(), x, y);
        return 1;
    }
    if (const structHighlightRect* piece = HighlightAt(x, y, false)) {
        if (m_pListener) m_pListener->OnViewHighlightClick(this, piece->m_strId, x, y);
        return 1;
    }
    // When text is selected but out of sight and no highlight is hit, the click is swallowed
    // without a report.
    if (selected.IsEmpty() && m_pListener) m_pListener->OnViewRightButtonDown(this, x, y);
    return 1;
}

int CWebViewWnd::lweOnMouseMove(_DOMNODE_HANDLE*, int x, int y) {
    if (m_bDragging) {
        // The reading page that holds the views decides how far the book may move.
        if (CWnd* parent = CWnd::FromHandle(GetParentWindow(GetSafeHwnd())))
            parent->SendMessage(WM_VIEW_PAN, WPARAM(x - m_ptLastDrag.x), LPARAM(y - m_ptLastDrag.y));
        m_ptLastDrag = POINT{x, y};
        lwfUpdateWindow(m_pClient, 1);
        return 1;
    }
    const POINT point = ScreenToClient(POINT{x, y});
    const RECT client = GetClientRect();
    // Positions outside the view are not reported; the right and bottom edges already count as
    // outside.
    if (point.x < 0 || point.y < 0 || point.x >= client.right || point.y >= client.bottom) return 1;
    if (m_pListener) m_pListener->OnViewMouseMove(this, point.x, point.y);
    return 0;
}

int CWebViewWnd::lweOnMouseWheel(WPARAM keys, LPARAM, int) {
    // Compares the whole key state, so Ctrl together with Shift or a mouse button does not count.
    if (LOWORD(keys) == MK_CONTROL) {
        // The cast brings back the sign of the wheel step: 65416 in the high word becomes -120.
        if (m_pListener) m_pListener->OnViewMouseWheel(short(HIWORD(keys)));
        return 1;
    }
    // Reflowable pages turn, they never scroll.
    return m_bFixedLayout && !m_bFlowPage ? 0 : 1;
}

int CWebViewWnd::lweOnKeyDown(WPARAM keyCode, LPARAM) {
    if (!m_pListener) return 0;
    const bool back = keyCode == VK_PRIOR || keyCode == VK_LEFT;
    const bool forward = keyCode == VK_NEXT || keyCode == VK_RIGHT;
    // A back key turns back in a left-to-right book and on in a right-to-left one.
    const int turn = back || forward ? (forward == m_pListener->IsViewLeftToRight() ? 1 : -1) : 0;
    // Other keys are reported as well, with a turn of 0.
    m_pListener->OnViewKey(turn);
    return 0;
}

void CWebViewWnd::lweOnFrameLoadComplete(_CLIENT_HANDLE* client) {
    lwfUpdateWindow(client, 1);
}
