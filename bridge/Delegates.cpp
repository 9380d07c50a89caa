/*
 * Turns WebKit's signals for a client's view into changes of the client's state and calls to the
 * host. A signal enters through a static callback, which updates the state at once and passes
 * host-facing work to RunOrDefer, so that the host is not entered in the middle of a synchronous
 * wait. Work that may run later finds its client again by serial number and is dropped if the
 * client has closed. The resource table is shared by all clients, and an entry's id is its index
 * there.
 */
#include "Delegates.h"

#include <webkit2/webkit2.h>

#include "Dispatcher.h"
#include "Drag.h"
#include "EditorEvents.h"
#include "Engine.h"
#include "Handles.h"
#include "Input.h"
#include "PostLoad.h"
#include "Ruler.h"
#include "Undo.h"
#include "UndoStackManager.h"

// The instances are held without a reference, so they must still exist when the holder goes. A
// handler that has ended by other means is skipped, as GLib warns about disconnecting an unknown
// id.
SignalHolder::~SignalHolder() {
    for (auto& [instance, id] : m_connections)
        if (g_signal_handler_is_connected(instance, id)) g_signal_handler_disconnect(instance, id);
}

// No destroy notification is given: data stays the caller's and must live as long as the
// connection.
void SignalHolder::Connect(void* instance, const char* signal, void (*callback)(), void* data, bool after) {
    const gulong id = g_signal_connect_data(instance, signal, callback, data, nullptr,
                                            after ? G_CONNECT_AFTER : GConnectFlags(0));
    m_connections.emplace_back(G_OBJECT(instance), id);
}

std::vector<_resource_info>& ResourceTable() {
    static std::vector<_resource_info> table;
    return table;
}

// Work runs at once only when no wait is under way and nothing of this client is queued. The
// second condition keeps the order: with one event still waiting, a new one queues behind it even
// though the wait is over.
void RunOrDefer(_client_info* client, std::function<void(_client_info*)> work) {
    if (ui::WaitDepth() == 0 && client->m_deferred == 0) {
        work(client);
        return;
    }
    ++client->m_deferred;
    // The serial is kept instead of the pointer, which may be dangling by the time the work runs.
    const std::uint64_t serial = client->m_serial;
    ui::Post(
        [serial, work = std::move(work)] {
            _client_info* live = LiveClient(serial);
            if (!live) return;
            // Counted down before the work, so the count is right even if the work throws, and
            // work raised from the last queued item can run directly.
            --live->m_deferred;
            work(live);
        },
        client);
}

namespace {

// The page's report of an editor event, with its page ids turned into lent handles.
void DispatchPageEvent(_client_info* client, const engine::JsValue& message) {
    EditorEventArgs args;
    args.type = message.Field("e").Int();
    args.node = handles::Make<_DOMNODE_HANDLE>(client, message.Field("n").Number(), PageObjectKind::Node);
    // Field m holds the id of a list for a multiple selection and of a single node for other
    // events, so the type must be known before the handle is made.
    if (args.type == EET_MULTI_SELECTED)
        args.list =
            handles::Make<_NODELIST_HANDLE>(client, message.Field("m").Number(), PageObjectKind::NodeList);
    else
        args.endNode =
            handles::Make<_DOMNODE_HANDLE>(client, message.Field("m").Number(), PageObjectKind::Node);
    args.first = WPARAM(message.Field("a").Number());
    args.second = LPARAM(message.Field("b").Number());
    args.third = LPARAM(message.Field("c").Number());
    args.fourth = LPARAM(message.Field("d").Number());
    args.fifth = LPARAM(message.Field("f").Number());
    args.name = message.Field("s").Text();
    args.value = message.Field("v").Text();
    args.guarded = message.Field("g").Int() != 0;
    args.rect = message.Field("r").Rect();
    int handled;
    DispatchEditorEvent(client->m_view, args, &handled);
    // The handles are lent for the dispatch only; a host that wants to keep one must add a
    // reference during the event. The client is not touched after the dispatch.
    lwfReleaseNode(args.node);
    lwfReleaseNode(args.endNode);
    lwfReleaseNodeList(args.list);
}

// The ruler's pointer is refreshed even without a sink, while the host hears of scrolling only
// once the client is on the open list.
void OnScroll(_client_info* client, int x, int y) {
    ruler::RefreshPointer(client);
    if (client->m_sink && OpenList().Contains(client)) client->m_sink->lweOnScrollChanged(x, y);
}

}  // namespace

CWebUIDelegate::CWebUIDelegate(_client_info* client)
    : m_client(client), m_target(MakePageUndoTarget(client)), m_undo(new CUndoStackManager) {
    // Signals are connected last, when the undo members that a message may use exist. Input and
    // drag share m_signals, so their connections end with this delegate too.
    WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(client->m_view);
    m_signals.Connect(content, "script-message-received::lw", G_CALLBACK(ScriptMessageCb), this);
    m_signals.Connect(client->m_view, "context-menu", G_CALLBACK(ContextMenuCb), this);
    input::Connect(client, m_signals);
    drag::Connect(client, m_signals);
}

// Defined here because the unique pointers need the complete undo types, which the header only
// declares. Members go in reverse order: signals first, then the undo stacks, then their target.
CWebUIDelegate::~CWebUIDelegate() = default;

void CWebUIDelegate::ScriptMessageCb(void*, void* result, CWebUIDelegate* self) {
    JSCValue* value = webkit_javascript_result_get_js_value(static_cast<WebKitJavascriptResult*>(result));
    self->OnScriptMessage(value);
}

// Reading views keep the engine's context menu away; the host shows its own.
int CWebUIDelegate::ContextMenuCb(void*, void*, void*, void*, CWebUIDelegate* self) {
    // TRUE tells WebKit that the menu has been dealt with, and FALSE lets it appear.
    return self->m_client->m_edit ? FALSE : TRUE;
}

void CWebUIDelegate::OnScriptMessage(void* value) {
    engine::JsValue message(GRef<JSCValue>::Borrow(static_cast<JSCValue*>(value)));
    const CString kind = message.Field("t").Text();
    // An exception must not travel through GLib's C frames. This catches what runs directly; work
    // that was deferred runs later, outside this block. A message of an unknown kind is ignored.
    try {
        if (kind == u"ev") {
            RunOrDefer(m_client, [message](_client_info* client) { DispatchPageEvent(client, message); });
        } else if (kind == u"scroll") {
            const int x = message.Field("x").Int(), y = message.Field("y").Int();
            // Stored before any deferral, so code running during a wait already reads the new
            // position.
            m_client->m_scroll = {x, y};
            RunOrDefer(m_client, [x, y](_client_info* client) { OnScroll(client, x, y); });
        } else if (kind == u"history") {
            const bool redo = message.Field("redo").Bool();
            // The page only asks for the step; it is carried out by the same public calls the host
            // uses.
            RunOrDefer(m_client, [redo](_client_info* client) {
                redo ? lwfRedo(HandleOf(client)) : lwfUndo(HandleOf(client));
            });
        } else if (kind == u"metas") {
            m_client->m_viewportContent = postload::ViewportContent(message.Field("m"));
        } else if (kind == u"undo") {
            // Registered at once, not deferred: this changes only the stack, and the host is not
            // called from here. The id is the page's own number for the step.
            m_undo->RegisterUndo(m_target.get(), message.Field("name").Text(), message.Field("id").Number());
        }
    } catch (...) {
        g_warning("loomwork: a callback threw an exception");
    }
}

CWebFrameLoadDelegate::CWebFrameLoadDelegate(_client_info* client) : m_client(client) {
    m_signals.Connect(client->m_view, "load-changed", G_CALLBACK(LoadChangedCb), this);
    m_signals.Connect(client->m_view, "load-failed", G_CALLBACK(LoadFailedCb), this);
    m_signals.Connect(client->m_view, "web-process-terminated", G_CALLBACK(TerminatedCb), this);
}

void CWebFrameLoadDelegate::LoadChangedCb(void*, int event, CWebFrameLoadDelegate* self) {
    try {
        self->OnLoadChanged(event);
    } catch (...) {
        g_warning("loomwork: a callback threw an exception");
    }
}

int CWebFrameLoadDelegate::LoadFailedCb(void*, int, const char*, void* error, CWebFrameLoadDelegate* self) {
    self->OnLoadFailed(error);
    return TRUE;  // no error page: the host hears of it through lweOnError
}

void CWebFrameLoadDelegate::TerminatedCb(void*, int reason, CWebFrameLoadDelegate* self) {
    _client_info* client = self->m_client;
    // The load state is settled before the event is queued, so nothing sees a load as active while
    // the report waits.
    client->m_loadActive = false;
    client->m_reloading = 0;
    client->m_processGone = true;
    RunOrDefer(client, [reason](_client_info* live) {
        EditorEventArgs args;
        args.type = EET_ERROR;
        args.first = LWE_WEB_PROCESS_TERMINATED;
        args.second = reason;
        int handled;
        DispatchEditorEvent(live->m_view, args, &handled);
    });
}

void CWebFrameLoadDelegate::OnLoadChanged(int event) {
    _client_info* client = m_client;
    // A host load passes through started, committed and finished. Other events, such as a
    // redirect, change nothing.
    switch (event) {
        case WEBKIT_LOAD_STARTED:
            // A navigation the page started runs up to its response, where the policy stops it.
            client->m_foreignLoad = client->m_hostUri.IsEmpty();
            if (client->m_foreignLoad) return;
            client->m_loadActive = true;
            client->m_loadFailed = false;
            return;
        case WEBKIT_LOAD_COMMITTED:
            if (client->m_foreignLoad || !client->m_loadActive) return;
            client->m_hostUri.Empty();
            if (const char* uri = webkit_web_view_get_uri(client->m_view))
                client->m_documentUri = CString::FromUtf8(uri);
            // From here on everything belongs to the new document: old node handles, the drop in
            // progress, the scroll position and the undo steps refer to a page that is gone.
            handles::ForgetDocument(client);
            client->m_viewportContent.reset();
            client->m_drop.reset();
            client->m_hasPainted = false;
            client->m_scroll = POINT{};
            if (client->m_uiDelegate) client->m_uiDelegate->UndoManager().RemoveAllActions();
            RunOrDefer(client, [](_client_info* live) {
                // Checked when the work runs, since the client may have left the loading list in
                // the meantime.
                if (live->m_sink && LoadingList().Contains(live))
                    live->m_sink->lweOnlinkLoadEvents(HandleOf(live));
            });
            return;
        case WEBKIT_LOAD_FINISHED:
            if (client->m_foreignLoad) {
                client->m_foreignLoad = false;
                return;
            }
            if (!client->m_loadActive) return;
            client->m_loadActive = false;
            // WebKit reports finished after a failure as well, so a failed load must stop here and
            // not be completed.
            if (client->m_loadFailed) {
                client->m_reloading = 0;
                return;
            }
            client->m_loadDone = true;
            // With m_completeInline set, only the m_loadDone flag is left behind and no completion
            // is queued.
            if (client->m_completeInline) return;
            // lwfOpenNow may complete a deferred load itself meanwhile: then there is nothing left to do.
            RunOrDefer(client, [](_client_info* live) {
                if (live->m_loadDone) CompleteLoad(live);
            });
            return;
    }
}

void CWebFrameLoadDelegate::OnLoadFailed(void* error) {
    _client_info* client = m_client;
    // Failures of the page's own navigations are not reported, nor are those arriving when no host
    // load is active.
    if (client->m_foreignLoad || !client->m_loadActive) return;
    client->m_loadFailed = true;
    client->m_reloading = 0;  // the reload ended here: the view's events, this error first, go through again
    client->m_hostUri.Empty();
    auto* failure = static_cast<GError*>(error);
    const bool cancelled = g_error_matches(failure, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
                           g_error_matches(failure, WEBKIT_POLICY_ERROR,
                                           WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE);
    // A cancelled or policy-stopped load has its state reset above, but the host gets no error
    // event for it.
    if (cancelled) return;
    // Only the number is taken along, because the GError belongs to the signal and may be gone
    // when the work runs.
    const int code = failure ? failure->code : 0;
    RunOrDefer(client, [code](_client_info* live) {
        EditorEventArgs args;
        args.type = EET_ERROR;
        args.first = LWE_LOAD_FAILED;
        args.second = code;
        int handled;
        DispatchEditorEvent(live->m_view, args, &handled);
    });
}

namespace {

// Data for one finished signal. It names the client by serial, so it can outlast both the client
// and the delegate.
struct ResourceRef {
    std::uint64_t client;
    int id;
};

// A client may be on either list while its resources arrive; null means the view belongs to
// neither.
_client_info* ClientOfView(WebKitWebView* view) {
    _client_info* client = LoadingList().FindByView(view);
    return client ? client : OpenList().FindByView(view);
}

// Lets addresses that differ only in percent escapes compare equal, such as a%20b and a b. GLib
// returns null for a malformed escape, and the text is then used as it stands.
std::string Unescaped(const std::string& uri) {
    GFree<char> plain(g_uri_unescape_string(uri.c_str(), nullptr));
    return plain ? plain.get() : uri;
}

// The resource's bytes reach the sink once it has finished: this engine reports no pieces.
void ResourceFinishedCb(WebKitWebResource* resource, ResourceRef* ref) {
    _client_info* client = LiveClient(ref->client);
    auto& table = ResourceTable();
    if (!client || ref->id < 0 || size_t(ref->id) >= table.size()) return;
    WebKitURIResponse* response = webkit_web_resource_get_response(resource);
    // This is the length announced in the response, not a count of received bytes; it is 0 when
    // there is no response.
    const guint64 length = response ? webkit_uri_response_get_content_length(response) : 0;
    table[size_t(ref->id)].count += int(length);
    const int id = ref->id;
    RunOrDefer(client, [id](_client_info* live) {
        // Looked up again by id, as the table may have grown and moved its entries since the work
        // was queued.
        const _resource_info& info = ResourceTable()[size_t(id)];
        if (live->m_sink) {
            if (id == live->m_mainResource)
                live->m_sink->lweOnHtmlLoaded(info.url, info.count);
            else
                live->m_sink->lweOnResourceLoaded(info.url, info.count);
        }
        if (OpenList().Contains(live)) lwfUpdateWindow(HandleOf(live), 0);
    });
}

}  // namespace

CWebResourceLoadDelegate::CWebResourceLoadDelegate(_client_info* client) : m_client(client) {
    m_signals.Connect(client->m_view, "resource-load-started", G_CALLBACK(ResourceStartedCb), this);
}

void CWebResourceLoadDelegate::ResourceStartedCb(void* view, void* resource, void* request,
                                                 CWebResourceLoadDelegate*) {
    _client_info* client = ClientOfView(static_cast<WebKitWebView*>(view));
    if (!client) return;
    auto& table = ResourceTable();
    _resource_info info;
    // Taken before the entry is appended, so it equals the index: with three entries present the
    // new id is 3.
    info.id = int(table.size());
    const char* uri = webkit_uri_request_get_uri(static_cast<WebKitURIRequest*>(request));
    info.url = CString::FromUtf8(uri ? uri : "");
    // The first request matching the client's address becomes the main resource, and later matches
    // do not replace it.
    if (client->m_mainResource == -1 && Unescaped(info.url.ToUtf8()) == Unescaped(client->m_url.ToUtf8()))
        client->m_mainResource = info.id;
    table.push_back(info);
    // Connected outside m_signals because it belongs to the resource. The last function frees the
    // ResourceRef when GLib drops the connection, whether or not finished was ever emitted.
    g_signal_connect_data(
        resource, "finished", G_CALLBACK(ResourceFinishedCb), new ResourceRef{client->m_serial, info.id},
        [](gpointer data, GClosure*) { delete static_cast<ResourceRef*>(data); }, GConnectFlags(0));
}
