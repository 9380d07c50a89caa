/*
 * Asks pango's default cairo font map for its families and returns their names sorted, each exact
 * name once.
 */
#include "FontFaces.h"

#include <pango/pangocairo.h>

#include <algorithm>

std::vector<CString> ListFontFaces() {
    PangoFontFamily** families = nullptr;
    int count = 0;
    pango_font_map_list_families(pango_cairo_font_map_get_default(), &families, &count);
    std::vector<CString> faces;
    faces.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        faces.push_back(CString::FromUtf8(pango_font_family_get_name(families[i])));
    // Frees only the array; the families belong to the font map.
    g_free(families);
    // Names differing only in case fall back to the exact order, so equal names end up side by
    // side, as unique needs.
    std::sort(faces.begin(), faces.end(), [](const CString& a, const CString& b) {
        const int folded = a.CompareNoCase(b);
        return folded != 0 ? folded < 0 : a < b;
    });
    faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
    return faces;
}
