// The library screen: library pane, main toolbar, shelf and detail list.
#include <cmath>

#include "Glyphs.h"
#include "Skin.h"

namespace skin {

using namespace art;
namespace g = art::glyph;

namespace {

// The fold handle on the pane's edge strip; the chevron points where the pane will go.
void FoldHandle(cairo_t* cr, int w, int h, bool pointsRight) {
    // The tint and edge come first because the arrow is laid over them.
    FillRound(cr, 0, 0, w, h, 2, Hex(0xDDE2E8));
    StrokeRound(cr, 0, 0, w, h, 2, 1, pal::kBorder);
    // A small solid arrow on whole pixels: three columns of 5, 3 and 1 pixels.
    const int top = h / 2 - 2;
    for (int i = 0; i < 3; ++i) {
        // The tallest column comes first and the tip last. Pointing right they stand at x 2, 3 and
        // 4, pointing left at 5, 4 and 3.
        const int x = pointsRight ? 2 + i : 5 - i;
        Fill(cr, x, top + i, 1, 5 - 2 * i, pal::kInk);
    }
}

// One segment of a two- or three-part button row; inner edges are drawn by the middle segments only.
enum Segment { kLeftEnd, kMiddle, kRightEnd };
// SegmentBody and ViewButton test for kDown and kOff; whatever is left gets the raised look.
enum ButtonState { kUp, kDown, kOff };

// Draws one part of a button row so that parts set side by side look like a single rounded bar.
// The clip is saved and restored here, so ViewButton can go on drawing on the same context
// afterwards.
void SegmentBody(cairo_t* cr, int w, int h, Segment seg, ButtonState state) {
    const Colour fill = state == kDown ? pal::kBluePale : state == kOff ? pal::kPanel : pal::kWhite;
    const Colour edge = state == kDown ? Hex(0x7FA7CF) : state == kOff ? pal::kLineLight : pal::kLine;
    const double r = 4;
    cairo_save(cr);
    // Extend the shape past the inner edges so only the outer corners round.
    const double x0 = seg == kLeftEnd ? 0 : -r - 1, x1 = seg == kRightEnd ? w : w + r + 1;
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    FillRound(cr, x0, 0, x1 - x0, h, r, fill);
    // Shades the lower half of a raised button only. It has to come before the stroke, or it would
    // tint the edge line.
    if (state == kUp) VerticalGradient(cr, 0, h * 0.5, w, h * 0.5, WithAlpha(pal::kPanel, 0), pal::kBar);
    StrokeRound(cr, x0, 0, x1 - x0, h, r, 1, edge);
    // The end segments leave their inner side open, so the line between two neighbours is drawn
    // once and does not become two pixels wide.
    if (seg == kMiddle) {
        VLine(cr, 0, 0, h, edge);
        VLine(cr, w - 1, 0, h, edge);
    }
    cairo_restore(cr);
}

// The two view buttons form a row without a middle segment: the grid view is the left end and the
// list view the right end.
void ViewButton(cairo_t* cr, int w, int h, bool list, ButtonState state) {
    SegmentBody(cr, w, h, list ? kRightEnd : kLeftEnd, state);
    // With no middle segment to supply the divider, the list button draws it on its own first
    // column. It keeps the plain line colour even when the button is down.
    if (list) VLine(cr, 0, 0, h, state == kOff ? pal::kLineLight : pal::kLine);
    const Colour ink = state == kDown ? pal::kBlue : state == kOff ? pal::kDisabled : pal::kInkSoft;
    if (list)
        g::ListLines(cr, 8, 4, 16, ink);
    else
        g::GridSquares(cr, 8, 4, 16, ink);
}

void DefaultCover(cairo_t* cr, int w, int h) {
    VerticalGradient(cr, 0, 0, w, h, Hex(0x637F9C), Hex(0x4E6985));
    HorizontalGradient(cr, 0, 0, 8, h, Hex(0x3B5169), Hex(0x4E6985, 0));
    VLine(cr, 8, 0, h, WithAlpha(pal::kWhite, 0.22));
    Frame(cr, 13, 8, w - 19, h - 16, WithAlpha(pal::kWhite, 0.28));
    g::OpenBook(cr, w / 2.0 - 10, h - 52, 20, WithAlpha(pal::kWhite, 0.85));
    Text(cr, "EPUB", 9, 700, 8, h - 30, w - 8, 14, WithAlpha(pal::kWhite, 0.8));
}

// Five stars of 12 units fill the 60-unit image exactly. A count of 0 or less gives five outlines
// and one above 5 gives five filled stars.
void Stars(cairo_t* cr, int count) {
    for (int i = 0; i < 5; ++i) {
        if (i < count)
            g::Star(cr, 12 * i, 0, 12, pal::kAmber);
        else
            g::StarOutline(cr, 12 * i, 0, 12, pal::kInkFaint);
    }
}

// Reading marks of the detail list: a finished book and one in progress, dark or for a blue row.
void ReadMark(cairo_t* cr, bool complete, bool invert) {
    const Colour main = invert ? pal::kWhite : complete ? pal::kGreen : pal::kBlue;
    if (complete) {
        Disc(cr, 5.5, 5.5, 5.3, main);
        // On a blue row the disc turns white, so the tick has to change to blue to remain visible.
        Polyline(cr, {2.8, 5.7, 4.7, 7.6, 8.3, 3.8}, 1.4, invert ? pal::kHover : pal::kWhite);
        return;
    }
    Ring(cr, 5.5, 5.5, 4.6, 1.2, main);
    SetColour(cr, main);
    cairo_move_to(cr, 5.5, 5.5);
    // Cairo's angles grow clockwise on a y-down surface, so this arc goes from the top over the
    // right side to the bottom and fills the right half. Its radius of 3.2 leaves a gap to the
    // ring at 4.6.
    cairo_arc(cr, 5.5, 5.5, 3.2, -M_PI / 2, M_PI / 2);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// Hover and active frames behind toolbar buttons.
void ButtonFrame(cairo_t* cr, int w, int h, Colour tint, double fill, double edge) {
    FillRound(cr, 0.5, 0.5, w - 1, h - 1, 5, WithAlpha(tint, fill));
    StrokeRound(cr, 0, 0, w, h, 5, 1, WithAlpha(tint, edge));
}

// A corner radius of half the height makes both ends full half circles.
void SearchBox(cairo_t* cr, int w, int h, bool active) {
    FillRound(cr, 0, 0, w, h, h / 2.0, pal::kWhite);
    if (active) {
        StrokeRound(cr, 0, 0, w, h, h / 2.0, 2, pal::kHover);
    } else {
        StrokeRound(cr, 0, 0, w, h, h / 2.0, 1, Hex(0xB8BFC7));
        // The inner shadow covers only the straight part between the round ends; as a plain
        // rectangle it would stick out of the curves. At 230 by 25 it starts at x 12.5 and is 205
        // wide.
        VerticalGradient(cr, h / 2.0, 1, w - h, 3, WithAlpha(pal::kInk, 0.06), WithAlpha(pal::kInk, 0));
    }
}

// Fills the half of a square above the diagonal from top left to bottom right, so the tag sits in
// the upper right corner of a cover.
void CornerTag(cairo_t* cr, int size, Colour fill) {
    Polygon(cr, {0, 0, double(size), 0, double(size), double(size)}, fill);
}

void TagNew(cairo_t* cr, int w, int h) {
    CornerTag(cr, w, pal::kAmber);
    Polygon(cr, {double(w) - 3, 0, double(w), 0, double(w), 3}, pal::kAmberDark);
    cairo_save(cr);
    // Moves the origin near the middle of the triangle, then turns a quarter of a half circle so
    // the text runs parallel to the diagonal. At 44 by 44 the origin is about (28, 16). The text
    // box is 40 wide and starts at -20, which centres it there. The move must come before the
    // turn, or the offset would be rotated too.
    cairo_translate(cr, w * 0.64, h * 0.36);
    cairo_rotate(cr, M_PI / 4);
    Text(cr, "NEW", 9, 700, -20, -7, 40, 12, pal::kWhite);
    cairo_restore(cr);
}

void TagRead(cairo_t* cr, int w, int h) {
    CornerTag(cr, w, pal::kHover);
    // A small bookmark with a notch at its lower end. At size 21 its lower left corner is (12.5,
    // 9.5), still above the diagonal and so inside the blue.
    Polygon(cr, {w - 8.5, 2.5, w - 3.5, 2.5, w - 3.5, 9.5, w - 6.0, 7.5, w - 8.5, 9.5}, pal::kWhite);
}

void HeaderBackground(cairo_t* cr, int w, int h, bool selected) {
    if (selected) {
        VerticalGradient(cr, 0, 0, w, h, Hex(0xF0F6FC), Hex(0xDCE9F6));
        Fill(cr, 0, h - 2, w, 2, pal::kHover);
    } else {
        VerticalGradient(cr, 0, 0, w, h, Hex(0xFBFBFC), Hex(0xEEF0F3));
        HLine(cr, 0, w, h - 1, pal::kLine);
    }
}

// The frame the shelf paints over a cover: a spine at the left and a soft shadow right and below.
void CoverFrame(cairo_t* cr, int w, int h) {
    // The 7 spare units are 3 before the cover and, after it, 1 for the frame and 3 for the
    // shadow. At 107 by 152 the cover is 100 by 145, the frame goes round it one pixel outside,
    // and the right shadow fills x 104 to 107. Nothing is painted over the middle, so the cover
    // shows through there.
    const int cw = w - 7, ch = h - 7;  // the cover sits at (3, 3, cw, ch)
    HorizontalGradient(cr, 3, 3, 6, ch, WithAlpha(Hex(0x000000), 0.28), WithAlpha(Hex(0x000000), 0));
    VLine(cr, 9, 3, 3 + ch, WithAlpha(pal::kWhite, 0.3));
    Frame(cr, 2, 2, cw + 2, ch + 2, WithAlpha(Hex(0x000000), 0.22));
    HorizontalGradient(cr, 3 + cw + 1, 5, 3, ch, WithAlpha(Hex(0x000000), 0.16), WithAlpha(Hex(0x000000), 0));
    VerticalGradient(cr, 5, 3 + ch + 1, cw, 3, WithAlpha(Hex(0x000000), 0.16), WithAlpha(Hex(0x000000), 0));
}

void CoverRing(cairo_t* cr, int w, int h, Colour ring) {
    StrokeRound(cr, 0, 0, w, h, 3, 3, ring);
}

// Kind 0 is a book and 1 a comic; any other number gives the plain page.
void ListKind(cairo_t* cr, int kind, bool invert) {
    const Colour ink = invert ? pal::kWhite : pal::kInkSoft;
    if (kind == 0) {
        g::ClosedBook(cr, 0, 0, 16, invert ? pal::kWhite : pal::kBlue);
        if (invert) Fill(cr, 5, 12, 7, 2, pal::kHover);
    } else if (kind == 1) {
        g::Comic(cr, 0, 0, 16, ink);
    } else {
        // On a blue row the paper is only a light veil, because solid white paper would swallow
        // the white ink.
        g::Page(cr, 0, 0, 16, invert ? WithAlpha(pal::kWhite, 0.2) : pal::kWhite, ink);
    }
}

}  // namespace

// Registers the pictures grouped by their place on the screen, not by id, so related ids can lie
// far apart, as with 31 and 168 for the two search boxes. Helpers whose parameters are just the
// context, width and height are passed directly; the others are wrapped in a lambda that fixes the
// extra arguments.
void AddLibraryArt(Registry& r) {
    r.Add(0, 8, 49, [](cairo_t* cr, int w, int h) { FoldHandle(cr, w, h, true); });
    r.Add(1, 8, 49, [](cairo_t* cr, int w, int h) { FoldHandle(cr, w, h, false); });
    // Disclosure arrows: pixel rows of 9, 7, 5, 3 and 1.
    r.Add(2, 16, 16, [](cairo_t* cr, int, int) {
        // Each row starts one pixel further right and is two shorter, so the arrow points down and
        // ends at (8, 10). The next picture swaps x and y to point right.
        for (int i = 0; i < 5; ++i) Fill(cr, 4 + i, 6 + i, 9 - 2 * i, 1, pal::kInkSoft);
    });
    r.Add(3, 16, 16, [](cairo_t* cr, int, int) {
        for (int i = 0; i < 5; ++i) Fill(cr, 6 + i, 4 + i, 1, 9 - 2 * i, pal::kInkSoft);
    });
    r.Add(4, 16, 16, [](cairo_t* cr, int, int) { g::ClosedBook(cr, 0, 0, 16, pal::kAmberDark); });
    r.Add(5, 32, 25, [](cairo_t* cr, int w, int h) { ViewButton(cr, w, h, false, kDown); });
    r.Add(6, 32, 25, [](cairo_t* cr, int w, int h) { ViewButton(cr, w, h, false, kUp); });
    r.Add(7, 32, 25, [](cairo_t* cr, int w, int h) { ViewButton(cr, w, h, true, kUp); });
    r.Add(8, 32, 25, [](cairo_t* cr, int w, int h) { ViewButton(cr, w, h, true, kDown); });
    r.Add(88, 32, 25, [](cairo_t* cr, int w, int h) { ViewButton(cr, w, h, true, kOff); });
    r.Add(89, 32, 25, [](cairo_t* cr, int w, int h) { ViewButton(cr, w, h, false, kOff); });
    const Segment segs[] = {kLeftEnd, kMiddle, kRightEnd};
    // The two states alternate: down takes 9, 11 and 13, up takes 10, 12 and 14, for left, middle
    // and right.
    for (int i = 0; i < 3; ++i) {
        r.Add(9 + 2 * i, 140, 26,
              [s = segs[i]](cairo_t* cr, int w, int h) { SegmentBody(cr, w, h, s, kDown); });
        r.Add(10 + 2 * i, 140, 26,
              [s = segs[i]](cairo_t* cr, int w, int h) { SegmentBody(cr, w, h, s, kUp); });
    }
    r.Add(15, 16, 16, [](cairo_t* cr, int, int) { g::GridSquares(cr, 0, 0, 16, pal::kInkSoft); });
    r.Add(16, 16, 16, [](cairo_t* cr, int, int) {
        // Steps of 4.5 place the squares at 2, 6.5 and 11, so the last ends at 14 and the margin
        // is 2 on every side. The middle row and column fall on half pixels.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) Fill(cr, 2 + 4.5 * i, 2 + 4.5 * j, 3, 3, pal::kInkSoft);
    });
    r.Add(17, 90, 120, DefaultCover);
    // Follows on from the cover at 17: one star is 18 and five stars are 22.
    for (int n = 1; n <= 5; ++n) r.Add(17 + n, 60, 12, [n](cairo_t* cr, int, int) { Stars(cr, n); });
    r.Add(23, 11, 11, [](cairo_t* cr, int, int) { ReadMark(cr, true, false); });
    r.Add(24, 11, 11, [](cairo_t* cr, int, int) { ReadMark(cr, false, false); });
    r.Add(84, 11, 11, [](cairo_t* cr, int, int) { ReadMark(cr, true, true); });
    r.Add(85, 11, 11, [](cairo_t* cr, int, int) { ReadMark(cr, false, true); });

    // Main toolbar buttons. Buttons 4 and 5 of the toolbar show the program information and the help
    // through the images named BookHub and Print, so those images show what the buttons do.
    r.Add(25, 32, 32, [](cairo_t* cr, int, int) { g::Bookshelf(cr, 0, 0, 32); });
    r.Add(26, 32, 32, [](cairo_t* cr, int, int) { g::OpenBook(cr, 0, 0, 32, pal::kBlue); });
    r.Add(27, 32, 32, [](cairo_t* cr, int, int) { g::Info(cr, 2, 2, 28, pal::kBlue); });
    r.Add(28, 32, 32, [](cairo_t* cr, int, int) { g::Help(cr, 2, 2, 28, pal::kGreen); });
    r.Add(29, 32, 32, [](cairo_t* cr, int, int) { g::Gear(cr, 2, 2, 28, pal::kInkSoft); });
    r.Add(72, 32, 32, [](cairo_t* cr, int, int) {
        g::ClosedBook(cr, 0, 0, 32, pal::kBlue);
        g::BadgePlus(cr, 0, 0, 32, pal::kGreen);
    });
    r.Add(71, 16, 16, [](cairo_t* cr, int, int) {
        g::Folder(cr, 0, 0, 16, pal::kAmber);
        g::BadgePlus(cr, 0, 0, 16, pal::kGreen);
    });
    r.Add(30, 5, 32, [](cairo_t* cr, int, int h) {
        // A grey line with a white one right beside it reads as a groove in the bar.
        VLine(cr, 2, 3, h - 3, pal::kLine);
        VLine(cr, 3, 3, h - 3, pal::kWhite);
    });
    r.Add(31, 230, 25, [](cairo_t* cr, int w, int h) { SearchBox(cr, w, h, false); });
    r.Add(168, 230, 25, [](cairo_t* cr, int w, int h) { SearchBox(cr, w, h, true); });
    r.Add(32, 16, 16, [](cairo_t* cr, int, int) { g::Magnifier(cr, 0, 0, 16, pal::kInkSoft); });
    r.Add(33, 38, 38, [](cairo_t* cr, int w, int h) { ButtonFrame(cr, w, h, pal::kBlue, 0.16, 0.55); });
    r.Add(165, 38, 38, [](cairo_t* cr, int w, int h) { ButtonFrame(cr, w, h, pal::kHover, 0.22, 0.9); });
    r.Add(166, 24, 24, [](cairo_t* cr, int w, int h) { ButtonFrame(cr, w, h, pal::kHover, 0.22, 0.9); });
    r.Add(167, 24, 24, [](cairo_t* cr, int w, int h) { ButtonFrame(cr, w, h, pal::kBlue, 0.16, 0.55); });
    r.Add(175, 100, 60, [](cairo_t* cr, int w, int h) { Fill(cr, 0, 0, w, h, pal::kBar); });

    // Detail list.
    for (int kind = 0; kind < 3; ++kind) {
        // The row for a blue background sits 17 ids higher: 64 to 66 are the normal kinds and 81
        // to 83 the inverted ones.
        r.Add(64 + kind, 16, 16, [kind](cairo_t* cr, int, int) { ListKind(cr, kind, false); });
        r.Add(81 + kind, 16, 16, [kind](cairo_t* cr, int, int) { ListKind(cr, kind, true); });
    }
    r.Add(68, 17, 16, [](cairo_t* cr, int, int) { g::ClosedBook(cr, 1, 0, 16, pal::kInkSoft); });
    r.Add(74, 16, 16, [](cairo_t* cr, int, int) { g::CheckBox(cr, 0, 0, 16, false, pal::kInkSoft); });
    r.Add(75, 16, 16, [](cairo_t* cr, int, int) { g::CheckBox(cr, 0, 0, 16, true, pal::kBlue); });
    r.Add(76, 16, 16, [](cairo_t* cr, int, int) {
        FillRound(cr, 2, 2, 12, 12, 1.5, pal::kWhite);
        Polyline(cr, {4.8, 8.2, 7, 10.4, 11.4, 5.6}, 1.7, pal::kHover);
    });
    r.Add(77, 16, 16, [](cairo_t* cr, int, int) { g::Padlock(cr, 0, 0, 16, pal::kInkSoft); });
    r.Add(78, 100, 30, [](cairo_t* cr, int w, int h) { HeaderBackground(cr, w, h, false); });
    r.Add(79, 100, 30, [](cairo_t* cr, int w, int h) { HeaderBackground(cr, w, h, true); });
    r.Add(105, 1, 29, [](cairo_t* cr, int, int h) { VLine(cr, 0, 6, h - 6, pal::kLine); });
    r.Add(80, 12, 12, [](cairo_t* cr, int, int) { g::Star(cr, 0, 0, 12, pal::kWhite); });
    r.Add(90, 12, 12, [](cairo_t* cr, int, int) { g::Star(cr, 0, 0, 12, pal::kAmber); });
    // The centre is moved half a unit the way the triangle points, down to 6.5 here and up to 5.5
    // in the next one.
    r.Add(86, 12, 12, [](cairo_t* cr, int, int) { g::Triangle(cr, 6, 6.5, 8, 'd', pal::kInkSoft); });
    r.Add(87, 12, 12, [](cairo_t* cr, int, int) { g::Triangle(cr, 6, 5.5, 8, 'u', pal::kInkSoft); });

    // Library pane.
    r.Add(69, 242, 21, [](cairo_t* cr, int w, int h) {
        Fill(cr, 0, 0, w, h, Hex(0xE8EBEF));
        HLine(cr, 0, w, 0, pal::kLine);
        HLine(cr, 0, w, h - 1, pal::kBorder);
    });
    r.Add(70, 242, 32, [](cairo_t* cr, int w, int h) {
        Fill(cr, 0, 0, w, h, pal::kBar);
        HLine(cr, 0, w, 0, pal::kLine);
        HLine(cr, 0, w, 1, pal::kWhite);
    });

    // Shelf.
    r.Add(73, 44, 44, TagNew);
    r.Add(214, 21, 21, TagRead);
    r.Add(104, 107, 152, CoverFrame);
    // Taking the ring's 3 units off each side of 106 by 151 leaves 100 by 145, the same cover size
    // that CoverFrame works out from its own image.
    r.Add(103, 106, 151, [](cairo_t* cr, int w, int h) { CoverRing(cr, w, h, pal::kHover); });
    r.Add(102, 106, 151, [](cairo_t* cr, int w, int h) { CoverRing(cr, w, h, Hex(0xF0B43C)); });
}

}  // namespace skin
