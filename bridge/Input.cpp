/*
 * Turns the GTK events of a client's view into editor events for the host, and the host's answers
 * into GTK's handled or not handled. Connect hooks the view's signals with the client's serial as
 * data; a callback looks the client up by it, packs the event in Win32 terms such as virtual keys
 * and wheel words, and dispatches it. Pointer motion also settles whether the host or the engine
 * owns the cursor. Dispatching can run host code that closes the client, so callbacks that need
 * the client afterwards ask a ClientGuard first.
 */
#include "Input.h"

#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cmath>

#include "Delegates.h"
#include "EditorEvents.h"
#include "Engine.h"
#include "Handles.h"

namespace input {
namespace {

constexpr unsigned MK_LBUTTON = 0x1, MK_RBUTTON = 0x2, MK_SHIFT = 0x4, MK_CONTROL = 0x8, MK_MBUTTON = 0x10;

// The data is a serial number, not a pointer, so an event arriving after the client is gone finds
// null. A client still in its first load is refused too, since it is not in the open list yet.
_client_info* ClientOfData(gpointer data) {
    _client_info* client = LiveClient(reinterpret_cast<std::uintptr_t>(data));
    return client && OpenList().Contains(client) ? client : nullptr;
}

unsigned Modifiers(unsigned state) {
    return ((state & GDK_SHIFT_MASK) ? kModShift : 0) | ((state & GDK_CONTROL_MASK) ? kModControl : 0);
}

// The node under a point of the view (text nodes where the point is on their text).
_DOMNODE_HANDLE* NodeAt(_client_info* client, double x, double y) {
    // Event coordinates are in widget pixels and the page is asked in its unzoomed ones: at zoom
    // 1.5, x 300 becomes 200. A zoom of zero or less counts as 1, which keeps the division valid.
    const double zoom = webkit_web_view_get_zoom_level(client->m_view);
    const double scale = zoom > 0 ? zoom : 1.0;
    const engine::JsValue id = engine::Call(client, "hit", engine::JsArgs() << x / scale << y / scale);
    return handles::Make<_DOMNODE_HANDLE>(client, id.Number(), PageObjectKind::Node);
}

// The node under a point and the kind of cursor the page shows there.
_DOMNODE_HANDLE* HoverAt(_client_info* client, double x, double y, int* cursor) {
    const double zoom = webkit_web_view_get_zoom_level(client->m_view);
    const double scale = zoom > 0 ? zoom : 1.0;
    // One call brings back both the node id and the cursor, so a pointer motion does not have to
    // ask the page twice.
    const engine::JsValue hover = engine::Call(client, "hover", engine::JsArgs() << x / scale << y / scale);
    *cursor = hover.At(1).Int(MCT_ARROW);
    return handles::Make<_DOMNODE_HANDLE>(client, hover.At(0).Number(), PageObjectKind::Node);
}

// The view's window while it has one.
GdkWindow* ViewWindow(_client_info* client) {
    GtkWidget* view = GTK_WIDGET(client->m_view);
    return gtk_widget_get_realized(view) ? gtk_widget_get_window(view) : nullptr;
}

// While the host holds the cursor, the view's window has none of its own and the host's shows through;
// the engine's choice is kept and comes back when the host lets go.
void HoldCursor(_client_info* client, bool hold) {
    // Nothing happens unless the state changes. Without that test a second hold would store the
    // already cleared cursor over the engine's choice.
    GdkWindow* window = ViewWindow(client);
    if (hold && !client->m_cursorHeld) {
        client->m_cursorHeld = true;
        if (window) client->m_engineCursor = GRef<GdkCursor>::Borrow(gdk_window_get_cursor(window));
        if (window) gdk_window_set_cursor(window, nullptr);
    } else if (!hold && client->m_cursorHeld) {
        // The flag falls before the cursor is put back: setting it raises notify::cursor, and with
        // the flag still up CursorSetCb would take the cursor away again.
        client->m_cursorHeld = false;
        GRef<GdkCursor> engine = std::move(client->m_engineCursor);
        if (window && engine) gdk_window_set_cursor(window, engine.get());
    }
}

// The engine sets its cursor on the view's window whenever the page's changes: while the host holds the
// cursor, that choice is only kept.
void CursorSetCb(GdkWindow* window, GParamSpec*, gpointer data) {
    _client_info* client = LiveClient(reinterpret_cast<std::uintptr_t>(data));
    GdkCursor* cursor = gdk_window_get_cursor(window);
    // Clearing the cursor below raises this signal once more, now with a null cursor; the test for
    // null ends that second run and keeps the stored choice.
    if (!client || !client->m_cursorHeld || !cursor) return;
    client->m_engineCursor = GRef<GdkCursor>::Borrow(cursor);
    gdk_window_set_cursor(window, nullptr);
}

// Each new window of the view (it gets one when it is realized again in another host) is watched.
void RealizeCb(GtkWidget* view, gpointer data) {
    GdkWindow* window = gtk_widget_get_window(view);
    // Connected for the window's life: the handler finds no client once the view is closed.
    if (window && !g_object_get_data(G_OBJECT(window), "loomwork-cursor")) {
        // The mark on the window prevents a second connection when RealizeCb runs again for the
        // same window.
        g_object_set_data(G_OBJECT(window), "loomwork-cursor", data);
        g_signal_connect(window, "notify::cursor", G_CALLBACK(CursorSetCb), data);
    }
    _client_info* client = LiveClient(reinterpret_cast<std::uintptr_t>(data));
    // A new window knows nothing of a hold that began on an earlier one, so the hold is applied to
    // it here.
    if (client && client->m_cursorHeld && window) gdk_window_set_cursor(window, nullptr);
}

// The host hears which cursor the page asks for, and whether a cursor showed until now; a non-zero answer
// says that the host sets the cursor itself, so the view's own gives way.
void ReportCursor(_client_info* client, _DOMNODE_HANDLE* node, int cursor) {
    // Taken from the previous report, before m_cursor is overwritten: after MCT_NONE the host is
    // told 0, after any other cursor 1. The caller must have checked that the client has a sink.
    const int shown = client->m_cursor != MCT_NONE ? 1 : 0;
    client->m_cursor = cursor;
    ClientGuard guard(client);
    int answer = 0;
    try {
        answer = client->m_sink->lweOnSetCursor(node, MouseCursorType(cursor), shown);
    } catch (...) {
        g_warning("loomwork: a callback threw an exception");
    }
    // If the callback threw, answer is still 0 and the cursor goes back to the engine.
    if (guard.Alive()) HoldCursor(client, answer != 0);
}

int Dispatch(_client_info* client, EditorEventArgs& args) {
    int handled = 0;
    DispatchEditorEvent(client->m_view, args, &handled);
    return handled;
}

// Gives 0 for what the host is not told of: other buttons, and GDK's triple press. GDK sends a
// double click's second press as an ordinary press first, so the host gets a button-down before
// the double-click event.
int MouseEventType(const GdkEventButton* event) {
    const bool press = event->type == GDK_BUTTON_PRESS, doubled = event->type == GDK_2BUTTON_PRESS;
    const bool release = event->type == GDK_BUTTON_RELEASE;
    if (event->button == 1)
        return press ? EET_LBUTTON_DOWN : doubled ? EET_LBUTTON_DBLCLK : release ? EET_LBUTTON_UP : 0;
    if (event->button == 3)
        return press ? EET_RBUTTON_DOWN : doubled ? EET_RBUTTON_DBLCLK : release ? EET_RBUTTON_UP : 0;
    return 0;
}

gboolean ButtonCb(GtkWidget*, GdkEventButton* event, gpointer data) {
    _client_info* client = ClientOfData(data);
    const int type = MouseEventType(event);
    if (!client || !type) return FALSE;
    ClientGuard guard(client);
    EditorEventArgs args;
    args.type = type;
    // The hit test uses coordinates relative to the view, while the host is given screen
    // coordinates from the root position.
    args.node = NodeAt(client, event->x, event->y);
    args.x = int(event->x_root);
    args.y = int(event->y_root);
    args.modifiers = Modifiers(event->state);
    int handled = guard.Alive() ? Dispatch(client, args) : 0;
    // The place-holder hooks see a press and its release once the host left them alone.
    if (!handled && guard.Alive() && (type == EET_LBUTTON_DOWN || type == EET_LBUTTON_UP)) {
        EditorEventArgs hook;
        hook.type = type == EET_LBUTTON_DOWN ? EET_PLACEHOLDER_CLICK : EET_PLACEHOLDER_CLICK_CONSUME;
        // Unlike the event before it, the hook gets page coordinates within the view: at zoom 2, a
        // press at x 300 is reported as 150. Double clicks and the right button do not reach this
        // step.
        const double scale = webkit_web_view_get_zoom_level(client->m_view);
        hook.x = int(event->x / (scale > 0 ? scale : 1.0));
        hook.y = int(event->y / (scale > 0 ? scale : 1.0));
        handled = Dispatch(client, hook);
    }
    // Drops the reference that NodeAt took, also when the client has gone. A host that wants to
    // keep the node has to add a reference of its own during the callback.
    lwfReleaseNode(args.node);
    return handled ? TRUE : FALSE;
}

gboolean MotionCb(GtkWidget*, GdkEventMotion* event, gpointer data) {
    _client_info* client = ClientOfData(data);
    // Without a sink nobody would hear the answer, so the page is not asked on every motion.
    if (!client || !client->m_sink) return FALSE;
    ClientGuard guard(client);
    EditorEventArgs args;
    args.type = EET_MOUSE_MOVE;
    int cursor = MCT_ARROW;
    args.node = HoverAt(client, event->x, event->y, &cursor);
    args.x = int(event->x_root);
    args.y = int(event->y_root);
    // Tells a drag from a plain move: 1 while the left button is down.
    args.first = (event->state & GDK_BUTTON1_MASK) ? 1 : 0;
    args.modifiers = Modifiers(event->state);
    const int handled = guard.Alive() ? Dispatch(client, args) : 0;
    if (guard.Alive() && client->m_sink) ReportCursor(client, args.node, cursor);
    // Released only now because both the event and the cursor report hand this node to the host.
    lwfReleaseNode(args.node);
    return handled ? TRUE : FALSE;
}

gboolean ScrollCb(GtkWidget*, GdkEventScroll* event, gpointer data) {
    _client_info* client = ClientOfData(data);
    if (!client) return FALSE;
    bool horizontal = false;
    const int delta = WheelDelta(event->direction, event->delta_x, event->delta_y, &horizontal);
    EditorEventArgs args;
    args.type = EET_MOUSE_WHEEL;
    // The low word carries buttons and modifiers, the high word the delta as 16 bits. One notch
    // down with Control held gives delta -120, which is 0xFF88, and so 0xFF880008 in all.
    args.first = MAKEWPARAM(MouseKeysOf(event->state), unsigned(delta & 0xFFFF));
    args.second = MAKELPARAM(unsigned(int(event->x_root)), unsigned(int(event->y_root)));
    args.third = horizontal ? 1 : 0;
    return Dispatch(client, args) ? TRUE : FALSE;
}

// Laid out like the lParam of a Win32 key message: repeat count 1, the hardware keycode in bits 16
// to 23, and the two top bits set on release. Keycode 38 gives 0x00260001 when pressed and
// 0xC0260001 when released.
LPARAM KeyFlags(const GdkEventKey* event) {
    const std::uint32_t flags = 1u | (std::uint32_t(event->hardware_keycode & 0xFF) << 16) |
                                (event->type == GDK_KEY_RELEASE ? 0xC0000000u : 0u);
    return LPARAM(flags);
}

// The key's code as the keyboard's first level names it, so that layouts and Shift do not change it.
unsigned BaseKeyval(const GdkEventKey* event) {
    guint keyval = event->keyval;
    GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_window_get_display(event->window));
    guint base;
    // Translating with no modifiers and group 0 undoes Shift: on a US layout Shift+1 arrives as an
    // exclamation mark and comes out as 1. If the translation fails, the event's own keyval stays.
    if (gdk_keymap_translate_keyboard_state(keymap, event->hardware_keycode, GdkModifierType(0), 0, &base,
                                            nullptr, nullptr, nullptr))
        keyval = base;
    return keyval;
}

// The four control characters are settled before the modifier test, so Ctrl+Return still gives 13,
// while Ctrl+A gives 0 and causes no character event.
unsigned CharacterOf(const GdkEventKey* event) {
    switch (event->keyval) {
        case GDK_KEY_Return:
        case GDK_KEY_KP_Enter:
            return 13;
        case GDK_KEY_BackSpace:
            return 8;
        case GDK_KEY_Tab:
            return 9;
        case GDK_KEY_Escape:
            return 27;
    }
    if (event->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) return 0;
    return gdk_keyval_to_unicode(event->keyval);
}

gboolean KeyCb(GtkWidget*, GdkEventKey* event, gpointer data) {
    _client_info* client = ClientOfData(data);
    if (!client) return FALSE;
    ClientGuard guard(client);
    const bool press = event->type == GDK_KEY_PRESS;
    EditorEventArgs args;
    // While an input method composes, its keys are its own: the host hears them as such.
    args.type = press ? (client->m_composing ? EET_IME_KEY_PRESS : EET_KEY_DOWN) : EET_KEY_UP;
    args.first = VirtualKeyOf(BaseKeyval(event));
    args.second = KeyFlags(event);
    args.modifiers = Modifiers(event->state);
    int handled = Dispatch(client, args);
    // A character follows only a plain key-down that the host left unhandled. Releases and keys
    // pressed during composition produce none.
    const unsigned character = press && args.type == EET_KEY_DOWN ? CharacterOf(event) : 0;
    if (!handled && character && guard.Alive()) {
        EditorEventArgs typed;
        typed.type = EET_CHAR;
        typed.first = character;
        typed.second = args.second;
        typed.modifiers = args.modifiers;
        handled = Dispatch(client, typed);
    }
    return handled ? TRUE : FALSE;
}

gboolean FocusCb(GtkWidget* widget, GdkEventFocus* event, gpointer data) {
    _client_info* client = ClientOfData(data);
    if (!client) return FALSE;
    EditorEventArgs args;
    args.type = event->in ? EET_SET_FOCUS : EET_KILL_FOCUS;
    args.window = widget;
    Dispatch(client, args);
    // The host's answer is ignored so that GTK and the web view always carry out their own focus
    // handling.
    return FALSE;
}

}  // namespace

void Connect(_client_info* client, SignalHolder& signals) {
    gpointer data = reinterpret_cast<gpointer>(std::uintptr_t(client->m_serial));
    GtkWidget* view = GTK_WIDGET(client->m_view);
    signals.Connect(view, "button-press-event", G_CALLBACK(ButtonCb), data);
    signals.Connect(view, "button-release-event", G_CALLBACK(ButtonCb), data);
    signals.Connect(view, "motion-notify-event", G_CALLBACK(MotionCb), data);
    signals.Connect(view, "scroll-event", G_CALLBACK(ScrollCb), data);
    signals.Connect(view, "key-press-event", G_CALLBACK(KeyCb), data);
    signals.Connect(view, "key-release-event", G_CALLBACK(KeyCb), data);
    signals.Connect(view, "focus-in-event", G_CALLBACK(FocusCb), data);
    signals.Connect(view, "focus-out-event", G_CALLBACK(FocusCb), data);
    signals.Connect(view, "realize", G_CALLBACK(RealizeCb), data, true);
    // A view that is already realized will not emit the signal for its present window, so the
    // callback is run by hand.
    if (gtk_widget_get_realized(view)) RealizeCb(view, data);
}

// Letters of either case share one code, so a and A both give 0x41. Function and keypad keys are
// offsets from a base: F5 is 0x74, keypad 7 is 0x67. A key found nowhere gives 0, and KeyCb still
// dispatches it.
unsigned VirtualKeyOf(unsigned keyval) {
    if (keyval >= GDK_KEY_a && keyval <= GDK_KEY_z) return keyval - GDK_KEY_a + 'A';
    if (keyval >= GDK_KEY_A && keyval <= GDK_KEY_Z) return keyval;
    if (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9) return keyval;
    if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F24) return 0x70 + (keyval - GDK_KEY_F1);
    if (keyval >= GDK_KEY_KP_0 && keyval <= GDK_KEY_KP_9) return 0x60 + (keyval - GDK_KEY_KP_0);
    static const struct {
        unsigned keyval, vk;
    } kKeys[] = {
        {GDK_KEY_BackSpace, 0x08},    {GDK_KEY_Tab, 0x09},          {GDK_KEY_ISO_Left_Tab, 0x09},
        {GDK_KEY_Return, 0x0D},       {GDK_KEY_KP_Enter, 0x0D},     {GDK_KEY_Shift_L, 0x10},
        {GDK_KEY_Shift_R, 0x10},      {GDK_KEY_Control_L, 0x11},    {GDK_KEY_Control_R, 0x11},
        {GDK_KEY_Alt_L, 0x12},        {GDK_KEY_Alt_R, 0x12},        {GDK_KEY_Pause, 0x13},
        {GDK_KEY_Caps_Lock, 0x14},    {GDK_KEY_Escape, 0x1B},       {GDK_KEY_space, 0x20},
        {GDK_KEY_Page_Up, 0x21},      {GDK_KEY_KP_Page_Up, 0x21},   {GDK_KEY_Page_Down, 0x22},
        {GDK_KEY_KP_Page_Down, 0x22}, {GDK_KEY_End, 0x23},          {GDK_KEY_KP_End, 0x23},
        {GDK_KEY_Home, 0x24},         {GDK_KEY_KP_Home, 0x24},      {GDK_KEY_Left, 0x25},
        {GDK_KEY_KP_Left, 0x25},      {GDK_KEY_Up, 0x26},           {GDK_KEY_KP_Up, 0x26},
        {GDK_KEY_Right, 0x27},        {GDK_KEY_KP_Right, 0x27},     {GDK_KEY_Down, 0x28},
        {GDK_KEY_KP_Down, 0x28},      {GDK_KEY_Print, 0x2C},        {GDK_KEY_Insert, 0x2D},
        {GDK_KEY_KP_Insert, 0x2D},    {GDK_KEY_Delete, 0x2E},       {GDK_KEY_KP_Delete, 0x2E},
        {GDK_KEY_Super_L, 0x5B},      {GDK_KEY_Super_R, 0x5C},      {GDK_KEY_Menu, 0x5D},
        {GDK_KEY_KP_Multiply, 0x6A},  {GDK_KEY_KP_Add, 0x6B},       {GDK_KEY_KP_Subtract, 0x6D},
        {GDK_KEY_KP_Decimal, 0x6E},   {GDK_KEY_KP_Divide, 0x6F},    {GDK_KEY_Num_Lock, 0x90},
        {GDK_KEY_Scroll_Lock, 0x91},  {GDK_KEY_semicolon, 0xBA},    {GDK_KEY_equal, 0xBB},
        {GDK_KEY_comma, 0xBC},        {GDK_KEY_minus, 0xBD},        {GDK_KEY_period, 0xBE},
        {GDK_KEY_slash, 0xBF},        {GDK_KEY_grave, 0xC0},        {GDK_KEY_bracketleft, 0xDB},
        {GDK_KEY_backslash, 0xDC},    {GDK_KEY_bracketright, 0xDD}, {GDK_KEY_apostrophe, 0xDE},
    };
    for (const auto& key : kKeys)
        if (key.keyval == keyval) return key.vk;
    return 0;
}

unsigned MouseKeysOf(unsigned state) {
    return ((state & GDK_BUTTON1_MASK) ? MK_LBUTTON : 0) | ((state & GDK_BUTTON3_MASK) ? MK_RBUTTON : 0) |
           ((state & GDK_BUTTON2_MASK) ? MK_MBUTTON : 0) | ((state & GDK_SHIFT_MASK) ? MK_SHIFT : 0) |
           ((state & GDK_CONTROL_MASK) ? MK_CONTROL : 0);
}

// One wheel notch is 120, positive for up and left. Smooth scrolling has the opposite sign in GDK
// and is negated: dy 0.5 gives -60. The larger axis wins and the other is dropped; equal amounts
// count as vertical.
int WheelDelta(int direction, double dx, double dy, bool* horizontal) {
    *horizontal = false;
    switch (direction) {
        case GDK_SCROLL_UP:
            return 120;
        case GDK_SCROLL_DOWN:
            return -120;
        case GDK_SCROLL_LEFT:
            *horizontal = true;
            return 120;
        case GDK_SCROLL_RIGHT:
            *horizontal = true;
            return -120;
        default:
            break;
    }
    *horizontal = std::fabs(dx) > std::fabs(dy);
    return int(std::lround(-(*horizontal ? dx : dy) * 120.0));
}

}  // namespace input
