// Menus and key bindings built from the module, shown on a display.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <set>
#include <string>
#include <vector>

#include "Accelerators.h"
#include "CMenu.h"
#include "ResourceTestSupport.h"
#include "RunLoop.h"

namespace {

// Records the commands it receives; handles only the commands it is given, as a frame does.
class Recorder : public CCommandTarget {
public:
    // With the default enableAll every command is enabled, and the handled set matters only when
    // enableAll is false. The frames in the tests below pass false with a short list, so that all
    // other commands come out disabled.
    explicit Recorder(std::set<unsigned> handled = {}, bool enableAll = true)
        : m_handled(std::move(handled)), m_enableAll(enableAll) {}
    void OnCommand(unsigned id) override { received.push_back(id); }
    CommandState OnUpdateCommand(unsigned id) override {
        CommandState state;
        state.enabled = m_enableAll || m_handled.count(id) > 0;
        // Only these two commands are given a check state here: 32870 is marked and 32871 is
        // unmarked. Any other id keeps the default check value of CommandState.
        if (id == 32870 || id == 32871) state.check = id == 32870 ? 1 : 0;
        return state;
    }
    std::vector<unsigned> received;

private:
    std::set<unsigned> m_handled;
    bool m_enableAll;
};

// Three shapes of item are told apart by the child widget. A label gives its text, a box gives its
// labels joined with " | ", as in "Open Ebook... | Ctrl+O", and an item with neither, such as a
// separator, gives "-".
std::string ItemText(GtkWidget* item) {
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(item));
    if (GTK_IS_LABEL(child)) return gtk_label_get_text(GTK_LABEL(child));
    if (!GTK_IS_BOX(child)) return "-";
    std::string text;
    // GTK returns a new list that the caller must free, while the widgets in it still belong to
    // the container. That is why the list alone is freed, here and in Items.
    GList* parts = gtk_container_get_children(GTK_CONTAINER(child));
    for (GList* l = parts; l; l = l->next)
        text += (text.empty() ? "" : " | ") + std::string(gtk_label_get_text(GTK_LABEL(l->data)));
    g_list_free(parts);
    return text;
}

// The pointers are borrowed and in display order; they hold only as long as the shell keeps its
// items.
std::vector<GtkWidget*> Items(GtkWidget* shell) {
    std::vector<GtkWidget*> items;
    GList* children = gtk_container_get_children(GTK_CONTAINER(shell));
    for (GList* l = children; l; l = l->next) items.push_back(GTK_WIDGET(l->data));
    g_list_free(children);
    return items;
}

// The whole shown text must match, a shortcut included, so the first File item is found as "Open
// Ebook... | Ctrl+O" and not as "Open Ebook...". The first match wins, and nullptr means that
// there is none.
GtkWidget* ItemNamed(GtkWidget* shell, const std::string& text) {
    for (GtkWidget* item : Items(shell))
        if (ItemText(item) == text) return item;
    return nullptr;
}

// The popup menu that is on the screen, if any.
GtkWidget* ShownPopupMenu() {
    // GTK places a popup menu in a toplevel window of its own, so the search goes through the
    // toplevels and looks at their child. A closed menu can keep that window, hence the test for
    // mapped. Should several be mapped, the last in the list is returned.
    GtkWidget* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* l = windows; l; l = l->next) {
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(l->data));
        if (child && GTK_IS_MENU(child) && gtk_widget_get_mapped(child)) found = child;
    }
    g_list_free(windows);
    return found;
}

// Owns the window: destroying it also destroys the widgets put inside, such as a menu bar, so
// tests don't free those themselves.
struct FrameWindow {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    ~FrameWindow() { gtk_widget_destroy(window); }
    void Show() {
        gtk_window_set_default_size(GTK_WINDOW(window), 640, 200);
        gtk_widget_show_all(window);
        // Mapping takes events from the display server, so the main loop has to run until it has
        // happened. A failed ASSERT leaves only this function, not the test that called it.
        ASSERT_TRUE(RunLoopUntil([&] { return gtk_widget_get_mapped(window); }));
    }
};

TEST(MenuWindows, MenuBarShowsItsMenusAndReportsChosenCommandsToItsOwner) {
    SKIP_WITHOUT_DISPLAY();
    // Declared before the window, so it is destroyed after it, and the menu bar never outlives the
    // owner it reports to. Only these four commands are enabled.
    Recorder frame({57601, 32852, 32870, 32871}, false);
    FrameWindow frameWindow;
    // The loaded CMenu is a temporary that is gone after this statement, so the bar and its
    // submenus must work without it.
    GtkWidget* bar = CMenu::Load(101)->CreateMenuBar(&frame);
    gtk_container_add(GTK_CONTAINER(frameWindow.window), bar);
    frameWindow.Show();
    std::vector<std::string> titles;
    for (GtkWidget* item : Items(bar)) titles.push_back(ItemText(item));
    // The resource text is "&File"; the label shows it without the mnemonic marker.
    EXPECT_EQ(titles, (std::vector<std::string>{"File", "Edit", "View", "Ebook Hub", "Help"}));

    GtkWidget* file = gtk_menu_item_get_submenu(GTK_MENU_ITEM(ItemNamed(bar, "File")));
    // Selecting the title opens its submenu, as pointing at it would. The submenu appears only
    // once the loop has handled the events, and its items are read after that.
    gtk_menu_shell_select_item(GTK_MENU_SHELL(bar), ItemNamed(bar, "File"));
    ASSERT_TRUE(RunLoopUntil([&] { return gtk_widget_get_mapped(file); }));
    std::vector<std::string> items;
    for (GtkWidget* item : Items(file)) items.push_back(ItemText(item));
    EXPECT_EQ(items, (std::vector<std::string>{"Open Ebook... | Ctrl+O", "Create New Bookcase", "-",
                                               "Read now", "-", "View Ebook Informatino", "View Review", "-",
                                               "Reference", "-", "End"}));
    // What the owner does not handle is shown disabled.
    EXPECT_TRUE(gtk_widget_get_sensitive(ItemNamed(file, "Read now")));
    EXPECT_FALSE(gtk_widget_get_sensitive(ItemNamed(file, "Reference")));
    // TRUE closes the whole chain of open menus along with the choice. "Read now" is command
    // 32852, the single id expected in the recorder.
    gtk_menu_shell_activate_item(GTK_MENU_SHELL(file), ItemNamed(file, "Read now"), TRUE);
    EXPECT_EQ(frame.received, std::vector<unsigned>{32852});

    GtkWidget* view = gtk_menu_item_get_submenu(GTK_MENU_ITEM(ItemNamed(bar, "View")));
    GtkWidget* theme = gtk_menu_item_get_submenu(GTK_MENU_ITEM(ItemNamed(view, "Read Theme")));
    // The submenu is shown directly instead of being opened through its parents. Its marks are
    // then expected to match the owner's answers: 32870 checked, 32871 not.
    gtk_widget_show(theme);
    // An ASSERT, because the casts below need a check item.
    ASSERT_TRUE(GTK_IS_CHECK_MENU_ITEM(ItemNamed(theme, "Ebook appearance")));
    EXPECT_TRUE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(ItemNamed(theme, "Ebook appearance"))));
    EXPECT_FALSE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(ItemNamed(theme, "Note shape"))));
    // GTK emits "activate" when code changes the state of a check item, so a menu that sets its
    // marks must keep this from being reported as a choice.
    EXPECT_EQ(frame.received, std::vector<unsigned>{32852});  // setting the marks chose nothing
}

// 32933 is "Set default ebook hub" in the main menu and "Remove bookmark" in the bookmark menu. The
// main menu reports only to the frame, which has no handler and shows it disabled; the reading page
// hears 32933 only from its own bookmark menu.
TEST(MenuWindows, MainMenuItem32933NeverReachesTheBookmarkPage) {
    SKIP_WITHOUT_DISPLAY();
    // The frame handles 57601 and nothing else, so 32933 must come out disabled.
    Recorder frame({57601}, false);
    Recorder page;
    FrameWindow frameWindow;
    GtkWidget* bar = CMenu::Load(101)->CreateMenuBar(&frame);
    gtk_container_add(GTK_CONTAINER(frameWindow.window), bar);
    frameWindow.Show();
    GtkWidget* hub = gtk_menu_item_get_submenu(GTK_MENU_ITEM(ItemNamed(bar, "Ebook Hub")));
    gtk_widget_show(hub);
    GtkWidget* setDefault = ItemNamed(hub, "Set default ebook hub");
    ASSERT_NE(setDefault, nullptr);
    EXPECT_FALSE(gtk_widget_get_sensitive(setDefault));
    // The item is activated from code, not by a click, so this also checks that a disabled command
    // stays unreported when its activation is forced.
    gtk_menu_shell_activate_item(GTK_MENU_SHELL(hub), setDefault, TRUE);
    EXPECT_TRUE(frame.received.empty());
    EXPECT_TRUE(page.received.empty());
}

TEST(MenuWindows, PopupAtThePointerReportsTheChosenCommandAfterClosing) {
    SKIP_WITHOUT_DISPLAY();
    FrameWindow frameWindow;
    frameWindow.Show();
    Recorder page;
    std::unique_ptr<CMenu> menu = CMenu::Load(252);
    std::vector<std::string> shown;
    // The steps are handed over before the menu opens, because TrackPopupMenu returns only when
    // the menu has closed. The first function returns false while no popup is on the screen, and
    // true once it has made its choice; the second closes a popup that is still open.
    DriveWhileRunning(
        [&] {
            GtkWidget* popup = ShownPopupMenu();
            if (!popup) return false;
            for (GtkWidget* item : Items(popup)) shown.push_back(ItemText(item));
            EXPECT_TRUE(page.received.empty());  // nothing is reported while the menu is open
            gtk_menu_shell_activate_item(GTK_MENU_SHELL(popup), ItemNamed(popup, "Remove bookmark"), TRUE);
            return true;
        },
        [] { gtk_menu_shell_deactivate(GTK_MENU_SHELL(ShownPopupMenu())); });
    // The module's context menus wrap their items in one top-level popup, hence GetSubMenu(0). The
    // chosen command comes back as the return value and is also sent to the page.
    EXPECT_EQ(menu->GetSubMenu(0)->TrackPopupMenu(&page, frameWindow.window), 32933u);
    EXPECT_EQ(shown, std::vector<std::string>{"Remove bookmark"});
    EXPECT_EQ(page.received, std::vector<unsigned>{32933});
}

TEST(MenuWindows, PopupClosedWithoutChoiceReportsNothing) {
    SKIP_WITHOUT_DISPLAY();
    FrameWindow frameWindow;
    frameWindow.Show();
    Recorder page;
    std::unique_ptr<CMenu> menu = CMenu::Load(257);
    std::vector<std::string> shown;
    DriveWhileRunning(
        [&] {
            GtkWidget* popup = ShownPopupMenu();
            if (!popup) return false;
            for (GtkWidget* item : Items(popup)) shown.push_back(ItemText(item));
            // Cancelling closes the popup with no item activated, which TrackPopupMenu reports as
            // 0.
            gtk_menu_shell_cancel(GTK_MENU_SHELL(popup));
            return true;
        },
        [] {});
    EXPECT_EQ(menu->GetSubMenu(0)->TrackPopupMenu(&page, frameWindow.window), 0u);
    // Items lists direct children only, so the colours inside the Highlight submenu don't appear.
    EXPECT_EQ(shown, (std::vector<std::string>{"Highlight", "Memo"}));
    EXPECT_TRUE(page.received.empty());
}

TEST(MenuWindows, AcceleratorTableBecomesKeyBindingsOfTheWindow) {
    SKIP_WITHOUT_DISPLAY();
    FrameWindow frameWindow;
    frameWindow.Show();
    Recorder frame;
    // The table is a temporary too, so the key bindings must live on in the window after it is
    // gone.
    CAcceleratorTable::Load(101)->AttachTo(GTK_WINDOW(frameWindow.window), &frame);
    GObject* window = G_OBJECT(frameWindow.window);
    // The call returns TRUE when a binding took the key. The three that match send 57601, 57681
    // and 57643 in this order, while a plain "o" without Ctrl finds no binding and adds nothing.
    EXPECT_TRUE(gtk_accel_groups_activate(window, GDK_KEY_o, GDK_CONTROL_MASK));
    EXPECT_TRUE(gtk_accel_groups_activate(window, GDK_KEY_F6, GDK_SHIFT_MASK));
    EXPECT_TRUE(gtk_accel_groups_activate(window, GDK_KEY_BackSpace, GDK_MOD1_MASK));
    EXPECT_FALSE(gtk_accel_groups_activate(window, GDK_KEY_o, GdkModifierType(0)));
    EXPECT_EQ(frame.received, (std::vector<unsigned>{57601, 57681, 57643}));
}

}  // namespace
