/*
 * Answers size questions from GDK's monitors. The two single-monitor sizes share one choice of
 * monitor, while the desktop size walks over all of them; without a display each result is a
 * default SIZE.
 */
#include "Screen.h"

#include <gtk/gtk.h>

#include <algorithm>

namespace {

GdkMonitor* PrimaryMonitor() {
    GdkDisplay* display = gdk_display_get_default();
    if (!display) return nullptr;
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    // A display may name no primary monitor; its first one then stands in.
    return monitor ? monitor : gdk_display_get_monitor(display, 0);
}

}  // namespace

SIZE GetScreenSize() {
    GdkMonitor* monitor = PrimaryMonitor();
    if (!monitor) return SIZE{};
    GdkRectangle area;
    gdk_monitor_get_geometry(monitor, &area);
    return SIZE{area.width, area.height};
}

SIZE GetWorkAreaSize() {
    GdkMonitor* monitor = PrimaryMonitor();
    if (!monitor) return SIZE{};
    GdkRectangle area;
    gdk_monitor_get_workarea(monitor, &area);
    return SIZE{area.width, area.height};
}

SIZE GetVirtualScreenSize() {
    GdkDisplay* display = gdk_display_get_default();
    SIZE size;
    for (int i = 0, n = display ? gdk_display_get_n_monitors(display) : 0; i < n; ++i) {
        GdkRectangle area;
        gdk_monitor_get_geometry(gdk_display_get_monitor(display, i), &area);
        // The far edges count, not the sum of widths: a 1920 wide monitor at x = 1920 gives 3840.
        size.cx = std::max<LONG>(size.cx, area.x + area.width);
        size.cy = std::max<LONG>(size.cy, area.y + area.height);
    }
    return size;
}
