/*
 * Runs a GTK top-level window as a frame: menu bar, command bars and client area stacked in one
 * vertical box. Create builds the widgets and connects their signals with the frame as data;
 * DestroyWindow undoes this, and methods that touch the window test its handle first, since it is
 * null before and after. Keys pass through RouteMessage, the context menu key and the accelerators
 * in that order, and accelerators and toolbar buttons both end in OnCommand. Work that must not
 * run inside a GTK callback is posted with the frame as owner, so that CancelPosts can drop it
 * when the window goes.
 */
#include "FrameWnd.h"

#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

#include <algorithm>

#include "Accelerators.h"
#include "CMenu.h"
#include "CustomizeSheet.h"
#include "Dispatcher.h"
#include "Files.h"
#include "ResourceImages.h"
#include "ResourceModule.h"
#include "Screen.h"
#include "Wnd.h"

// One command bar: its toolbar widget and the command of each button.
struct CFrameWnd::Bar {
    // Serves as the toolbar's widget name and as its label in the bars' menu and the customise
    // sheet.
    CString name;
    // Not owned here: the frame's box holds the widget once it is packed.
    GtkWidget* toolbar = nullptr;
    // Separators have no entry, so positions here are not those in the toolbar resource.
    std::vector<std::pair<GtkToolItem*, unsigned>> buttons;
};

// The client area: a container that asks for no size of its own and gives each child (the view) the whole
// area, so that the window can always shrink and the view always fills it.
struct VelmarkClientArea {
    // Must stay the first member: GObject treats a pointer to this struct as a pointer to its
    // parent.
    GtkFixed parent;
};
struct VelmarkClientAreaClass {
    GtkFixedClass parent_class;
};
// Defines velmark_client_area_get_type and ties in the class_init and init functions below by
// their names, so these cannot be renamed alone.
G_DEFINE_TYPE(VelmarkClientArea, velmark_client_area, GTK_TYPE_FIXED)

static void velmark_client_area_preferred_size(GtkWidget*, gint* minimum, gint* natural) {
    *minimum = *natural = 0;
}

// Replaces GtkFixed's layout, which would give each child only the size it asks for. The widget
// has no window of its own, so the children's coordinates are those of its own allocation and the
// area is passed on without an offset.
static void velmark_client_area_size_allocate(GtkWidget* widget, GtkAllocation* allocation) {
    gtk_widget_set_allocation(widget, allocation);
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* it = children; it; it = it->next) {
        GtkWidget* child = GTK_WIDGET(it->data);
        if (!gtk_widget_get_visible(child)) continue;
        GtkRequisition unused;
        // The answer is not used, but GTK 3 expects a widget to be asked for its size before it is
        // given one and warns otherwise.
        gtk_widget_get_preferred_size(child, &unused, nullptr);
        GtkAllocation area = *allocation;
        gtk_widget_size_allocate(child, &area);
    }
    // Frees the list that gtk_container_get_children made, not the children.
    g_list_free(children);
}

static void velmark_client_area_class_init(VelmarkClientAreaClass* klass) {
    GtkWidgetClass* widget = GTK_WIDGET_CLASS(klass);
    widget->get_preferred_width = velmark_client_area_preferred_size;
    widget->get_preferred_height = velmark_client_area_preferred_size;
    widget->size_allocate = velmark_client_area_size_allocate;
}

static void velmark_client_area_init(VelmarkClientArea*) {}

namespace {

// A live move or resize has ended when the window keeps its place and size this long.
constexpr unsigned kSizeMoveTimer = 1;
constexpr unsigned kSizeMoveSettle = 300;

// What a toolbar button needs to send its command. Each button has its own, allocated in
// AddCommandBar and deleted along with the signal connection.
struct ButtonBinding {
    CCommandTarget* owner;
    unsigned command;
};

void OnBarButtonCb(GtkToolButton*, gpointer data) {
    const auto* binding = static_cast<const ButtonBinding*>(data);
    binding->owner->OnCommand(binding->command);
}

}  // namespace

CFrameWnd::CFrameWnd() = default;

// A derived class's part is already gone here, so an override of OnDestroy runs only if
// DestroyWindow was called earlier. CancelPosts is called again because DestroyWindow returns at
// once when the window is already gone.
CFrameWnd::~CFrameWnd() {
    DestroyWindow();
    ui::CancelPosts(this);
}

bool CFrameWnd::Create(const char* className, const CString& title, int width, int height) {
    if (m_hFrame) return false;
    GtkWidget* frame = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(frame), title.ToUtf8().c_str());
    gtk_window_set_default_size(GTK_WINDOW(frame), width, height);
    // gtk_window_set_wmclass is deprecated in GTK 3; the pair of macros silences the warning for
    // this one call.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gtk_window_set_wmclass(GTK_WINDOW(frame), className, className);
    G_GNUC_END_IGNORE_DEPRECATIONS
    gtk_widget_set_name(frame, className);

    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_container_add(GTK_CONTAINER(frame), box);
    GtkWidget* client = GTK_WIDGET(g_object_new(velmark_client_area_get_type(), nullptr));
    // Packed from the end and expanding: the menu bar and toolbars, packed from the start, stack
    // above it, and it takes the height they leave.
    gtk_box_pack_end(GTK_BOX(box), client, TRUE, TRUE, 0);
    // Shows the content only; the window itself stays hidden until ShowWindow.
    gtk_widget_show_all(box);

    // Set before OnCreate runs, so that it can already call SetMenu, AddCommandBar and the like,
    // which do nothing without a window.
    m_hFrame = frame;
    m_hBox = box;
    m_hClient = client;
    g_signal_connect(frame, "delete-event", G_CALLBACK(DeleteCb), this);
    g_signal_connect(frame, "key-press-event", G_CALLBACK(KeyCb), this);
    g_signal_connect(frame, "key-release-event", G_CALLBACK(KeyCb), this);
    g_signal_connect(frame, "window-state-event", G_CALLBACK(StateCb), this);
    g_signal_connect(frame, "configure-event", G_CALLBACK(ConfigureCb), this);
    g_signal_connect(frame, "destroy", G_CALLBACK(DestroyedCb), this);
    g_signal_connect(client, "size-allocate", G_CALLBACK(AllocateCb), this);
    // A refusal goes through DestroyWindow and so through OnDestroy, which must therefore cope
    // with a frame that OnCreate left half built.
    if (!OnCreate()) {
        DestroyWindow();
        return false;
    }
    return true;
}

// The order matters. OnDestroy runs while the handles are still good; then the handlers on frame
// and client are cut, so that destroying the widget does not come back through DestroyedCb. The
// handles are cleared before the widget goes, so that whatever is called during its destruction
// finds no window. A second call does nothing.
void CFrameWnd::DestroyWindow() {
    if (!m_hFrame) return;
    GtkWidget* frame = m_hFrame;
    OnDestroy();
    g_signal_handlers_disconnect_by_data(frame, this);
    g_signal_handlers_disconnect_by_data(m_hClient, this);
    m_hFrame = m_hBox = m_hMenuBar = m_hClient = nullptr;
    m_bAcceptsFiles = false;
    m_bars.clear();
    gtk_widget_destroy(frame);
    // Comes last, to catch posts queued by OnDestroy or during the destruction as well.
    ui::CancelPosts(this);
}

// Reached only when something other than DestroyWindow destroys the widget, since DestroyWindow
// disconnects this handler first.
void CFrameWnd::DestroyedCb(GtkWidget*, void* self) {
    auto* frame = static_cast<CFrameWnd*>(self);
    frame->m_hFrame = frame->m_hBox = frame->m_hMenuBar = frame->m_hClient = nullptr;
    frame->m_bAcceptsFiles = false;
}

bool CFrameWnd::SetMenu(std::unique_ptr<CMenu> menu) {
    if (!m_hFrame || !menu) return false;
    // The old bar goes before the menu it was built from is replaced, so its items do not outlive
    // that menu.
    if (m_hMenuBar) gtk_widget_destroy(m_hMenuBar);
    m_menu = std::move(menu);
    m_hMenuBar = m_menu->CreateMenuBar(this);
    gtk_box_pack_start(GTK_BOX(m_hBox), m_hMenuBar, FALSE, FALSE, 0);
    // pack_start adds behind the children already there; position 0 puts the menu above toolbars
    // added earlier.
    gtk_box_reorder_child(GTK_BOX(m_hBox), m_hMenuBar, 0);
    gtk_widget_show_all(m_hMenuBar);
    g_signal_connect(m_hMenuBar, "button-press-event", G_CALLBACK(MenuBarPressCb), this);
    return true;
}

void CFrameWnd::ShowMenuBar(bool show) {
    if (m_hMenuBar) gtk_widget_set_visible(m_hMenuBar, show);
}

bool CFrameWnd::IsMenuBarVisible() const {
    return m_hMenuBar && gtk_widget_get_visible(m_hMenuBar);
}

// Builds a toolbar from its resource and leaves it hidden. False without a window, a resource
// module or a toolbar of that id. The bar's index for ShowCommandBar is the number of bars added
// before it.
bool CFrameWnd::AddCommandBar(const CString& name, unsigned toolbarId) {
    const CResourceModule* module = GetResourceModule();
    const resfmt::Toolbar* resource = module ? module->FindToolbar(toolbarId) : nullptr;
    if (!m_hFrame || !resource) return false;
    std::vector<GRef<GdkPixbuf>> images = LoadToolbarImages(toolbarId);
    auto bar = std::make_unique<Bar>();
    bar->name = name;
    bar->toolbar = gtk_toolbar_new();
    gtk_toolbar_set_style(GTK_TOOLBAR(bar->toolbar), GTK_TOOLBAR_ICONS);
    gtk_widget_set_name(bar->toolbar, name.ToUtf8().c_str());
    size_t image = 0;
    for (uint32_t i = 0; i < resource->count; ++i) {
        const unsigned command = resource->commands[i];
        if (command == 0) {
            gtk_toolbar_insert(GTK_TOOLBAR(bar->toolbar), gtk_separator_tool_item_new(), -1);
            continue;
        }
        GtkWidget* icon = image < images.size() ? gtk_image_new_from_pixbuf(images[image].get()) : nullptr;
        // Counts buttons only, as separators have no image: for commands 10, 0, 11 the last takes
        // image 1. When the images run out, a button goes without an icon but keeps its command.
        ++image;
        GtkToolItem* button = gtk_tool_button_new(icon, nullptr);
        auto* binding = new ButtonBinding{this, command};
        // The closure owns the binding and deletes it when the button is destroyed or the handler
        // disconnected.
        g_signal_connect_data(
            button, "clicked", G_CALLBACK(OnBarButtonCb), binding,
            [](gpointer data, GClosure*) { delete static_cast<ButtonBinding*>(data); }, GConnectFlags(0));
        gtk_toolbar_insert(GTK_TOOLBAR(bar->toolbar), button, -1);
        bar->buttons.emplace_back(button, command);
        // HideCommand may have been called before this bar existed. The mark keeps the show_all
        // below from showing the button.
        if (std::find(m_hiddenCommands.begin(), m_hiddenCommands.end(), command) != m_hiddenCommands.end())
            gtk_widget_set_no_show_all(GTK_WIDGET(button), TRUE);
    }
    gtk_widget_show_all(bar->toolbar);
    for (auto& [button, command] : bar->buttons)
        if (gtk_widget_get_no_show_all(GTK_WIDGET(button))) gtk_widget_hide(GTK_WIDGET(button));
    // Keeps a later show_all on a parent from bringing the bar up; only an explicit show does.
    gtk_widget_set_no_show_all(bar->toolbar, TRUE);
    gtk_widget_hide(bar->toolbar);
    gtk_box_pack_start(GTK_BOX(m_hBox), bar->toolbar, FALSE, FALSE, 0);
    // Places the bar after the menu bar and the earlier toolbars: with a menu and two bars it gets
    // position 3. The client area was packed first and moves behind it in the child list.
    gtk_box_reorder_child(GTK_BOX(m_hBox), bar->toolbar, int(m_bars.size()) + (m_hMenuBar ? 1 : 0));
    m_bars.push_back(std::move(bar));
    return true;
}

void CFrameWnd::ShowCommandBar(int index, bool show) {
    if (index >= 0 && index < int(m_bars.size())) gtk_widget_set_visible(m_bars[index]->toolbar, show);
}

bool CFrameWnd::IsCommandBarVisible(int index) const {
    return index >= 0 && index < int(m_bars.size()) && gtk_widget_get_visible(m_bars[index]->toolbar);
}

// The id is also remembered, so that bars added later leave the button out. Only toolbar buttons
// are affected: the command still runs from an accelerator.
void CFrameWnd::HideCommand(unsigned id) {
    m_hiddenCommands.push_back(id);
    for (auto& bar : m_bars)
        for (auto& [button, command] : bar->buttons)
            if (command == id) {
                gtk_widget_set_no_show_all(GTK_WIDGET(button), TRUE);
                gtk_widget_hide(GTK_WIDGET(button));
            }
}

// A null table switches accelerators off; KeyCb and the customise sheet's caller both take it as
// it is.
void CFrameWnd::SetAccelerators(std::unique_ptr<CAcceleratorTable> table) {
    m_accelerators = std::move(table);
}

void CFrameWnd::SetIcon(unsigned iconId) {
    if (!m_hFrame) return;
    const std::vector<GRef<GdkPixbuf>> images = LoadResIcon(iconId);
    // The list borrows the images, and GTK takes its own references, so freeing the nodes here is
    // enough. With no images the window keeps the icon it had.
    GList* list = nullptr;
    for (const GRef<GdkPixbuf>& image : images) list = g_list_append(list, image.get());
    if (list) gtk_window_set_icon_list(GTK_WINDOW(m_hFrame), list);
    g_list_free(list);
}

void CFrameWnd::SetWindowText(const CString& text) {
    if (m_hFrame) gtk_window_set_title(GTK_WINDOW(m_hFrame), text.ToUtf8().c_str());
}

CString CFrameWnd::GetWindowText() const {
    const char* title = m_hFrame ? gtk_window_get_title(GTK_WINDOW(m_hFrame)) : nullptr;
    return title ? CString::FromUtf8(title) : CString();
}

void CFrameWnd::ShowWindow(bool show) {
    if (m_hFrame) gtk_widget_set_visible(m_hFrame, show);
}

RECT CFrameWnd::GetWindowRect() const {
    RECT rect;
    if (!m_hFrame) return rect;
    int x = 0, y = 0, width = 0, height = 0;
    // GTK gives the position of the decorated window's corner but the size without decorations.
    // MoveWindow works with the same measures, so a rectangle from here can be handed back to it.
    gtk_window_get_position(GTK_WINDOW(m_hFrame), &x, &y);
    gtk_window_get_size(GTK_WINDOW(m_hFrame), &width, &height);
    rect.left = x;
    rect.top = y;
    rect.right = x + width;
    rect.bottom = y + height;
    return rect;
}

void CFrameWnd::MoveWindow(int x, int y, int width, int height) {
    if (!m_hFrame) return;
    gtk_window_move(GTK_WINDOW(m_hFrame), x, y);
    // GTK refuses a width or height below 1.
    gtk_window_resize(GTK_WINDOW(m_hFrame), std::max(width, 1), std::max(height, 1));
}

void CFrameWnd::SetMinSize(int width, int height) {
    if (!m_hFrame) return;
    GdkGeometry hints{};
    hints.min_width = width;
    hints.min_height = height;
    // Only the fields named by the flag are read; the rest of the zeroed hints has no effect.
    gtk_window_set_geometry_hints(GTK_WINDOW(m_hFrame), nullptr, &hints, GDK_HINT_MIN_SIZE);
}

void CFrameWnd::CenterWindow() {
    if (!m_hFrame) return;
    const SIZE area = GetWorkAreaSize();
    int width = 0, height = 0;
    gtk_window_get_size(GTK_WINDOW(m_hFrame), &width, &height);
    // A window of 800 by 600 in a work area of 1920 by 1040 goes to 560, 220.
    gtk_window_move(GTK_WINDOW(m_hFrame), (area.cx - width) / 2, (area.cy - height) / 2);
}

void CFrameWnd::Maximize() {
    if (m_hFrame) gtk_window_maximize(GTK_WINDOW(m_hFrame));
}

bool CFrameWnd::IsMaximized() const {
    return m_hFrame && gtk_window_is_maximized(GTK_WINDOW(m_hFrame));
}

// The window manager's full screen; without a window manager that offers one, the window itself covers
// the screen and goes back to where it was.
void CFrameWnd::SetFullScreen(bool on) {
    if (!m_hFrame) return;
    GdkScreen* screen = gtk_widget_get_screen(m_hFrame);
    // An X11 window manager lists this hint when it offers full screen. The screen type is tested
    // first, because the second call accepts only an X11 screen.
    const bool managed =
        GDK_IS_X11_SCREEN(screen) && gdk_x11_screen_supports_net_wm_hint(
                                         screen, gdk_atom_intern_static_string("_NET_WM_STATE_FULLSCREEN"));
    if (managed) {
        on ? gtk_window_fullscreen(GTK_WINDOW(m_hFrame)) : gtk_window_unfullscreen(GTK_WINDOW(m_hFrame));
        return;
    }
    if (on) {
        // Saved before the move, as it is the only record of the old place; switching off relies
        // on an earlier switching on.
        m_rcBeforeFullScreen = GetWindowRect();
        const SIZE size = GetScreenSize();
        MoveWindow(0, 0, size.cx, size.cy);
    } else {
        const RECT& r = m_rcBeforeFullScreen;
        MoveWindow(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
}

SIZE CFrameWnd::GetClientSize() const {
    SIZE size;
    if (!m_hClient) return size;
    GtkAllocation area;
    gtk_widget_get_allocation(m_hClient, &area);
    size.cx = std::max(area.width, 0);
    size.cy = std::max(area.height, 0);
    return size;
}

void CFrameWnd::Invalidate() {
    if (m_hFrame) gtk_widget_queue_draw(m_hFrame);
}

// A second call adds no second handler: each drop arrives once.
void CFrameWnd::DragAcceptFiles() {
    if (!m_hFrame || m_bAcceptsFiles) return;
    m_bAcceptsFiles = true;
    // With GTK_DEST_DEFAULT_ALL GTK itself handles the highlight, the request for the data and the
    // end of the drag. The target list starts empty, and the next call adds URI lists as the one
    // kind accepted.
    gtk_drag_dest_set(m_hFrame, GTK_DEST_DEFAULT_ALL, nullptr, 0, GDK_ACTION_COPY);
    gtk_drag_dest_add_uri_targets(m_hFrame);
    g_signal_connect(m_hFrame, "drag-data-received", G_CALLBACK(DropCb), this);
}

// Offers the message to the focused window, then to each parent in turn, and to the frame last;
// the first to return true ends the walk. When no CWnd belongs to the handle, the frame alone is
// asked.
BOOL CFrameWnd::RouteMessage(MSG* msg) {
    for (CWnd* window = CWnd::FromHandle(msg->hwnd); window; window = window->GetParent())
        if (window->PreTranslateMessage(msg)) return 1;
    return PreTranslateMessage(msg);
}

// TRUE in either case stops GTK from destroying the window by itself: it goes only through
// DestroyWindow, and only when OnClose agrees.
int CFrameWnd::DeleteCb(GtkWidget*, void*, void* self) {
    auto* frame = static_cast<CFrameWnd*>(self);
    if (frame->OnClose()) frame->DestroyWindow();
    return TRUE;
}

// Serves both press and release. TRUE ends the event here; FALSE lets GTK go on with it, which is
// how ordinary typing reaches the focused control.
int CFrameWnd::KeyCb(GtkWidget* widget, void* event, void* self) {
    auto* frame = static_cast<CFrameWnd*>(self);
    const GdkEventKey* key = static_cast<GdkEventKey*>(event);
    MSG msg;
    msg.hwnd = gtk_window_get_focus(GTK_WINDOW(widget));
    msg.message = key->type == GDK_KEY_PRESS ? WM_KEYDOWN : WM_KEYUP;
    msg.wParam = KeyvalToVirtualKey(key->keyval);
    if (frame->RouteMessage(&msg)) return TRUE;
    // As on the desktop the program was made for, the menu key's release asks for the context menu.
    const bool menuKey =
        key->keyval == GDK_KEY_Menu || (key->keyval == GDK_KEY_F10 && (key->state & GDK_SHIFT_MASK));
    CWnd* focused = CWnd::FromHandle(msg.hwnd);
    if (key->type == GDK_KEY_RELEASE && menuKey && focused) {
        // An LPARAM of -1 says that the menu was asked for by keyboard, so there is no mouse
        // position to open it at.
        focused->SendMessage(WM_CONTEXTMENU, WPARAM(msg.hwnd), LPARAM(-1));
        return TRUE;
    }
    if (key->type != GDK_KEY_PRESS || !frame->m_accelerators) return FALSE;
    // The frame's bindings come before the focused control's own keys, as accelerators do.
    const unsigned command = frame->m_accelerators->Translate(key->keyval, GdkModifierType(key->state));
    // A key bound to a disabled command is not swallowed but goes on to the focused control.
    if (command == 0 || !frame->OnUpdateCommand(command).enabled) return FALSE;
    frame->OnCommand(command);
    return TRUE;
}

int CFrameWnd::StateCb(GtkWidget*, void* event, void* self) {
    auto* frame = static_cast<CFrameWnd*>(self);
    const auto* state = static_cast<GdkEventWindowState*>(event);
    // The same signal reports focus, full screen and other changes; only a change of the maximized
    // state counts. The flag is set first, so that OnMaximizeRestore sees the new state.
    if (state->changed_mask & GDK_WINDOW_STATE_MAXIMIZED) {
        frame->m_bMaximized = state->new_window_state & GDK_WINDOW_STATE_MAXIMIZED;
        frame->OnMaximizeRestore();
    }
    return FALSE;
}

// The first place and size the window gets is no move; every later change begins one or keeps it going.
int CFrameWnd::ConfigureCb(GtkWidget*, void* event, void* self) {
    auto* frame = static_cast<CFrameWnd*>(self);
    const auto* configure = static_cast<GdkEventConfigure*>(event);
    const RECT place{configure->x, configure->y, configure->x + configure->width,
                     configure->y + configure->height};
    // Compared before the stored rectangle is overwritten. Events that repeat the same place and
    // size neither begin a move nor put off its end.
    const bool changed = place.left != frame->m_rcConfigured.left || place.top != frame->m_rcConfigured.top ||
                         place.right != frame->m_rcConfigured.right ||
                         place.bottom != frame->m_rcConfigured.bottom;
    frame->m_rcConfigured = place;
    if (!frame->m_bConfigured || !changed) {
        frame->m_bConfigured = true;
        return FALSE;
    }
    // The flag makes OnEnterSizeMove run once per move, however many events follow.
    if (!frame->m_bSizeMoving) {
        frame->m_bSizeMoving = true;
        frame->OnEnterSizeMove();
    }
    // Every change sets the same timer again, which puts off the end while the window still moves.
    // When it fires it is killed first, so that it does not fire again, and the flag is cleared
    // before OnExitSizeMove, so that a resize made there counts as a new move.
    ui::SetTimer(frame, kSizeMoveTimer, kSizeMoveSettle, [frame] {
        ui::KillTimer(frame, kSizeMoveTimer);
        frame->m_bSizeMoving = false;
        frame->OnExitSizeMove();
    });
    return FALSE;
}

void CFrameWnd::AllocateCb(GtkWidget*, void* allocation, void* self) {
    auto* frame = static_cast<CFrameWnd*>(self);
    const auto* area = static_cast<GtkAllocation*>(allocation);
    // An allocation that only shifts the client area, keeping its size, is no resize.
    if (area->width == frame->m_nClientWidth && area->height == frame->m_nClientHeight) return;
    // The post reads these members when it runs instead of carrying the size along: after 800x600
    // and 900x600 in one turn, both calls of OnSize report 900x600.
    frame->m_nClientWidth = area->width;
    frame->m_nClientHeight = area->height;
    // Sizes given inside an allocation are lost when it ends: the handler runs at the next turn.
    ui::Post([frame] { frame->OnSize(frame->m_nClientWidth, frame->m_nClientHeight); }, frame);
}

void CFrameWnd::DropCb(GtkWidget*, void* context, int, int, void* data, unsigned, unsigned time, void* self) {
    auto* frame = static_cast<CFrameWnd*>(self);
    // The same context and time mean the same drop delivered again. The context is only compared,
    // never followed, so it may point to something long gone.
    if (context == frame->m_pLastDrop && time == frame->m_nLastDropTime) return;
    frame->m_pLastDrop = context;
    frame->m_nLastDropTime = time;
    // Null when the data holds no URIs; the loop and g_strfreev both accept that.
    gchar** uris = gtk_selection_data_get_uris(static_cast<GtkSelectionData*>(data));
    std::vector<CString> paths;
    for (gchar** uri = uris; uri && *uri; ++uri)
        if (gchar* path = g_filename_from_uri(*uri, nullptr, nullptr)) {
            // A URI that is no local file gives no path and is skipped. The path comes as file
            // system bytes, so PathFromNative keeps names that are not UTF-8.
            paths.push_back(files::PathFromNative(path));
            g_free(path);
        }
    g_strfreev(uris);
    if (!paths.empty()) frame->OnDropFiles(paths);
}

void CFrameWnd::RunCustomizeSheet() {
    if (!m_hFrame || !m_menu) return;
    // Entry 0 is the menu bar, so the toolbar at index i of m_bars is entry i + 1.
    std::vector<CustomizeBar> bars{{u"Menu Bar", true, true}};
    for (const auto& bar : m_bars)
        bars.push_back({bar->name, gtk_widget_get_visible(bar->toolbar) != FALSE, false});
    const auto chosen = ::RunCustomizeSheet(GTK_WINDOW(m_hFrame), bars, *m_menu, m_accelerators.get());
    if (!chosen) return;
    // The answer is in the order of the entries passed in: it starts at 1, leaving the menu bar
    // out, and takes 1 off for the toolbar's index. Both lengths are checked.
    for (size_t i = 1; i < chosen->size() && i - 1 < m_bars.size(); ++i)
        ShowCommandBar(int(i - 1), (*chosen)[i]);
}

// The right button on the menu bar opens the bars' own menu: a check item per toolbar and the customise
// entry, as the command bars' context menu offers them.
int CFrameWnd::MenuBarPressCb(GtkWidget*, void* event, void* self) {
    auto* frame = static_cast<CFrameWnd*>(self);
    const auto* press = static_cast<GdkEventButton*>(event);
    // Double clicks arrive as further events of another type, and other buttons are left to the
    // menu bar, so that its menus open as usual.
    if (press->type != GDK_BUTTON_PRESS || press->button != GDK_BUTTON_SECONDARY) return FALSE;
    GtkWidget* menu = gtk_menu_new();
    for (size_t i = 0; i < frame->m_bars.size(); ++i) {
        GtkWidget* item = gtk_check_menu_item_new_with_label(frame->m_bars[i]->name.ToUtf8().c_str());
        // Set before "toggled" is connected, so that filling in the check mark does not call
        // ShowCommandBar.
        gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(item), frame->IsCommandBarVisible(int(i)));
        // The handler's data pointer already carries the frame, so the bar's index travels on the
        // item.
        g_object_set_data(G_OBJECT(item), "velmark-bar", GINT_TO_POINTER(int(i)));
        g_signal_connect(
            item, "toggled", G_CALLBACK(+[](GtkCheckMenuItem* item, gpointer self) {
                const int bar = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(item), "velmark-bar"));
                static_cast<CFrameWnd*>(self)->ShowCommandBar(bar, gtk_check_menu_item_get_active(item));
            }),
            frame);
        gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
    }
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), gtk_separator_menu_item_new());
    GtkWidget* customize = gtk_menu_item_new_with_mnemonic("_Customize...");
    gtk_widget_set_sensitive(customize, frame->OnUpdateCommand(kCustomizeCommand).enabled);
    g_signal_connect(customize, "activate", G_CALLBACK(+[](GtkMenuItem*, gpointer self) {
                         // After the context menu has gone, so that the sheet's loop does not run inside it.
                         auto* owner = static_cast<CFrameWnd*>(self);
                         ui::Post([owner] { owner->OnCommand(kCustomizeCommand); }, owner);
                     }),
                     frame);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), customize);
    gtk_widget_show_all(menu);
    gtk_menu_attach_to_widget(GTK_MENU(menu), frame->m_hMenuBar, nullptr);
    // GTK closes the menu before it activates the chosen item. Destroying the menu at once would
    // take that item away before its handler ran, so this waits for the next turn.
    g_signal_connect(menu, "deactivate", G_CALLBACK(+[](GtkMenuShell* shell, gpointer) {
                         ui::Post([widget = GTK_WIDGET(shell)] { gtk_widget_destroy(widget); });
                     }),
                     nullptr);
    gtk_menu_popup_at_pointer(GTK_MENU(menu), reinterpret_cast<const GdkEvent*>(press));
    return TRUE;
}
