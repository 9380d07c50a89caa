#include "ReadingPaint.h"

#include "App.h"
#include "MessageBox.h"
#include "ResourceModule.h"
#include "TopLevelWindow.h"

namespace {
constexpr unsigned kStrMainTitle = 190;
}  // namespace

TextFont LabelFont(double pixels, bool bold, bool italic) {
    TextFont font;
    font.face = u"Microsoft Sans Serif";
    font.pixels = pixels;
    font.bold = bold;
    font.italic = italic;
    return font;
}

void ShowStringBox(const CWnd& over, unsigned stringId) {
    MessageBox(TopLevelOf(over), LoadResString(stringId), LoadResString(kStrMainTitle));
}
