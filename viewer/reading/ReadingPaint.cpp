/*
 * Supplies the label font, the message box and the toolbar pieces that the reading views draw
 * with. The toolbar functions paint straight into the given context, so the background has to come
 * before the buttons.
 */
#include "ReadingPaint.h"

#include "App.h"
#include "BackBuffer.h"
#include "MessageBox.h"
#include "QuorBasePage.h"
#include "ResourceModule.h"
#include "SkinImageId.h"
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

void DrawReadingBarBackground(HDC dc, int cx) {
    DrawSkin(dc, SkinImageId("readbar_bg"), 0, 0, cx, 50);
    FillSolidRect(dc, RECT{0, 0, cx, 3}, RGB(0xAD, 0xB0, 0xB5));
    // Painted over the top row of the strip, leaving two of its three rows visible.
    FillSolidRect(dc, RECT{0, 0, cx, 1}, RGB(0x6C, 0x6C, 0x6C));
}

RECT DrawReadingBarButton(HDC dc, int imageId, int x, bool hot, bool enabled) {
    // The frame reaches 3 pixels beyond the button on each side and is drawn first, so the image
    // lies on top.
    if (hot && enabled) DrawSkin(dc, SkinImageId("iconbutton_32_focus"), x - 3, 7, 38, 38);
    DrawSkin(dc, imageId, x, 10, 32, 32, enabled ? 1.0 : kDisabledButtonOpacity);
    return RECT{x, 10, x + 32, 42};
}
