/*
 * Finds a text's size by laying it out in pango without drawing it. The layout and the font
 * description live for one call, while the context is created on the first call and kept.
 */
#include "TextMeasure.h"

#include <pango/pangocairo.h>

#include "PangoFont.h"

void MeasureTextExtent(const CString& text, const TextFont& font, double* width, double* height) {
    // One context for the process: building a font map's context per call is what makes measuring slow.
    static PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* description = NewFontDescription(font);
    pango_layout_set_font_description(layout, description);
    const std::string utf8 = text.ToUtf8();
    pango_layout_set_text(layout, utf8.data(), int(utf8.size()));
    // A pango font description has no underline, so it is added as an attribute over the whole
    // text.
    if (font.underline) {
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        pango_layout_set_attributes(layout, attributes);
        // The layout holds its own reference to the list.
        pango_attr_list_unref(attributes);
    }
    PangoRectangle logical;
    // The logical rectangle, unlike the ink one passed over with null, also counts spaces at the
    // ends.
    pango_layout_get_extents(layout, nullptr, &logical);
    *width = double(logical.width) / PANGO_SCALE;
    *height = double(logical.height) / PANGO_SCALE;
    pango_font_description_free(description);
    g_object_unref(layout);
}
