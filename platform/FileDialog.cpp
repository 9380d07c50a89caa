/*
 * Builds a GTK open dialog with two name filters, runs it modally and copies the chosen names out
 * before destroying it. Cancelling, closing the dialog or calling from another thread gives an
 * empty list.
 */
#include "FileDialog.h"

#include <gtk/gtk.h>

#include "Dispatcher.h"
#include "Files.h"

std::vector<CString> ChooseFilesToOpen(HWND owner, const CString& title, const CString& filterName,
                                       const CString& pattern) {
    std::vector<CString> files;
    g_return_val_if_fail(ui::IsUiThread(), files);
    GtkWindow* parent = owner && GTK_IS_WINDOW(owner) ? GTK_WINDOW(owner) : nullptr;
    GtkWidget* dialog =
        gtk_file_chooser_dialog_new(title.ToUtf8().c_str(), parent, GTK_FILE_CHOOSER_ACTION_OPEN, "_Cancel",
                                    GTK_RESPONSE_CANCEL, "_Open", GTK_RESPONSE_ACCEPT, nullptr);
    gtk_file_chooser_set_select_multiple(GTK_FILE_CHOOSER(dialog), TRUE);
    // Start in the home folder rather than the recent files, where a typed path is not taken.
    gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), g_get_home_dir());
    // The chooser takes over both filters when they are added, so they are not released here.
    GtkFileFilter* books = gtk_file_filter_new();
    gtk_file_filter_set_name(books, filterName.ToUtf8().c_str());
    gtk_file_filter_add_pattern(books, pattern.ToUtf8().c_str());
    gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(dialog), books);
    GtkFileFilter* all = gtk_file_filter_new();
    gtk_file_filter_set_name(all, "*.*");
    gtk_file_filter_add_pattern(all, "*");
    gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(dialog), all);
    // The dialog runs its own main loop and opens no WaitScope: unless a wait is already running,
    // jobs posted meanwhile still run, and may change the caller's state.
    if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
        GSList* chosen = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(dialog));
        for (GSList* it = chosen; it; it = it->next) {
            // GTK gives names in the file system's encoding, which need not be UTF-8.
            files.push_back(files::PathFromNative(static_cast<const char*>(it->data)));
            g_free(it->data);
        }
        g_slist_free(chosen);
    }
    gtk_widget_destroy(dialog);
    return files;
}
