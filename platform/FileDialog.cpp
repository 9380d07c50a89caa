#include "FileDialog.h"

#include <gtk/gtk.h>

bool RunOpenFilesDialog(HWND owner, const CString& title, const CString& filterName, const CString& pattern,
                        std::vector<CString>& paths) {
    paths.clear();
    GtkWidget* top = owner ? gtk_widget_get_toplevel(owner) : nullptr;
    GtkWindow* parent = top && GTK_IS_WINDOW(top) ? GTK_WINDOW(top) : nullptr;
    GtkFileChooserNative* chooser = gtk_file_chooser_native_new(
        title.ToUtf8().c_str(), parent, GTK_FILE_CHOOSER_ACTION_OPEN, nullptr, nullptr);
    GtkFileChooser* files = GTK_FILE_CHOOSER(chooser);
    gtk_file_chooser_set_select_multiple(files, TRUE);
    gtk_file_chooser_set_local_only(files, TRUE);
    // Start in the home folder rather than the recent files, where a typed path is not taken.
    gtk_file_chooser_set_current_folder(files, g_get_home_dir());
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, filterName.ToUtf8().c_str());
    gtk_file_filter_add_pattern(filter, pattern.ToUtf8().c_str());
    gtk_file_chooser_add_filter(files, filter);
    const bool chosen = gtk_native_dialog_run(GTK_NATIVE_DIALOG(chooser)) == GTK_RESPONSE_ACCEPT;
    if (chosen) {
        GSList* names = gtk_file_chooser_get_filenames(files);
        for (GSList* it = names; it; it = it->next) {
            paths.push_back(CString::FromUtf8(static_cast<const char*>(it->data)));
            g_free(it->data);
        }
        g_slist_free(names);
    }
    g_object_unref(chooser);
    return chosen && !paths.empty();
}
