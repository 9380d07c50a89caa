// The record of one view the library created (a client), the two client lists and the guards that keep a
// record alive while a sink callback may close it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "GObjectPtr.h"
#include "Loomwork.h"

typedef struct _WebKitWebView WebKitWebView;
typedef struct _GdkCursor GdkCursor;
class CWebUIDelegate;
class CWebFrameLoadDelegate;
class CWebResourceLoadDelegate;
struct PageObject;
struct PrintedPages;
namespace drag {
struct Incoming;
}

// Per-view settings of this platform's stand-ins for the engine's view options.
struct ViewOptions {
    std::map<CString, CComVariant> named;         // lwfGetOptionValue / lwfSetOptionValue
    unsigned long backColorIfEmpty = 0xFFFFFFFF;  // COLORREF
    SIZE epubViewport;
    int epubViewportLine = 0;
    int designDetail = DDM_NORMAL;
    int areaEditing = 1;
    int copyPaste = 1;
    int scrollBars[2] = {SBM_AUTO, SBM_AUTO};  // horizontal, vertical
    std::map<int, std::pair<unsigned long, unsigned char>> themeColors;
    int symbols[4] = {0, 0, 0, 0};  // style, script, link and other invisible elements shown as marks
    int paragraphMarks = 0;
    int vertical = -1;  // -1: as the document says
    int horizontalAlign = DHA_LEFT;
    bool backColorSet = false;
    bool spellCheck = false;
    int easySelection = 0;
    int spaceToDot = 0;
};

// A point a drag passed over the view, in the page's coordinates, and the caret position there once the page
// has answered (asked ahead: a wait inside the engine's drop would let the drop expire).
struct DropPoint {
    POINT point;
    bool answered = false;
    double node = 0;  // page id
    int offset = -1;
};

struct _client_info {
    CLoomworkEvent* m_sink = nullptr;
    HWND m_hostWindow = nullptr;
    HWND m_viewWindow = nullptr;
    std::vector<unsigned long> m_hostHooks;  // the host's signal handlers: our hold on its window procedure
    CString m_url;
    CString m_playerUrl;
    int m_edit = 0;
    int m_simpleDesign = 0;
    int m_skipPostLoad = 0;
    int m_modified = 0;
    int m_mainResource = -1;
    int m_reloading = 0;
    WebKitWebView* m_view = nullptr;  // one reference
    int m_processGroup = 0;           // which of the web processes shows it
    GRef<WebKitWebView> m_aheadView;  // the view that started its web process ahead, kept while it lives
    std::unique_ptr<CWebUIDelegate> m_uiDelegate;
    std::unique_ptr<CWebFrameLoadDelegate> m_frameLoadDelegate;
    std::unique_ptr<CWebResourceLoadDelegate> m_resourceLoadDelegate;

    // Load state: a load counts from its start until it finished, failed or was stopped.
    bool m_loadActive = false;
    bool m_loadFailed = false;
    bool m_processGone = false;     // the web process ended under the view
    bool m_completeInline = false;  // the opener completes the load itself once it has finished
    bool m_loadDone = false;
    bool m_foreignLoad = false;  // a navigation the page started; refused, it must not count
    unsigned m_giveUpTimer = 0;  // ends a first load that has had no answer; gone with the answer
    // The viewport meta's content the document sent with its load ("" for none); unset until it came.
    std::optional<CString> m_viewportContent;
    CString m_hostUri;      // the address the host asked for and its navigation may use
    CString m_documentUri;  // the address of the document on show
    unsigned long m_hostDestroyHook = 0;

    // Page objects handed out for the current document, by their page id.
    std::unordered_map<double, PageObject*> m_objects;
    std::vector<double> m_drops;  // released page ids, sent with the next call
    std::uint32_t m_generation = 1;
    bool m_unresponsive = false;  // the last call timed out: later ones give up quickly
    bool m_paintPending = false;
    int m_deferred = 0;         // work held back during a wait, not yet run
    bool m_hasPainted = false;  // the overlay shows something
    POINT m_scroll;             // the page's scroll position as last reported
    ViewOptions m_options;
    std::shared_ptr<PrintedPages> m_printed;
    std::optional<DropPoint> m_drop;
    std::shared_ptr<drag::Incoming> m_incoming;  // the data of the drag over the view
    bool m_composing = false;                    // an input method composes text: key presses are its own
    int m_cursor = MCT_ARROW;                    // the kind of cursor the host last heard of
    // The host answered that it sets the cursor: the view's window shows none of its own, so the host's shows
    // through, and the engine's last choice waits here until the host lets go.
    bool m_cursorHeld = false;
    GRef<GdkCursor> m_engineCursor;

    std::uint64_t m_serial = 0;
    bool m_closed = false;  // closed while a callback was running; freed by the last guard
    int m_busy = 0;

    _client_info();
    ~_client_info();
    _client_info(const _client_info&) = delete;
    _client_info& operator=(const _client_info&) = delete;
};

// Clients in the order they were added; a client is added once.
class ClientList {
public:
    void Add(_client_info* client);
    bool Remove(_client_info* client);
    bool Contains(const _client_info* client) const;
    _client_info* FindByView(const WebKitWebView* view) const;
    _client_info* FindByHost(HWND host) const;
    const std::vector<_client_info*>& Items() const { return m_items; }

private:
    std::vector<_client_info*> m_items;
};

ClientList& LoadingList();
ClientList& OpenList();

inline _CLIENT_HANDLE* HandleOf(_client_info* client) {
    return reinterpret_cast<_CLIENT_HANDLE*>(client);
}
// The client behind a handle (open, or loading while the library finishes its load); null for null, closed
// or unknown handles.
_client_info* ClientFromHandle(_CLIENT_HANDLE* handle);
// A client that still exists (loading or open, not closed), by its serial.
_client_info* LiveClient(std::uint64_t serial);
// Any view of a live client of this process group, to share its web process.
WebKitWebView* AnyLiveView(int processGroup);

// Keeps a client's record from being freed while a callback into the host runs; Alive() tells whether the
// host closed it meanwhile.
class ClientGuard {
public:
    explicit ClientGuard(_client_info* client);
    ~ClientGuard();
    ClientGuard(const ClientGuard&) = delete;
    ClientGuard& operator=(const ClientGuard&) = delete;
    bool Alive() const { return m_client && !m_client->m_closed; }

private:
    _client_info* m_client;
};

// Stops the time-out of a first load, once it has had its answer or the client goes.
void StopGiveUpTimer(_client_info* client);
// Takes the client out of both lists and releases everything it holds; the record itself is freed now or,
// when a callback is running for it, by the last guard.
void DestroyClient(_client_info* client);
