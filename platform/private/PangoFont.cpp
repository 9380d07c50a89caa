/*
 * Translates a TextFont into a newly allocated Pango description, with sans-serif standing in for
 * an empty face name.
 */
#include "PangoFont.h"

PangoFontDescription* NewFontDescription(const TextFont& font) {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description,
                                      font.face.IsEmpty() ? "sans-serif" : font.face.ToUtf8().c_str());
    // Absolute sizes are in Pango units, 1024 to the pixel: 12 pixels become 12288.
    pango_font_description_set_absolute_size(description, font.pixels * PANGO_SCALE);
    pango_font_description_set_weight(description, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return description;
}
