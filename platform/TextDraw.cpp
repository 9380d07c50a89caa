#include "TextDraw.h"

#include <pango/pangocairo.h>

namespace {

void SetColour(cairo_t* cr, std::uint32_t argb) {
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                          (argb & 0xFF) / 255.0, ((argb >> 24) & 0xFF) / 255.0);
}

}  // namespace

void DrawTextInBox(HDC dc, const CString& text, const TextFont& font, std::uint32_t argb, const RECT& box,
                   TextAlign align) {
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    if (!dc || text.IsEmpty() || width <= 0 || height <= 0) return;
    PangoLayout* layout = pango_cairo_create_layout(dc);
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description,
                                      font.face.IsEmpty() ? "sans-serif" : font.face.ToUtf8().c_str());
    pango_font_description_set_absolute_size(description, font.pixels * PANGO_SCALE);
    pango_font_description_set_weight(description, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, description);
    const std::string utf8 = text.ToUtf8();
    pango_layout_set_text(layout, utf8.data(), int(utf8.size()));
    pango_layout_set_width(layout, width * PANGO_SCALE);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    pango_layout_set_alignment(layout, align == TextAlign::Centre ? PANGO_ALIGN_CENTER : PANGO_ALIGN_LEFT);
    int layoutWidth = 0, layoutHeight = 0;
    pango_layout_get_pixel_size(layout, &layoutWidth, &layoutHeight);
    cairo_save(dc);
    SetColour(dc, argb);
    cairo_move_to(dc, box.left, box.top + (height - layoutHeight) / 2.0);
    pango_cairo_show_layout(dc, layout);
    cairo_restore(dc);
    pango_font_description_free(description);
    g_object_unref(layout);
}

void DrawLine(HDC dc, double x1, double y1, double x2, double y2, double width, std::uint32_t argb) {
    if (!dc) return;
    cairo_save(dc);
    SetColour(dc, argb);
    cairo_set_line_width(dc, width);
    cairo_move_to(dc, x1, y1);
    cairo_line_to(dc, x2, y2);
    cairo_stroke(dc);
    cairo_restore(dc);
}

void DrawRectOutline(HDC dc, const RECT& rect, double width, std::uint32_t argb) {
    if (!dc) return;
    cairo_save(dc);
    SetColour(dc, argb);
    cairo_set_line_width(dc, width);
    cairo_rectangle(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    cairo_stroke(dc);
    cairo_restore(dc);
}
