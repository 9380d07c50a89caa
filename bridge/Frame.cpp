// The library's frame: start and end, opening views, their load completion, closing, size and repaint.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "BookScheme.h"
#include "Delegates.h"
#include "Dispatcher.h"
#include "EditorEvents.h"
#include "Engine.h"
#include "Handles.h"
#include "InputHold.h"
#include "Paint.h"
#include "PostLoad.h"
#include "Ruler.h"
#include "Window.h"

namespace {

constexpr int kWindowlessWidth = 1024;
constexpr int kWindowlessHeight = 768;
constexpr unsigned kLoadTimeoutMs = 10000;
constexpr unsigned kRequestTimeoutMs = 60000;  // the URL opens' requests

CString g_resourceConfig;
CString g_optionConfig;

enum Delegates : unsigned { kUi = 1, kFrameLoad = 2, kResourceLoad = 4 };

void HostDestroyedCb(GtkWidget*, gpointer data) {
    // The host window is gone: so is its view, and no callback may follow.
    _client_info* client = LiveClient(reinterpret_cast<std::uintptr_t>(data));
    if (client) {
        client->m_hostWindow = nullptr;
        client->m_hostHooks.clear();
        client->m_hostDestroyHook = 0;
        DestroyClient(client);
    }
}

void HostSizeCb(GtkWidget*, GdkRectangle*, gpointer data) {
    _client_info* client = LiveClient(reinterpret_cast<std::uintptr_t>(data));
    if (client) ruler::PlaceView(client);
}

void HostRequestCb(GObject*, GParamSpec*, gpointer data) {
    _client_info* client = LiveClient(reinterpret_cast<std::uintptr_t>(data));
    if (!client) return;
    // A shown host is laid out with the view's request: a view asking for its old size would hold it so.
    if (gtk_widget_get_mapped(client->m_hostWindow))
        ruler::RequestViewRect(client);
    else
        ruler::PlaceView(client);
}

gpointer SerialData(_client_info* client) {
    return reinterpret_cast<gpointer>(std::uintptr_t(client->m_serial));
}

// Puts the view into the host, following the host's size from now on.
bool AttachToHost(_client_info* client, HWND host) {
    if (!GTK_IS_CONTAINER(host) || (GTK_IS_BIN(host) && gtk_bin_get_child(GTK_BIN(host)))) return false;
    // One loading view per host: the host cannot hold the handle of the one it is replacing.
    if (_client_info* previous = LoadingList().FindByHost(host)) DestroyClient(previous);
    client->m_hostWindow = host;
    GtkWidget* view = GTK_WIDGET(client->m_view);
    if (GTK_IS_FIXED(host))
        gtk_fixed_put(GTK_FIXED(host), view, 0, 0);
    else
        gtk_container_add(GTK_CONTAINER(host), view);
    gtk_widget_show(view);
    client->m_viewWindow = view;
    client->m_hostDestroyHook =
        g_signal_connect(host, "destroy", G_CALLBACK(HostDestroyedCb), SerialData(client));
    client->m_hostHooks.push_back(
        g_signal_connect_after(host, "size-allocate", G_CALLBACK(HostSizeCb), SerialData(client)));
    client->m_hostHooks.push_back(
        g_signal_connect(host, "notify::width-request", G_CALLBACK(HostRequestCb), SerialData(client)));
    client->m_hostHooks.push_back(
        g_signal_connect(host, "notify::height-request", G_CALLBACK(HostRequestCb), SerialData(client)));
    ruler::PlaceView(client);
    return true;
}

// Steps common to every open; null when a step failed (and nothing is left behind).
_client_info* NewClient(CLoomworkEvent* sink, HWND host, int edit, unsigned delegates) {
    auto* client = new _client_info;
    client->m_sink = sink;
    client->m_edit = edit ? 1 : 0;
    LoadingList().Add(client);
    input::InstallHold();
    client->m_view = engine::CreateView(client);
    if (!client->m_view) {
        DestroyClient(client);
        return nullptr;
    }
    if (delegates & kUi) client->m_uiDelegate = std::make_unique<CWebUIDelegate>(client);
    if (delegates & kFrameLoad) client->m_frameLoadDelegate = std::make_unique<CWebFrameLoadDelegate>(client);
    if (delegates & kResourceLoad)
        client->m_resourceLoadDelegate = std::make_unique<CWebResourceLoadDelegate>(client);
    if (host ? !AttachToHost(client, host) : false) {
        DestroyClient(client);
        return nullptr;
    }
    if (!host) engine::AllocateUnmapped(client->m_view, kWindowlessWidth, kWindowlessHeight);
    webkit_web_view_set_editable(client->m_view, client->m_edit);
    return client;
}

void HookHostForRulers(_client_info* client) {
    HWND host = client->m_hostWindow;
    const gpointer data = SerialData(client);
    client->m_hostHooks.push_back(g_signal_connect_after(host, "draw", G_CALLBACK(ruler::HostDrawCb), data));
    gtk_widget_add_events(host, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK);
    client->m_hostHooks.push_back(
        g_signal_connect(host, "motion-notify-event", G_CALLBACK(ruler::HostMotionCb), data));
    client->m_hostHooks.push_back(
        g_signal_connect(host, "button-press-event", G_CALLBACK(ruler::HostButtonCb), data));
}

template <class Callback>
void Notify(_client_info* client, ClientGuard& guard, Callback callback) {
    if (!guard.Alive() || !client->m_sink) return;
    try {
        callback(client->m_sink);
    } catch (...) {
        g_warning("loomwork: a callback threw an exception");
    }
}

// Waits for the client's load to end, which the caller then completes itself: a completion deferred behind
// this call's own wait would never come. The live client, or null when it went meanwhile.
_client_info* AwaitLoadInline(_client_info* client) {
    client->m_completeInline = true;
    const std::uint64_t serial = client->m_serial;
    ui::WaitUntil(
        [serial] {
            _client_info* live = LiveClient(serial);
            return !live || live->m_loadDone || live->m_loadFailed;
        },
        kLoadTimeoutMs);
    client = LiveClient(serial);
    if (client) client->m_completeInline = false;
    return client;
}

}  // namespace

void CompleteLoad(_client_info* client) {
    client->m_loadDone = false;
    ClientGuard guard(client);
    const bool first = LoadingList().Contains(client);
    if (!first && !OpenList().Contains(client)) return;
    if (!client->m_skipPostLoad) postload::Run(client);
    client->m_reloading = 0;  // also when the fix-ups are skipped: the flag never outlives its load
    if (!guard.Alive()) return;
    // Not awaited: a wait here would queue behind every other page the web process is loading.
    if (client->m_uiDelegate) engine::Send(client, "start", engine::JsArgs() << client->m_edit);
    if (first) {
        StopGiveUpTimer(client);
        LoadingList().Remove(client);
        OpenList().Add(client);
        if (client->m_hostWindow) HookHostForRulers(client);
        lwfResizeWindow(HandleOf(client));
    }
    Notify(client, guard, [&](CLoomworkEvent* sink) { sink->lweOnOpened(HandleOf(client)); });
    Notify(client, guard, [&](CLoomworkEvent* sink) { sink->lweOnFrameLoadComplete(HandleOf(client)); });
    Notify(client, guard, [&](CLoomworkEvent* sink) { sink->lweOnAfterOpened(HandleOf(client)); });
    if (guard.Alive()) paint::Schedule(client);
}

void GiveUpLoadAfter(_client_info* client, unsigned milliseconds) {
    // Removed once the load has an answer: a long book starts thousands of loads a minute, and every source
    // left waiting costs each turn of the main loop.
    client->m_giveUpTimer = g_timeout_add(
        milliseconds,
        [](gpointer data) -> gboolean {
            _client_info* live = LiveClient(reinterpret_cast<std::uintptr_t>(data));
            if (live) live->m_giveUpTimer = 0;
            // Only a first load that has had no answer yet: its address is still the host's to load.
            if (!live || !LoadingList().Contains(live) || live->m_hostUri.IsEmpty()) return G_SOURCE_REMOVE;
            webkit_web_view_stop_loading(live->m_view);
            live->m_loadActive = false;
            live->m_hostUri.Empty();
            RunOrDefer(live, [](_client_info* client) {
                EditorEventArgs args;
                args.type = EET_ERROR;
                args.first = LWE_LOAD_FAILED;
                args.second = G_IO_ERROR_TIMED_OUT;
                int handled;
                DispatchEditorEvent(client->m_view, args, &handled);
            });
            return G_SOURCE_REMOVE;
        },
        SerialData(client));
}

void lwfInitialize(CString resourceConfig, CString optionConfig) {
    // The engine's own configuration files have no counterpart in WebKitGTK; they are kept as given.
    g_resourceConfig = resourceConfig;
    g_optionConfig = optionConfig;
    if (!ui::IsUiThread()) ui::MarkUiThread();
    engine::PrepareProcess();
    input::InstallHold();
}

void lwfUninitialize() {
    input::RemoveHold();
    g_resourceConfig.Empty();
    g_optionConfig.Empty();
}

int lwfOpen(CString url, HWND host, CLoomworkEvent* sink, int edit, CString playerUrl) {
    _client_info* client = NewClient(sink, host, edit, kUi | kFrameLoad | kResourceLoad);
    if (!client) return 0;
    client->m_url = url;
    client->m_playerUrl = playerUrl;
    engine::LoadUri(client, url);
    GiveUpLoadAfter(client, kRequestTimeoutMs);
    return 1;
}

void lwfStartWebProcessAhead() {
    if (!ui::IsUiThread()) ui::MarkUiThread();
    // After whatever the program was about to draw: the process starts while the reader looks at the library.
    g_idle_add_full(
        G_PRIORITY_LOW,
        [](gpointer) -> gboolean {
            // Never inside a call's wait: then it follows the wait's held-back jobs.
            ui::Post([] {
                engine::StartWebProcessAhead();
                bookscheme::FilterReady();
            });
            return G_SOURCE_REMOVE;
        },
        nullptr, nullptr);
}

int lwfBookPagesConfined() {
    return bookscheme::FilterReady() ? 1 : 0;
}

namespace {

// The same page still loading into the same host for the same sink (asked for ahead with lwfOpen).
_client_info* LoadUnderWay(const CString& url, HWND host, CLoomworkEvent* sink, int edit,
                           const CString& playerUrl) {
    _client_info* client = host ? LoadingList().FindByHost(host) : nullptr;
    if (!client || client->m_sink != sink || client->m_url != url || client->m_edit != (edit ? 1 : 0) ||
        client->m_playerUrl != playerUrl || client->m_loadFailed)
        return nullptr;
    return client;
}

}  // namespace

int lwfOpenNow(CString url, HWND host, CLoomworkEvent* sink, int edit, CString playerUrl) {
    // A load under way is awaited, and completed here even when its completion was deferred: loading the
    // page a second time would cost a whole load more.
    _client_info* client = LoadUnderWay(url, host, sink, edit, playerUrl);
    if (!client) {
        client = NewClient(sink, host, edit, kUi | kFrameLoad | kResourceLoad);
        if (!client) return 0;
        client->m_url = url;
        client->m_playerUrl = playerUrl;
        engine::LoadUri(client, url);
    }
    const std::uint64_t serial = client->m_serial;
    client = AwaitLoadInline(client);
    if (!client) return 0;
    if (!client->m_loadDone) {
        // Failed or too slow: the view goes, so that no late report of this load reaches the sink.
        DestroyClient(client);
        return 0;
    }
    CompleteLoad(client);
    return LiveClient(serial) ? 1 : 0;
}

int lwfOpenByHtmlString(CString html, HWND host, CLoomworkEvent* sink, int edit) {
    _client_info* client = NewClient(sink, host, edit, kUi | kFrameLoad);
    if (!client) return 0;
    engine::LoadHtml(client, html, CString());
    return 1;
}

int lwfOpenWithoutUI(CString url, CLoomworkEvent* sink) {
    _client_info* client = NewClient(sink, nullptr, 0, kUi | kFrameLoad);
    if (!client) return 0;
    client->m_url = url;
    engine::LoadUri(client, url);
    GiveUpLoadAfter(client, kRequestTimeoutMs);
    return 1;
}

int lwfOpenWithoutWindow(CString html, CLoomworkEvent* sink) {
    _client_info* client = NewClient(sink, nullptr, 0, kFrameLoad);
    if (!client) return 0;
    engine::LoadHtml(client, html, CString());
    return 1;
}

_CLIENT_HANDLE* lwfOpenForDom(CString markup, CString baseUrl) {
    _client_info* client = NewClient(nullptr, nullptr, 0, kFrameLoad);
    if (!client) return nullptr;
    client->m_skipPostLoad = 1;
    // The load completes inside this call: its completion cannot wait for the call's own wait to end.
    client->m_completeInline = true;
    engine::LoadHtml(client, markup, baseUrl);
    client = AwaitLoadInline(client);
    if (!client) return nullptr;
    if (client->m_loadDone) CompleteLoad(client);
    if (!OpenList().Contains(client)) {
        DestroyClient(client);
        return nullptr;
    }
    return HandleOf(client);
}

int lwfStopLoading(CString url) {
    for (_client_info* client : LoadingList().Items()) {
        if (client->m_url.Compare(url) != 0) continue;
        webkit_web_view_stop_loading(client->m_view);
        client->m_loadActive = false;  // the engine's own end of this load is not a second completion
        client->m_hostUri.Empty();
        CompleteLoad(client);
        return 1;
    }
    return 0;
}

int lwfClose(_CLIENT_HANDLE* handle) {
    // A client that is still loading (a reload) is stopped and closed too: nothing reaches its sink after.
    _client_info* client = ClientFromHandle(handle);
    if (!client) return 0;
    DestroyClient(client);
    return 1;
}

int lwfReload(_CLIENT_HANDLE* handle) {
    _client_info* client = ClientFromHandle(handle);
    if (!client) return 0;
    if (client->m_reloading) return 1;
    client->m_reloading = 1;
    engine::Reload(client);
    return 1;
}

void lwfResizeWindow(_CLIENT_HANDLE* handle) {
    _client_info* client = ClientFromHandle(handle);
    if (!client || !client->m_hostWindow) return;
    ruler::PlaceView(client);
    gtk_widget_queue_draw(client->m_viewWindow);
}

void lwfUpdateWindow(_CLIENT_HANDLE* handle, int now) {
    _client_info* client = ClientFromHandle(handle);
    if (!client || !client->m_view) return;
    gtk_widget_queue_draw(GTK_WIDGET(client->m_view));
    if (now)
        paint::Run(client);
    else
        paint::Schedule(client);
    if (client->m_closed) return;
    ruler::RefreshPointer(client);
}

_CLIENT_HANDLE* lwfGetClient(_DOMNODE_HANDLE* node) {
    _client_info* client = handles::ClientOf(handles::Known(node, PageObjectKind::Node));
    return client && OpenList().Contains(client) ? HandleOf(client) : nullptr;
}

HWND lwfGetHostWindow(_CLIENT_HANDLE* handle) {
    _client_info* client = ClientFromHandle(handle);
    return client ? client->m_hostWindow : nullptr;
}

HWND lwfGetWebViewWindow(_CLIENT_HANDLE* handle) {
    _client_info* client = ClientFromHandle(handle);
    return client ? client->m_viewWindow : nullptr;
}

int lwfIsDocumentModified(_CLIENT_HANDLE* handle) {
    _client_info* client = ClientFromHandle(handle);
    return client ? client->m_modified : 0;
}

int lwfSetDocumentModifiedFlag(_CLIENT_HANDLE* handle, int modified) {
    _client_info* client = ClientFromHandle(handle);
    if (!client) return 0;
    client->m_modified = modified ? 1 : 0;
    return 1;
}
