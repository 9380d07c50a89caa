/*
 * Climbs from a child's widget to the GtkWindow around it.
 */
#include "TopLevelWindow.h"

#include <gtk/gtk.h>

HWND TopLevelOf(const CWnd& window) {
    return GTK_WIDGET(TopLevelWindowOf(window));
}

GtkWindow* TopLevelWindowOf(const CWnd& window) {
    GtkWidget* widget = window.GetSafeHwnd();
    GtkWidget* top = widget ? gtk_widget_get_toplevel(widget) : nullptr;
    // GTK returns the topmost ancestor even when that is no window, as for a widget not yet placed
    // in one, hence the tests.
    return top && gtk_widget_is_toplevel(top) && GTK_IS_WINDOW(top) ? GTK_WINDOW(top) : nullptr;
}

void SetTopLevelTitle(const CWnd& window, const CString& title) {
    if (GtkWindow* top = TopLevelWindowOf(window)) gtk_window_set_title(top, title.ToUtf8().c_str());
}
