/*
 * Reads and sets the geometry of GTK widgets. The size request links the two functions:
 * PlaceInFixed writes it, and GetClientRect reads it back while the widget is unmapped.
 */
#include "Window.h"

#include <gtk/gtk.h>

RECT GetClientRect(HWND window) {
    RECT rect;
    if (!window) return rect;
    GtkAllocation allocation;
    gtk_widget_get_allocation(window, &allocation);
    // GTK starts a widget at 1 by 1 before its first allocation, so 1 counts as no size.
    int width = allocation.width > 1 ? allocation.width : 0;
    int height = allocation.height > 1 ? allocation.height : 0;
    if (!gtk_widget_get_mapped(window)) {
        int requestWidth = -1, requestHeight = -1;
        gtk_widget_get_size_request(window, &requestWidth, &requestHeight);
        // -1 means nothing was requested on this axis; the allocated value then stays.
        if (requestWidth >= 0) width = requestWidth;
        if (requestHeight >= 0) height = requestHeight;
    }
    rect.right = width;
    rect.bottom = height;
    return rect;
}

void PlaceInFixed(HWND window, int x, int y, int width, int height) {
    if (GtkWidget* parent = gtk_widget_get_parent(window); parent && GTK_IS_FIXED(parent)) {
        int oldX = 0, oldY = 0;
        gtk_container_child_get(GTK_CONTAINER(parent), window, "x", &oldX, "y", &oldY, nullptr);
        if (oldX != x || oldY != y) gtk_fixed_move(GTK_FIXED(parent), window, x, y);
    }
    int oldWidth = -1, oldHeight = -1;
    gtk_widget_get_size_request(window, &oldWidth, &oldHeight);
    if (oldWidth != width || oldHeight != height) gtk_widget_set_size_request(window, width, height);
}
