/*
 * Shows a modal sheet with three tabs: toolbars to switch on or off, the commands of the menu by
 * category, and the keyboard shortcuts. The command and key lists are read from the menu tree with
 * mnemonics and shortcut texts removed, and are for viewing only. What comes back to the caller is
 * the state of the toolbar check boxes, in the order of the bars passed in.
 */
#include "CustomizeSheet.h"

#include <algorithm>

#include "Accelerators.h"
#include "CMenu.h"

namespace {

constexpr int kSheetWidth = 460;
constexpr int kSheetHeight = 360;

// "&Open Ebook...\tCtrl+O" reads "Open Ebook...".
CString PlainText(CString text) {
    const int tab = text.Find(u'\t');
    if (tab >= 0) text = text.Left(tab);
    // A doubled ampersand is a literal one, so it is parked as \x01 while the single marks are
    // removed: "Save && &Exit" turns into "Save \x01 Exit" and then "Save & Exit".
    text.Replace(u"&&", u"\x01");
    text.Replace(u"&", u"");
    text.Replace(u"\x01", u"&");
    return text;
}

// Walks nested popups depth first and appends in menu order; the test for a positive id leaves out
// separators.
void CollectCommands(const CMenu& menu, std::vector<CString>& out) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        if (const CMenu* popup = menu.GetSubMenu(i))
            CollectCommands(*popup, out);
        else if (menu.GetMenuItemID(i) > 0)
            out.push_back(PlainText(menu.GetMenuString(i)));
    }
}

GtkWidget* ScrolledList(const std::vector<CString>& lines) {
    GtkWidget* box = gtk_list_box_new();
    gtk_list_box_set_selection_mode(GTK_LIST_BOX(box), GTK_SELECTION_NONE);
    for (const CString& line : lines) {
        GtkWidget* label = gtk_label_new(line.ToUtf8().c_str());
        gtk_label_set_xalign(GTK_LABEL(label), 0);
        gtk_widget_set_margin_start(label, 6);
        gtk_container_add(GTK_CONTAINER(box), label);
    }
    GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_widget_set_vexpand(scrolled, TRUE);
    gtk_container_add(GTK_CONTAINER(scrolled), box);
    return scrolled;
}

// Adds one check box per bar to checks, in the same order. The page owns the widgets, so the
// pointers hold only until the dialog is destroyed.
GtkWidget* BarsPage(const std::vector<CustomizeBar>& bars, std::vector<GtkWidget*>& checks) {
    GtkWidget* page = gtk_box_new(GTK_ORIENTATION_VERTICAL, 4);
    gtk_container_set_border_width(GTK_CONTAINER(page), 8);
    for (const CustomizeBar& bar : bars) {
        GtkWidget* check = gtk_check_button_new_with_label(bar.name.ToUtf8().c_str());
        // A fixed bar is shown ticked and cannot be changed, so it is reported as true even if
        // visible was false.
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(check), bar.visible || bar.fixed);
        gtk_widget_set_sensitive(check, !bar.fixed);
        gtk_box_pack_start(GTK_BOX(page), check, FALSE, FALSE, 0);
        checks.push_back(check);
    }
    return page;
}

// A category chooser above the list of what the chosen category holds.
GtkWidget* CategoryPage(const std::vector<CString>& names, const std::vector<std::vector<CString>>& lists) {
    GtkWidget* page = gtk_box_new(GTK_ORIENTATION_VERTICAL, 6);
    gtk_container_set_border_width(GTK_CONTAINER(page), 8);
    GtkWidget* chooser = gtk_combo_box_text_new();
    GtkWidget* stack = gtk_stack_new();
    // The index, written as text, names both the chooser row and its stack page, which lets two
    // categories share a title. lists needs an entry for each name.
    for (size_t i = 0; i < names.size(); ++i) {
        gtk_combo_box_text_append(GTK_COMBO_BOX_TEXT(chooser), std::to_string(i).c_str(),
                                  names[i].ToUtf8().c_str());
        gtk_stack_add_named(GTK_STACK(stack), ScrolledList(lists[i]), std::to_string(i).c_str());
    }
    // The plus sign turns the lambda into a plain function pointer, which G_CALLBACK can cast.
    g_signal_connect(chooser, "changed", G_CALLBACK(+[](GtkComboBox* combo, gpointer stack) {
                         if (const gchar* id = gtk_combo_box_get_active_id(combo))
                             gtk_stack_set_visible_child_name(GTK_STACK(stack), id);
                     }),
                     stack);
    gtk_box_pack_start(GTK_BOX(page), chooser, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(page), stack, TRUE, TRUE, 0);
    gtk_widget_show_all(page);
    // Comes after the connect, so that "changed" selects the first page, and after show_all,
    // because a stack switches only to a child that is visible.
    gtk_combo_box_set_active(GTK_COMBO_BOX(chooser), 0);
    return page;
}

std::vector<CString> KeyLines(const CMenu& menu, const CAcceleratorTable* keys) {
    std::vector<CString> lines;
    if (!keys) return lines;
    for (const CAcceleratorTable::Binding& binding : keys->Bindings()) {
        gchar* label = gtk_accelerator_get_label(binding.keyval, binding.modifiers);
        CString text = CommandText(menu, binding.command);
        // A key whose command has no text in the menu is still listed, by its number.
        if (text.IsEmpty()) text.Format("Command %u", binding.command);
        lines.push_back(CString::FromUtf8(label) + u"    " + text);
        g_free(label);
    }
    return lines;
}

}  // namespace

// Builds one category per top-level popup, then "All Commands" and "Built-in Menus". Plain
// commands directly on the top level appear in none of them.
std::vector<CommandCategory> CommandCategories(const CMenu& menu) {
    std::vector<CommandCategory> categories;
    CommandCategory all{u"All Commands", {}};
    CommandCategory menus{u"Built-in Menus", {}};
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        const CMenu* popup = menu.GetSubMenu(i);
        if (!popup) continue;
        CommandCategory category{PlainText(menu.GetMenuString(i)), {}};
        CollectCommands(*popup, category.commands);
        // Copied here because the category, with its commands, is moved away at the end of this
        // round.
        all.commands.insert(all.commands.end(), category.commands.begin(), category.commands.end());
        menus.commands.push_back(category.name);
        categories.push_back(std::move(category));
    }
    // unique drops only equal neighbours, so the sort has to come first: Open, Close, Open becomes
    // Close, Open. Equality goes by text, so different commands with the same wording share one
    // entry.
    std::sort(all.commands.begin(), all.commands.end(),
              [](const CString& a, const CString& b) { return a.Str() < b.Str(); });
    all.commands.erase(std::unique(all.commands.begin(), all.commands.end()), all.commands.end());
    categories.push_back(std::move(all));
    categories.push_back(std::move(menus));
    return categories;
}

// Searches depth first and returns the first match. An empty result from a popup counts as not
// found, and the search goes on with the next item.
CString CommandText(const CMenu& menu, unsigned command) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        if (const CMenu* popup = menu.GetSubMenu(i)) {
            const CString found = CommandText(*popup, command);
            if (!found.IsEmpty()) return found;
        } else if (menu.GetMenuItemID(i) == int(command)) {
            return PlainText(menu.GetMenuString(i));
        }
    }
    return CString();
}

std::optional<std::vector<bool>> RunCustomizeSheet(GtkWindow* parent, const std::vector<CustomizeBar>& bars,
                                                   const CMenu& menu, const CAcceleratorTable* keys) {
    GtkWidget* dialog = gtk_dialog_new_with_buttons("Customize", parent, GTK_DIALOG_MODAL, "OK",
                                                    GTK_RESPONSE_OK, "Cancel", GTK_RESPONSE_CANCEL, nullptr);
    gtk_window_set_default_size(GTK_WINDOW(dialog), kSheetWidth, kSheetHeight);
    GtkWidget* notebook = gtk_notebook_new();
    std::vector<GtkWidget*> checks;
    gtk_notebook_append_page(GTK_NOTEBOOK(notebook), BarsPage(bars, checks), gtk_label_new("Toolbars"));

    std::vector<CString> names;
    std::vector<std::vector<CString>> lists;
    for (CommandCategory& category : CommandCategories(menu)) {
        names.push_back(category.name);
        lists.push_back(std::move(category.commands));
    }
    gtk_notebook_append_page(GTK_NOTEBOOK(notebook), CategoryPage(names, lists), gtk_label_new("Commands"));
    // Reuses the category page with a single category, so the key list looks like the command
    // lists.
    gtk_notebook_append_page(GTK_NOTEBOOK(notebook), CategoryPage({u"Keys"}, {KeyLines(menu, keys)}),
                             gtk_label_new("Keyboard"));
    gtk_box_pack_start(GTK_BOX(gtk_dialog_get_content_area(GTK_DIALOG(dialog))), notebook, TRUE, TRUE, 0);
    gtk_widget_show_all(dialog);
    gtk_notebook_set_current_page(GTK_NOTEBOOK(notebook), 0);

    std::optional<std::vector<bool>> result;
    // Any other response, including closing the window, leaves result without a value. That
    // differs from an empty vector, which means OK with no bars.
    if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_OK) {
        result.emplace();
        for (GtkWidget* check : checks)
            result->push_back(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(check)));
    }
    // Must follow the reading of the check boxes, which are destroyed along with the dialog.
    gtk_widget_destroy(dialog);
    return result;
}
