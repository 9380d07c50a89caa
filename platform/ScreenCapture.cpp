#include "ScreenCapture.h"

#include <gdk/gdk.h>

#include <map>
#include <string>

namespace {
// Other displays stay open, one connection each: GDK cannot close an X11 display safely, and a poll that
// opened one per picture would run out of the server's clients.
GdkDisplay* OpenDisplay(const char* name) {
    static std::map<std::string, GdkDisplay*> opened;
    GdkDisplay*& display = opened[name];
    if (!display) display = gdk_display_open(name);
    return display;
}
}  // namespace

HBITMAP CaptureScreen(const char* displayName) {
    GdkDisplay* display = displayName ? OpenDisplay(displayName) : gdk_display_get_default();
    if (!display) return nullptr;
    GdkWindow* root = gdk_screen_get_root_window(gdk_display_get_default_screen(display));
    if (!root) return nullptr;
    const int width = gdk_window_get_width(root);
    const int height = gdk_window_get_height(root);
    GdkPixbuf* pixbuf = gdk_pixbuf_get_from_window(root, 0, 0, width, height);
    if (!pixbuf) return nullptr;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(image);
    gdk_cairo_set_source_pixbuf(cr, pixbuf, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    g_object_unref(pixbuf);
    return image;
}
