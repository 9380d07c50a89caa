// Icon glyphs drawn on a 16-unit grid into a square box of 16, 24 or 32 pixels, so the same symbol looks
// the same in a menu bitmap, a list row and a toolbar. Strokes are one unit wide and sit on the grid.
#pragma once

#include "Art.h"

namespace art::glyph {

// Each draws into the square (x, y, size, size) in the given ink.
void ClosedBook(cairo_t* cr, double x, double y, double size, Colour cover);
void OpenBook(cairo_t* cr, double x, double y, double size, Colour ink);
void Bookshelf(cairo_t* cr, double x, double y, double size);
void Magnifier(cairo_t* cr, double x, double y, double size, Colour ink);
void Gear(cairo_t* cr, double x, double y, double size, Colour ink);
void Info(cairo_t* cr, double x, double y, double size, Colour disc);
void Help(cairo_t* cr, double x, double y, double size, Colour disc);
void Folder(cairo_t* cr, double x, double y, double size, Colour body);
void Trash(cairo_t* cr, double x, double y, double size, Colour ink);
void Ribbon(cairo_t* cr, double x, double y, double size, Colour fill);
void Note(cairo_t* cr, double x, double y, double size, Colour paper, Colour ink);
void Pencil(cairo_t* cr, double x, double y, double size, Colour ink);
void Star(cairo_t* cr, double x, double y, double size, Colour fill);
void StarOutline(cairo_t* cr, double x, double y, double size, Colour ink);
void Check(cairo_t* cr, double x, double y, double size, Colour ink, double weight = 1.5);
void Cross(cairo_t* cr, double x, double y, double size, Colour ink, double weight = 1.5);
void Plus(cairo_t* cr, double x, double y, double size, Colour ink, double weight = 1.5);
void Minus(cairo_t* cr, double x, double y, double size, Colour ink, double weight = 1.5);
// A small round badge in the lower right corner with a plus or a minus.
void BadgePlus(cairo_t* cr, double x, double y, double size, Colour disc);
void BadgeMinus(cairo_t* cr, double x, double y, double size, Colour disc);
void Chevron(cairo_t* cr, double x, double y, double w, double h, bool pointsRight, double lw, Colour ink);
void Triangle(cairo_t* cr, double cx, double cy, double size, char direction, Colour fill);
void ListLines(cairo_t* cr, double x, double y, double size, Colour ink);
void GridSquares(cairo_t* cr, double x, double y, double size, Colour ink);
void Contents(cairo_t* cr, double x, double y, double size, Colour ink);
void FullScreen(cairo_t* cr, double x, double y, double size, bool outward, Colour ink);
void Letter(cairo_t* cr, const char* text, double x, double y, double size, Colour ink, double scale = 0.8);
void Marker(cairo_t* cr, double x, double y, double size, Colour tip);
void Underline(cairo_t* cr, double x, double y, double size, Colour ink, Colour line);
void Strikethrough(cairo_t* cr, double x, double y, double size, Colour ink, Colour line);
void Printer(cairo_t* cr, double x, double y, double size, Colour ink);
void Globe(cairo_t* cr, double x, double y, double size, Colour ink);
void Page(cairo_t* cr, double x, double y, double size, Colour paper, Colour ink);
void Padlock(cairo_t* cr, double x, double y, double size, Colour ink);
void CheckBox(cairo_t* cr, double x, double y, double size, bool checked, Colour ink);
void ArrowDown(cairo_t* cr, double x, double y, double size, Colour ink);
void DoorOut(cairo_t* cr, double x, double y, double size, Colour ink);
void Comic(cairo_t* cr, double x, double y, double size, Colour ink);

}  // namespace art::glyph
