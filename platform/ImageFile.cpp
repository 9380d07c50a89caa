/*
 * Reads an image's size or paints it through gdk-pixbuf, decoding the file anew at each draw and
 * keeping nothing between calls.
 */
#include "ImageFile.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gdk/gdk.h>

bool GetImageFileSize(const CString& path, int& width, int& height) {
    width = height = 0;
    const std::string native = path.ToUtf8();
    if (!gdk_pixbuf_get_file_info(native.c_str(), &width, &height)) {
        width = height = 0;
        return false;
    }
    return true;
}

bool DrawImageFile(HDC dc, const CString& path, const RECT& rect) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (!dc || width <= 0 || height <= 0) return false;
    const std::string native = path.ToUtf8();
    // FALSE gives up the aspect ratio, so the result fills the rectangle exactly: a 100 by 50
    // picture in an 80 by 80 rectangle becomes 80 by 80.
    GdkPixbuf* image = gdk_pixbuf_new_from_file_at_scale(native.c_str(), width, height, FALSE, nullptr);
    if (!image) return false;
    gdk_cairo_set_source_pixbuf(dc, image, rect.left, rect.top);
    cairo_rectangle(dc, rect.left, rect.top, width, height);
    cairo_fill(dc);
    g_object_unref(image);
    return true;
}
