/*
 * Turns the flat resource list of a menu into a tree of items, and that tree into GTK menu bars
 * and popups. The widgets built from one tree share a Binding, which tells the signal handlers who
 * owns the commands and how a choice is delivered. Opening a menu asks the owner for the state of
 * its commands; activating an item either calls the owner at once or, for a tracked popup, notes
 * the id until the menu has closed. The handlers hold a bare pointer to the Binding, so it has to
 * outlive the widgets.
 */
#include "CMenu.h"

#include <algorithm>
#include <functional>

#include "Dispatcher.h"
#include "GtkText.h"
#include "ResourceModule.h"
#include "Utf.h"

// Shared by every item of one menu bar or popup: who receives the commands, and for a tracked popup
// where the chosen command is noted until the menu has closed.
struct CMenu::Binding {
    CCommandTarget* owner = nullptr;
    // Set for TrackPopupMenu: an activated item is then noted in chosen instead of going straight
    // to the owner.
    bool tracking = false;
    // True while OnMenuShowCb sets check marks, because GTK emits "activate" for those changes
    // too.
    bool updating = false;
    // 0 stands for "nothing chosen", so a tracked item whose id is 0 is not reported.
    unsigned chosen = 0;
    bool closed = false;
};

namespace {

// Key of the command id stored on an item widget. Separators and popup items lack it and read back
// as 0.
constexpr const char* kCommandKey = "velmark-command";
constexpr const char* kBindingKey = "velmark-menu-binding";

// Hands over the items of one level of the flat resource list, skipping the deeper items between them.
void ForEachAtDepth(const resfmt::Menu& menu, uint32_t index, uint16_t depth,
                    const std::function<void(const resfmt::MenuItem&, uint32_t)>& add) {
    // An item shallower than depth ends the level. With depths 0,1,1,0, a start at index 0 and
    // depth 0 hands over items 0 and 3, while a start at index 1 and depth 1 hands over items 1
    // and 2 and stops at 3.
    while (index < menu.count && menu.items[index].depth == depth) {
        add(menu.items[index], index);
        ++index;
        while (index < menu.count && menu.items[index].depth > depth) ++index;
    }
}

}  // namespace

std::unique_ptr<CMenu> CMenu::Load(unsigned id) {
    const CResourceModule* module = GetResourceModule();
    const resfmt::Menu* menu = module ? module->FindMenu(id) : nullptr;
    return menu ? FromResource(*menu) : nullptr;
}

std::unique_ptr<CMenu> CMenu::FromResource(const resfmt::Menu& menu) {
    // One level of items starting at a given index and depth.
    std::function<std::unique_ptr<CMenu>(uint32_t, uint16_t)> level = [&](uint32_t first, uint16_t depth) {
        auto result = std::make_unique<CMenu>();
        ForEachAtDepth(menu, first, depth, [&](const resfmt::MenuItem& source, uint32_t index) {
            Item item;
            item.flags = source.flags;
            item.command = source.command;
            if (source.text) item.text = source.text;
            // The children of a popup follow it directly, one level deeper. If none follow, the
            // popup is an empty menu rather than null, so it still counts as a popup.
            if (source.flags & resfmt::kMenuPopup) item.popup = level(index + 1, uint16_t(depth + 1));
            result->m_items.push_back(std::move(item));
        });
        return result;
    };
    return level(0, 0);
}

int CMenu::GetMenuItemID(int position) const {
    if (position < 0 || position >= GetMenuItemCount()) return 0;
    const Item& item = m_items[size_t(position)];
    // The popup pointer decides here, not the flag, so -1 goes with a non-null GetSubMenu.
    return item.popup ? -1 : int(item.command);
}

CString CMenu::GetMenuString(int position) const {
    if (position < 0 || position >= GetMenuItemCount()) return {};
    return CString(m_items[size_t(position)].text);
}

CMenu* CMenu::GetSubMenu(int position) const {
    if (position < 0 || position >= GetMenuItemCount()) return nullptr;
    return m_items[size_t(position)].popup.get();
}

void CMenu::AppendMenu(unsigned command, const CString& text) {
    Item item;
    item.command = command;
    item.text = text.Str();
    m_items.push_back(std::move(item));
}

void CMenu::InsertSubMenu(int position, const CString& text, std::unique_ptr<CMenu> popup) {
    Item item;
    item.flags = resfmt::kMenuPopup;
    item.text = text.Str();
    item.popup = std::move(popup);
    // Clamped to 0 before the cast, since a negative int would turn into a huge size_t and land at
    // the end. With three items, -1 inserts at 0 and 10 inserts at 3.
    const size_t at = std::min(size_t(std::max(position, 0)), m_items.size());
    m_items.insert(m_items.begin() + std::ptrdiff_t(at), std::move(item));
}

// The binding lives as long as the top widget of the menu.
void CMenu::KeepBinding(GtkWidget* top, Binding* binding) {
    // GTK runs the deleter when the top widget is finalized, so nobody else may delete a binding
    // passed here.
    g_object_set_data_full(G_OBJECT(top), kBindingKey, binding,
                           [](gpointer p) { delete static_cast<Binding*>(p); });
}

GtkWidget* CMenu::BuildItem(const Item& item, Binding* binding) {
    if (item.flags & resfmt::kMenuSeparator) return gtk_separator_menu_item_new();
    // The text after a tab is the shortcut shown at the right.
    const size_t tab = item.text.find(u'\t');
    // Without a tab, find gives npos and substr takes the whole text. "&Open\tCtrl+O" has its tab
    // at 5, giving the label "&Open" and the shortcut "Ctrl+O".
    const std::u16string_view text = std::u16string_view(item.text).substr(0, tab);
    GtkWidget* widget = nullptr;
    if (item.popup) {
        widget = gtk_menu_item_new_with_mnemonic(gtktext::Mnemonic(text).c_str());
        // The submenu shares the binding of its parent. The early return leaves the popup item
        // without a command id, so the show handler passes over it.
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(widget), item.popup->BuildMenu(binding));
        return widget;
    }
    // Only check matters at this point: it fixes whether the widget is a check item for as long as
    // it exists. Enabling and the mark itself are applied when the menu is shown.
    const CommandState state =
        binding->owner ? binding->owner->OnUpdateCommand(item.command) : CommandState{};
    widget = state.check >= 0 ? gtk_check_menu_item_new() : gtk_menu_item_new();
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 24);
    GtkWidget* label = gtk_label_new_with_mnemonic(gtktext::Mnemonic(text).c_str());
    gtk_label_set_xalign(GTK_LABEL(label), 0);
    gtk_label_set_mnemonic_widget(GTK_LABEL(label), widget);
    gtk_box_pack_start(GTK_BOX(box), label, TRUE, TRUE, 0);
    if (tab != std::u16string::npos) {
        GtkWidget* shortcut =
            gtk_label_new(utf::ToUtf8(std::u16string_view(item.text).substr(tab + 1)).c_str());
        gtk_style_context_add_class(gtk_widget_get_style_context(shortcut), "dim-label");
        gtk_box_pack_end(GTK_BOX(box), shortcut, FALSE, FALSE, 0);
    }
    gtk_container_add(GTK_CONTAINER(widget), box);
    g_object_set_data(G_OBJECT(widget), kCommandKey, GUINT_TO_POINTER(item.command));
    g_signal_connect(widget, "activate", G_CALLBACK(OnItemActivateCb), binding);
    return widget;
}

GtkWidget* CMenu::BuildMenu(Binding* binding) const {
    GtkWidget* menu = gtk_menu_new();
    for (const Item& item : m_items) gtk_menu_shell_append(GTK_MENU_SHELL(menu), BuildItem(item, binding));
    // Connected for each nested menu as well, so every level refreshes its own commands when it
    // opens.
    g_signal_connect(menu, "show", G_CALLBACK(OnMenuShowCb), binding);
    return menu;
}

GtkWidget* CMenu::CreateMenuBar(CCommandTarget* owner) const {
    g_return_val_if_fail(ui::IsUiThread(), nullptr);
    auto* binding = new Binding{owner};
    GtkWidget* bar = gtk_menu_bar_new();
    // Attached to the bar, whose submenus use the same pointer through their items.
    KeepBinding(bar, binding);
    for (const Item& item : m_items) gtk_menu_shell_append(GTK_MENU_SHELL(bar), BuildItem(item, binding));
    gtk_widget_show_all(bar);
    return bar;
}

GtkWidget* CMenu::CreatePopup(CCommandTarget* owner) const {
    g_return_val_if_fail(ui::IsUiThread(), nullptr);
    auto* binding = new Binding{owner};
    GtkWidget* menu = BuildMenu(binding);
    KeepBinding(menu, binding);
    gtk_widget_show_all(menu);
    return menu;
}

void CMenu::OnItemActivateCb(GtkMenuItem* item, gpointer data) {
    auto* binding = static_cast<Binding*>(data);
    if (binding->updating) return;  // a check mark set by the update, not by the user
    if (!gtk_widget_is_sensitive(GTK_WIDGET(item))) return;  // a disabled item chooses nothing
    const unsigned command = GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(item), kCommandKey));
    // A tracked popup only notes the id, so the owner's handler does not run while the menu is
    // still being taken down.
    if (binding->tracking)
        binding->chosen = command;
    else if (binding->owner)
        binding->owner->OnCommand(command);
}

void CMenu::OnMenuShowCb(GtkWidget* menu, gpointer data) {
    auto* binding = static_cast<Binding*>(data);
    if (!binding->owner) return;
    binding->updating = true;
    GList* children = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList* l = children; l; l = l->next) {
        GtkWidget* item = GTK_WIDGET(l->data);
        const unsigned command = GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(item), kCommandKey));
        // No id means a separator, a popup item or a command of 0; the owner is not asked about
        // those.
        if (!command) continue;
        const CommandState state = binding->owner->OnUpdateCommand(command);
        gtk_widget_set_sensitive(item, state.enabled);
        if (GTK_IS_CHECK_MENU_ITEM(item) && state.check >= 0)
            gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(item), state.check > 0);
    }
    // Frees the list nodes alone; the item widgets still belong to the menu.
    g_list_free(children);
    binding->updating = false;
}

void CMenu::OnPopupDeactivateCb(GtkMenuShell*, gpointer data) {
    // Raises a flag and nothing more, because GTK can deactivate a menu before it activates the
    // chosen item. Destroying the menu here would lose the choice.
    static_cast<Binding*>(data)->closed = true;
}

unsigned CMenu::TrackPopupMenu(CCommandTarget* owner, GtkWidget* relativeTo) const {
    g_return_val_if_fail(ui::IsUiThread(), 0);
    // Lives on the stack, so the menu and its handlers must be gone before this function returns.
    Binding binding{owner, true};
    GtkWidget* menu = BuildMenu(&binding);
    // Takes a reference of our own, which keeps the menu valid through the loop until the unref
    // below.
    g_object_ref_sink(menu);
    gtk_widget_show_all(menu);
    g_signal_connect(menu, "deactivate", G_CALLBACK(OnPopupDeactivateCb), &binding);
    // The pointer's place on the window the menu belongs to, or on the screen.
    GdkWindow* window = relativeTo ? gtk_widget_get_window(gtk_widget_get_toplevel(relativeTo)) : nullptr;
    // Also reached when the given window is not realized yet and so has no GdkWindow.
    if (!window) window = gdk_screen_get_root_window(gdk_screen_get_default());
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(window)));
    GdkRectangle at = {0, 0, 1, 1};
    if (pointer) gdk_window_get_device_position(window, pointer, &at.x, &at.y, nullptr);
    GdkEvent* trigger = gtk_get_current_event();
    gtk_menu_popup_at_rect(GTK_MENU(menu), window, &at, GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST,
                           trigger);
    if (trigger) gdk_event_free(trigger);
    // Like the original, the call returns only once the menu has closed.
    if (!gtk_widget_get_visible(menu)) binding.closed = true;
    while (!binding.closed) g_main_context_iteration(nullptr, TRUE);
    // Done before the destroy, so that taking the menu down cannot call back into the binding
    // through it.
    g_signal_handlers_disconnect_by_data(menu, &binding);
    gtk_widget_destroy(menu);
    g_object_unref(menu);
    // The owner hears of the command after the menu is gone and may open another one. It has to
    // stay alive through the nested main loop above.
    if (binding.chosen && owner) owner->OnCommand(binding.chosen);
    return binding.chosen;
}
