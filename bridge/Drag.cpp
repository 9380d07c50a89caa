#include "Drag.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>

#include "Calls.h"
#include "Delegates.h"
#include "Dispatcher.h"
#include "DragData.h"
#include "EditorEvents.h"
#include "Input.h"

namespace drag {

Incoming::~Incoming() {
    if (!receiver) return;
    // Answers still on their way find no one.
    g_signal_handlers_disconnect_by_data(receiver, this);
    gtk_widget_destroy(receiver);
    g_object_unref(receiver);
}

namespace {

_client_info* ClientOfData(gpointer data) {
    _client_info* client = LiveClient(reinterpret_cast<std::uintptr_t>(data));
    return client && OpenList().Contains(client) ? client : nullptr;
}

// One drag event for the host: the keys and buttons held, the point on the screen, the effect it may change,
// and what the drag carries.
struct DragEvent {
    unsigned long keyState = 0;
    POINTL point;
    unsigned long effect = kEffectNone;
    IDataObject* data = nullptr;
};

// How long a drop waits for the data its source has not sent yet.
constexpr unsigned kDataPatienceMs = 2000;

DragEvent Describe(GtkWidget* view, GdkDragContext* context, int x, int y) {
    DragEvent event;
    GdkWindow* window = gtk_widget_get_window(view);
    GdkModifierType state = GdkModifierType(0);
    if (GdkDevice* device = gdk_drag_context_get_device(context))
        gdk_window_get_device_position(window, device, nullptr, nullptr, &state);
    event.keyState = input::MouseKeysOf(state);
    int rootX = x, rootY = y;
    gdk_window_get_root_coords(window, x, y, &rootX, &rootY);
    event.point = POINTL{rootX, rootY};
    event.effect = EffectOf(gdk_drag_context_get_actions(context));
    return event;
}

// Sends the events in turn until one is handled; true when the host took the drag over.
bool Ask(_client_info* client, std::initializer_list<int> types, DragEvent* event) {
    ClientGuard guard(client);
    for (int type : types) {
        EditorEventArgs args;
        args.type = type;
        args.first = event->keyState;
        args.x = event->point.x;
        args.y = event->point.y;
        args.effect = &event->effect;
        args.data = event->data;
        int handled = 0;
        DispatchEditorEvent(client->m_view, args, &handled);
        if (handled || !guard.Alive()) return true;
    }
    return false;
}

// Where a drop would land, in the page's coordinates, and the caret position there, asked ahead.
void KeepDropPoint(_client_info* client, int x, int y) {
    const double zoom = webkit_web_view_get_zoom_level(client->m_view);
    const double scale = zoom > 0 ? zoom : 1.0;
    const POINT point{LONG(x / scale), LONG(y / scale)};
    if (client->m_drop && client->m_drop->point.x == point.x && client->m_drop->point.y == point.y) return;
    client->m_drop = DropPoint{point};
    engine::CallLater(
        client, "caretAt", calls::JsArgs() << int(point.x) << int(point.y),
        [point](_client_info* live, const calls::JsValue& caret) {
            DropPoint* drop = live->m_drop ? &*live->m_drop : nullptr;
            if (!drop || drop->point.x != point.x || drop->point.y != point.y || caret.Length() != 2) return;
            drop->answered = true;
            drop->node = caret.At(0).Number();
            drop->offset = caret.At(1).Int();
        });
}

void ReceivedCb(GtkWidget*, GdkDragContext*, int, int, GtkSelectionData* selection, guint, guint,
                gpointer data) {
    auto* incoming = static_cast<Incoming*>(data);
    incoming->data.Take(selection);
    if (incoming->pending > 0) --incoming->pending;
}

// The targets of the drag worth asking for: one text form, HTML and the URI list.
std::vector<GdkAtom> WantedTargets(GdkDragContext* context) {
    std::vector<GdkAtom> wanted;
    GdkAtom text = GDK_NONE;
    for (GList* item = gdk_drag_context_list_targets(context); item; item = item->next) {
        GdkAtom target = GDK_POINTER_TO_ATOM(item->data);
        GFree<char> name(gdk_atom_name(target));
        const std::string kind = name ? name.get() : "";
        if (kind == "text/html" || kind == "text/uri-list")
            wanted.push_back(target);
        else if (text == GDK_NONE && gtk_targets_include_text(&target, 1))
            text = target;
    }
    if (text != GDK_NONE) wanted.push_back(text);
    return wanted;
}

// The data of the drag over the view, asked of its source once when the drag comes in.
std::shared_ptr<Incoming> Receive(_client_info* client, GdkDragContext* context, guint time) {
    if (client->m_incoming && client->m_incoming->context.get() == context) return client->m_incoming;
    auto incoming = std::make_shared<Incoming>();
    incoming->context = GRef<GdkDragContext>::Borrow(context);
    // The answers go to a widget of our own: the engine's own requests of the same drag stay its own.
    incoming->receiver = GTK_WIDGET(g_object_ref_sink(gtk_invisible_new()));
    g_signal_connect(incoming->receiver, "drag-data-received", G_CALLBACK(ReceivedCb), incoming.get());
    for (GdkAtom target : WantedTargets(context)) {
        ++incoming->pending;
        gtk_drag_get_data(incoming->receiver, context, target, time);
    }
    client->m_incoming = incoming;
    return incoming;
}

// The data of a drag the view starts, asked of the drag's own selection as a drop target would ask.
struct Outgoing {
    DragData data;
    int pending = 0;
};

std::shared_ptr<Outgoing> AskSource(GdkDragContext* context) {
    auto outgoing = std::make_shared<Outgoing>();
    GdkWindow* source = gdk_drag_context_get_source_window(context);
    GtkClipboard* selection = gtk_clipboard_get_for_display(
        source ? gdk_window_get_display(source) : gdk_display_get_default(), gdk_drag_get_selection(context));
    for (GdkAtom target : WantedTargets(context)) {
        ++outgoing->pending;
        gtk_clipboard_request_contents(
            selection, target,
            [](GtkClipboard*, GtkSelectionData* answer, gpointer held) {
                std::unique_ptr<std::shared_ptr<Outgoing>> out(static_cast<std::shared_ptr<Outgoing>*>(held));
                if (answer) (*out)->data.Take(answer);
                --(*out)->pending;
            },
            new std::shared_ptr<Outgoing>(outgoing));
    }
    return outgoing;
}

// A drag that started in the view, put to the host once the drag owns its data (just after its start).
struct Starting {
    std::uint64_t serial;
    GRef<GdkDragContext> context;
    DragEvent event;
};

gboolean AskStartCb(gpointer data) {
    std::unique_ptr<Starting> start(static_cast<Starting*>(data));
    _client_info* client = ClientOfData(reinterpret_cast<gpointer>(std::uintptr_t(start->serial)));
    if (!client || !gdk_drag_get_selection(start->context.get())) return G_SOURCE_REMOVE;
    std::shared_ptr<Outgoing> outgoing = AskSource(start->context.get());
    if (outgoing->pending > 0) ui::WaitUntil([&] { return outgoing->pending == 0; }, kDataPatienceMs);
    client = ClientOfData(reinterpret_cast<gpointer>(std::uintptr_t(start->serial)));
    if (!client) return G_SOURCE_REMOVE;
    start->event.data = &outgoing->data;
    // Refused: the drag ends here.
    if (Ask(client, {EET_START_DRAG, EET_START_DRAG_EX}, &start->event))
        gtk_drag_cancel(start->context.get());
    return G_SOURCE_REMOVE;
}

void BeginCb(GtkWidget* view, GdkDragContext* context, gpointer data) {
    _client_info* client = ClientOfData(data);
    if (!client) return;
    int x = 0, y = 0;
    gdk_window_get_device_position(gtk_widget_get_window(view), gdk_drag_context_get_device(context), &x, &y,
                                   nullptr);
    // GTK cannot end a drag inside its own start, and the drag owns its data only once it has begun.
    auto* start =
        new Starting{client->m_serial, GRef<GdkDragContext>::Borrow(context), Describe(view, context, x, y)};
    g_idle_add_full(G_PRIORITY_HIGH, AskStartCb, start, nullptr);
}

gboolean MotionCb(GtkWidget* view, GdkDragContext* context, int x, int y, guint time, gpointer data) {
    _client_info* client = ClientOfData(data);
    if (!client) return FALSE;
    KeepDropPoint(client, x, y);
    Receive(client, context, time);
    DragEvent event = Describe(view, context, x, y);
    if (!Ask(client, {EET_DRAG_OVER}, &event)) return FALSE;
    gdk_drag_status(context, GdkDragAction(ActionOf(event.effect)), time);
    return TRUE;
}

gboolean DropCb(GtkWidget* view, GdkDragContext* context, int x, int y, guint time, gpointer data) {
    _client_info* client = ClientOfData(data);
    if (!client) return FALSE;
    KeepDropPoint(client, x, y);
    std::shared_ptr<Incoming> incoming = Receive(client, context, time);
    // The answers were asked for when the drag came in and are here by now, but for a slow source.
    if (incoming->pending > 0) {
        ClientGuard guard(client);
        ui::WaitUntil([&] { return incoming->pending == 0; }, kDataPatienceMs);
        if (!guard.Alive()) return FALSE;
    }
    DragEvent event = Describe(view, context, x, y);
    event.data = &incoming->data;
    const bool taken = Ask(client, {EET_DO_DROP, EET_DO_DROP_EX}, &event);
    if (ClientOfData(data) == client && client->m_incoming == incoming) client->m_incoming.reset();
    if (!taken) return FALSE;
    gtk_drag_finish(context, FALSE, FALSE, time);
    return TRUE;
}

struct HtmlDrag {
    clipboard::Offer offer;
    bool ended = false;
};

}  // namespace

unsigned long EffectOf(unsigned actions) {
    return ((actions & GDK_ACTION_COPY) ? kEffectCopy : 0) | ((actions & GDK_ACTION_MOVE) ? kEffectMove : 0) |
           ((actions & GDK_ACTION_LINK) ? kEffectLink : 0);
}

unsigned ActionOf(unsigned long effect) {
    // One action: the first the effect allows, in the order copy, move, link.
    if (effect & kEffectCopy) return GDK_ACTION_COPY;
    if (effect & kEffectMove) return GDK_ACTION_MOVE;
    if (effect & kEffectLink) return GDK_ACTION_LINK;
    return 0;
}

void Connect(_client_info* client, SignalHolder& signals) {
    gpointer data = reinterpret_cast<gpointer>(std::uintptr_t(client->m_serial));
    GtkWidget* view = GTK_WIDGET(client->m_view);
    signals.Connect(view, "drag-begin", G_CALLBACK(BeginCb), data);
    signals.Connect(view, "drag-motion", G_CALLBACK(MotionCb), data);
    signals.Connect(view, "drag-drop", G_CALLBACK(DropCb), data);
}

bool RunHtmlDrag(const clipboard::Offer& offer) {
    GdkEvent* press = gtk_get_current_event();
    const bool pressed = press && press->type == GDK_BUTTON_PRESS;
    if (!pressed) {
        if (press) gdk_event_free(press);
        return false;
    }
    // A source of its own: the view's handlers serve the engine's drags only.
    GtkWidget* source = gtk_invisible_new();
    g_object_ref_sink(source);
    auto drag = std::make_shared<HtmlDrag>(HtmlDrag{offer});
    auto* held = new std::shared_ptr<HtmlDrag>(drag);
    const auto release = [](gpointer data, GClosure*) {
        delete static_cast<std::shared_ptr<HtmlDrag>*>(data);
    };
    g_signal_connect_data(
        source, "drag-data-get",
        G_CALLBACK(+[](GtkWidget*, GdkDragContext*, GtkSelectionData* selection, guint info, guint,
                       std::shared_ptr<HtmlDrag>* d) { clipboard::Serve(selection, info, (*d)->offer); }),
        held, release, GConnectFlags(0));
    g_signal_connect(source, "drag-end", G_CALLBACK(+[](GtkWidget*, GdkDragContext*, gpointer d) {
                         (*static_cast<std::shared_ptr<HtmlDrag>*>(d))->ended = true;
                     }),
                     held);
    g_signal_connect(source, "drag-failed",
                     G_CALLBACK(+[](GtkWidget*, GdkDragContext*, GtkDragResult, gpointer d) -> gboolean {
                         (*static_cast<std::shared_ptr<HtmlDrag>*>(d))->ended = true;
                         return FALSE;
                     }),
                     held);
    GtkTargetList* targets = gtk_target_list_new(clipboard::kTargets, 2);
    GdkDragContext* context = gtk_drag_begin_with_coordinates(
        source, targets, GdkDragAction(GDK_ACTION_COPY | GDK_ACTION_MOVE | GDK_ACTION_LINK),
        int(press->button.button), press, -1, -1);
    gtk_target_list_unref(targets);
    gdk_event_free(press);
    // The drag runs in a loop of its own, as a modal drag does: input must flow for the pointer to move it.
    while (context && !drag->ended) g_main_context_iteration(nullptr, TRUE);
    gtk_widget_destroy(source);
    g_object_unref(source);
    return true;
}

}  // namespace drag

int lwfGetDropTargetInfo(_CLIENT_HANDLE* handle, _DOMNODE_HANDLE** node, int* offset) {
    _client_info* client = ClientFromHandle(handle);
    if (!client || !node || !offset || !client->m_drop) return 0;
    DropPoint drop = *client->m_drop;
    if (!drop.answered) {
        const calls::JsValue caret =
            engine::Call(client, "caretAt", calls::JsArgs() << int(drop.point.x) << int(drop.point.y));
        if (caret.Length() != 2) return 0;
        drop.node = caret.At(0).Number();
        drop.offset = caret.At(1).Int();
    }
    *node = handles::Make<_DOMNODE_HANDLE>(client, drop.node, PageObjectKind::Node);
    *offset = drop.offset;
    return *node ? 1 : 0;
}
