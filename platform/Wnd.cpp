/*
 * Ties a window object to a GTK widget: Connect routes the widget's signals to static callbacks,
 * which turn GDK events into calls of the virtual handlers. The object holds one reference to
 * m_hWnd, given up by Release or DestroyedCb, whichever comes first. m_bCreated is kept apart from
 * the widget, since a window without one still receives posted messages. m_nWidth and m_nHeight
 * hold the last size meant for OnSize, which MoveWindow calls at once for an unmapped window and
 * AllocateCb through a posted job. Jobs are posted with the window as their owner, so that
 * destroying it cancels them.
 */
#include "Wnd.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "Dispatcher.h"
#include "Window.h"

namespace {

// Connect stores the CWnd pointer in the widget under this key, and FromHandle reads it back; it
// is cleared before the widget is let go.
constexpr const char* kWndKey = "velmark-cwnd";
constexpr const char* kShapeKey = "velmark-shape";  // the region a shaped window shows in

// The container a child window is placed in: the parent itself when it is a GtkFixed.
GtkFixed* ParentFixed(HWND parent) {
    return parent && GTK_IS_FIXED(parent) ? GTK_FIXED(parent) : nullptr;
}

// GDK's state describes the moment before the event, so a press does not include its own button;
// ButtonCb adds that flag itself.
UINT MouseFlags(guint state) {
    UINT flags = 0;
    if (state & GDK_BUTTON1_MASK) flags |= MK_LBUTTON;
    if (state & GDK_BUTTON3_MASK) flags |= MK_RBUTTON;
    if (state & GDK_SHIFT_MASK) flags |= MK_SHIFT;
    if (state & GDK_CONTROL_MASK) flags |= MK_CONTROL;
    return flags;
}

// Carries a job through GTK's untyped callback data. It lives on the heap and is deleted by the
// destroy function given in PostAfterNextFrame, whether or not the tick came.
struct FrameJob {
    CWnd* window;
    ui::Job job;
};

// A tick comes before its frame's paint, in the same turn of the loop: the job posted now runs after it.
gboolean FrameJobTick(GtkWidget*, GdkFrameClock*, gpointer data) {
    auto* frame = static_cast<FrameJob*>(data);
    ui::Post(std::move(frame->job), frame->window);
    // One tick is enough: removing the callback also deletes the FrameJob, whose job has been
    // moved out by now.
    return G_SOURCE_REMOVE;
}

}  // namespace

CWnd::CWnd() = default;

CWnd::~CWnd() {
    DestroyWindow();
    // DestroyWindow returns early for a window that is not created, so jobs posted in that state
    // are cancelled here; they would otherwise run on a deleted object.
    ui::CancelPosts(this);
}

bool CWnd::Create(CWnd* parent, const RECT& rect, UINT id, bool visible) {
    return Create(parent ? parent->GetSafeHwnd() : nullptr, rect, id, visible);
}

// A parent that is null or no GtkFixed leaves m_hWnd null, yet creation goes on: such a window
// only handles messages.
bool CWnd::Create(HWND parent, const RECT& rect, UINT id, bool visible) {
    if (m_bCreated) return false;
    m_nId = id;
    if (GtkFixed* fixed = ParentFixed(parent)) {
        GtkWidget* widget = gtk_fixed_new();
        // A window of its own: the child clips what it holds and receives its own mouse input.
        gtk_widget_set_has_window(widget, TRUE);
        gtk_widget_add_events(widget, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                          GDK_POINTER_MOTION_MASK | GDK_SCROLL_MASK);
        // Takes over the new widget's floating reference, so m_hWnd stays valid even when the
        // parent drops its own.
        g_object_ref_sink(widget);
        m_hWnd = widget;
        Connect();
        gtk_fixed_put(fixed, widget, rect.left, rect.top);
        // -1 differs from any size MoveWindow passes on, so the first one is reported even when it
        // is 0 by 0. The widget is still unmapped, hence OnSize runs here, before OnCreate.
        m_nWidth = m_nHeight = -1;
        MoveWindow(rect);
    }
    // Set before OnCreate so that it can already post messages, and so that DestroyWindow does not
    // return early after a refusal. OnDestroy therefore runs even when OnCreate returned false.
    m_bCreated = true;
    if (!OnCreate()) {
        DestroyWindow();
        return false;
    }
    if (visible) ShowWindow(SW_SHOW);
    return true;
}

// Every handler gets this as its data, which lets Release and DestroyedCb disconnect them all in
// one call.
void CWnd::Connect() {
    g_object_set_data(G_OBJECT(m_hWnd), kWndKey, this);
    g_signal_connect(m_hWnd, "draw", G_CALLBACK(DrawCb), this);
    g_signal_connect(m_hWnd, "button-press-event", G_CALLBACK(ButtonCb), this);
    g_signal_connect(m_hWnd, "button-release-event", G_CALLBACK(ButtonCb), this);
    g_signal_connect(m_hWnd, "motion-notify-event", G_CALLBACK(MotionCb), this);
    g_signal_connect(m_hWnd, "scroll-event", G_CALLBACK(ScrollCb), this);
    g_signal_connect(m_hWnd, "size-allocate", G_CALLBACK(AllocateCb), this);
    g_signal_connect(m_hWnd, "destroy", G_CALLBACK(DestroyedCb), this);
}

// Unlike Create, this calls no MoveWindow: the first OnSize comes from the client's first
// allocation, after OnCreate.
bool CWnd::CreateFrame(const CString& title, int width, int height, bool visible) {
    if (m_bCreated) return false;
    GtkWidget* frame = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(frame), title.ToUtf8().c_str());
    gtk_window_set_default_size(GTK_WINDOW(frame), width, height);
    gtk_window_set_resizable(GTK_WINDOW(frame), FALSE);
    GtkWidget* client = gtk_fixed_new();
    // A window that cannot be resized takes its size from what its content requests, so the client
    // area needs this request.
    gtk_widget_set_size_request(client, width, height);
    gtk_container_add(GTK_CONTAINER(frame), client);
    gtk_widget_show(client);
    // Adding the client to the frame already sank its floating reference; this call adds one for
    // m_hWnd.
    g_object_ref_sink(client);
    m_hFrame = frame;
    m_hWnd = client;
    Connect();
    m_bCreated = true;
    if (!OnCreate()) {
        DestroyWindow();
        return false;
    }
    if (visible) gtk_widget_show(frame);
    return true;
}

// The order matters: OnDestroy still finds the widget and can use it, then the cancelling also
// catches what OnDestroy posted, and the widget goes last. Afterwards the object may be created
// again.
bool CWnd::DestroyWindow() {
    if (!m_bCreated) return false;
    OnDestroy();
    m_bCreated = false;
    ui::CancelPosts(this);
    Release();
    return true;
}

void CWnd::Release() {
    // Null for a window without a widget, or when DestroyedCb has already given up the reference.
    if (!m_hWnd) return;
    GtkWidget* widget = m_hWnd;
    // Cleared and disconnected before the destroy call, which emits "destroy": otherwise
    // DestroyedCb would run too and drop the same reference a second time.
    m_hWnd = nullptr;
    g_signal_handlers_disconnect_by_data(widget, this);
    g_object_set_data(G_OBJECT(widget), kWndKey, nullptr);
    gtk_widget_destroy(widget);
    g_object_unref(widget);
    if (m_hFrame) gtk_widget_destroy(std::exchange(m_hFrame, nullptr));
}

void CWnd::DestroyedCb(GtkWidget* widget, void* self) {
    // The parent went first: the widget is gone, the object stays until its owner deletes it.
    auto* window = static_cast<CWnd*>(self);
    if (window->m_hWnd != widget) return;
    g_signal_handlers_disconnect_by_data(widget, self);
    g_object_set_data(G_OBJECT(widget), kWndKey, nullptr);
    // m_bCreated stays true, so a later DestroyWindow still runs OnDestroy and cancels the posts;
    // Release then finds no widget and returns.
    window->m_hWnd = nullptr;
    g_object_unref(widget);
}

// For a frame the top-level window is switched and the client inside stays as it is. Any command
// other than SW_HIDE shows the window.
void CWnd::ShowWindow(int command) {
    if (m_hFrame) {
        command == SW_HIDE ? gtk_widget_hide(m_hFrame) : gtk_widget_show(m_hFrame);
        return;
    }
    if (!m_hWnd) return;
    if (command == SW_HIDE)
        gtk_widget_hide(m_hWnd);
    else
        gtk_widget_show(m_hWnd);
}

bool CWnd::IsWindowVisible() const {
    // The widget's own flag: it stays true while a parent is hidden.
    return m_hWnd && gtk_widget_get_visible(m_hWnd);
}

void CWnd::MoveWindow(int x, int y, int width, int height) {
    if (!m_hWnd) return;
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    PlaceInFixed(m_hWnd, x, y, width, height);
    // A mapped window hears of its new size through AllocateCb instead. Example: a hidden window
    // moved to 300 by 200 gets OnSize here; when it is shown and allocated 300 by 200, AllocateCb
    // finds the stored size equal and does not report it again.
    if (!gtk_widget_get_mapped(m_hWnd) && (width != m_nWidth || height != m_nHeight)) {
        // A hidden window gets no allocation; its handlers still see the size it was given.
        m_nWidth = width;
        m_nHeight = height;
        OnSize(width, height);
    }
}

RECT CWnd::GetClientRect() const {
    RECT rect;
    if (!m_hWnd) return rect;
    int width = -1, height = -1;
    gtk_widget_get_size_request(m_hWnd, &width, &height);
    // Once mapped, the allocation replaces the request; before that, an axis without a request is
    // -1 and ends as 0 below.
    if (gtk_widget_get_mapped(m_hWnd)) {
        GtkAllocation allocation;
        gtk_widget_get_allocation(m_hWnd, &allocation);
        width = allocation.width;
        height = allocation.height;
    }
    rect.right = width > 0 ? width : 0;
    rect.bottom = height > 0 ? height : 0;
    return rect;
}

RECT CWnd::GetPlacedClientRect() const {
    RECT rect = GetClientRect();
    if (!m_hWnd) return rect;
    int width = -1, height = -1;
    gtk_widget_get_size_request(m_hWnd, &width, &height);
    // The request holds what MoveWindow asked for. A shown window 200 wide that is moved to a
    // width of 300 gives 300 here at once, while GetClientRect gives 200 until the layout.
    if (width >= 0) rect.right = width;
    if (height >= 0) rect.bottom = height;
    return rect;
}

void CWnd::BringToTop() {
    // Raises the GDK window only and leaves the parent's list of children as it is;
    // DrawAboveSiblings changes that list.
    if (m_hWnd && gtk_widget_get_realized(m_hWnd)) gdk_window_raise(gtk_widget_get_window(m_hWnd));
}

void CWnd::PostAfterNextFrame(std::function<void()> job) {
    // An unrealized widget draws no frame to wait for, so the job is posted directly.
    if (!m_hWnd || !gtk_widget_get_realized(m_hWnd)) return ui::Post(std::move(job), this);
    // The callback goes with the widget; a job already posted goes with the window.
    gtk_widget_add_tick_callback(m_hWnd, FrameJobTick, new FrameJob{this, std::move(job)},
                                 [](gpointer data) { delete static_cast<FrameJob*>(data); });
}

// A GtkFixed draws its children in list order, so the last one ends on top.
void CWnd::DrawAboveSiblings() {
    GtkWidget* parent = m_hWnd ? gtk_widget_get_parent(m_hWnd) : nullptr;
    if (!parent || !GTK_IS_FIXED(parent)) return;
    GList* children = gtk_container_get_children(GTK_CONTAINER(parent));
    const bool last = g_list_last(children) && g_list_last(children)->data == m_hWnd;
    g_list_free(children);
    // Already on top: putting it in again would only unrealize and rebuild its widgets.
    if (last) return;
    int x = 0, y = 0;
    // Read before the removal, because the position belongs to the parent's record of the child.
    gtk_container_child_get(GTK_CONTAINER(parent), m_hWnd, "x", &x, "y", &y, nullptr);
    g_object_ref(m_hWnd);
    gtk_container_remove(GTK_CONTAINER(parent), m_hWnd);
    gtk_fixed_put(GTK_FIXED(parent), m_hWnd, x, y);
    g_object_unref(m_hWnd);
}

void CWnd::Invalidate() {
    if (m_hWnd) gtk_widget_queue_draw(m_hWnd);
}

void CWnd::SetSizeAllCursor(bool on) {
    SetNamedCursor(on ? "move" : nullptr);
}

void CWnd::SetNamedCursor(const char* name) {
    // The cursor belongs to the GDK window, and nothing is remembered for later: a call before the
    // widget is realized has no effect.
    if (!m_hWnd || !gtk_widget_get_realized(m_hWnd)) return;
    GdkWindow* window = gtk_widget_get_window(m_hWnd);
    GdkCursor* cursor = name ? gdk_cursor_new_from_name(gdk_window_get_display(window), name) : nullptr;
    gdk_window_set_cursor(window, cursor);
    // The GDK window keeps its own reference. The cursor is also null when the theme lacks the
    // name, which gives the same result as passing null.
    if (cursor) g_object_unref(cursor);
}

void CWnd::SetRoundedShape(int width, int height, int ellipse) {
    if (!m_hWnd || width <= 0 || height <= 0) return;
    // An ellipse of 0 gives a plain rectangle; one larger than the shorter side is cut to it, so
    // that opposite corners do not overlap.
    const double radius = std::clamp(ellipse, 0, std::min(width, height)) / 2.0;
    // Built from one rectangle per pixel row. The widget owns the region afterwards, and setting
    // another shape frees the previous one.
    cairo_region_t* region = cairo_region_create();
    for (int y = 0; y < height; ++y) {
        // How far the corner's ellipse cuts into this row, measured at the row's middle.
        const double fromEdge = std::min(y + 0.5, height - y - 0.5);
        const double dy = radius - fromEdge;
        // With ellipse 20 the radius is 10. Row 0 lies 0.5 from the edge, so dy is 9.5 and the
        // inset 10 - sqrt(9.75), rounded to 7; row 5 gives 1, and from row 9 on the inset is 0
        // until the bottom corners mirror it.
        const int inset = dy > 0 ? int(std::lround(radius - std::sqrt(radius * radius - dy * dy))) : 0;
        const cairo_rectangle_int_t row{inset, y, width - 2 * inset, 1};
        if (row.width > 0) cairo_region_union_rectangle(region, &row);
    }
    // Clipped when drawn, not shaped: a shape would make the window a native one of the display's, which
    // then stands between the pointer and the windows beneath.
    g_object_set_data_full(G_OBJECT(m_hWnd), kShapeKey, region,
                           [](gpointer shape) { cairo_region_destroy(static_cast<cairo_region_t*>(shape)); });
    gtk_widget_queue_draw(m_hWnd);
}

POINT CWnd::ScreenToClient(POINT point) const {
    // Without a realized GDK window there is no screen origin to subtract, so the point comes back
    // unchanged.
    if (!m_hWnd || !gtk_widget_get_realized(m_hWnd)) return point;
    int x = 0, y = 0;
    gdk_window_get_origin(gtk_widget_get_window(m_hWnd), &x, &y);
    return POINT{point.x - x, point.y - y};
}

// From the positions the windows were given, not their allocations: those follow only at the next layout.
POINT CWnd::GetOffsetIn(const CWnd& ancestor) const {
    POINT offset{};
    // Adds up positions on the way outwards: a child at 10, 20 in a panel at 30, 40 of the
    // ancestor gives 40, 60. Parents that are no GtkFixed add nothing. If ancestor is not among
    // the parents, the walk ends at the top-level widget.
    for (GtkWidget* widget = m_hWnd; widget && widget != ancestor.m_hWnd;) {
        GtkWidget* parent = gtk_widget_get_parent(widget);
        if (parent && GTK_IS_FIXED(parent)) {
            int x = 0, y = 0;
            gtk_container_child_get(GTK_CONTAINER(parent), widget, "x", &x, "y", &y, nullptr);
            offset.x += x;
            offset.y += y;
        }
        widget = parent;
    }
    return offset;
}

// Works from the position last given, not the allocation, so several calls before the next layout
// add up.
void OffsetWindow(HWND window, int dx, int dy) {
    GtkWidget* parent = window ? gtk_widget_get_parent(window) : nullptr;
    if (!parent || !GTK_IS_FIXED(parent)) return;
    int x = 0, y = 0;
    gtk_container_child_get(GTK_CONTAINER(parent), window, "x", &x, "y", &y, nullptr);
    gtk_fixed_move(GTK_FIXED(parent), window, x + dx, y + dy);
}

HWND GetParentWindow(HWND window) {
    // The direct GTK parent, which may be a widget without a CWnd; CWnd::GetParent skips those.
    return window ? gtk_widget_get_parent(window) : nullptr;
}

bool CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_bCreated) return false;
    // The parameters are held as plain numbers: whatever a pointer in them refers to must live
    // until the job runs.
    ui::Post([this, message, wParam, lParam] { WindowProc(message, wParam, lParam); }, this);
    return true;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return WindowProc(message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT, WPARAM, LPARAM) {
    return 0;
}

int CWnd::DrawCb(GtkWidget* widget, cairo_t* cr, void* self) {
    // A window of its own inside another is drawn by its parent, which knows nothing of its shape.
    if (auto* shape = static_cast<cairo_region_t*>(g_object_get_data(G_OBJECT(widget), kShapeKey))) {
        // The clip stays on cr after OnPaint returns false, so the children drawn next are cut to
        // the shape as well.
        gdk_cairo_region(cr, shape);
        cairo_clip(cr);
    }
    // TRUE ends the signal before the container's own handler, which draws the child widgets; a
    // window that paints itself and has children to show must return false.
    return static_cast<CWnd*>(self)->OnPaint(cr) ? TRUE : FALSE;
}

int CWnd::ButtonCb(GtkWidget*, GdkEvent* event, void* self) {
    const GdkEventButton& button = event->button;
    GtkWidget* widget = static_cast<CWnd*>(self)->m_hWnd;
    // A press or release that a child window did not take reaches its parents too, in the child's
    // coordinates: only the window it happened in handles it (and takes the focus).
    if (!widget || button.window != gtk_widget_get_window(widget)) return FALSE;
    const POINT point{LONG(button.x), LONG(button.y)};
    const UINT flags = MouseFlags(button.state);
    if (button.type == GDK_BUTTON_RELEASE) {
        if (button.button == 1) static_cast<CWnd*>(self)->OnLButtonUp(flags, point);
        return FALSE;
    }
    // GDK also sends the second press as an ordinary one beforehand, so OnLButtonDown has run
    // twice by the time this is reached.
    if (button.type == GDK_2BUTTON_PRESS && button.button == 1)
        static_cast<CWnd*>(self)->OnLButtonDblClk(flags | MK_LBUTTON, point);
    if (button.type != GDK_BUTTON_PRESS) return FALSE;
    // The focus moves before the handlers run, so they already find it on this window.
    if (gtk_widget_get_can_focus(widget) && !gtk_widget_has_focus(widget)) gtk_widget_grab_focus(widget);
    if (button.button == 1) static_cast<CWnd*>(self)->OnLButtonDown(flags | MK_LBUTTON, point);
    if (button.button == 3) static_cast<CWnd*>(self)->OnRButtonDown(flags | MK_RBUTTON, point);
    return FALSE;
}

int CWnd::ScrollCb(GtkWidget*, GdkEvent* event, void* self) {
    const GdkEventScroll& scroll = event->scroll;
    short delta = 0;
    if (scroll.direction == GDK_SCROLL_UP) delta = 120;
    if (scroll.direction == GDK_SCROLL_DOWN) delta = -120;
    // GDK counts downwards as positive, hence the sign: a delta_y of 0.5 gives -60. Movements too
    // small for one unit become 0 and are dropped below.
    if (scroll.direction == GDK_SCROLL_SMOOTH) delta = short(-scroll.delta_y * 120);
    if (delta == 0) return FALSE;
    static_cast<CWnd*>(self)->OnMouseWheel(MouseFlags(scroll.state), delta,
                                           POINT{LONG(scroll.x), LONG(scroll.y)});
    return FALSE;
}

int CWnd::MotionCb(GtkWidget*, GdkEvent* event, void* self) {
    const GdkEventMotion& motion = event->motion;
    GtkWidget* widget = static_cast<CWnd*>(self)->m_hWnd;
    // The same test as in ButtonCb: motion passed up from a child is in the child's coordinates.
    if (!widget || motion.window != gtk_widget_get_window(widget)) return FALSE;
    static_cast<CWnd*>(self)->OnMouseMove(MouseFlags(motion.state), POINT{LONG(motion.x), LONG(motion.y)});
    return FALSE;
}

void CWnd::AllocateCb(GtkWidget*, void* allocation, void* self) {
    auto* window = static_cast<CWnd*>(self);
    const auto* area = static_cast<GtkAllocation*>(allocation);
    // The signal also comes when the widget merely moves or is laid out again; only a changed size
    // goes further.
    if (area->width == window->m_nWidth && area->height == window->m_nHeight) return;
    // Stored before posting, and read by the job when it runs: after two allocations in a row,
    // both jobs report the latest size.
    window->m_nWidth = area->width;
    window->m_nHeight = area->height;
    // Sizes that OnSize gives child windows inside an allocation are dropped when it ends: it runs after.
    ui::Post([window] { window->OnSize(window->m_nWidth, window->m_nHeight); }, window);
}

CWnd* CWnd::FromHandle(HWND window) {
    return window ? static_cast<CWnd*>(g_object_get_data(G_OBJECT(window), kWndKey)) : nullptr;
}

CWnd* CWnd::GetParent() const {
    // Starts at the parent and passes over plain GTK containers in between.
    for (GtkWidget* w = m_hWnd ? gtk_widget_get_parent(m_hWnd) : nullptr; w; w = gtk_widget_get_parent(w))
        if (CWnd* window = FromHandle(w)) return window;
    return nullptr;
}

// The active window's focus first; without a window manager no window may be active, and then the focus of
// any of the program's windows counts.
CWnd* CWnd::GetFocus() {
    CWnd* found = nullptr;
    GList* list = gtk_window_list_toplevels();
    for (GList* it = list; it; it = it->next) {
        GtkWindow* top = GTK_WINDOW(it->data);
        // Only the focused widget itself is looked up: focus in a GTK widget nested inside a
        // window of ours gives null here.
        CWnd* window = FromHandle(gtk_window_get_focus(top));
        if (window && gtk_window_is_active(top)) {
            found = window;
            break;
        }
        // Fallback: the first visible top-level window with a focus of ours is remembered while
        // the search for an active one goes on.
        if (window && !found && gtk_widget_get_visible(GTK_WIDGET(top))) found = window;
    }
    // Frees the list alone; the windows in it belong to GTK.
    g_list_free(list);
    return found;
}

void CWnd::SetFocusable(bool focusable) {
    if (!m_hWnd) return;
    gtk_widget_set_can_focus(m_hWnd, focusable);
    if (focusable)
        gtk_widget_add_events(m_hWnd, GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK | GDK_FOCUS_CHANGE_MASK);
}

void CWnd::SetFocus() {
    // Has no effect until SetFocusable(true) was called on the existing widget.
    if (m_hWnd && gtk_widget_get_can_focus(m_hWnd)) gtk_widget_grab_focus(m_hWnd);
}

void CWnd::SetToolTipText(const CString& text) {
    if (m_hWnd) gtk_widget_set_tooltip_text(m_hWnd, text.IsEmpty() ? nullptr : text.ToUtf8().c_str());
}
