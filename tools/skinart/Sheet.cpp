/*
 * Arranges two groups of images in wrapped rows on one canvas of fixed width, draws each with two
 * caption lines and writes the result as a PNG. WriteSheet runs Flow over both groups before it
 * makes the canvas, because the height is known only once the last row is placed. The placements
 * point into the caller's vectors, so those have to stay unchanged until the drawing is done.
 */
#include "Sheet.h"

#include <algorithm>

namespace skin {

using namespace art;

namespace {

constexpr int kSheetWidth = 1800;
constexpr int kMargin = 24;
constexpr int kGap = 18;
constexpr int kLabelHeight = 30;
constexpr int kMinCell = 110;

struct Placed {
    const SheetItem* item;
    int x, y, cellWidth;
};

// The widest of the image, its two captions and kMinCell wins: a 32-pixel icon with captions of 80
// and 60 pixels gets a cell of 110.
int CellWidth(const SheetItem& item) {
    const int label = int(std::max(TextWidth(item.title, 11, 700), TextWidth(item.detail, 10, 400)));
    return std::max({item.width, label, kMinCell});
}

// Lays the items out in rows; returns the y below the last row.
int Flow(const std::vector<SheetItem>& items, int top, std::vector<Placed>& out) {
    int x = kMargin, y = top, rowHeight = 0;
    for (const SheetItem& item : items) {
        const int w = CellWidth(item);
        // A cell may end at 1776 at most, so one of 110 still fits at x 1666 and wraps at 1667.
        // The second test keeps an item wider than the sheet from leaving an empty row above it.
        if (x + w > kSheetWidth - kMargin && x > kMargin) {
            x = kMargin;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        out.push_back({&item, x, y, w});
        x += w + kGap;
        // Below the image 36 pixels are reserved; DrawItem's captions use 31 of them (4 + 14 +
        // 13).
        rowHeight = std::max(rowHeight, item.height + kLabelHeight + 6);
    }
    return y + rowHeight;
}

// A light checkerboard under each image shows what is transparent.
void Checkerboard(cairo_t* cr, int x, int y, int w, int h) {
    Fill(cr, x, y, w, h, Hex(0xFFFFFF));
    // Every second row of squares starts 6 pixels further right, and the squares at the right and
    // bottom edges are cut to the image's size.
    for (int j = 0; j < h; j += 6)
        for (int i = (j / 6) % 2 * 6; i < w; i += 12)
            Fill(cr, x + i, y + j, std::min(6, w - i), std::min(6, h - j), Hex(0xE9ECEF));
}

void DrawItem(cairo_t* cr, const Placed& p) {
    const SheetItem& item = *p.item;
    if (item.onHover)
        Fill(cr, p.x, p.y, item.width, item.height, pal::kHover);
    else
        Checkerboard(cr, p.x, p.y, item.width, item.height);
    cairo_set_source_surface(cr, item.surface, p.x, p.y);
    cairo_paint(cr);
    const int ly = p.y + item.height + 4;
    Text(cr, item.title, 11, 700, p.x, ly, p.cellWidth, 14, pal::kInk, Align::kLeft);
    Text(cr, item.detail, 10, 400, p.x, ly + 14, p.cellWidth, 13, pal::kInkSoft, Align::kLeft);
}

}  // namespace

bool WriteSheet(const std::vector<SheetItem>& skinImages, const std::vector<SheetItem>& resourceImages,
                const std::string& path) {
    std::vector<Placed> placed;
    const int skinTop = kMargin + 60;
    const int skinBottom = Flow(skinImages, skinTop, placed);
    const int resourceTitle = skinBottom + 40;
    const int bottom = Flow(resourceImages, resourceTitle + 36, placed) + kMargin;

    Canvas sheet(kSheetWidth, bottom);
    cairo_t* cr = sheet.Cr();
    Fill(cr, 0, 0, kSheetWidth, bottom, Hex(0xF7F8FA));
    Text(cr, "Velmark Viewer skin: the Images folder (id, name, size)", 20, 700, kMargin, kMargin, 1200, 30,
         pal::kInk, Align::kLeft);
    Text(cr, "Bitmaps and icons of the resource module", 20, 700, kMargin, resourceTitle, 1200, 30, pal::kInk,
         Align::kLeft);
    HLine(cr, kMargin, kSheetWidth - kMargin, resourceTitle - 12, pal::kLine);
    for (const Placed& p : placed) DrawItem(cr, p);
    return sheet.WritePng(path);
}

}  // namespace skin
