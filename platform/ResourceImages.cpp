/*
 * Turns the PNG data in the resource tables into pixbufs. Decode does the work for single bitmaps,
 * toolbar strips and icon groups, which are looked up by id in the process's module. Without a
 * module the loaders give empty results. DrawResBitmap alone keeps what it decoded, in a map that
 * lives as long as the process.
 */
#include "ResourceImages.h"

#include <gdk/gdk.h>

#include <map>

#include "ResourceModule.h"

namespace {

GRef<GdkPixbuf> Decode(const resfmt::Image& image) {
    if (!image.png || !image.png->data) return {};
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
    if (!loader) return {};
    const bool written = gdk_pixbuf_loader_write(loader, image.png->data, image.png->size, nullptr);
    // Data that ends too early may pass the write and fail only at the close, so both results
    // count.
    const bool closed = gdk_pixbuf_loader_close(loader, nullptr);
    GdkPixbuf* decoded = written && closed ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    GRef<GdkPixbuf> result;
    if (decoded && image.maskColour != resfmt::kNoMaskColour) {
        const uint32_t c = image.maskColour;
        // The casts keep the low eight bits: a mask of 0xFF8000 gives red 255, green 128 and blue
        // 0.
        result =
            GRef<GdkPixbuf>(gdk_pixbuf_add_alpha(decoded, TRUE, guchar(c >> 16), guchar(c >> 8), guchar(c)));
    } else if (decoded) {
        // The loader owns the decoded pixbuf; the extra reference keeps it alive once the loader
        // is released below.
        result = GRef<GdkPixbuf>(GDK_PIXBUF(g_object_ref(decoded)));
    }
    g_object_unref(loader);
    return result;
}

}  // namespace

GRef<GdkPixbuf> LoadResBitmap(unsigned id) {
    const CResourceModule* module = GetResourceModule();
    const resfmt::Image* image = module ? module->FindBitmap(id) : nullptr;
    return image ? Decode(*image) : GRef<GdkPixbuf>();
}

bool DrawResBitmap(HDC dc, unsigned id, int x, int y) {
    static std::map<unsigned, GRef<GdkPixbuf>> decoded;
    auto found = decoded.find(id);
    // A failed load is stored as an empty entry and tried again at the next drawing, so a bitmap
    // asked for before the module was set can still appear later.
    if (found == decoded.end() || !found->second)
        found = decoded.insert_or_assign(id, LoadResBitmap(id)).first;
    if (!dc || !found->second) return false;
    // Save and restore keep the pixbuf from staying behind as the caller's drawing source.
    cairo_save(dc);
    gdk_cairo_set_source_pixbuf(dc, found->second.get(), x, y);
    cairo_paint(dc);
    cairo_restore(dc);
    return true;
}

std::vector<GRef<GdkPixbuf>> LoadToolbarImages(unsigned id) {
    std::vector<GRef<GdkPixbuf>> images;
    const CResourceModule* module = GetResourceModule();
    const resfmt::Toolbar* toolbar = module ? module->FindToolbar(id) : nullptr;
    GRef<GdkPixbuf> strip = toolbar ? LoadResBitmap(id) : GRef<GdkPixbuf>();
    if (!strip) return images;
    const int w = toolbar->buttonWidth, h = toolbar->buttonHeight;
    int x = 0;
    for (uint32_t i = 0; i < toolbar->count; ++i) {
        // Separators take no room in the strip: with 16-pixel buttons and commands {5, 0, 7}, the
        // images are cut at x = 0 and x = 16.
        if (!toolbar->commands[i]) continue;
        // One button outside the strip discards all the images, so a caller never gets a list
        // shorter than its commands.
        if (x + w > gdk_pixbuf_get_width(strip.get()) || h > gdk_pixbuf_get_height(strip.get())) return {};
        // A sub-pixbuf shares the strip's pixels and holds a reference to it, so the strip
        // outlives this function as long as needed.
        images.emplace_back(gdk_pixbuf_new_subpixbuf(strip.get(), x, 0, w, h));
        x += w;
    }
    return images;
}

std::vector<GRef<GdkPixbuf>> LoadResIcon(unsigned id) {
    std::vector<GRef<GdkPixbuf>> images;
    const CResourceModule* module = GetResourceModule();
    const resfmt::IconGroup* group = module ? module->FindIcon(id) : nullptr;
    for (uint32_t i = 0; group && i < group->count; ++i)
        if (GRef<GdkPixbuf> image = Decode(group->images[i])) images.push_back(std::move(image));
    return images;
}
