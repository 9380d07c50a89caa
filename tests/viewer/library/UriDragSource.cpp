// A window that a test drags from, as a file manager's window is dragged from: it offers the files named
// on its command line as a text/uri-list. It ends when the drop is done or its window is closed.
#include <gtk/gtk.h>

#include <string>
#include <vector>

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    static std::vector<std::string> uris;
    for (int i = 1; i < argc; ++i) {
        gchar* uri = g_filename_to_uri(argv[i], nullptr, nullptr);
        if (uri) uris.push_back(uri);
        g_free(uri);
    }
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "Books to drop");
    gtk_window_set_default_size(GTK_WINDOW(window), 200, 200);
    // At the screen's right edge, beside the program's window at the top-left corner.
    gtk_window_move(GTK_WINDOW(window), gdk_screen_width() - 210, 0);
    GtkWidget* area = gtk_event_box_new();
    gtk_container_add(GTK_CONTAINER(window), area);
    gtk_drag_source_set(area, GDK_BUTTON1_MASK, nullptr, 0, GDK_ACTION_COPY);
    gtk_drag_source_add_uri_targets(area);
    g_signal_connect(area, "drag-data-get",
                     G_CALLBACK(+[](GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint, guint) {
                         std::vector<gchar*> list;
                         for (std::string& uri : uris) list.push_back(uri.data());
                         list.push_back(nullptr);
                         gtk_selection_data_set_uris(data, list.data());
                     }),
                     nullptr);
    g_signal_connect(area, "drag-end", G_CALLBACK(+[](GtkWidget*, GdkDragContext*) { gtk_main_quit(); }),
                     nullptr);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
