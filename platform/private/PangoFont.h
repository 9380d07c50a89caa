// The pango font description of a text font, shared by measuring and drawing so that both see one font.
#pragma once

#include <pango/pango.h>

#include "TextMeasure.h"

// The caller frees it with pango_font_description_free.
PangoFontDescription* NewFontDescription(const TextFont& font);
