// Drawing helpers shared by every painter of the skin: one palette, crisp lines, rounded shapes, text.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

struct Colour {
    double r, g, b, a;
};

constexpr Colour Hex(uint32_t rgb, double alpha = 1.0) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}
constexpr Colour WithAlpha(Colour c, double alpha) {
    return {c.r, c.g, c.b, alpha};
}

// The palette: calm slate inks, one blue, one warm amber; greys and the hover and selection colours
// match what the pages paint around the images.
namespace pal {
constexpr Colour kInk = Hex(0x3D4A58);
constexpr Colour kInkSoft = Hex(0x6E7B88);
constexpr Colour kInkFaint = Hex(0xA9B2BC);
constexpr Colour kBlue = Hex(0x3F76AE);
constexpr Colour kBlueDark = Hex(0x2F5E8E);
constexpr Colour kHover = Hex(0x7EB8E5);
constexpr Colour kBluePale = Hex(0xDCE9F6);
constexpr Colour kAmber = Hex(0xE3A33B);
constexpr Colour kAmberDark = Hex(0xC4832A);
constexpr Colour kSelect = Hex(0xFFE076);
constexpr Colour kRed = Hex(0xCC5A4E);
constexpr Colour kGreen = Hex(0x4F9A6E);
constexpr Colour kWhite = Hex(0xFFFFFF);
constexpr Colour kPaper = Hex(0xFFFFFF);
constexpr Colour kCream = Hex(0xFBF7EF);
constexpr Colour kPanel = Hex(0xF0F1F3);
constexpr Colour kBar = Hex(0xEEF0F3);
constexpr Colour kBorder = Hex(0x8C969C);
constexpr Colour kLine = Hex(0xC5C9CF);
constexpr Colour kLineLight = Hex(0xE4E7EB);
constexpr Colour kDisabled = Hex(0xC3C8CE);
// The five highlight colours, calmer than the pure colours the pages store.
constexpr Colour kMarkRed = Hex(0xD9534F);
constexpr Colour kMarkGreen = Hex(0x3FA364);
constexpr Colour kMarkBlue = Hex(0x3B7DD8);
constexpr Colour kMarkYellow = Hex(0xF2C12E);
constexpr Colour kMarkPurple = Hex(0xA05CC8);
}  // namespace pal

// An ARGB surface of one image; owns its cairo objects.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* Cr() const { return m_cr; }
    cairo_surface_t* Surface() const { return m_surface; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    bool WritePng(const std::string& path) const;
    std::vector<unsigned char> PngBytes() const;

private:
    int m_width, m_height;
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};

using Painter = std::function<void(cairo_t* cr, int width, int height)>;

void SetColour(cairo_t* cr, Colour c);
void Fill(cairo_t* cr, double x, double y, double w, double h, Colour c);
// A 1-pixel outline whose edges fall on whole pixels.
void Frame(cairo_t* cr, int x, int y, int w, int h, Colour c);
void HLine(cairo_t* cr, int x0, int x1, int y, Colour c);
void VLine(cairo_t* cr, int x, int y0, int y1, Colour c);
void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void FillRound(cairo_t* cr, double x, double y, double w, double h, double r, Colour c);
// Rounded outline of width lw inside the box.
void StrokeRound(cairo_t* cr, double x, double y, double w, double h, double r, double lw, Colour c);
void VerticalGradient(cairo_t* cr, double x, double y, double w, double h, Colour top, Colour bottom);
void HorizontalGradient(cairo_t* cr, double x, double y, double w, double h, Colour left, Colour right);
void Disc(cairo_t* cr, double cx, double cy, double r, Colour c);
void Ring(cairo_t* cr, double cx, double cy, double r, double lw, Colour c);
void Polygon(cairo_t* cr, std::initializer_list<double> xy, Colour c);
void Polyline(cairo_t* cr, std::initializer_list<double> xy, double lw, Colour c, bool round = true);

enum class Align { kLeft, kCenter, kRight };
// Pango text in a box, vertically centred; "weight" is a CSS-like number (400 regular, 700 bold).
void Text(cairo_t* cr, const std::string& text, double px, int weight, double x, double y, double w, double h,
          Colour c, Align align = Align::kCenter);
double TextWidth(const std::string& text, double px, int weight);

}  // namespace art
