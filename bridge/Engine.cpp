#include "Engine.h"

#include <cairo.h>
#include <webkit2/webkit2.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "BookScheme.h"
#include "Dispatcher.h"
#include "Handles.h"
#include "PageScript.h"
#include "ScriptString.h"
#include "Utf.h"

namespace engine {

const char* const kWorld = "loomwork";

namespace {

constexpr unsigned kCallTimeoutMs = 5000;
constexpr unsigned kUnresponsiveTimeoutMs = 200;  // after a time-out, until a call succeeds again
// Pages a web process loads before a new process takes its turn: a closed page does not give all of its
// memory back, an ended process does (it ends with its last view).
constexpr int kPagesPerProcess = 100;

std::string Utf8(const CString& text) {
    return text.ToUtf8();
}

// WebKit reports addresses percent-encoded; the host may give them plain.
std::string Unescaped(const char* uri) {
    GFree<char> plain(g_uri_unescape_string(uri ? uri : "", nullptr));
    return plain ? plain.get() : std::string(uri ? uri : "");
}

std::string WithoutFragment(const std::string& uri) {
    return uri.substr(0, uri.find('#'));
}

WebKitUserScript* WorldScript() {
    static WebKitUserScript* script = webkit_user_script_new_for_world(
        kPageScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START,
        kWorld, nullptr, nullptr);
    return script;
}

WebKitSettings* NewSettings() {
    return webkit_settings_new_with_settings(
        "allow-file-access-from-file-urls", FALSE, "allow-universal-access-from-file-urls", FALSE,
        "javascript-can-open-windows-automatically", FALSE, "media-playback-requires-user-gesture", TRUE,
        "enable-write-console-messages-to-stdout", FALSE, "hardware-acceleration-policy",
        WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER, nullptr);
}

// A web process keeps the resources its pages used (the browser's model, not the viewer's, which keeps
// none): otherwise every page of a book reads the book's fonts and style sheets again through the book
// scheme, eight kilobytes a turn of the program's main loop, and each turn walks the timers of every live
// view (moby-dick: its 414 KB font read 142 times, 51 turns each). A page file is a main resource, which
// WebKit never keeps for a scheme of ours, so a page written again is read again. The model's page cache
// is moot: a view never goes back to a page it left, and a closed view takes its pages with it.
void PrepareContext(WebKitWebContext* context) {
    static WebKitWebContext* prepared = nullptr;
    if (prepared == context) return;
    prepared = context;
    webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_BROWSER);
}

// Every web process measures its own memory (all of /proc/self/smaps) at this interval, idle or not; at
// WebKit's 30 s the five processes of a long book cost an idle reader about 1% of a core. Pages of a book
// stay far below the thresholds the measure guards.
constexpr double kMemoryCheckSeconds = 600;

// One context for every view, made with the interval above: WebKit takes it only when a context is made.
WebKitWebContext* SharedContext() {
    static WebKitWebContext* context = [] {
        WebKitMemoryPressureSettings* memory = webkit_memory_pressure_settings_new();
        webkit_memory_pressure_settings_set_poll_interval(memory, kMemoryCheckSeconds);
        auto* made = WEBKIT_WEB_CONTEXT(
            g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "memory-pressure-settings", memory, nullptr));
        webkit_memory_pressure_settings_free(memory);
        return made;
    }();
    return context;
}

}  // namespace

// WebKit's own memory monitor is a thread of the program that reads /proc/meminfo and the cgroup's files
// every one to five seconds for as long as the program runs, idle or not: most of what the program cost
// once a count had settled. A reader's pages are few and its web processes end with their views, so the
// system's pressure is left to the kernel. A value the user set is kept.
void PrepareProcess() {
    g_setenv("WEBKIT_DISABLE_MEMORY_PRESSURE_MONITOR", "1", FALSE);
}

namespace {

_client_info* ClientOfView(WebKitWebView* view) {
    _client_info* client = LoadingList().FindByView(view);
    return client ? client : OpenList().FindByView(view);
}

// Pages never navigate a view by themselves: a main-frame navigation goes through only when the host asked
// for it; a jump inside the shown document is refused too, and a book page's frames stay inside its book.
// Decided from host state only: a synchronous call in here would wait on a web process that waits on us.
gboolean DecidePolicyCb(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                        gpointer) {
    _client_info* client = ClientOfView(view);
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
        auto* action = webkit_navigation_policy_decision_get_navigation_action(
            WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        if (client && IsHostNavigation(client, uri)) return FALSE;
        const char* current = webkit_web_view_get_uri(view);
        if (current && WithoutFragment(Unescaped(uri)) == WithoutFragment(Unescaped(current))) {
            webkit_policy_decision_ignore(decision);
            return TRUE;
        }
        if (!bookscheme::MayNavigate(view, uri)) {
            webkit_policy_decision_ignore(decision);
            return TRUE;
        }
        return FALSE;  // a frame inside the page; a main-frame load is stopped at its response below
    }
    auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
    const char* uri = webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(response));
    const bool mainFrame = webkit_response_policy_decision_is_main_frame_main_resource(response);
    if ((mainFrame && !(client && IsHostNavigation(client, uri))) ||
        !webkit_response_policy_decision_is_mime_type_supported(response)) {
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }
    return FALSE;
}

// Page dialogs (alert, confirm, prompt) are answered at once: a modal dialog would block the host.
gboolean ScriptDialogCb(WebKitWebView*, WebKitScriptDialog*, gpointer) {
    return TRUE;
}

gboolean PermissionCb(WebKitWebView*, WebKitPermissionRequest* request, gpointer) {
    webkit_permission_request_deny(request);
    return TRUE;
}

GtkWidget* CreateCb(WebKitWebView*, WebKitNavigationAction*, gpointer) {
    return nullptr;
}

struct Pending {
    bool done = false;
    GRef<JSCValue> value;
    GRef<GCancellable> cancel{g_cancellable_new()};
    cairo_surface_t* surface = nullptr;
    ~Pending() {
        if (surface) cairo_surface_destroy(surface);
    }
};

void EvaluateDoneCb(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<std::shared_ptr<Pending>> pending(static_cast<std::shared_ptr<Pending>*>(data));
    GError* error = nullptr;
    JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
    if (error) {
        g_debug("loomwork: a script failed: %s", error->message);
        g_error_free(error);
    }
    (*pending)->value = GRef<JSCValue>(value);
    (*pending)->done = true;
}

bool Wait(_client_info* client, const std::shared_ptr<Pending>& pending) {
    const unsigned timeout = client->m_unresponsive ? kUnresponsiveTimeoutMs : kCallTimeoutMs;
    const bool done = ui::WaitUntil([&] { return pending->done; }, timeout);
    if (!done) g_cancellable_cancel(pending->cancel.get());
    client->m_unresponsive = !done;
    return done;
}

JsValue Evaluate(_client_info* client, const std::string& script, const char* world) {
    if (!client || !client->m_view) return JsValue();
    ClientGuard guard(client);
    auto pending = std::make_shared<Pending>();
    webkit_web_view_evaluate_javascript(client->m_view, script.data(), gssize(script.size()), world, nullptr,
                                        pending->cancel.get(), EvaluateDoneCb,
                                        new std::shared_ptr<Pending>(pending));
    if (!Wait(client, pending) || !guard.Alive()) return JsValue();
    return JsValue(pending->value);
}

void SnapshotDoneCb(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<std::shared_ptr<Pending>> pending(static_cast<std::shared_ptr<Pending>*>(data));
    GError* error = nullptr;
    (*pending)->surface = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(source), result, &error);
    if (error) g_error_free(error);
    (*pending)->done = true;
}

// An image surface of our own, whatever kind of surface the engine gave.
cairo_surface_t* CopyToImage(cairo_surface_t* source) {
    double x1, y1, x2, y2;
    cairo_t* probe = cairo_create(source);
    cairo_clip_extents(probe, &x1, &y1, &x2, &y2);
    cairo_destroy(probe);
    const int width = int(std::lround(x2 - x1)), height = int(std::lround(y2 - y1));
    if (width <= 0 || height <= 0) return nullptr;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_surface(cr, source, -x1, -y1);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return nullptr;
    }
    return image;
}

// Views take turns among a few web processes, so that pages load side by side; each turn's process is
// replaced after it has loaded its share of pages.
int NextProcessGroup() {
    static int nextTurn = 0;
    static int loads[LW_WEB_PROCESSES] = {};
    static int generation[LW_WEB_PROCESSES] = {};
    const int turn = nextTurn;
    nextTurn = (nextTurn + 1) % LW_WEB_PROCESSES;
    if (++loads[turn] > kPagesPerProcess) {
        loads[turn] = 1;
        ++generation[turn];
    }
    return turn + LW_WEB_PROCESSES * generation[turn];
}

// The view that started a web process ahead of the first page (StartWebProcessAhead); none once taken over.
GRef<WebKitWebView>& AheadView() {
    static GRef<WebKitWebView> view;
    return view;
}

}  // namespace

void StartWebProcessAhead() {
    static bool started = false;
    if (started) return;
    started = true;
    GRef<WebKitSettings> settings(NewSettings());
    auto* view = WEBKIT_WEB_VIEW(g_object_ref_sink(g_object_new(
        WEBKIT_TYPE_WEB_VIEW, "settings", settings.get(), "web-context", SharedContext(), nullptr)));
    PrepareContext(webkit_web_view_get_context(view));
    // A document of our own, with text, starts the process and has it load its fonts.
    webkit_web_view_load_html(view, "<html><body><p>.</p></body></html>", nullptr);
    AheadView() = GRef<WebKitWebView>(view);
}

WebKitWebView* CreateView(_client_info* client) {
    GRef<WebKitUserContentManager> content(webkit_user_content_manager_new());
    webkit_user_content_manager_add_script(content.get(), WorldScript());
    webkit_user_content_manager_register_script_message_handler_in_world(content.get(), "lw", kWorld);
    GRef<WebKitSettings> settings(NewSettings());
    client->m_processGroup = NextProcessGroup();
    WebKitWebView* related = AnyLiveView(client->m_processGroup);
    // The first view to need a new process takes the one started ahead, which lives as long as this view.
    if (!related && AheadView()) {
        client->m_aheadView = std::move(AheadView());
        related = client->m_aheadView.get();
    }
    gpointer object = related
                          ? g_object_new(WEBKIT_TYPE_WEB_VIEW, "user-content-manager", content.get(),
                                         "settings", settings.get(), "related-view", related, nullptr)
                          : g_object_new(WEBKIT_TYPE_WEB_VIEW, "user-content-manager", content.get(),
                                         "settings", settings.get(), "web-context", SharedContext(), nullptr);
    auto* view = WEBKIT_WEB_VIEW(g_object_ref_sink(object));
    PrepareContext(webkit_web_view_get_context(view));
    g_signal_connect(view, "decide-policy", G_CALLBACK(DecidePolicyCb), nullptr);
    g_signal_connect(view, "script-dialog", G_CALLBACK(ScriptDialogCb), nullptr);
    g_signal_connect(view, "permission-request", G_CALLBACK(PermissionCb), nullptr);
    g_signal_connect(view, "create", G_CALLBACK(CreateCb), nullptr);
    return view;
}

void AllocateUnmapped(WebKitWebView* view, int width, int height) {
    GtkWidget* widget = GTK_WIDGET(view);
    if (gtk_widget_get_mapped(widget)) return;
    gtk_widget_show(widget);
    GtkAllocation allocation = {0, 0, width > 0 ? width : 1, height > 0 ? height : 1};
    gtk_widget_size_allocate(widget, &allocation);
}

void LoadUri(_client_info* client, const CString& url) {
    client->m_hostUri = url;
    bookscheme::Confine(client->m_view, Utf8(url).c_str());
    webkit_web_view_load_uri(client->m_view, Utf8(url).c_str());
}

void LoadHtml(_client_info* client, const CString& html, const CString& baseUrl) {
    client->m_hostUri = baseUrl.IsEmpty() ? CString(u"about:blank") : baseUrl;
    webkit_web_view_load_html(client->m_view, Utf8(html).c_str(),
                              baseUrl.IsEmpty() ? nullptr : Utf8(baseUrl).c_str());
}

void Reload(_client_info* client) {
    const char* current = webkit_web_view_get_uri(client->m_view);
    client->m_hostUri = current && *current ? CString::FromUtf8(current) : client->m_documentUri;
    // A view whose web process ended has nothing to reload: it loads its document's address again.
    if (client->m_processGone && !client->m_hostUri.IsEmpty())
        webkit_web_view_load_uri(client->m_view, Utf8(client->m_hostUri).c_str());
    else
        webkit_web_view_reload(client->m_view);
    client->m_processGone = false;
}

bool IsHostNavigation(_client_info* client, const char* uri) {
    return !client->m_hostUri.IsEmpty() && Unescaped(uri) == Unescaped(Utf8(client->m_hostUri).c_str());
}

void JsArgs::Comma() {
    if (!m_text.empty()) m_text += ',';
}

JsArgs& JsArgs::operator<<(int value) {
    Comma();
    m_text += std::to_string(value);
    return *this;
}

JsArgs& JsArgs::operator<<(double value) {
    Comma();
    if (!std::isfinite(value)) {
        m_text += '0';
        return *this;
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    m_text += buffer;
    return *this;
}

JsArgs& JsArgs::operator<<(const CString& value) {
    Comma();
    m_text += ScriptStringLiteral(value.Str());
    return *this;
}

JsArgs& JsArgs::operator<<(const PageObject* object) {
    return *this << (object ? object->id : 0.0);
}

JsArgs& JsArgs::Raw(const std::string& literal) {
    Comma();
    m_text += literal;
    return *this;
}

bool JsValue::IsNullish() const {
    return !m_value || jsc_value_is_null(m_value.get()) || jsc_value_is_undefined(m_value.get());
}

int JsValue::Int(int fallback) const {
    if (m_value && jsc_value_is_boolean(m_value.get())) return jsc_value_to_boolean(m_value.get()) ? 1 : 0;
    if (!m_value || !jsc_value_is_number(m_value.get())) return fallback;
    return jsc_value_to_int32(m_value.get());
}

double JsValue::Number(double fallback) const {
    if (!m_value || !jsc_value_is_number(m_value.get())) return fallback;
    return jsc_value_to_double(m_value.get());
}

bool JsValue::Bool() const {
    return m_value && jsc_value_to_boolean(m_value.get());
}

CString JsValue::Text() const {
    JSCValue* v = m_value.get();
    if (!v || !(jsc_value_is_string(v) || jsc_value_is_number(v) || jsc_value_is_boolean(v)))
        return CString();
    GFree<char> text(jsc_value_to_string(v));
    return text ? CString::FromUtf8(text.get()) : CString();
}

int JsValue::Length() const {
    if (!m_value || !jsc_value_is_array(m_value.get())) return 0;
    return Field("length").Int();
}

JsValue JsValue::At(int index) const {
    if (!m_value || !jsc_value_is_object(m_value.get())) return JsValue();
    return JsValue(GRef<JSCValue>(jsc_value_object_get_property_at_index(m_value.get(), unsigned(index))));
}

JsValue JsValue::Field(const char* name) const {
    if (!m_value || !jsc_value_is_object(m_value.get())) return JsValue();
    return JsValue(GRef<JSCValue>(jsc_value_object_get_property(m_value.get(), name)));
}

RECT JsValue::Rect() const {
    RECT rect;
    if (Length() < 4) return rect;
    rect.left = At(0).Int();
    rect.top = At(1).Int();
    rect.right = At(2).Int();
    rect.bottom = At(3).Int();
    return rect;
}

namespace {

std::string CallScript(_client_info* client, const char* op, const JsArgs& args) {
    std::string script = "__lw.call(\"";
    script += op;
    script += "\",[";
    script += args.Text();
    script += "],[";
    JsArgs drops;
    for (double id : client->m_drops) drops << id;
    client->m_drops.clear();
    script += drops.Text();
    script += "])";
    return script;
}

}  // namespace

JsValue Call(_client_info* client, const char* op, const JsArgs& args) {
    if (!client) return JsValue();
    return Evaluate(client, CallScript(client, op, args), kWorld);
}

void Send(_client_info* client, const char* op, const JsArgs& args) {
    if (!client || !client->m_view) return;
    const std::string script = CallScript(client, op, args);
    webkit_web_view_evaluate_javascript(client->m_view, script.data(), gssize(script.size()), kWorld, nullptr,
                                        nullptr, nullptr, nullptr);
}

namespace {

struct Later {
    std::uint64_t serial;
    std::function<void(_client_info*, const JsValue&)> done;
};

// The answer of a script run without a wait, handed on while its client lives.
template <JSCValue* (*Finish)(WebKitWebView*, GAsyncResult*, GError**)>
void LaterDoneCb(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<Later> later(static_cast<Later*>(data));
    JsValue answer{GRef<JSCValue>(Finish(WEBKIT_WEB_VIEW(source), result, nullptr))};
    if (_client_info* live = LiveClient(later->serial)) later->done(live, answer);
}

void EvaluateLater(_client_info* client, const std::string& script, const char* world,
                   std::function<void(_client_info*, const JsValue&)> done) {
    webkit_web_view_evaluate_javascript(client->m_view, script.data(), gssize(script.size()), world, nullptr,
                                        nullptr, LaterDoneCb<webkit_web_view_evaluate_javascript_finish>,
                                        new Later{client->m_serial, std::move(done)});
}

}  // namespace

void CallLater(_client_info* client, const char* op, const JsArgs& args,
               std::function<void(_client_info*, const JsValue&)> done) {
    if (!client || !client->m_view) return;
    EvaluateLater(client, CallScript(client, op, args), kWorld, std::move(done));
}

JsValue EvaluateMain(_client_info* client, const CString& script) {
    return Evaluate(client, Utf8(script), nullptr);
}

void CallMainFunctionLater(_client_info* client, const CString& body,
                           std::function<void(_client_info*, const JsValue&)> done) {
    if (!client || !client->m_view) return;
    const std::string text = Utf8(body);
    webkit_web_view_call_async_javascript_function(
        client->m_view, text.data(), gssize(text.size()), nullptr, nullptr, nullptr, nullptr,
        LaterDoneCb<webkit_web_view_call_async_javascript_function_finish>,
        new Later{client->m_serial, std::move(done)});
}

HBITMAP Snapshot(_client_info* client, bool wholeDocument) {
    if (!client || !client->m_view) return nullptr;
    ClientGuard guard(client);
    auto pending = std::make_shared<Pending>();
    webkit_web_view_get_snapshot(
        client->m_view, wholeDocument ? WEBKIT_SNAPSHOT_REGION_FULL_DOCUMENT : WEBKIT_SNAPSHOT_REGION_VISIBLE,
        WEBKIT_SNAPSHOT_OPTIONS_NONE, pending->cancel.get(), SnapshotDoneCb,
        new std::shared_ptr<Pending>(pending));
    if (!Wait(client, pending) || !pending->surface) return nullptr;
    return CopyToImage(pending->surface);
}

void SnapshotLater(_client_info* client, std::function<void(HBITMAP)> done) {
    if (!client || !client->m_view) {
        done(nullptr);
        return;
    }
    struct Later {
        std::uint64_t serial;
        std::function<void(HBITMAP)> done;
    };
    webkit_web_view_get_snapshot(
        client->m_view, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            std::unique_ptr<Later> later(static_cast<Later*>(data));
            cairo_surface_t* surface =
                webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(source), result, nullptr);
            HBITMAP bitmap = surface && LiveClient(later->serial) ? CopyToImage(surface) : nullptr;
            if (surface) cairo_surface_destroy(surface);
            later->done(bitmap);
        },
        new Later{client->m_serial, std::move(done)});
}

}  // namespace engine
