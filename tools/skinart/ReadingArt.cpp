// The reading screens: toolbars, slider, side panels, memo popup, help overlay and the progress boxes.
#include <cmath>

#include "Glyphs.h"
#include "Skin.h"

namespace skin {

using namespace art;
namespace g = art::glyph;

namespace {

// The unfilled colour of the slider track, shared with the unlit pills of the progress strips.
const Colour kTrackOff = Hex(0xD6DBE1);
// The memo popup and the note icons share this paper colour, so they change together.
const Colour kMemoPaper = Hex(0xFFF6CC);
const Colour kMemoEdge = Hex(0xE4CF7C);
const Colour kMemoInk = Hex(0xC9A93E);

// The slider track's caps and middles; flat colours so that any stretch keeps them clean.
void TrackCap(cairo_t* cr, int w, int h, bool left) {
    // The rounded bar is twice as wide as the image and the clip keeps half of it, so one end is
    // round and the other is cut straight to meet the middle piece. At 5 x 5 the left bar spans 0
    // to 10 and the right one -5 to 5, both with a radius of 2.5.
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    const Colour c = left ? pal::kBlue : kTrackOff;
    if (left)
        FillRound(cr, 0, 0, 2 * w, h, h / 2.0, c);
    else
        FillRound(cr, -w, 0, 2 * w, h, h / 2.0, c);
}

// The enum order is not the order of the image ids: 38 to 41 are off, focus, up and down.
enum KnobState { kKnobUp, kKnobDown, kKnobFocus, kKnobOff };

void Knob(cairo_t* cr, KnobState state) {
    // The shadow goes first and sits 0.6 lower than the knob, so a thin crescent stays visible
    // under it. Its lowest point is 15.6, still inside the 16-pixel image.
    Disc(cr, 8, 8.6, 7, WithAlpha(Hex(0x000000), 0.12));
    switch (state) {
        case kKnobDown:
            Disc(cr, 8, 8, 7, pal::kBlue);
            Disc(cr, 8, 8, 2.2, pal::kWhite);
            break;
        case kKnobFocus:
            Disc(cr, 8, 8, 7, pal::kWhite);
            // In each ringed state the radius plus half the line width is 7, the radius of the
            // disc: 6 + 1 here, 6.4 + 0.6 and 6.3 + 0.7 below. Change both numbers together to
            // keep the ring on the edge.
            Ring(cr, 8, 8, 6, 2, pal::kHover);
            Disc(cr, 8, 8, 2.2, pal::kBlue);
            break;
        case kKnobOff:
            Disc(cr, 8, 8, 7, pal::kPanel);
            Ring(cr, 8, 8, 6.4, 1.2, pal::kDisabled);
            break;
        // Draws kKnobUp, which has no case of its own.
        default:
            Disc(cr, 8, 8, 7, pal::kWhite);
            Ring(cr, 8, 8, 6.3, 1.4, pal::kBlue);
            Disc(cr, 8, 8, 2.2, pal::kBlue);
            break;
    }
}

void FontIcon(cairo_t* cr) {
    Text(cr, "A", 24, 700, 1, 2, 20, 28, pal::kInk);
    Text(cr, "a", 16, 700, 17, 9, 13, 22, pal::kBlue);
}

void BookInfoIcon(cairo_t* cr) {
    g::ClosedBook(cr, 0, 0, 32, pal::kBlue);
    // The white disc covers the corner of the book so the info sign stands clear of it. Its
    // centre, 23, is the middle of the sign (16 + 14 / 2), and its radius exceeds half the sign by
    // 1.5.
    Disc(cr, 23, 23, 8.5, pal::kWhite);
    g::Info(cr, 16, 16, 14, pal::kAmber);
}

void BookmarkListIcon(cairo_t* cr) {
    // The ribbon is shifted 4 to the left to make room for the three lines, which run from x 16 to
    // 30 at y 8, 15 and 22.
    g::Ribbon(cr, -4, 0, 24, pal::kRed);
    for (int i = 0; i < 3; ++i) Fill(cr, 16, 8 + 7 * i, 14, 2, pal::kInkSoft);
}

// The state indexes both colour tables without a check, so it must be 0, 1 or 2.
void TreeButton(cairo_t* cr, int w, int h, int state) {
    const Colour fill[] = {pal::kWhite, pal::kBluePale, Hex(0xCFE0F2)};
    const Colour edge[] = {pal::kLine, pal::kHover, pal::kBlue};
    FillRound(cr, 0, 0, w, h, 4, fill[state]);
    // Only state 0 has shading. It fades in from transparent over the lower half and stays one
    // pixel inside the edge: at a height of 24 it runs from 12 to 23. The outline is drawn
    // afterwards, on top.
    if (state == 0) VerticalGradient(cr, 1, h / 2.0, w - 2, h / 2.0 - 1, WithAlpha(pal::kBar, 0), pal::kBar);
    StrokeRound(cr, 0, 0, w, h, 4, 1, edge[state]);
}

void RoundButton(cairo_t* cr, int w, int h, bool plus, bool selected) {
    // Positions here follow the image size, but the signs below are fixed at 16 pixels with an
    // offset of 4, which centres them in a 24-pixel image.
    Disc(cr, w / 2.0, h / 2.0, w / 2.0 - 1, selected ? pal::kBlue : WithAlpha(pal::kHover, 0.3));
    if (!selected) Ring(cr, w / 2.0, h / 2.0, w / 2.0 - 1.5, 1, pal::kHover);
    const Colour ink = selected ? pal::kWhite : pal::kBlue;
    if (plus)
        g::Plus(cr, 4, 4, 16, ink, 1.3);
    else
        g::Minus(cr, 4, 4, 16, ink, 1.3);
}

// The mouse pictures of the help overlay.
void MouseBody(cairo_t* cr, int w, int h) {
    FillRound(cr, 1, 1, w - 2, h - 2, 10, pal::kWhite);
    StrokeRound(cr, 1, 1, w - 2, h - 2, 10, 1.5, pal::kInkSoft);
    HLine(cr, 2, w - 2, 13, pal::kInkFaint);
    // The integer division puts the line on a whole coordinate: 11 for the width of 23, where the
    // exact middle is 11.5.
    VLine(cr, w / 2, 2, 13, pal::kInkFaint);
}

void MouseWheel(cairo_t* cr, int w, int h) {
    MouseBody(cr, w, h);
    // The wheel ends at y 12, just above the line that MouseBody draws at 13.
    FillRound(cr, w / 2.0 - 2, 4, 4, 8, 2, pal::kBlue);
}

void MouseLeftButton(cairo_t* cr, int w, int h) {
    MouseBody(cr, w, h);
    SetColour(cr, pal::kBlue);
    cairo_save(cr);
    // The clip cuts the left button out of the rounded body shape, so its outer corner follows the
    // body and its other sides are straight. For a width of 23 it spans 2.5 to 11, which leaves
    // the dividing line free. The restore removes the clip again.
    cairo_rectangle(cr, 2.5, 2.5, w / 2.0 - 3, 10);
    cairo_clip(cr);
    RoundRectPath(cr, 2.5, 2.5, w - 5, h - 5, 9);
    cairo_fill(cr);
    cairo_restore(cr);
}

void DoubleClick(cairo_t* cr, int, int) {
    for (int i = 0; i < 2; ++i) {
        // Gives the two clicks at (6, 12) and (12, 7), the second higher and to the right.
        const double cx = 6 + 6 * i, cy = 12 - 5 * i;
        Disc(cr, cx, cy, 2, pal::kBlue);
        Ring(cr, cx, cy, 4.3, 1.1, WithAlpha(pal::kBlue, 0.55));
    }
}

void MoveArrows(cairo_t* cr, int w, int h) {
    const double c = w / 2.0, m = h / 2.0;
    // The shafts stop 3 pixels from the edge, inside the arrowheads that reach from 0.5 to 4.5.
    // Longer shafts would blunt the tips.
    Polyline(cr, {c, 3, c, h - 3.0}, 1.6, pal::kBlue, false);
    Polyline(cr, {3, m, w - 3.0, m}, 1.6, pal::kBlue, false);
    Polygon(cr, {c, 0.5, c - 3.5, 4.5, c + 3.5, 4.5}, pal::kBlue);
    Polygon(cr, {c, h - 0.5, c - 3.5, h - 4.5, c + 3.5, h - 4.5}, pal::kBlue);
    Polygon(cr, {0.5, m, 4.5, m - 3.5, 4.5, m + 3.5}, pal::kBlue);
    Polygon(cr, {w - 0.5, m, w - 4.5, m - 3.5, w - 4.5, m + 3.5}, pal::kBlue);
}

void WheelPlusMinus(cairo_t* cr, int w, int) {
    Fill(cr, 1, 3.5, w - 2, 1.6, pal::kBlue);
    // The upright of the plus is centred on the image width and crosses the upper bar. The lower
    // bar has no upright and forms the minus.
    Fill(cr, w / 2.0 - 0.8, 0.5, 1.6, 7.6, pal::kBlue);
    Fill(cr, 1, 15, w - 2, 1.6, pal::kBlue);
}

void ProgressStrip(cairo_t* cr, bool first) {
    for (int i = 0; i < 4; ++i) {
        // With first set, pills 0 and 2 are lit, otherwise 1 and 3, so the two strips are exact
        // opposites. Four pills of 10 at steps of 14 end at 3 * 14 + 10 = 52, the width of the
        // images.
        const bool lit = (i % 2 == 0) == first;
        FillRound(cr, 14 * i, 0, 10, 5, 2.5, lit ? pal::kBlue : kTrackOff);
    }
}

void LoadingInfo(cairo_t* cr, int w, int h) {
    FillRound(cr, 0, 0, w, h, h / 2.0, pal::kWhite);
    StrokeRound(cr, 0, 0, w, h, h / 2.0, 1, pal::kLine);
    // The bar spans x 41 to 113 and is centred in the height of 30, with 9 pixels above and below.
    FillRound(cr, 41, 9, 72, 12, 2, pal::kBar);
}

}  // namespace

// Registers a size and a painter for each image id. DrawSkin calls the painters later, after this
// function has returned, so a lambda must not hold references to locals. Many painters use fixed
// coordinates, so a new size here needs a matching change in the drawing.
void AddReadingArt(Registry& r) {
    // The slider of the reading toolbar (also the bar of the search boxes).
    r.Add(34, 5, 5, [](cairo_t* cr, int w, int h) { TrackCap(cr, w, h, true); });
    r.Add(35, 5, 5, [](cairo_t* cr, int w, int h) { TrackCap(cr, w, h, false); });
    r.Add(36, 5, 5, [](cairo_t* cr, int w, int h) { Fill(cr, 0, 0, w, h, pal::kBlue); });
    r.Add(37, 5, 5, [](cairo_t* cr, int w, int h) { Fill(cr, 0, 0, w, h, kTrackOff); });
    r.Add(38, 16, 16, [](cairo_t* cr, int, int) { Knob(cr, kKnobOff); });
    r.Add(39, 16, 16, [](cairo_t* cr, int, int) { Knob(cr, kKnobFocus); });
    r.Add(40, 16, 16, [](cairo_t* cr, int, int) { Knob(cr, kKnobUp); });
    r.Add(41, 16, 16, [](cairo_t* cr, int, int) { Knob(cr, kKnobDown); });

    // Reading toolbar buttons.
    r.Add(52, 32, 32, [](cairo_t* cr, int, int) { BookInfoIcon(cr); });
    r.Add(53, 32, 32, [](cairo_t* cr, int, int) { g::Contents(cr, 0, 0, 32, pal::kInkSoft); });
    r.Add(54, 32, 32, [](cairo_t* cr, int, int) { BookmarkListIcon(cr); });
    r.Add(55, 32, 32, [](cairo_t* cr, int, int) { FontIcon(cr); });
    // 56 and 96 are one glyph with its flag reversed, though their ids lie far apart.
    r.Add(56, 32, 32, [](cairo_t* cr, int, int) { g::FullScreen(cr, 0, 0, 32, true, pal::kInkSoft); });
    r.Add(96, 32, 32, [](cairo_t* cr, int, int) { g::FullScreen(cr, 0, 0, 32, false, pal::kInkSoft); });
    r.Add(59, 32, 32, [](cairo_t* cr, int, int) { g::Note(cr, 0, 0, 32, kMemoPaper, pal::kAmberDark); });
    r.Add(177, 32, 32, [](cairo_t* cr, int, int) { g::Magnifier(cr, 0, 0, 32, pal::kInkSoft); });
    r.Add(215, 100, 50, [](cairo_t* cr, int w, int h) { Fill(cr, 0, 0, w, h, pal::kBar); });

    // Page-count progress box of the reading toolbar.
    r.Add(216, 156, 30, LoadingInfo);
    r.Add(217, 5, 10, [](cairo_t* cr, int w, int h) { FillRound(cr, 0, 0, w, h, 1, pal::kBlue); });
    r.Add(218, 16, 16, [](cairo_t* cr, int, int) { g::ClosedBook(cr, 0, 0, 16, pal::kBlue); });

    // Page-count box.
    r.Add(219, 52, 5, [](cairo_t* cr, int, int) { ProgressStrip(cr, true); });
    r.Add(220, 52, 5, [](cairo_t* cr, int, int) { ProgressStrip(cr, false); });
    r.Add(221, 204, 93, [](cairo_t* cr, int w, int h) {
        FillRound(cr, 0, 0, w, h, 4, pal::kWhite);
        // The strip starts 4 pixels in, equal to the corner radius, so it stays out of the rounded
        // corners. The outline comes last and runs over its top edge.
        Fill(cr, 4, 0, w - 8, 3, pal::kBlue);
        StrokeRound(cr, 0, 0, w, h, 4, 1, pal::kLine);
    });

    // Memo popup.
    r.Add(91, 240, 240, [](cairo_t* cr, int w, int h) {
        Fill(cr, 0, 0, w, h, kMemoPaper);
        Frame(cr, 0, 0, w, h, kMemoEdge);
    });
    r.Add(92, 16, 16, [](cairo_t* cr, int, int) { g::Check(cr, 0, 0, 16, pal::kGreen); });
    r.Add(93, 16, 16, [](cairo_t* cr, int, int) { g::Cross(cr, 0, 0, 16, pal::kRed, 1.3); });
    r.Add(94, 16, 16, [](cairo_t* cr, int, int) {
        // Three diagonals in the lower right corner, growing from (11, 15)-(15, 11) to (3,
        // 15)-(15, 3).
        for (int i = 1; i <= 3; ++i) Polyline(cr, {15.0 - 4 * i, 15, 15, 15.0 - 4 * i}, 1.2, kMemoInk, false);
    });
    // Paints 4 of the 6 pixels and leaves 2 transparent, so copies set side by side make a dashed
    // line.
    r.Add(95, 6, 1, [](cairo_t* cr, int, int) { Fill(cr, 0, 0, 4, 1, kMemoInk); });

    // Side panel lists.
    r.Add(97, 16, 16, [](cairo_t* cr, int, int) { g::Pencil(cr, 0, 0, 16, pal::kInk); });
    r.Add(98, 16, 16, [](cairo_t* cr, int, int) { g::Note(cr, 0, 0, 16, kMemoPaper, pal::kAmberDark); });
    r.Add(99, 16, 16, [](cairo_t* cr, int, int) { g::Ribbon(cr, 0, 0, 16, pal::kRed); });
    r.Add(100, 16, 16, [](cairo_t* cr, int, int) { g::Trash(cr, 0, 0, 16, pal::kInkSoft); });
    r.Add(101, 16, 16, [](cairo_t* cr, int, int) { g::Trash(cr, 0, 0, 16, pal::kRed); });
    r.Add(189, 16, 16, [](cairo_t* cr, int, int) { g::Magnifier(cr, 0, 0, 16, pal::kBlue); });
    // The ids are not consecutive: 175 is left out. The state is captured by value because the
    // loop variable is gone when the painter runs.
    for (int state = 0; state < 3; ++state)
        r.Add(state == 0   ? 173
              : state == 1 ? 174
                           : 176,
              79, 24, [state](cairo_t* cr, int w, int h) { TreeButton(cr, w, h, state); });
    // In 169 to 172 the plus comes before the minus, and each plain button before its selected
    // form.
    r.Add(169, 24, 24, [](cairo_t* cr, int w, int h) { RoundButton(cr, w, h, true, false); });
    r.Add(170, 24, 24, [](cairo_t* cr, int w, int h) { RoundButton(cr, w, h, true, true); });
    r.Add(171, 24, 24, [](cairo_t* cr, int w, int h) { RoundButton(cr, w, h, false, false); });
    r.Add(172, 24, 24, [](cairo_t* cr, int w, int h) { RoundButton(cr, w, h, false, true); });
    r.Add(200, 16, 16, [](cairo_t* cr, int, int) { g::Cross(cr, 0, 0, 16, pal::kInkSoft, 1.1); });
    r.Add(201, 16, 16, [](cairo_t* cr, int, int) { g::Pencil(cr, 0, 0, 16, pal::kInk); });
    r.Add(202, 16, 16, [](cairo_t* cr, int, int) { g::Star(cr, 0, 0, 16, pal::kAmber); });
    r.Add(203, 16, 16, [](cairo_t* cr, int, int) { g::StarOutline(cr, 0, 0, 16, pal::kInkFaint); });
    r.Add(204, 16, 16, [](cairo_t* cr, int, int) { Ring(cr, 8, 8, 6, 1.2, pal::kInkSoft); });
    r.Add(205, 16, 16, [](cairo_t* cr, int, int) {
        Disc(cr, 8, 8, 6.6, pal::kBlue);
        Polyline(cr, {5, 8.2, 7.2, 10.4, 11.2, 5.8}, 1.6, pal::kWhite);
    });
    r.Add(206, 100, 24, [](cairo_t* cr, int w, int h) {
        // The box is 6 pixels taller than the image, so its bottom edge and lower corners fall
        // outside and the shape is open below. The extra must stay larger than the radius of 4.
        FillRound(cr, 0, 0, w, h + 6, 4, pal::kPanel);
        StrokeRound(cr, 0, 0, w, h + 6, 4, 1, pal::kLine);
    });

    // Help overlay of the fixed-layout page.
    r.Add(207, 23, 32, MouseWheel);
    r.Add(208, 23, 32, MouseLeftButton);
    r.Add(209, 18, 19, DoubleClick);
    r.Add(210, 23, 23, MoveArrows);
    r.Add(211, 9, 20, WheelPlusMinus);
    // The inside is left transparent, since just the outline is drawn.
    r.Add(212, 405, 273,
          [](cairo_t* cr, int w, int h) { StrokeRound(cr, 0, 0, w, h, 10, 1, Hex(0xC9CAC9)); });
    // The 16-pixel cross starts at -2, which puts its centre at 6, the middle of the 12-pixel
    // image, and trims its margins.
    r.Add(213, 12, 12, [](cairo_t* cr, int, int) { g::Cross(cr, -2, -2, 16, pal::kInkSoft, 1.0); });
}

}  // namespace skin
