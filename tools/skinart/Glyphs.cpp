/*
 * Draws small icons as stacked flat shapes, later ones covering earlier ones, so the order of
 * calls inside a glyph matters. Most glyphs first create a Grid, which maps the caller's square
 * box to 16 by 16 units; from then on coordinates, radii and line widths are in those units and
 * grow with the icon. Chevron, Triangle and Letter work directly in the caller's units. Underline
 * and Strikethrough mix both, drawing their letter before the Grid exists. Colours come from the
 * caller or the palette, and the shapes themselves are painted by the helpers of art.
 */
#include "Glyphs.h"

#include <cmath>

namespace art::glyph {

namespace {

// Draws on the 16-unit grid of the box; restores the transformation when it goes out of scope.
class Grid {
public:
    // Translating first keeps x and y in the caller's units; after the scale they would be
    // multiplied too. At size 24 one unit becomes 1.5 pixels. The size must not be zero, as cairo
    // rejects such a scale and the context stops drawing.
    Grid(cairo_t* cr, double x, double y, double size) : m_cr(cr) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, size / 16.0, size / 16.0);
    }
    // The restore also brings back the colour, line width, caps and joins that were set before the
    // glyph. The current path is not part of that saved state.
    ~Grid() { cairo_restore(m_cr); }

private:
    cairo_t* m_cr;
};

// Scales the three channels and keeps alpha, so a translucent colour stays equally translucent.
Colour Darker(Colour c, double f = 0.75) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

}  // namespace

void ClosedBook(cairo_t* cr, double x, double y, double size, Colour cover) {
    Grid g(cr, x, y, size);
    FillRound(cr, 3, 1, 10, 14, 1, cover);
    // The spine strip also squares off the two rounded corners on the left.
    Fill(cr, 3, 1, 2, 14, Darker(cover));
    Fill(cr, 5, 12, 7, 2, pal::kWhite);
    Fill(cr, 7, 4, 4, 1, WithAlpha(pal::kWhite, 0.8));
    Fill(cr, 7, 6, 3, 1, WithAlpha(pal::kWhite, 0.55));
}

// The right page mirrors the left one: each x becomes 16 - x, so 7.5 turns into 8.5.
void OpenBook(cairo_t* cr, double x, double y, double size, Colour ink) {
    Grid g(cr, x, y, size);
    Polygon(cr, {0.5, 3.5, 7.5, 4.5, 7.5, 14, 0.5, 13}, pal::kWhite);
    Polygon(cr, {15.5, 3.5, 8.5, 4.5, 8.5, 14, 15.5, 13}, pal::kWhite);
    // Polyline leaves its path open, so the first point is repeated to draw the last side.
    Polyline(cr, {0.5, 3.5, 7.5, 4.5, 7.5, 14, 0.5, 13, 0.5, 3.5}, 1, ink, false);
    Polyline(cr, {15.5, 3.5, 8.5, 4.5, 8.5, 14, 15.5, 13, 15.5, 3.5}, 1, ink, false);
    for (double ly : {7.0, 9.5}) {
        Polyline(cr, {2.5, ly - 0.2, 6, ly + 0.3}, 0.8, WithAlpha(ink, 0.55), false);
        Polyline(cr, {13.5, ly - 0.2, 10, ly + 0.3}, 0.8, WithAlpha(ink, 0.55), false);
    }
}

// The upright books end at y 14, where the shelf begins (3 + 11, 2 + 12, 4 + 10); a changed top
// needs a matching height.
void Bookshelf(cairo_t* cr, double x, double y, double size) {
    Grid g(cr, x, y, size);
    Fill(cr, 1.5, 3, 3, 11, pal::kBlue);
    Fill(cr, 5, 2, 3, 12, pal::kAmber);
    Fill(cr, 8.5, 4, 2.5, 10, pal::kGreen);
    Polygon(cr, {11.2, 4.6, 13.4, 4.0, 15.4, 13.4, 13.2, 14}, pal::kInkSoft);
    Fill(cr, 2.2, 5, 1.6, 1, WithAlpha(pal::kWhite, 0.7));
    Fill(cr, 5.7, 4, 1.6, 1, WithAlpha(pal::kWhite, 0.7));
    Fill(cr, 9.2, 6, 1.1, 1, WithAlpha(pal::kWhite, 0.7));
    Fill(cr, 0.5, 14, 15, 1.5, pal::kInk);
}

void Magnifier(cairo_t* cr, double x, double y, double size, Colour ink) {
    Grid g(cr, x, y, size);
    Disc(cr, 6.5, 6.5, 4.2, WithAlpha(pal::kWhite, 0.6));
    Ring(cr, 6.5, 6.5, 4.2, 1.6, ink);
    // The handle starts about 4.7 units from the lens centre, inside the ring's band of 3.4 to 5,
    // so no gap shows.
    Polyline(cr, {9.8, 9.8, 14, 14}, 2.4, ink);
}

// Sixteen arcs of 22.5 degrees alternate between the outer and inner radius, and cairo's linking
// lines form the sides of the teeth. For i = 0 the tooth spans -11.25 to 11.25 degrees.
void Gear(cairo_t* cr, double x, double y, double size, Colour ink) {
    Grid g(cr, x, y, size);
    SetColour(cr, ink);
    cairo_new_path(cr);
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const double a0 = (i - 0.5) * M_PI / teeth, a1 = (i + 0.5) * M_PI / teeth;
        const double r = (i % 2 == 0) ? 7.4 : 5.6;
        cairo_arc(cr, 8, 8, r, a0, a1);
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // The hole runs against the direction of the rim, so under cairo's default winding rule its
    // inside counts as zero and stays unfilled.
    cairo_arc_negative(cr, 8, 8, 2.4, 2 * M_PI, 0);
    cairo_fill(cr);
}

void Info(cairo_t* cr, double x, double y, double size, Colour disc) {
    Grid g(cr, x, y, size);
    Disc(cr, 8, 8, 7.5, disc);
    Disc(cr, 8, 4.6, 1.2, pal::kWhite);
    FillRound(cr, 6.9, 6.8, 2.2, 6, 0.6, pal::kWhite);
}

void Help(cairo_t* cr, double x, double y, double size, Colour disc) {
    Grid g(cr, x, y, size);
    Disc(cr, 8, 8, 7.5, disc);
    SetColour(cr, pal::kWhite);
    cairo_set_line_width(cr, 1.9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    // Angles grow clockwise because y points down: the hook goes from 189 degrees at the left,
    // over the top, to 414 (54) at the lower right, and the next line brings it back to the
    // middle.
    cairo_arc(cr, 8, 6.2, 2.5, M_PI * 1.05, M_PI * 2.3);
    cairo_line_to(cr, 8, 9.6);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    Disc(cr, 8, 12.2, 1.15, pal::kWhite);
}

void Folder(cairo_t* cr, double x, double y, double size, Colour body) {
    Grid g(cr, x, y, size);
    // The tab comes first because the body, starting at 4.5, must hide its rounded lower corners.
    FillRound(cr, 1, 3, 6, 3, 1, Darker(body, 0.85));
    FillRound(cr, 1, 4.5, 14, 9.5, 1, body);
    Fill(cr, 1, 6, 14, 1, WithAlpha(pal::kWhite, 0.35));
}

void Trash(cairo_t* cr, double x, double y, double size, Colour ink) {
    Grid g(cr, x, y, size);
    Fill(cr, 2, 3, 12, 1.5, ink);
    Fill(cr, 6, 1.5, 4, 1.5, ink);
    // The bin starts at 5.5 while the lid ends at 4.5; that one-unit gap keeps them apart in a
    // single colour.
    Polygon(cr, {3.2, 5.5, 12.8, 5.5, 12, 15, 4, 15}, ink);
    for (double lx : {6.0, 8.0, 10.0}) Fill(cr, lx - 0.5, 7.5, 1, 5.5, WithAlpha(pal::kWhite, 0.75));
}

void Ribbon(cairo_t* cr, double x, double y, double size, Colour fill) {
    Grid g(cr, x, y, size);
    // The fifth point, at 11.2, cuts the notch between the two tails that reach 15.
    Polygon(cr, {4, 1, 12, 1, 12, 15, 8, 11.2, 4, 15}, fill);
    Fill(cr, 4, 1, 8, 1.5, Darker(fill, 0.8));
}

void Note(cairo_t* cr, double x, double y, double size, Colour paper, Colour ink) {
    Grid g(cr, x, y, size);
    Polygon(cr, {2.5, 1.5, 10.5, 1.5, 13.5, 4.5, 13.5, 14.5, 2.5, 14.5}, paper);
    Polyline(cr, {2.5, 1.5, 10.5, 1.5, 13.5, 4.5, 13.5, 14.5, 2.5, 14.5, 2.5, 1.5}, 1, ink, false);
    Polyline(cr, {10.5, 1.5, 10.5, 4.5, 13.5, 4.5}, 1, ink, false);
    // HLine takes whole coordinates, so the rows land at 6, 9 and 11.
    for (double ly : {6.5, 9.0, 11.5}) HLine(cr, 5, 11, int(ly), WithAlpha(ink, 0.6));
}

void Pencil(cairo_t* cr, double x, double y, double size, Colour ink) {
    Grid g(cr, x, y, size);
    Polygon(cr, {11, 1.8, 14.2, 5, 5.6, 13.6, 2.4, 10.4}, pal::kAmber);
    // The end cap repeats the shaft's top edge and reaches 1.6 units down along it, so it must be
    // painted after the shaft.
    Polygon(cr, {11, 1.8, 14.2, 5, 12.6, 6.6, 9.4, 3.4}, pal::kRed);
    Polygon(cr, {2.4, 10.4, 5.6, 13.6, 1.4, 14.6}, ink);
}

// Only builds the path, in Grid units, for Star to fill and StarOutline to stroke. Ten points 36
// degrees apart alternate between tip and notch, the first straight up at (8, 1.2). The centre is
// at 8.6 because the lower tips reach less far down, to about 14.6, which leaves the star roughly
// centred in the box.
static void StarPath(cairo_t* cr) {
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? 7.4 : 3.1;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double px = 8 + r * std::cos(a), py = 8.6 + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
}

void Star(cairo_t* cr, double x, double y, double size, Colour fill) {
    Grid g(cr, x, y, size);
    SetColour(cr, fill);
    StarPath(cr);
    cairo_fill(cr);
}

void StarOutline(cairo_t* cr, double x, double y, double size, Colour ink) {
    Grid g(cr, x, y, size);
    SetColour(cr, ink);
    cairo_set_line_width(cr, 1);
    // Mitred tips would stick out about 1.4 units beyond the path and leave the box at the top;
    // round joins stay within half a unit.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    StarPath(cr);
    cairo_stroke(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
}

// The weight is a factor on a base width of 1.3 units, shared with Cross, Plus and Minus so that
// equal weights match.
void Check(cairo_t* cr, double x, double y, double size, Colour ink, double weight) {
    Grid g(cr, x, y, size);
    Polyline(cr, {3, 8.5, 6.5, 12, 13, 4.5}, weight * 1.3, ink);
}

void Cross(cairo_t* cr, double x, double y, double size, Colour ink, double weight) {
    Grid g(cr, x, y, size);
    Polyline(cr, {4, 4, 12, 12}, weight * 1.3, ink);
    Polyline(cr, {12, 4, 4, 12}, weight * 1.3, ink);
}

// Flat caps make the arms end exactly at 3 and 13; round ones would lengthen them by half the line
// width.
void Plus(cairo_t* cr, double x, double y, double size, Colour ink, double weight) {
    Grid g(cr, x, y, size);
    Polyline(cr, {8, 3, 8, 13}, weight * 1.3, ink, false);
    Polyline(cr, {3, 8, 13, 8}, weight * 1.3, ink, false);
}

// Same bar as the horizontal one in Plus, so the two signs pair up.
void Minus(cairo_t* cr, double x, double y, double size, Colour ink, double weight) {
    Grid g(cr, x, y, size);
    Polyline(cr, {3, 8, 13, 8}, weight * 1.3, ink, false);
}

// Covers only the lower right quarter of the box, 8 to 16, so it can be laid over another glyph
// drawn in the same box. The white disc leaves a rim of 0.7 that separates the two.
static void Badge(cairo_t* cr, double x, double y, double size, Colour disc, bool plus) {
    Grid g(cr, x, y, size);
    Disc(cr, 12, 12, 4, pal::kWhite);
    Disc(cr, 12, 12, 3.3, disc);
    Fill(cr, 10, 11.5, 4, 1, pal::kWhite);
    if (plus) Fill(cr, 11.5, 10, 1, 4, pal::kWhite);
}

void BadgePlus(cairo_t* cr, double x, double y, double size, Colour disc) {
    Badge(cr, x, y, size, disc, true);
}

void BadgeMinus(cairo_t* cr, double x, double y, double size, Colour disc) {
    Badge(cr, x, y, size, disc, false);
}

// Width and height are independent here, which a square Grid would not allow. The box bounds the
// path, so the ink reaches up to half of lw or more beyond it.
void Chevron(cairo_t* cr, double x, double y, double w, double h, bool pointsRight, double lw, Colour ink) {
    if (pointsRight)
        Polyline(cr, {x, y, x + w, y + h / 2, x, y + h}, lw, ink);
    else
        Polyline(cr, {x + w, y, x, y + h / 2, x + w, y + h}, lw, ink);
}

// The point (cx, cy) is the middle of the bounding box; size is the long side and the depth is
// half of it. Size 8 with 'd' gives 8 wide and 4 high. Letters other than d, u and r point left.
void Triangle(cairo_t* cr, double cx, double cy, double size, char direction, Colour fill) {
    const double s = size / 2;
    switch (direction) {
        case 'd':
            Polygon(cr, {cx - s, cy - s / 2, cx + s, cy - s / 2, cx, cy + s / 2}, fill);
            break;
        case 'u':
            Polygon(cr, {cx - s, cy + s / 2, cx + s, cy + s / 2, cx, cy - s / 2}, fill);
            break;
        case 'r':
            Polygon(cr, {cx - s / 2, cy - s, cx - s / 2, cy + s, cx + s / 2, cy}, fill);
            break;
        default:
            Polygon(cr, {cx + s / 2, cy - s, cx + s / 2, cy + s, cx - s / 2, cy}, fill);
            break;
    }
}

void ListLines(cairo_t* cr, double x, double y, double size, Colour ink) {
    Grid g(cr, x, y, size);
    for (int i = 0; i < 3; ++i) {
        // Rows start at 3, 7 and 11, so the list fills 3 to 13 and is centred on 8.
        Fill(cr, 2, 3 + 4 * i, 2, 2, ink);
        Fill(cr, 6, 3 + 4 * i, 8, 2, ink);
    }
}

void GridSquares(cairo_t* cr, double x, double y, double size, Colour ink) {
    Grid g(cr, x, y, size);
    // The squares cover 2 to 7 and 9 to 14, which makes the gap as wide as the margins.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) FillRound(cr, 2 + 7 * i, 2 + 7 * j, 5, 5, 0.6, ink);
}

void Contents(cairo_t* cr, double x, double y, double size, Colour ink) {
    Grid g(cr, x, y, size);
    Fill(cr, 1, 2, 2, 2, ink);
    Fill(cr, 5, 2, 10, 2, ink);
    // Nested entries are indented by 4 units and paler than the outer ones.
    Fill(cr, 5, 6, 2, 2, WithAlpha(ink, 0.7));
    Fill(cr, 9, 6, 6, 2, WithAlpha(ink, 0.7));
    Fill(cr, 5, 10, 2, 2, WithAlpha(ink, 0.7));
    Fill(cr, 9, 10, 6, 2, WithAlpha(ink, 0.7));
    Fill(cr, 1, 13, 2, 2, ink);
    Fill(cr, 5, 13, 10, 2, ink);
}

void FullScreen(cairo_t* cr, double x, double y, double size, bool outward, Colour ink) {
    Grid g(cr, x, y, size);
    // Four L-shaped corners: at the edges opening inward, or near the centre opening outward.
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) {
            // sx and sy select the corner and also the direction of its arms. For the top left,
            // outward gives (1.5, 6), (1.5, 1.5), (6, 1.5); otherwise the corner is at (5.5, 5.5)
            // and its arms run out to 1.5.
            if (outward) {
                const double cx = 8 + sx * 6.5, cy = 8 + sy * 6.5;
                Polyline(cr, {cx, cy - sy * 4.5, cx, cy, cx - sx * 4.5, cy}, 1.6, ink, false);
            } else {
                const double cx = 8 + sx * 2.5, cy = 8 + sy * 2.5;
                Polyline(cr, {cx + sx * 4, cy, cx, cy, cx, cy + sy * 4}, 1.6, ink, false);
            }
        }
}

// The font size is size * scale in the caller's units, with the text centred in the box. The text
// must not be null, as it is turned into a std::string.
void Letter(cairo_t* cr, const char* text, double x, double y, double size, Colour ink, double scale) {
    Text(cr, text, size * scale, 700, x, y, size, size, ink);
}

void Marker(cairo_t* cr, double x, double y, double size, Colour tip) {
    Grid g(cr, x, y, size);
    // The colour sample ends the drawing at the bottom; the nib above stops at 12.8 and so doesn't
    // touch it.
    Fill(cr, 1, 13, 14, 2.5, tip);
    Polygon(cr, {9.2, 1.2, 13.3, 5.3, 8.2, 10.4, 4.1, 6.3}, pal::kInkSoft);
    Polygon(cr, {4.1, 6.3, 8.2, 10.4, 6.2, 12.4, 2.1, 8.3}, tip);
    Polygon(cr, {2.1, 8.3, 6.2, 12.4, 3.2, 12.8, 1.6, 11.2}, Darker(tip, 0.7));
}

void Underline(cairo_t* cr, double x, double y, double size, Colour ink, Colour line) {
    // The letter must come before the Grid, which would scale its already computed size a second
    // time. It is raised by 8 percent, 1.28 pixels at size 16, to make room for the line.
    Text(cr, "U", size * 0.78, 700, x, y - size * 0.08, size, size, ink);
    Grid g(cr, x, y, size);
    Fill(cr, 3, 13.5, 10, 1.5, line);
}

void Strikethrough(cairo_t* cr, double x, double y, double size, Colour ink, Colour line) {
    Text(cr, "S", size * 0.8, 700, x, y, size, size, ink);
    // Created after the letter for the same reason as in Underline; the line then crosses on top
    // of it.
    Grid g(cr, x, y, size);
    Fill(cr, 2, 7.5, 12, 1.5, line);
}

void Printer(cairo_t* cr, double x, double y, double size, Colour ink) {
    Grid g(cr, x, y, size);
    Fill(cr, 4, 1.5, 8, 4, pal::kWhite);
    Frame(cr, 4, 1, 8, 5, ink);
    // The body hides the lower edge of the top sheet, and the sheet coming out is then painted
    // over the body; swapping these steps would break the layering.
    FillRound(cr, 1, 5, 14, 7, 1.2, ink);
    Fill(cr, 4, 10, 8, 5, pal::kWhite);
    Frame(cr, 4, 9, 8, 6, ink);
    Fill(cr, 12, 7, 1.5, 1.2, pal::kAmber);
}

void Globe(cairo_t* cr, double x, double y, double size, Colour ink) {
    Grid g(cr, x, y, size);
    Disc(cr, 8, 8, 6.8, pal::kBluePale);
    Ring(cr, 8, 8, 6.8, 1.1, ink);
    SetColour(cr, ink);
    cairo_set_line_width(cr, 0.9);
    cairo_save(cr);
    cairo_translate(cr, 8, 8);
    cairo_scale(cr, 0.45, 1);
    cairo_arc(cr, 0, 0, 6.8, 0, 2 * M_PI);
    // The ellipse is built under the squeezed scale but stroked after the restore, so its line is
    // 0.9 wide all round. This works because the path survives cairo_restore.
    cairo_restore(cr);
    cairo_stroke(cr);
    Fill(cr, 1.5, 7.5, 13, 0.9, ink);
    Fill(cr, 3, 4.3, 10, 0.7, WithAlpha(ink, 0.7));
    Fill(cr, 3, 11, 10, 0.7, WithAlpha(ink, 0.7));
}

void Page(cairo_t* cr, double x, double y, double size, Colour paper, Colour ink) {
    Grid g(cr, x, y, size);
    // The paper reaches 3 to 13, the outer edge of the one-unit outline centred on 3.5 and 12.5,
    // so none of it shows outside.
    Polygon(cr, {3, 1, 10, 1, 13, 4, 13, 15, 3, 15}, paper);
    Polyline(cr, {3.5, 1.5, 9.8, 1.5, 12.5, 4.2, 12.5, 14.5, 3.5, 14.5, 3.5, 1.5}, 1, ink, false);
    for (int ly : {6, 8, 10, 12}) HLine(cr, 5, 11, ly, WithAlpha(ink, 0.55));
}

void Padlock(cairo_t* cr, double x, double y, double size, Colour ink) {
    Grid g(cr, x, y, size);
    SetColour(cr, ink);
    cairo_set_line_width(cr, 1.6);
    cairo_new_path(cr);
    cairo_arc(cr, 8, 6.5, 3.2, M_PI, 2 * M_PI);
    cairo_line_to(cr, 11.2, 8);
    // The left leg is a separate sub-path meeting the start of the arc. Both legs run down to 8,
    // below the body's top at 7.5, which hides their ends.
    cairo_move_to(cr, 4.8, 8);
    cairo_line_to(cr, 4.8, 6.5);
    cairo_stroke(cr);
    FillRound(cr, 3, 7.5, 10, 7.5, 1.2, ink);
    Fill(cr, 7.5, 10, 1, 2.5, pal::kWhite);
}

void CheckBox(cairo_t* cr, double x, double y, double size, bool checked, Colour ink) {
    Grid g(cr, x, y, size);
    FillRound(cr, 2, 2, 12, 12, 1.5, checked ? ink : pal::kWhite);
    // StrokeRound keeps its ink within the same 12-unit box, so both states have equal size.
    if (!checked) StrokeRound(cr, 2, 2, 12, 12, 1.5, 1, ink);
    if (checked) Polyline(cr, {4.8, 8.2, 7, 10.4, 11.4, 5.6}, 1.7, pal::kWhite);
}

void ArrowDown(cairo_t* cr, double x, double y, double size, Colour ink) {
    Grid g(cr, x, y, size);
    Polyline(cr, {8, 2, 8, 10}, 1.8, ink, false);
    // The head is drawn over the flat end of the shaft, and its round tip ends at 11.4, clear of
    // the bar at 13.
    Polyline(cr, {4.5, 7, 8, 10.5, 11.5, 7}, 1.8, ink);
    Fill(cr, 2.5, 13, 11, 1.6, ink);
}

void DoorOut(cairo_t* cr, double x, double y, double size, Colour ink) {
    Grid g(cr, x, y, size);
    // The outline is left open on the right between y 4 and 12, so the arrow at y 8 passes through
    // the gap.
    Polyline(cr, {9, 4, 9, 2, 2.5, 2, 2.5, 14, 9, 14, 9, 12}, 1.4, ink, false);
    Polyline(cr, {6, 8, 14, 8}, 1.6, ink);
    Polyline(cr, {11.5, 5.5, 14, 8, 11.5, 10.5}, 1.6, ink);
}

void Comic(cairo_t* cr, double x, double y, double size, Colour ink) {
    Grid g(cr, x, y, size);
    FillRound(cr, 1.5, 2, 13, 9, 3, WithAlpha(ink, 0.15));
    StrokeRound(cr, 1.5, 2, 13, 9, 3, 1, ink);
    // The tail starts at 10.5, in the middle of the bubble's lower outline, so the two join
    // without a gap.
    Polygon(cr, {4.5, 10.5, 7.5, 10.5, 4, 14}, ink);
    for (double dx : {5.0, 8.0, 11.0}) Disc(cr, dx, 6.5, 0.9, ink);
}

}  // namespace art::glyph
