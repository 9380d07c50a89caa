#include "ReadingPaint.h"

#include "App.h"
#include "MessageBox.h"
#include "ResourceModule.h"
#include "TopLevelWindow.h"

namespace {
constexpr unsigned kStrMainTitle = 190;
}  // namespace

void DrawSkin(HDC dc, int imageId, int x, int y, int width, int height, double opacity) {
    if (CImage* image = GetSkinImage(imageId, theApp.m_pImageCache))
        image->Draw(dc, x, y, width, height, opacity);
}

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
