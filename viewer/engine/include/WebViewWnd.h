// CWebViewWnd: the window in which the engine shows one spine item, hosting one web view of the bridge.
// It opens the item's page file, normalises every loaded document (margins, media, writing direction,
// viewport), starts the page count, runs the engine's operations on the loaded page and reports its load and
// its mouse and key input to its listener. UI thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "CString.h"
#include "EmptyWnd.h"
#include "HighlightPainter.h"
#include "Loomwork.h"
#include "PageViewListener.h"
#include "Wnd.h"

// Sent to the window that holds a fixed-layout page view while the user Ctrl + drags the page: wParam and
// lParam the pointer's movement in x and y (signed). A holder that does not handle it keeps its place.
constexpr UINT WM_VIEW_PAN = WM_USER + 6;

class CWebViewWnd : public CWnd, public CLoomworkEvent {
public:
    CWebViewWnd();
    ~CWebViewWnd() override;

    void SetListener(CPageViewListener* listener) { m_pListener = listener; }
    CPageViewListener* GetListener() const { return m_pListener; }
    // Closes the loaded page, if any, and starts loading url; the page is ready at lweOnOpened.
    void OpenDocument(const CString& url, const CString& programFolder, BOOL usePlayer);
    // Loaded and prepared.
    bool IsLoaded() const { return m_pClient != nullptr && !m_bPreparing; }
    // No page could be made for this view: the engine hears of it as of a load given up, right after the
    // current call.
    void ReportLoadFailure();
    // How long a load may take before it is given up (15 s); tests shorten it.
    static void SetLoadTimeout(unsigned milliseconds);

    // ---- Release of counted views ----
    // A hidden view's page is closed once it is counted and enough other counted pages are newer, so
    // that a long book keeps a few live pages, not one per item. A released view keeps what it measured
    // and loads its page again, with the filler and zoom it had, when a call needs the page (in that
    // call) or when Warm asks ahead of a turn (at once, in the background).
    // The count has read this view's measurements: its page may be released from now on.
    void MarkCounted();
    // Starts loading the page of a released view again; nothing when its page is live or loading.
    void Warm();
    bool IsReleased() const { return m_bReleased; }
    // How many counted hidden pages stay live (8); tests lower it.
    static void SetLiveViewLimit(unsigned views);
    static unsigned GetLiveViewLimit();
    // A book of up to this many counted pages keeps them all (200): its walks over every item (contents,
    // search) and its jumps load nothing, and only a long book releases pages; tests lower it.
    static void SetWholeBookLimit(unsigned pages);
    // Releases the least recently used counted hidden pages beyond the limit; not from inside a callback of
    // one of them.
    static void LimitLiveViews();

    CString ExecuteScript(const CString& script);
    void ClearSelection();
    void ClearSearchHitRect() { m_rcSearchHit = RECT(); }
    RECT GetSelectionRect();
    CString GetHTMLSource();
    CString GetSelectedText();
    HBITMAP GetBitmapOfPage();
    // The same bitmap handed to done later on the main loop, without a wait (null on failure); done owns it.
    void RequestBitmapOfPage(std::function<void(HBITMAP)> done);
    void FindNthString(const CString& text, int n);
    RECT GetElementRect(const CString& id);
    // Appends an empty page of this size at the end of the body.
    void AddFillerPage(int width, int height);
    BOOL IsVisibleSelection();
    // The position library that highlights and the selection's questions run in the page; a page without
    // highlights has not been given it yet.
    void EnsureCfiLibrary();
    void ShowGutter(BOOL show);
    void SetGutter(int style, const CString& image1, const CString& image2);
    // Fixed layout: the page laid out at pageWidth by pageHeight, scaled by percent from its top-left corner
    // and moved by x and y; nothing below 1 percent.
    void SetZoom(float percent, int x, int y, int pageWidth, int pageHeight);
    // A page laid out in columns: the web view's own zoom, which scales the columns and keeps their layout.
    void SetPageZoom(double factor);

    // ---- Highlight overlay ----
    // Rebuilds the painted pieces of this item's highlights from epub.db.
    void RefreshHighlightRects();
    // Rebuilds them and paints at once.
    void RepaintHighlights();
    // The first piece of a highlight that is not its memo marker; null when none.
    const structHighlightRect* FindHighlightRect(const CString& id) const { return m_highlights.Find(id); }

    // Flags and values the engine reads and writes.
    int m_bThumbnailView = 0;
    int m_bSearchView = 0;
    int m_nThumbnailSlot = 0;
    int m_nSearchIndex = 0;
    CString m_strIdref;
    int m_bVerticalWriting = 0;
    int m_bFixedLayout = 0;
    // A document of a fixed-layout book laid out in columns: prepared as a reflowable page, and never
    // scrolled by the user.
    int m_bFlowPage = 0;
    int m_bRightToLeft = 0;
    RECT m_rcSearchHit{};
    // The page's scroll width measured when it was prepared; -1 when not measured.
    int m_nMeasuredScrollWidth = -1;

protected:
    bool OnCreate() override;
    void OnDestroy() override;
    void OnSize(int width, int height) override;

    void lweOnOpened(_CLIENT_HANDLE* client) override;
    int lweOnLeftMouseDown(_DOMNODE_HANDLE* node, int x, int y) override;
    int lweOnLeftMouseDoubleDown(_DOMNODE_HANDLE* node, int x, int y) override;
    int lweOnLeftMouseUp(_DOMNODE_HANDLE* node, int x, int y) override;
    int lweOnRightMouseDown(_DOMNODE_HANDLE* node, int x, int y) override;
    int lweOnMouseMove(_DOMNODE_HANDLE* node, int x, int y) override;
    // While a page is dragged, the four-headed arrow set on this window shows over the page.
    int lweOnSetCursor(_DOMNODE_HANDLE*, MouseCursorType, int) override { return m_bDragging; }
    int lweOnMouseWheel(WPARAM keys, LPARAM point, int horizontal) override;
    int lweOnKeyDown(WPARAM keyCode, LPARAM flags) override;
    void lweOnFrameLoadComplete(_CLIENT_HANDLE* client) override;
    void lweOnError(LoomworkErrorCode code, WPARAM, LPARAM) override;
    int lweOnStartDrag(IDataObject*, unsigned long, POINTL, unsigned long*) override { return 0; }
    int lweOnDoDrop(IDataObject*, unsigned long, POINTL, unsigned long*) override { return 0; }
    int lweOnStartDragEx(IDataObject*, unsigned long, POINTL, unsigned long*) override { return 0; }
    int lweOnDoDropEx(IDataObject*, unsigned long, POINTL, unsigned long*) override { return 0; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void lweOnCustomPaint(_PAINT_HANDLE* paint, const RECT& rect) override;

private:
    // The piece under a screen point; null when none.
    const structHighlightRect* HighlightAt(int x, int y, bool markersOnly);
    // The second half of a left click: the link under it, its triggers, else a plain click.
    int FollowClick(_DOMNODE_HANDLE* node, int x, int y);
    void CloseClient();
    // The rest of a load once the page has been prepared.
    void OnPrepared(const CString& prepared, bool revived);
    void ApplyPrepared(const CString& prepared, std::vector<CString>& viewports, bool reportMedia);
    void PlaceGutter(int width, int height);
    void GiveUpLoading();
    // The page, loaded again first when it was released; null when there is none.
    _CLIENT_HANDLE* Client();
    void Release();
    void ReviveNow();
    void BeginRevive();
    // Puts back what the engine did to the page after its first load.
    void RestorePageState();
    static void PostLimit();
    CString PlayerUrl() const;
    static std::vector<CWebViewWnd*>& CountedViews();
    void ForgetCounted();

    _CLIENT_HANDLE* m_pClient = nullptr;
    CPageViewListener* m_pListener = nullptr;
    std::unique_ptr<CEmptyWnd> m_pGutter;
    int m_bGutterVisible = 0;
    int m_nMediaIdCounter = 0;
    int m_nGutterStyle = 1;
    int m_bDragging = 0;
    POINT m_ptLastDrag{};
    bool m_bLoading = false;
    // Loaded, the answer of the call that prepares the page not yet in.
    bool m_bPreparing = false;
    // What the page was opened with, to open it again after a release.
    CString m_strUrl;
    CString m_strProgramFolder;
    BOOL m_bUsePlayer = 0;
    int m_nFirstMediaId = 0;
    bool m_bCounted = false;
    bool m_bReleased = false;
    bool m_bReviving = false;
    unsigned long m_nLastUse = 0;
    // The filler page and the zoom the engine gave the page; 0 when none.
    int m_nFillerWidth = 0, m_nFillerHeight = 0;
    float m_fZoomPercent = 0;
    int m_nZoomX = 0, m_nZoomY = 0, m_nZoomPageWidth = 0, m_nZoomPageHeight = 0;
    // Cleared when the window goes, so that a callback can tell whether the engine deleted it meanwhile.
    CHighlightPainter m_highlights;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
