// The frame around the reflowable reading view: an open book on a desk (book look) or a ring-bound
// notebook (note look). Strips, corners and the two folds are cut from one drawing of the whole book,
// so they meet without seams wherever the page places them; the gutter images continue the folds.
#include <cmath>

#include "Glyphs.h"
#include "Skin.h"

namespace skin {

using namespace art;
namespace g = art::glyph;

namespace {

struct Insets {
    double left, top, right, bottom;
};

struct Look {
    Colour desk, cover, edge;
    Insets deskMargin;  // desk visible around the book
    Insets coverBand;   // cover board visible beyond the pages
    Insets pageStack;   // page edges beyond the top page
    double coverRadius;
};

const Look kBookLook = {
    Hex(0xE6E2DA), Hex(0x5B7390), Hex(0xEAE3D5), {10, 10, 10, 8}, {4, 4, 4, 4}, {6, 4, 6, 6}, 7};
const Look kShortMarginLook = {
    Hex(0xE6E2DA), Hex(0x5B7390), Hex(0xEAE3D5), {4, 4, 4, 3}, {3, 3, 3, 3}, {4, 3, 4, 4}, 5};
const Look kNoteLook = {
    Hex(0xE3E6E4), Hex(0x5E7F78), Hex(0xF1EFE8), {8, 8, 8, 8}, {8, 8, 8, 8}, {0, 0, 0, 0}, 8};

// Where a piece lies on the whole book: the book's outer rectangle in the piece's own coordinates.
// Huge values push the book's far edges out of the piece, so strips stay uniform and can stretch.
struct Placement {
    double x, y, w, h;
};
constexpr double kFar = 4000;

void InsetPath(cairo_t* cr, const Placement& p, const Insets& a, double r) {
    RoundRectPath(cr, p.x + a.left, p.y + a.top, p.w - a.left - a.right, p.h - a.top - a.bottom, r);
}

Insets Add(const Insets& a, const Insets& b) {
    return {a.left + b.left, a.top + b.top, a.right + b.right, a.bottom + b.bottom};
}

void DrawBook(cairo_t* cr, int w, int h, const Look& look, const Placement& p) {
    Fill(cr, 0, 0, w, h, look.desk);
    // A soft shadow of the book on the desk.
    SetColour(cr, WithAlpha(Hex(0x000000), 0.07));
    InsetPath(cr, p,
              {look.deskMargin.left - 2, look.deskMargin.top, look.deskMargin.right - 2,
               look.deskMargin.bottom - 2},
              look.coverRadius + 2);
    cairo_fill(cr);
    SetColour(cr, look.cover);
    InsetPath(cr, p, look.deskMargin, look.coverRadius);
    cairo_fill(cr);
    const Insets pages = Add(look.deskMargin, look.coverBand);
    const double stack = std::max({look.pageStack.left, look.pageStack.top, look.pageStack.bottom});
    for (int i = 0; i < int(stack); ++i) {
        const Insets step = {
            std::min<double>(i, look.pageStack.left), std::min<double>(i, look.pageStack.top),
            std::min<double>(i, look.pageStack.right), std::min<double>(i, look.pageStack.bottom)};
        SetColour(cr, i % 2 ? pal::kWhite : look.edge);
        InsetPath(cr, p, Add(pages, step), 3);
        cairo_fill(cr);
    }
    SetColour(cr, pal::kPaper);
    InsetPath(cr, p, Add(pages, look.pageStack), 3);
    cairo_fill(cr);
}

// The shade where the two pages of the book meet, as wide as the gutter strip.
void SpineShade(cairo_t* cr, double cx, double y, double h, double halfWidth) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(cx - halfWidth, 0, cx + halfWidth, 0);
    const double stops[][2] = {{0, 0},       {0.3, 0.03}, {0.45, 0.12}, {0.5, 0.2},
                               {0.55, 0.12}, {0.7, 0.03}, {1, 0}};
    for (const auto& s : stops) cairo_pattern_add_color_stop_rgba(pattern, s[0], 0.35, 0.3, 0.22, s[1]);
    cairo_set_source(cr, pattern);
    cairo_rectangle(cr, cx - halfWidth, y, 2 * halfWidth, h);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

// The ring binding's gap between the notebook's two pages, showing the cover below.
void BindingGap(cairo_t* cr, double cx, double y, double h, const Look& look) {
    Fill(cr, cx - 10, y, 20, h, look.cover);
    HorizontalGradient(cr, cx - 10, y, 4, h, WithAlpha(Hex(0x000000), 0.18), WithAlpha(Hex(0x000000), 0));
    HorizontalGradient(cr, cx + 6, y, 4, h, WithAlpha(Hex(0x000000), 0), WithAlpha(Hex(0x000000), 0.18));
}

enum Piece {
    kLeft,
    kRight,
    kTop,
    kBottom,
    kTopLeft,
    kTopRight,
    kBottomLeft,
    kBottomRight,
    kTopFold,
    kBottomFold
};

Placement PlacementOf(Piece piece, int w, int h) {
    switch (piece) {
        case kLeft:
            return {0, -kFar, kFar, 3 * kFar};
        case kRight:
            return {w - kFar, -kFar, kFar, 3 * kFar};
        case kTop:
            return {-kFar, 0, 3 * kFar, kFar};
        case kBottom:
            return {-kFar, h - kFar, 3 * kFar, kFar};
        case kTopLeft:
            return {0, 0, kFar, kFar};
        case kTopRight:
            return {w - kFar, 0, kFar, kFar};
        case kBottomLeft:
            return {0, h - kFar, kFar, kFar};
        case kBottomRight:
            return {w - kFar, h - kFar, kFar, kFar};
        case kTopFold:
            return {-kFar, 0, 3 * kFar, kFar};
        default:
            return {-kFar, h - kFar, 3 * kFar, kFar};
    }
}

void BookPiece(cairo_t* cr, int w, int h, const Look& look, Piece piece, bool plainFold = false) {
    DrawBook(cr, w, h, look, PlacementOf(piece, w, h));
    if (piece != kTopFold && piece != kBottomFold) return;
    const double cx = w / 2.0;
    const bool top = piece == kTopFold;
    if (&look == &kNoteLook) {
        const double y = top ? look.deskMargin.top : 0;
        if (!plainFold) BindingGap(cr, cx, y, h - look.deskMargin.bottom * (top ? 0 : 1) - y, look);
        return;
    }
    // The pages dip into the spine; the cover shows in a narrow notch at the outer edge.
    const double edge =
        top ? look.deskMargin.top + look.coverBand.top : h - look.deskMargin.bottom - look.coverBand.bottom;
    if (!plainFold) {
        const double dir = top ? 1 : -1;
        Polygon(cr, {cx - 14, edge, cx, edge + dir * 6, cx + 14, edge}, look.cover);
    }
    const double pageTop = top ? look.deskMargin.top + look.coverBand.top : 0;
    const double pageBottom = top ? h : h - look.deskMargin.bottom - look.coverBand.bottom;
    SpineShade(cr, cx, pageTop, pageBottom - pageTop, 25);
}

void BookGutter(cairo_t* cr, int w, int h) {
    Fill(cr, 0, 0, w, h, pal::kPaper);
    SpineShade(cr, w / 2.0, 0, h, 25);
}

void NoteGutter(cairo_t* cr, int w, int h) {
    Fill(cr, 0, 0, w, h, pal::kPaper);
    BindingGap(cr, w / 2.0, 0, h, kNoteLook);
}

// One ring of the binding: a punched hole on each page and a wire over the gap.
void NoteRing(cairo_t* cr, int w, int h) {
    const double cy = h / 2.0;
    for (double hx : {w / 2.0 - 16, w / 2.0 + 16}) {
        Disc(cr, hx, cy + 1, 3, Hex(0xB9BDC2));
        Disc(cr, hx, cy + 1, 2, Hex(0x7D848B));
    }
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, cy + 1);
    cairo_scale(cr, 16, 10);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_line_width(cr, 3.2);
    SetColour(cr, Hex(0x8E959C));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.2);
    SetColour(cr, Hex(0xE9ECEF));
    cairo_stroke(cr);
}

void BookmarkRibbon(cairo_t* cr, int w, int h, bool removing) {
    const double x0 = w / 2.0 - 13, x1 = w / 2.0 + 13;
    const Colour body = removing ? Hex(0xB54B40) : Hex(0xCC5A4E);
    Polygon(cr, {x0 + 2, 0, x1 + 2, 0, x1 + 2, double(h), w / 2.0 + 2, h - 11.0, x0 + 2, double(h)},
            WithAlpha(Hex(0x000000), 0.12));
    Polygon(cr, {x0, 0, x1, 0, x1, double(h - 2), w / 2.0, h - 13.0, x0, double(h - 2)}, body);
    Fill(cr, x0, 0, x1 - x0, 6, WithAlpha(Hex(0x000000), 0.18));
    VLine(cr, int(x0) + 4, 6, h - 8, WithAlpha(pal::kWhite, 0.25));
    if (removing) {
        Disc(cr, w / 2.0, 30, 8.5, pal::kWhite);
        g::Cross(cr, w / 2.0 - 8, 22, 16, body, 1.2);
    }
}

// The arrows beside the pages: quiet while the pointer is on that side, filled when on the arrow.
void PageArrow(cairo_t* cr, int w, int h, bool next, bool focus) {
    FillRound(cr, 0, 0, w, h, 6, focus ? WithAlpha(pal::kBlue, 0.85) : WithAlpha(pal::kInk, 0.08));
    g::Chevron(cr, w / 2.0 - 4, h / 2.0 - 9, 8, 18, next, 2.4, focus ? pal::kWhite : pal::kInkSoft);
}

void FixedArrow(cairo_t* cr, int w, int h, bool next, bool focus, bool group) {
    if (focus) FillRound(cr, 0, 0, w, h, 5, WithAlpha(pal::kHover, 0.3));
    const Colour ink = focus ? pal::kBlue : pal::kInkSoft;
    if (group) {
        g::Chevron(cr, w / 2.0 - 6, h / 2.0 - 7, 6, 14, next, 2, ink);
        g::Chevron(cr, w / 2.0 + 1, h / 2.0 - 7, 6, 14, next, 2, ink);
    } else {
        g::Chevron(cr, w / 2.0 - 3.5, h / 2.0 - 8, 7, 16, next, 2.2, ink);
    }
}

void AddLook(Registry& r, const Look& look, int first, bool note) {
    // Ids of the pieces in table order: up, left, right, down, up-left, up-right, down-left, down-right,
    // up-fold, down-fold.
    const Piece order[] = {kTop,      kLeft,       kRight,       kBottom,  kTopLeft,
                           kTopRight, kBottomLeft, kBottomRight, kTopFold, kBottomFold};
    const int stripLength = 600;
    const int foldWidth = note ? 216 : 178;
    for (int i = 0; i < 10; ++i) {
        const Piece piece = order[i];
        int w = 100, h = 81;
        if (piece == kTop) w = stripLength, h = 80;
        if (piece == kBottom) w = stripLength, h = 50;
        if (piece == kLeft || piece == kRight) h = stripLength;
        if (piece == kBottomLeft || piece == kBottomRight) h = 50;
        if (piece == kTopFold) w = foldWidth;
        if (piece == kBottomFold) w = foldWidth, h = 50;
        r.Add(first + i, w, h,
              [&look, piece](cairo_t* cr, int pw, int ph) { BookPiece(cr, pw, ph, look, piece); });
    }
}

}  // namespace

void AddFrameArt(Registry& r) {
    AddLook(r, kBookLook, 42, false);
    AddLook(r, kNoteLook, 106, true);
    r.Add(67, 50, 600, BookGutter);
    r.Add(116, 60, 600, NoteGutter);
    r.Add(117, 60, 50, NoteRing);
    r.Add(196, 178, 81, [](cairo_t* cr, int w, int h) { BookPiece(cr, w, h, kBookLook, kTopFold, true); });
    r.Add(197, 178, 50, [](cairo_t* cr, int w, int h) { BookPiece(cr, w, h, kBookLook, kBottomFold, true); });
    r.Add(198, 216, 81, [](cairo_t* cr, int w, int h) { BookPiece(cr, w, h, kNoteLook, kTopFold, true); });
    r.Add(199, 216, 50, [](cairo_t* cr, int w, int h) { BookPiece(cr, w, h, kNoteLook, kBottomFold, true); });

    // The book look with narrower margins, in the order of its table ids.
    struct ShortPiece {
        int id;
        Piece piece;
        int w, h;
    };
    const ShortPiece shortPieces[] = {
        {179, kBottom, 600, 50},      {180, kBottomFold, 178, 50}, {181, kBottomLeft, 100, 50},
        {182, kBottomRight, 100, 50}, {183, kLeft, 100, 600},      {184, kRight, 100, 600},
        {185, kTop, 600, 80},         {186, kTopFold, 178, 81},    {187, kTopLeft, 100, 81},
        {188, kTopRight, 100, 81},
    };
    for (const ShortPiece& s : shortPieces)
        r.Add(s.id, s.w, s.h,
              [piece = s.piece](cairo_t* cr, int w, int h) { BookPiece(cr, w, h, kShortMarginLook, piece); });

    r.Add(57, 51, 65, [](cairo_t* cr, int w, int h) { BookmarkRibbon(cr, w, h, false); });
    r.Add(58, 51, 65, [](cairo_t* cr, int w, int h) { BookmarkRibbon(cr, w, h, true); });
    r.Add(60, 32, 48, [](cairo_t* cr, int w, int h) { PageArrow(cr, w, h, false, false); });
    r.Add(61, 32, 48, [](cairo_t* cr, int w, int h) { PageArrow(cr, w, h, false, true); });
    r.Add(62, 32, 48, [](cairo_t* cr, int w, int h) { PageArrow(cr, w, h, true, false); });
    r.Add(63, 32, 48, [](cairo_t* cr, int w, int h) { PageArrow(cr, w, h, true, true); });
    r.Add(190, 24, 36, [](cairo_t* cr, int w, int h) { FixedArrow(cr, w, h, false, false, true); });
    r.Add(191, 24, 36, [](cairo_t* cr, int w, int h) { FixedArrow(cr, w, h, true, false, true); });
    r.Add(192, 24, 36, [](cairo_t* cr, int w, int h) { FixedArrow(cr, w, h, false, false, false); });
    r.Add(193, 24, 36, [](cairo_t* cr, int w, int h) { FixedArrow(cr, w, h, true, false, false); });
    r.Add(194, 24, 36, [](cairo_t* cr, int w, int h) { FixedArrow(cr, w, h, false, true, false); });
    r.Add(195, 24, 36, [](cairo_t* cr, int w, int h) { FixedArrow(cr, w, h, true, true, false); });
}

}  // namespace skin
