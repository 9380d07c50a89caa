/*
 * Draws toolbar strips, small bitmaps, icons and the about picture, and writes them as C++ byte
 * arrays. DrawResourceArt lists what is made. Bitmaps go through Bitmap, which paints on a
 * transparent canvas and has Flatten24 turn it into an opaque PNG, while Icon keeps the alpha
 * channel. Every result is an ArtImage with its symbol, label, size, mask colour and PNG bytes,
 * and WriteArtSource prints those bytes in the order of the list. The order of commands in a strip
 * fixes which cell shows which symbol.
 */
#include "ResourceArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>

#include "CommandIds.h"
#include "Glyphs.h"
#include "Skin.h"

namespace skin {

using namespace art;
namespace g = art::glyph;

namespace {

// Pixels of this exact colour stand for transparent, so no glyph in a masked bitmap should be
// painted with it.
constexpr uint32_t kMaskGreen = 0x00FF00;
// The background that soft edges are blended with. Bitmap 258 also paints with it to make a gap
// that blends in.
constexpr uint32_t kDialogGrey = 0xF0F0F0;

// The symbol of a menu command, as its toolbar button shows it.
void CommandGlyph(cairo_t* cr, uint32_t command, double x, double y, double s) {
    // Commands that share a case get the same picture. Badges are drawn after the main symbol so
    // that they lie on top.
    switch (command) {
        case ID_FILE_OPEN:
            g::Folder(cr, x, y, s, pal::kAmber);
            break;  // open: the import
        case ID_CREATE_NEW_BOOKCASE:
        case ID_CREATE_BOOKCASE:
            g::Folder(cr, x, y, s, pal::kAmber);
            g::BadgePlus(cr, x, y, s, pal::kGreen);
            break;
        case ID_VIEW_BOOK_INFO:
        case ID_SHELF_BOOK_INFO:
            g::Info(cr, x, y, s, pal::kBlue);
            break;
        case ID_FILE_PRINT:
            g::Printer(cr, x, y, s, pal::kInkSoft);
            break;
        case ID_READ_NOW:
        case ID_SHELF_READ_NOW:
            g::OpenBook(cr, x, y, s, pal::kBlue);
            break;
        case ID_ADD_BOOKMARK:
        case ID_BOOKMARK_ADD:
            // The ribbon moves left by an eighth of the size, 2 pixels at 16, to leave room for
            // the badge.
            g::Ribbon(cr, x - s / 8, y, s, pal::kRed);
            g::BadgePlus(cr, x, y, s, pal::kGreen);
            break;
        case ID_BOOKMARK_REMOVE:
            g::Ribbon(cr, x - s / 8, y, s, pal::kRed);
            g::BadgeMinus(cr, x, y, s, pal::kInkSoft);
            break;
        case ID_MEMO:
        case ID_SELECTION_MEMO:
            g::Note(cr, x, y, s, Hex(0xFFF6CC), pal::kAmberDark);
            break;
        case ID_HIGHLIGHT_RED:
        case ID_MARK_RED:
            g::Marker(cr, x, y, s, pal::kMarkRed);
            break;
        case ID_HIGHLIGHT_GREEN:
        case ID_MARK_GREEN:
            g::Marker(cr, x, y, s, pal::kMarkGreen);
            break;
        case ID_HIGHLIGHT_BLUE:
        case ID_MARK_BLUE:
            g::Marker(cr, x, y, s, pal::kMarkBlue);
            break;
        case ID_HIGHLIGHT_YELLOW:
        case ID_MARK_YELLOW:
            g::Marker(cr, x, y, s, pal::kMarkYellow);
            break;
        case ID_HIGHLIGHT_PURPLE:
        case ID_MARK_PURPLE:
            g::Marker(cr, x, y, s, pal::kMarkPurple);
            break;
        case ID_HIGHLIGHT_UNDERLINE:
        case ID_MARK_UNDERLINE:
            g::Underline(cr, x, y, s, pal::kInk, pal::kMarkRed);
            break;
        case ID_HIGHLIGHT_STRIKETHROUGH:
        case ID_MARK_STRIKETHROUGH:
            g::Strikethrough(cr, x, y, s, pal::kInk, pal::kInk);
            break;
        case ID_HUB_ADD:
            g::Globe(cr, x, y, s, pal::kBlue);
            g::BadgePlus(cr, x, y, s, pal::kGreen);
            break;
        case ID_HUB_CREATE_FAVORITE_FOLDER:
            g::Folder(cr, x, y, s, pal::kAmber);
            // The star is placed relative to the cell: at a size of 16 it starts 4.8 in and is 8.8
            // wide.
            g::Star(cr, x + s * 0.3, y + s * 0.3, s * 0.55, pal::kWhite);
            break;
        case ID_HELP_CONTENTS:
            g::Help(cr, x, y, s, pal::kGreen);
            break;
        case ID_SETTINGS:
            g::Gear(cr, x, y, s, pal::kInkSoft);
            break;
        case ID_ICON_VIEW:
            g::GridSquares(cr, x, y, s, pal::kInkSoft);
            break;
        case ID_LIST_VIEW:
            g::ListLines(cr, x, y, s, pal::kInkSoft);
            break;
        case ID_FIND:
            g::Magnifier(cr, x, y, s, pal::kInkSoft);
            break;
        case ID_IMPORT_EBOOK:
            g::ClosedBook(cr, x, y, s, pal::kBlue);
            g::BadgePlus(cr, x, y, s, pal::kGreen);
            break;
        case ID_HUB_BOOK_INFO:
            g::Globe(cr, x, y, s, pal::kBlue);
            break;
        case ID_HUB_BOOK_DOWNLOAD:
            g::Star(cr, x, y, s, pal::kAmber);
            break;
        // An unknown command draws nothing. Its cell stays transparent, and in a strip it comes
        // out filled with the mask colour.
        default:
            break;
    }
}

uint8_t Channel(double v) {
    // The clamp catches sums that rounding pushes slightly above 1, which would otherwise wrap to
    // a dark value in the byte. 0.5 becomes 127.5 and rounds to 128.
    return uint8_t(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

// Flattens an ARGB drawing to 24 bits: with a mask colour, pixels less than half covered take the mask
// and the rest the drawing over the light menu grey (so no edge is tinted by the mask); without one,
// every pixel is composited over the background.
std::vector<unsigned char> Flatten24(const Canvas& art, uint32_t maskColour, uint32_t background) {
    // This format has no alpha, so Cairo writes a 24-bit PNG from it.
    cairo_surface_t* rgb = cairo_image_surface_create(CAIRO_FORMAT_RGB24, art.Width(), art.Height());
    cairo_surface_flush(art.Surface());
    const unsigned char* src = cairo_image_surface_get_data(art.Surface());
    unsigned char* dst = cairo_image_surface_get_data(rgb);
    const int srcStride = cairo_image_surface_get_stride(art.Surface());
    const int dstStride = cairo_image_surface_get_stride(rgb);
    const Colour bg = Hex(background);
    for (int y = 0; y < art.Height(); ++y)
        for (int x = 0; x < art.Width(); ++x) {
            const uint32_t p = *reinterpret_cast<const uint32_t*>(src + y * srcStride + 4 * x);
            const double a = (p >> 24) / 255.0;
            uint32_t out;
            // An alpha of 127 gives 0.498 and takes the mask; 128 gives 0.502 and is blended.
            // White at alpha 128 is stored as 128, and over a background of 240 it becomes 128 +
            // 240 * 127 / 255, rounded to 248.
            if (maskColour != 0xFFFFFFFF && a < 0.5) {
                out = maskColour;
            } else {
                // Premultiplied source over an opaque background.
                const double r = ((p >> 16) & 0xFF) / 255.0 + bg.r * (1 - a);
                const double gg = ((p >> 8) & 0xFF) / 255.0 + bg.g * (1 - a);
                const double b = (p & 0xFF) / 255.0 + bg.b * (1 - a);
                out = (uint32_t(Channel(r)) << 16) | (uint32_t(Channel(gg)) << 8) | Channel(b);
            }
            *reinterpret_cast<uint32_t*>(dst + y * dstStride + 4 * x) = 0xFF000000u | out;
        }
    // The pixels were written directly, so Cairo must be told before it encodes the surface.
    cairo_surface_mark_dirty(rgb);
    std::vector<unsigned char> bytes;
    cairo_surface_write_to_png_stream(
        rgb,
        [](void* closure, const unsigned char* data, unsigned int length) {
            auto* out = static_cast<std::vector<unsigned char>*>(closure);
            // Cairo delivers the PNG in pieces, so each one is appended to the bytes already
            // there.
            out->insert(out->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    cairo_surface_destroy(rgb);
    return bytes;
}

// The id appears in both the symbol and the label. WriteArtSource uses the symbol as a variable
// name, so an id may be used once among the bitmaps.
ArtImage Bitmap(uint32_t id, int w, int h, uint32_t mask, const std::function<void(cairo_t*)>& paint) {
    Canvas canvas(w, h);
    paint(canvas.Cr());
    return {"kBitmap" + std::to_string(id),      "bitmap " + std::to_string(id), w, h, mask,
            Flatten24(canvas, mask, kDialogGrey)};
}

ArtImage ToolbarStrip(uint32_t id, int size, std::initializer_list<uint32_t> commands) {
    // One square cell for each command, side by side: 16 commands at 16 pixels make a strip of 256
    // x 16.
    const int w = int(commands.size()) * size;
    // Capturing by reference works because Bitmap calls the painter before it returns.
    return Bitmap(id, w, size, kMaskGreen, [&](cairo_t* cr) {
        int i = 0;
        for (uint32_t c : commands) CommandGlyph(cr, c, size * i++, 0, size);
    });
}

// The program's icon: an open book with a ribbon on a blue tile; small sizes drop the details.
void AppIcon(cairo_t* cr, int s) {
    // The margin is a sixteenth of the size from 32 up, so 2 at 32 and 8 at 128. Smaller icons use
    // half a pixel to keep the tile as large as possible.
    const double m = s >= 32 ? s / 16.0 : 0.5;
    const double r = s * 0.18;
    SetColour(cr, WithAlpha(Hex(0x000000), 0.15));
    // The shadow is the tile's shape moved down by s / 64 + 0.5, which is 1.5 pixels at 64. It
    // must be painted before the tile that covers most of it.
    RoundRectPath(cr, m, m + s / 64.0 + 0.5, s - 2 * m, s - 2 * m, r);
    cairo_fill(cr);
    // The gradient runs from the tile's top edge to its bottom edge, so both end colours are fully
    // reached.
    cairo_pattern_t* tile = cairo_pattern_create_linear(0, m, 0, s - m);
    cairo_pattern_add_color_stop_rgb(tile, 0, 0x4F / 255.0, 0x86 / 255.0, 0xBE / 255.0);
    cairo_pattern_add_color_stop_rgb(tile, 1, 0x2F / 255.0, 0x5E / 255.0, 0x8E / 255.0);
    cairo_set_source(cr, tile);
    RoundRectPath(cr, m, m, s - 2 * m, s - 2 * m, r);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this gives up just the one from the
    // creation.
    cairo_pattern_destroy(tile);
    // The shapes are laid out on a grid of 16 units, whatever the size. The two pages mirror each
    // other around 8 and leave a gap from 7.7 to 8.3 for the spine.
    const double u = s / 16.0;
    Polygon(cr, {2.5 * u, 4.5 * u, 7.7 * u, 5.6 * u, 7.7 * u, 12.8 * u, 2.5 * u, 11.7 * u}, pal::kWhite);
    Polygon(cr, {13.5 * u, 4.5 * u, 8.3 * u, 5.6 * u, 8.3 * u, 12.8 * u, 13.5 * u, 11.7 * u}, Hex(0xF3F0E8));
    // Of the sizes drawn, 16 is the one that goes without the bookmark and the text lines.
    if (s >= 24) {
        Polygon(
            cr,
            {10.6 * u, 4.6 * u, 12.2 * u, 4.3 * u, 12.2 * u, 8.6 * u, 11.4 * u, 7.9 * u, 10.6 * u, 8.8 * u},
            pal::kAmber);
        for (int i = 0; i < 3; ++i) {
            const double ly = (7.2 + 1.5 * i) * u;
            // The line width grows with the icon but stays at least one pixel: at 24 the product
            // is 0.675 and becomes 1, at 128 it is 3.6.
            Polyline(cr, {3.7 * u, ly, 6.7 * u, ly + 0.5 * u}, std::max(1.0, u * 0.45), pal::kInkFaint,
                     false);
        }
    }
}

// The sixteen colours of a 4-bit icon.
constexpr uint32_t kVga16[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                 0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// Replaces each visible pixel with the nearest colour of kVga16 by squared RGB distance.
// Afterwards a pixel is either fully opaque or fully transparent.
void Quantise16(Canvas& canvas) {
    cairo_surface_flush(canvas.Surface());
    unsigned char* data = cairo_image_surface_get_data(canvas.Surface());
    const int stride = cairo_image_surface_get_stride(canvas.Surface());
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            uint32_t& p = *reinterpret_cast<uint32_t*>(data + y * stride + 4 * x);
            const int a = p >> 24;
            // Pixels less than half covered become transparent. This also keeps a zero alpha away
            // from the divisions below.
            if (a < 128) {
                p = 0;
                continue;
            }
            // Undoes the premultiplication, so a soft edge is matched by its real colour and not a
            // darkened one. A stored 100 at alpha 200 becomes 127.
            const int r = ((p >> 16) & 0xFF) * 255 / a, gg = ((p >> 8) & 0xFF) * 255 / a,
                      b = (p & 0xFF) * 255 / a;
            uint32_t best = 0;
            long bestDistance = -1;
            for (uint32_t c : kVga16) {
                const long dr = r - long(c >> 16), dg = gg - long((c >> 8) & 0xFF), db = b - long(c & 0xFF);
                const long d = dr * dr + dg * dg + db * db;
                // A distance of -1 means no candidate yet. On a tie the earlier table entry stays:
                // a grey of 160 is equally far from 0xC0C0C0 and 0x808080, and takes 0xC0C0C0.
                if (bestDistance < 0 || d < bestDistance) bestDistance = d, best = c;
            }
            p = 0xFF000000u | best;
        }
    cairo_surface_mark_dirty(canvas.Surface());
}

// The document icon: a page with the program's book on it.
void DocumentIcon(cairo_t* cr, int s) {
    // The colours used here are all entries of kVga16, so Quantise16 leaves flat areas as they are
    // and changes just the blended edges.
    const double u = s / 16.0;
    Polygon(cr, {2.5 * u, 0.5 * u, 10 * u, 0.5 * u, 13.5 * u, 4 * u, 13.5 * u, 15.5 * u, 2.5 * u, 15.5 * u},
            Hex(0xFFFFFF));
    // The first point is repeated at the end so that the outline returns to its start.
    Polyline(cr,
             {2.5 * u, 0.5 * u, 10 * u, 0.5 * u, 13.5 * u, 4 * u, 13.5 * u, 15.5 * u, 2.5 * u, 15.5 * u,
              2.5 * u, 0.5 * u},
             std::max(1.0, u * 0.6), Hex(0x808080), false);
    Polygon(cr, {10 * u, 0.5 * u, 10 * u, 4 * u, 13.5 * u, 4 * u}, Hex(0xC0C0C0));
    // The cover goes first, then the white band and the red ribbon on top of it.
    Fill(cr, 4.5 * u, 6 * u, 7 * u, 7.5 * u, Hex(0x000080));
    Fill(cr, 5.5 * u, 11.5 * u, 5 * u, 1 * u, Hex(0xFFFFFF));
    Fill(cr, 8.5 * u, 6 * u, 1.5 * u, 3.5 * u, Hex(0xFF0000));
}

// The flag chooses the picture as well as the colour depth: the document icon in sixteen colours,
// or the program's icon in full colour.
ArtImage Icon(uint32_t group, int size, bool sixteenColours) {
    Canvas canvas(size, size);
    if (sixteenColours) {
        DocumentIcon(canvas.Cr(), size);
        Quantise16(canvas);
    } else {
        AppIcon(canvas.Cr(), size);
    }
    // The size is part of the symbol because a group holds several sizes, as in kIcon101_48.
    const std::string tag = std::to_string(group) + "_" + std::to_string(size);
    return {"kIcon" + tag, "icon " + std::to_string(group) + " (" + std::to_string(size) + ")",
            size,          size,
            0xFFFFFFFF,    canvas.PngBytes()};
}

void AboutPicture(cairo_t* cr, int w, int h) {
    VerticalGradient(cr, 0, 0, w, h, Hex(0x55728F), Hex(0x3E5873));
    cairo_save(cr);
    // Moves the origin so AppIcon can draw from zero. In a height of 171 the 96-pixel icon starts
    // at 37.5, and it ends at x 120, 14 short of the text. The restore brings the texts back to
    // picture coordinates.
    cairo_translate(cr, 24, (h - 96) / 2.0);
    AppIcon(cr, 96);
    cairo_restore(cr);
    Text(cr, "Quor", 16, 400, 134, h / 2.0 - 36, w - 140, 24, WithAlpha(pal::kWhite, 0.85), Align::kLeft);
    Text(cr, "VelmarkViewer", 21, 700, 134, h / 2.0 - 14, w - 140, 32, pal::kWhite, Align::kLeft);
}

}  // namespace

// Draws everything anew on each call and keeps no state between calls.
std::vector<ArtImage> DrawResourceArt() {
    std::vector<ArtImage> images;
    // These commands are given as numbers. One that equals no case label in CommandGlyph leaves an
    // empty cell, but still takes up its place.
    images.push_back(ToolbarStrip(101, 16,
                                  {57601, 32851, 32853, 57607, 32852, 32857, 32858, 32796, 32798, 32800,
                                   32801, 32802, 32880, 32882, 32884, 32905}));
    images.push_back(ToolbarStrip(103, 32, {ID_ICON_VIEW, ID_LIST_VIEW, ID_FIND}));
    images.push_back(ToolbarStrip(227, 16, {ID_SHELF_READ_NOW, ID_SHELF_BOOK_INFO}));
    images.push_back(ToolbarStrip(230, 16, {ID_IMPORT_EBOOK, ID_CREATE_BOOKCASE}));
    images.push_back(
        ToolbarStrip(248, 16,
                     {ID_BOOKMARK_ADD, ID_SELECTION_MEMO, ID_HIGHLIGHT_RED, ID_HIGHLIGHT_GREEN,
                      ID_HIGHLIGHT_BLUE, ID_HIGHLIGHT_YELLOW, ID_HIGHLIGHT_PURPLE, ID_HIGHLIGHT_UNDERLINE}));
    images.push_back(ToolbarStrip(249, 16, {ID_HUB_BOOK_INFO, ID_HUB_BOOK_DOWNLOAD}));
    images.push_back(ToolbarStrip(252, 16, {ID_BOOKMARK_REMOVE}));
    images.push_back(ToolbarStrip(255, 16, {ID_BOOKMARK_ADD}));
    // Strips 256 and 257 look the same, because each ID_MARK command shares its case with the
    // matching ID_HIGHLIGHT command. They differ in the commands they are built from.
    images.push_back(
        ToolbarStrip(256, 16,
                     {ID_BOOKMARK_ADD, ID_SELECTION_MEMO, ID_MARK_RED, ID_MARK_GREEN, ID_MARK_BLUE,
                      ID_MARK_YELLOW, ID_MARK_PURPLE, ID_MARK_UNDERLINE, ID_MARK_STRIKETHROUGH}));
    images.push_back(ToolbarStrip(
        257, 16,
        {ID_BOOKMARK_ADD, ID_SELECTION_MEMO, ID_HIGHLIGHT_RED, ID_HIGHLIGHT_GREEN, ID_HIGHLIGHT_BLUE,
         ID_HIGHLIGHT_YELLOW, ID_HIGHLIGHT_PURPLE, ID_HIGHLIGHT_UNDERLINE, ID_HIGHLIGHT_STRIKETHROUGH}));
    // The contents tree: 246 the book, 247 an entry; 250 and 251 an opened book and a marked entry.
    images.push_back(
        Bitmap(246, 16, 16, kMaskGreen, [](cairo_t* cr) { g::ClosedBook(cr, 0, 0, 16, pal::kBlue); }));
    images.push_back(Bitmap(247, 16, 16, kMaskGreen,
                            [](cairo_t* cr) { g::Page(cr, 0, 0, 16, pal::kWhite, pal::kInkSoft); }));
    images.push_back(
        Bitmap(250, 16, 16, kMaskGreen, [](cairo_t* cr) { g::OpenBook(cr, 0, 0, 16, pal::kBlue); }));
    images.push_back(
        Bitmap(251, 16, 16, kMaskGreen, [](cairo_t* cr) { g::Ribbon(cr, 0, 0, 16, pal::kRed); }));
    // This bitmap has no mask, so its background is the plain dialog grey. The disc of the same
    // grey cuts a gap into the bin around the help sign, whose centre it shares at (23, 20).
    images.push_back(Bitmap(258, 31, 28, 0xFFFFFFFF, [](cairo_t* cr) {
        g::Trash(cr, 2, 2, 24, pal::kInkSoft);
        Disc(cr, 23, 20, 7.5, Hex(kDialogGrey));
        g::Help(cr, 16, 13, 14, pal::kAmber);
    }));
    // The painter receives just the context, so the size appears twice and both places must agree.
    images.push_back(Bitmap(354, 300, 171, 0xFFFFFFFF, [](cairo_t* cr) { AboutPicture(cr, 300, 171); }));
    // Group 101 shares its number with a toolbar strip. The prefixes kIcon and kBitmap keep the
    // symbols apart.
    for (int size : {128, 96, 64, 48, 32, 24, 16}) images.push_back(Icon(101, size, false));
    for (int size : {32, 16}) images.push_back(Icon(102, size, true));
    return images;
}

bool WriteArtSource(const std::vector<ArtImage>& images, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "// Written by tools/skinart at build time: the PNG bytes of the module's bitmaps and icons.\n"
           "#include \"ResourceFormat.h\"\n\nnamespace resart {\n";
    for (const ArtImage& image : images) {
        out << "\nstatic const unsigned char " << image.symbol << "Data[] = {";
        for (size_t i = 0; i < image.png.size(); ++i) {
            // Also true for the first byte, so the data starts on a line of its own with 20 values
            // to a line.
            if (i % 20 == 0) out << "\n   ";
            char hex[8];
            // Each value takes six characters and a terminator, which fits in the eight bytes.
            std::snprintf(hex, sizeof hex, " 0x%02x,", image.png[i]);
            out << hex;
        }
        // A const at namespace scope is local to its source file by default, so extern is needed
        // for other files to link to the blob. The data array stays static and is reached through
        // it.
        out << "\n};\nextern const resfmt::Blob " << image.symbol << " = {" << image.symbol << "Data, "
            << image.png.size() << "};\n";
    }
    out << "\n}  // namespace resart\n";
    // A failed open or an earlier failed write leaves the stream in an error state, so one test at
    // the end covers them all.
    return bool(out);
}

}  // namespace skin
