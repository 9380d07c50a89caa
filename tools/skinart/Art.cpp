/*
 * Wraps cairo and Pango in small calls that set a colour, build a path and paint it. Canvas owns a
 * surface and its context, while the free functions take a bare context and so work under whatever
 * offset or scale the caller has set. Painting a shape empties the current path, but colour and
 * line width stay as the last call left them. Text and TextWidth share one layout builder, so
 * drawing and measuring use the same font settings.
 */
#include "Art.h"

#include <pango/pangocairo.h>

#include <cmath>

namespace art {

// Members are initialised in declaration order, so m_surface exists before cairo_create uses it.
// For a bad size cairo returns an error object, not null; drawing then does nothing and WritePng
// returns false.
Canvas::Canvas(int width, int height)
    : m_width(width),
      m_height(height),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      m_cr(cairo_create(m_surface)) {}

Canvas::~Canvas() {
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

bool Canvas::WritePng(const std::string& path) const {
    cairo_surface_flush(m_surface);
    return cairo_surface_write_to_png(m_surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// cairo delivers the PNG in consecutive pieces; closure must be the vector that PngBytes passes.
static cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<unsigned char>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

std::vector<unsigned char> Canvas::PngBytes() const {
    std::vector<unsigned char> bytes;
    cairo_surface_flush(m_surface);
    cairo_surface_write_to_png_stream(m_surface, AppendBytes, &bytes);
    return bytes;
}

void SetColour(cairo_t* cr, Colour c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void Fill(cairo_t* cr, double x, double y, double w, double h, Colour c) {
    SetColour(cr, c);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

void Frame(cairo_t* cr, int x, int y, int w, int h, Colour c) {
    SetColour(cr, c);
    cairo_set_line_width(cr, 1);
    // A line is centred on its path, hence the half-pixel shift: x 0 and w 10 give a path from 0.5
    // to 9.5, which inks exactly columns 0 and 9.
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    cairo_stroke(cr);
}

void HLine(cairo_t* cr, int x0, int x1, int y, Colour c) {
    Fill(cr, x0, y, x1 - x0, 1, c);
}

void VLine(cairo_t* cr, int x, int y0, int y1, Colour c) {
    Fill(cr, x, y0, 1, y1 - y0, c);
}

// Only adds to the current path; the caller paints it. The arcs run clockwise from the top right,
// and cairo links each to the one before with a straight side.
void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius above half the shorter side would make the corners overlap.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void FillRound(cairo_t* cr, double x, double y, double w, double h, double r, Colour c) {
    SetColour(cr, c);
    RoundRectPath(cr, x, y, w, h, r);
    cairo_fill(cr);
}

void StrokeRound(cairo_t* cr, double x, double y, double w, double h, double r, double lw, Colour c) {
    SetColour(cr, c);
    cairo_set_line_width(cr, lw);
    // The path moves inward by half the line so that the ink stays in the box: 13 wide with lw 1
    // and r 3 becomes 12 wide with radius 2.5.
    RoundRectPath(cr, x + lw / 2, y + lw / 2, w - lw, h - lw, std::max(0.0, r - lw / 2));
    cairo_stroke(cr);
}

// Takes over the caller's reference to the pattern and releases it at the end; the context holds
// its own while the pattern is its source.
static void GradientFill(cairo_t* cr, cairo_pattern_t* pattern, Colour a, Colour b, double x, double y,
                         double w, double h) {
    cairo_pattern_add_color_stop_rgba(pattern, 0, a.r, a.g, a.b, a.a);
    cairo_pattern_add_color_stop_rgba(pattern, 1, b.r, b.g, b.b, b.a);
    cairo_set_source(cr, pattern);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

void VerticalGradient(cairo_t* cr, double x, double y, double w, double h, Colour top, Colour bottom) {
    GradientFill(cr, cairo_pattern_create_linear(0, y, 0, y + h), top, bottom, x, y, w, h);
}

void HorizontalGradient(cairo_t* cr, double x, double y, double w, double h, Colour left, Colour right) {
    GradientFill(cr, cairo_pattern_create_linear(x, 0, x + w, 0), left, right, x, y, w, h);
}

void Disc(cairo_t* cr, double cx, double cy, double r, Colour c) {
    SetColour(cr, c);
    // Without a new sub-path, cairo would draw a line to the arc from any current point, such as
    // the one set in Text.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
}

void Ring(cairo_t* cr, double cx, double cy, double r, double lw, Colour c) {
    SetColour(cr, c);
    cairo_set_line_width(cr, lw);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_stroke(cr);
}

// Needs at least one x, y pair, since the first is read unconditionally. An unpaired last number
// is ignored.
static void TracePoints(cairo_t* cr, std::initializer_list<double> xy) {
    cairo_new_path(cr);
    const double* p = xy.begin();
    cairo_move_to(cr, p[0], p[1]);
    for (size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr, p[i], p[i + 1]);
}

void Polygon(cairo_t* cr, std::initializer_list<double> xy, Colour c) {
    SetColour(cr, c);
    TracePoints(cr, xy);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Polyline(cairo_t* cr, std::initializer_list<double> xy, double lw, Colour c, bool round) {
    SetColour(cr, c);
    cairo_set_line_width(cr, lw);
    cairo_set_line_cap(cr, round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, round ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    TracePoints(cr, xy);
    cairo_stroke(cr);
    // Back to cairo's defaults, so that later strokes on this context don't inherit round ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
}

// The caller must unref the layout. The size is absolute, in pixels and not points, and the layout
// copies the font description, which can therefore be freed here.
static PangoLayout* MakeLayout(cairo_t* cr, const std::string& text, double px, int weight) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Noto Sans, DejaVu Sans, Sans");
    pango_font_description_set_absolute_size(font, px * PANGO_SCALE);
    pango_font_description_set_weight(font, PangoWeight(weight));
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, text.c_str(), -1);
    return layout;
}

void Text(cairo_t* cr, const std::string& text, double px, int weight, double x, double y, double w, double h,
          Colour c, Align align) {
    PangoLayout* layout = MakeLayout(cr, text, px, weight);
    int tw = 0, th = 0;
    pango_layout_get_pixel_size(layout, &tw, &th);
    double tx = x;
    // Text wider than the box gives a negative offset and spills out evenly on both sides.
    if (align == Align::kCenter) tx = x + (w - tw) / 2;
    if (align == Align::kRight) tx = x + w - tw;
    SetColour(cr, c);
    cairo_move_to(cr, std::round(tx), std::round(y + (h - th) / 2));
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

// Measuring needs a context but no pixels, so a throwaway 1x1 surface is enough.
double TextWidth(const std::string& text, double px, int weight) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = MakeLayout(cr, text, px, weight);
    int tw = 0, th = 0;
    pango_layout_get_pixel_size(layout, &tw, &th);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return tw;
}

}  // namespace art
