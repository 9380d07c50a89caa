// The e-book hub's images, the main screen's help cards and the splash picture. The program's pages do
// not show the hub images; they keep the same look so that the set stays whole.
#include <cmath>

#include "Glyphs.h"
#include "Skin.h"

namespace skin {

using namespace art;
namespace g = art::glyph;

namespace {

// The three looks of a hub button. HubButton and NaviButton test for kFocus and kDisable and draw
// any other value as the plain look. AddHubArt lists the values in this same order, so the first
// id of a run of three is the disabled picture, the next the plain one and the last the focused
// one.
enum State { kDisable, kEnable, kFocus };

// Draws body, edge and then the 16-unit glyph, so the glyph lies on top. The glyph is centred from
// the image size: at 80 by 24 it starts at (32, 4). An odd width or height would put it on a half
// pixel and blur its one-unit strokes.
void HubButton(cairo_t* cr, int w, int h, State state,
               void (*glyph)(cairo_t*, double, double, double, Colour)) {
    const Colour fill = state == kFocus ? pal::kBluePale : state == kDisable ? pal::kPanel : pal::kWhite;
    const Colour edge = state == kFocus ? pal::kHover : state == kDisable ? pal::kLineLight : pal::kLine;
    FillRound(cr, 0, 0, w, h, 4, fill);
    StrokeRound(cr, 0, 0, w, h, 4, 1, edge);
    glyph(cr, (w - 16) / 2.0, (h - 16) / 2.0, 16,
          state == kDisable ? pal::kDisabled
          : state == kFocus ? pal::kBlue
                            : pal::kInkSoft);
}

void ShelfGlyph(cairo_t* cr, double x, double y, double s, Colour ink) {
    g::ListLines(cr, x, y, s, ink);
}
void ReadGlyph(cairo_t* cr, double x, double y, double s, Colour ink) {
    g::OpenBook(cr, x, y, s, ink);
}
void StarGlyph(cairo_t* cr, double x, double y, double s, Colour ink) {
    g::Star(cr, x, y, s, ink);
}
// Letter also takes a text and a scale, so it does not fit the pointer type that HubButton
// expects. This wrapper fixes both, with a scale a little above the default of 0.8.
void ReportGlyph(cairo_t* cr, double x, double y, double s, Colour ink) {
    g::Letter(cr, "!", x, y, s, ink, 0.9);
}

// The radius comes from the width alone, so the image has to be about square for the disc to fit.
// At 24 by 24 the centre is 12 and the disc's radius 11.
void NaviButton(cairo_t* cr, int w, int h, bool next, State state) {
    const double c = w / 2.0;
    if (state == kFocus) {
        Disc(cr, c, h / 2.0, c - 1, pal::kBlue);
    } else {
        Disc(cr, c, h / 2.0, c - 1, state == kDisable ? pal::kPanel : pal::kWhite);
        // Only the unfocused looks need a ring, because their pale disc would hardly show against
        // a light page. Its radius is half a unit less than the disc's, which keeps the line
        // within the disc's rim.
        Ring(cr, c, h / 2.0, c - 1.5, 1, state == kDisable ? pal::kLineLight : pal::kLine);
    }
    const Colour ink = state == kFocus ? pal::kWhite : state == kDisable ? pal::kDisabled : pal::kInkSoft;
    // The half unit moves the chevron the way it points and also puts it on whole pixels: at width
    // 24 it starts at x 10 for next and x 9 for previous.
    g::Chevron(cr, c - 2.5 + (next ? 0.5 : -0.5), h / 2.0 - 5, 5, 10, next, 1.8, ink);
}

// Draws the top or bottom end of a rounded box by clipping a shape three times as high as the
// image. At height 10 the top shape runs from 0 to 30 and the bottom one from -20 to 10, so the
// far corners and the far edge fall outside. The height must stay above the corner radius of 6, or
// the curve would be cut off. The clip remains on cr after the return.
void BoxEdge(cairo_t* cr, int w, int h, bool top, Colour fill) {
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    const double y = top ? 0 : -2.0 * h;
    FillRound(cr, 0, y, w, 3.0 * h, 6, fill);
    StrokeRound(cr, 0, y, w, 3.0 * h, 6, 1, pal::kLine);
}

void TitleBand(cairo_t* cr, int w, int h) {
    VerticalGradient(cr, 0, 0, w, h, Hex(0xFBFBFC), Hex(0xEEF0F3));
    HLine(cr, 0, w, h - 1, pal::kLine);
}

// A small picture of the library screen with one area picked out and its number.
void HelpCard(cairo_t* cr, int w, int h, int number) {
    FillRound(cr, 0, 0, w, h, 8, pal::kWhite);
    StrokeRound(cr, 0, 0, w, h, 8, 1, pal::kLine);
    // The miniature screen keeps 24 units free at the left, right and bottom and 40 at the top,
    // where the number goes. At 320 by 240 it is 272 by 176. The offsets inside it are fixed, so a
    // much smaller card would push the covers out of the frame.
    const double x = 24, y = 40, sw = w - 48, sh = h - 64;
    Fill(cr, x, y, sw, sh, pal::kPanel);
    Fill(cr, x, y, sw, 22, pal::kBar);              // main toolbar
    Fill(cr, x, y + 22, 70, sh - 22, pal::kWhite);  // library pane
    for (int i = 0; i < 4; ++i) Fill(cr, x + 8, y + 34 + 14 * i, 50, 6, pal::kLineLight);
    for (int i = 0; i < 4; ++i)  // shelf
        for (int j = 0; j < 2; ++j) Fill(cr, x + 86 + 44 * i, y + 34 + 66 * j, 30, 42, Hex(0x8FA6BD));
    Frame(cr, int(x), int(y), int(sw), int(sh), pal::kLine);
    // One rectangle per card as x, y, width and height: library pane, toolbar, shelf and first
    // cover. They repeat the offsets used for the drawing above, so both have to change together.
    // The last one starts at x + 80 and is 40 wide, which surrounds the cover at x + 86 that is 30
    // wide.
    const double areas[4][4] = {{x, y + 22, 70, sh - 22},
                                {x, y, sw, 22},
                                {x + 78, y + 26, sw - 82, sh - 30},
                                {x + 80, y + 30, 40, 52}};
    // Numbers count from 1, so card 1 takes entry 0 and card 4 entry 3; a 5 would wrap to entry 0.
    // Zero must not be passed, since -1 % 4 is -1 in C++ and would index before the array.
    const double* a = areas[(number - 1) % 4];
    FillRound(cr, a[0], a[1], a[2], a[3], 3, WithAlpha(pal::kHover, 0.25));
    StrokeRound(cr, a[0], a[1], a[2], a[3], 3, 2, pal::kBlue);
    Disc(cr, 24, 20, 12, pal::kBlue);
    // The 24 by 24 text box at (12, 8) is the square around the disc of radius 12 at (24, 20).
    Text(cr, std::to_string(number), 15, 700, 12, 8, 24, 24, pal::kWhite);
}

}  // namespace

// Registers each picture under its id with its size and the function that paints it. The ids are
// fixed numbers, so a new picture must not shift the existing ones. Painters that need a state or
// number copy it into the lambda and so do not depend on the locals of this function.
void AddHubArt(Registry& r) {
    r.Add(118, 16, 16, [](cairo_t* cr, int, int) { g::Folder(cr, 0, 0, 16, pal::kAmber); });
    r.Add(119, 16, 16, [](cairo_t* cr, int, int) { g::Folder(cr, 0, 0, 16, pal::kDisabled); });
    r.Add(120, 16, 16, [](cairo_t* cr, int, int) { g::Globe(cr, 0, 0, 16, pal::kBlue); });
    r.Add(121, 16, 16, [](cairo_t* cr, int, int) { g::Folder(cr, 0, 0, 16, pal::kInkSoft); });
    r.Add(122, 16, 16, [](cairo_t* cr, int, int) { g::Globe(cr, 0, 0, 16, pal::kInkSoft); });
    r.Add(123, 16, 16, [](cairo_t* cr, int, int) { g::Globe(cr, 0, 0, 16, pal::kDisabled); });
    const State states[] = {kDisable, kEnable, kFocus};
    // Two runs of three: 124 to 126 point back and 127 to 129 point on.
    for (int i = 0; i < 3; ++i) {
        r.Add(124 + i, 24, 24,
              [s = states[i]](cairo_t* cr, int w, int h) { NaviButton(cr, w, h, false, s); });
        r.Add(127 + i, 24, 24, [s = states[i]](cairo_t* cr, int w, int h) { NaviButton(cr, w, h, true, s); });
    }
    r.Add(130, 120, 30, [](cairo_t* cr, int w, int h) {
        Fill(cr, 0, 0, w, h, pal::kBar);
        HLine(cr, 0, w, h - 1, pal::kLine);
    });
    r.Add(131, 120, 30, [](cairo_t* cr, int w, int h) {
        Fill(cr, 0, 0, w, h, pal::kBluePale);
        Fill(cr, 0, h - 2, w, 2, pal::kBlue);
    });
    r.Add(132, 300, 30, TitleBand);
    r.Add(133, 1, 20, [](cairo_t* cr, int, int h) { VLine(cr, 0, 3, h - 3, pal::kLine); });
    r.Add(134, 300, 300, [](cairo_t* cr, int w, int h) { Fill(cr, 0, 0, w, h, Hex(0xF7F8FA)); });
    // A button that exists in all three states; first is the id of its disabled picture and the
    // next two ids follow from it.
    struct Family {
        int first;
        void (*glyph)(cairo_t*, double, double, double, Colour);
    };
    const Family families[] = {
        {135, ShelfGlyph}, {142, g::ArrowDown}, {145, StarGlyph}, {148, ReadGlyph}, {151, ReportGlyph}};
    // Each family takes three ids in a row, such as 142 to 144 for the arrow. The ids 138 to 141
    // lie between two families and are registered one by one below.
    for (const Family& f : families)
        for (int i = 0; i < 3; ++i)
            r.Add(f.first + i, 80, 24,
                  [s = states[i], gl = f.glyph](cairo_t* cr, int w, int h) { HubButton(cr, w, h, s, gl); });
    r.Add(138, 300, 200, [](cairo_t* cr, int w, int h) {
        Fill(cr, 0, 0, w, h, pal::kWhite);
        Frame(cr, 0, 0, w, h, pal::kLineLight);
    });
    r.Add(139, 300, 10, [](cairo_t* cr, int w, int h) { BoxEdge(cr, w, h, true, pal::kWhite); });
    r.Add(140, 300, 10, [](cairo_t* cr, int w, int h) { BoxEdge(cr, w, h, false, pal::kWhite); });
    r.Add(141, 180, 300, [](cairo_t* cr, int w, int h) {
        Fill(cr, 0, 0, w, h, pal::kPanel);
        VLine(cr, w - 1, 0, h, pal::kLine);
    });
    r.Add(154, 300, 80, [](cairo_t* cr, int w, int h) {
        FillRound(cr, 0, 0, w, h, 5, pal::kBar);
        StrokeRound(cr, 0, 0, w, h, 5, 1, pal::kLine);
    });
    r.Add(155, 60, 22, [](cairo_t* cr, int w, int h) {
        FillRound(cr, 0, 0, w, h, 4, pal::kBlue);
        g::Check(cr, (w - 16) / 2.0, (h - 16) / 2.0, 16, pal::kWhite);
    });
    r.Add(156, 60, 22, [](cairo_t* cr, int w, int h) {
        FillRound(cr, 0, 0, w, h, 4, pal::kWhite);
        StrokeRound(cr, 0, 0, w, h, 4, 1, pal::kLine);
        g::Cross(cr, (w - 16) / 2.0, (h - 16) / 2.0, 16, pal::kInkSoft, 1.1);
    });
    r.Add(157, 180, 26, TitleBand);
    r.Add(158, 16, 16, [](cairo_t* cr, int, int) { Disc(cr, 8, 8, 4.5, pal::kGreen); });
    r.Add(159, 16, 16, [](cairo_t* cr, int, int) { Disc(cr, 8, 8, 4.5, pal::kWhite); });
    r.Add(160, 16, 16, [](cairo_t* cr, int, int) {
        FillRound(cr, 1, 1, 14, 14, 3, pal::kAmber);
        g::Triangle(cr, 8, 8.5, 7, 'd', pal::kWhite);
    });
    r.Add(161, 300, 10, [](cairo_t* cr, int w, int h) { BoxEdge(cr, w, h, true, pal::kWhite); });
    r.Add(162, 300, 10, [](cairo_t* cr, int w, int h) { BoxEdge(cr, w, h, true, pal::kBar); });
    r.Add(163, 300, 10, [](cairo_t* cr, int w, int h) { BoxEdge(cr, w, h, false, pal::kWhite); });
    r.Add(164, 300, 10, [](cairo_t* cr, int w, int h) { BoxEdge(cr, w, h, false, pal::kBar); });
    r.Add(222, 60, 20, [](cairo_t* cr, int w, int h) {
        FillRound(cr, 0, 0, w, h, 4, pal::kWhite);
        StrokeRound(cr, 0, 0, w, h, 4, 1, pal::kLine);
    });
    // Starts at 1 because id 222 is the blank button above; the cards get 223 to 226.
    for (int n = 1; n <= 4; ++n)
        r.Add(222 + n, 320, 240, [n](cairo_t* cr, int w, int h) { HelpCard(cr, w, h, n); });
    r.Add(227, 24, 24, [](cairo_t* cr, int, int) { g::ArrowDown(cr, 0, 0, 24, pal::kBlue); });
    r.Add(228, 24, 24, [](cairo_t* cr, int, int) { g::DoorOut(cr, 0, 0, 24, pal::kInkSoft); });
    r.Add(178, 480, 300, PaintSplash);
}

// The book and the text column have fixed sizes and left positions; only the vertical centring,
// the text width and the end of the rule follow the image. At 480 by 300 the book spans x 36 to
// 176 and the text starts at 200.
void PaintSplash(cairo_t* cr, int w, int h) {
    VerticalGradient(cr, 0, 0, w, h, Hex(0x55728F), Hex(0x3E5873));
    // The program's book, large: two pages and the ribbon.
    const double s = 140, x = 36, y = (h - s) / 2 - 6;
    // The pages stop 2 units short of the middle on either side, so a gap of 4 shows the
    // background as the spine. Outer corners sit 12 higher than inner ones, which makes the book
    // look open.
    Polygon(cr, {x, y + 24, x + s / 2 - 2, y + 36, x + s / 2 - 2, y + s - 6, x, y + s - 18}, pal::kWhite);
    Polygon(cr, {x + s, y + 24, x + s / 2 + 2, y + 36, x + s / 2 + 2, y + s - 6, x + s, y + s - 18},
            Hex(0xF3F0E8));
    // The ribbon starts a few units above the page's upper edge, so it seems to come out of the
    // book. The fourth point lies higher than its neighbours and cuts the notch into the end.
    Polygon(
        cr,
        {x + s - 38, y + 27, x + s - 22, y + 23, x + s - 22, y + 80, x + s - 30, y + 71, x + s - 38, y + 82},
        pal::kAmber);
    for (int i = 0; i < 5; ++i) {
        const double ly = y + 56 + 12 * i;
        Polyline(cr, {x + 12, ly, x + s / 2 - 12, ly + 5}, 2, WithAlpha(pal::kInkFaint, 0.8), false);
    }
    const double tx = 200;
    Text(cr, "Quor", 18, 400, tx, h / 2.0 - 52, w - tx - 16, 26, WithAlpha(pal::kWhite, 0.85), Align::kLeft);
    Text(cr, "VelmarkViewer", 30, 700, tx, h / 2.0 - 28, w - tx - 16, 40, pal::kWhite, Align::kLeft);
    HLine(cr, int(tx) + 2, w - 28, int(h / 2.0) + 20, WithAlpha(pal::kWhite, 0.4));
}

}  // namespace skin
