/*
 * Paints text, lines and outlines onto a cairo context. A text first has its line breaks adapted
 * to the wrap mode, is then laid out by pango within the box's width, measured for its vertical
 * place, and shown under a clip of the box. The drawing functions put their changes between
 * cairo_save and cairo_restore, so the caller's colour, clip and line width survive.
 */
#include "TextDraw.h"

#include <pango/pangocairo.h>

#include "PangoFont.h"

namespace {

double Channel(COLORREF color, int shift) {
    return double((color >> shift) & 0xFF) / 255.0;
}

// Red is taken from the lowest byte: 0x0000FF gives 1, 0, 0, which is pure red.
void SetColour(cairo_t* cr, COLORREF color) {
    cairo_set_source_rgb(cr, Channel(color, 0), Channel(color, 8), Channel(color, 16));
}

}  // namespace

void DrawTextInBox(HDC dc, const CString& text, const TextFont& font, const TextBox& box, COLORREF color) {
    const int width = box.rect.right - box.rect.left, height = box.rect.bottom - box.rect.top;
    if (!dc || text.IsEmpty() || width <= 0 || height <= 0) return;
    CString line = text;
    if (box.wrap) {
        // The line feeds stay as the text's own breaks; a carriage return without one breaks
        // nothing.
        line.Replace(u"\r", u"");
    } else {
        line.Replace(u'\r', u' ');
        line.Replace(u'\n', u' ');
    }
    PangoLayout* layout = pango_cairo_create_layout(dc);
    PangoFontDescription* description = NewFontDescription(font);
    pango_layout_set_font_description(layout, description);
    const std::string utf8 = line.ToUtf8();
    pango_layout_set_text(layout, utf8.data(), int(utf8.size()));
    // Pango measures in fractions of a pixel, hence PANGO_SCALE. Alignment and ellipsis work
    // against this width, so it is set for unwrapped text too.
    pango_layout_set_width(layout, width * PANGO_SCALE);
    pango_layout_set_ellipsize(layout, box.ellipsis ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
    if (box.wrap) {
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        // Pango heeds the height only while ellipsizing; otherwise the clip below cuts off the
        // surplus lines.
        pango_layout_set_height(layout, height * PANGO_SCALE);
    } else {
        pango_layout_set_single_paragraph_mode(layout, TRUE);
    }
    pango_layout_set_alignment(layout, box.align == TextAlign::kCenter  ? PANGO_ALIGN_CENTER
                                       : box.align == TextAlign::kRight ? PANGO_ALIGN_RIGHT
                                                                        : PANGO_ALIGN_LEFT);
    int textWidth = 0, textHeight = 0;
    pango_layout_get_pixel_size(layout, &textWidth, &textHeight);
    // A text 14 pixels high in a box of 20 starts 3 pixels down. A text taller than the box gets a
    // negative offset and is clipped at both ends.
    const int y = box.rect.top + (box.centerVertically ? (height - textHeight) / 2 : 0);
    cairo_save(dc);
    cairo_rectangle(dc, box.rect.left, box.rect.top, width, height);
    cairo_clip(dc);
    SetColour(dc, color);
    // The left edge serves every alignment, since pango shifts the lines within the layout's
    // width.
    cairo_move_to(dc, box.rect.left, y);
    pango_cairo_show_layout(dc, layout);
    cairo_restore(dc);
    pango_font_description_free(description);
    g_object_unref(layout);
}

void DrawLine(HDC dc, double x1, double y1, double x2, double y2, double width, COLORREF color) {
    if (!dc) return;
    cairo_save(dc);
    SetColour(dc, color);
    cairo_set_line_width(dc, width);
    cairo_move_to(dc, x1, y1);
    cairo_line_to(dc, x2, y2);
    cairo_stroke(dc);
    cairo_restore(dc);
}

void DrawRectOutline(HDC dc, const RECT& rect, double width, COLORREF color) {
    if (!dc) return;
    cairo_save(dc);
    SetColour(dc, color);
    cairo_set_line_width(dc, width);
    cairo_rectangle(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    // Cairo centres a stroke on its path, so half the line's width falls outside the rectangle.
    cairo_stroke(dc);
    cairo_restore(dc);
}
