#include "Window.h"

#include <gtk/gtk.h>

RECT GetClientRect(HWND window) {
    RECT rect;
    if (!window) return rect;
    GtkAllocation allocation;
    gtk_widget_get_allocation(window, &allocation);
    int width = allocation.width > 1 ? allocation.width : 0;
    int height = allocation.height > 1 ? allocation.height : 0;
    if (!gtk_widget_get_mapped(window)) {
        int requestWidth = -1, requestHeight = -1;
        gtk_widget_get_size_request(window, &requestWidth, &requestHeight);
        if (requestWidth >= 0) width = requestWidth;
        if (requestHeight >= 0) height = requestHeight;
    }
    rect.right = width;
    rect.bottom = height;
    return rect;
}
