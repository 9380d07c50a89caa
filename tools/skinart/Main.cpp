// skinart: draws the program's own artwork at build time.
//   skinart --images <folder> [--sheet <file.png>]   the skin (one PNG per image id), the splash bitmap and
//                                                    the review sheet
//   skinart --art <file.cpp>                         the resource module's bitmaps and icons as C++ source
#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ResourceArt.h"
#include "Sheet.h"
#include "Skin.h"

namespace {

// Appends the low byte first by shifting, so the output doesn't depend on the byte order of the
// build machine. PutLe(out, 54, 4) appends 36 00 00 00 in hex, and bits above the requested count
// of bytes are dropped.
void PutLe(std::vector<unsigned char>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

// A 24-bit bottom-up BMP of an opaque drawing: the splash window reads this form.
bool WriteBmp(const art::Canvas& canvas, const std::string& path) {
    const int w = canvas.Width(), h = canvas.Height();
    // BMP rows are padded to a multiple of four bytes. A width of 5 needs 15 bytes and becomes 16,
    // while a width of 4 needs 12 and stays 12.
    const int rowBytes = (3 * w + 3) & ~3;
    std::vector<unsigned char> out;
    out.push_back('B');
    out.push_back('M');
    // 54 is the 14-byte file header plus the 40-byte info header, so it is also the pixel offset
    // written two fields below.
    PutLe(out, 54 + rowBytes * h, 4);
    PutLe(out, 0, 4);
    PutLe(out, 54, 4);
    PutLe(out, 40, 4);
    PutLe(out, w, 4);
    // A positive height declares the rows as bottom-up, which is why the pixel loop starts at the
    // last row. The two must change together.
    PutLe(out, h, 4);
    PutLe(out, 1, 2);
    PutLe(out, 24, 2);
    PutLe(out, 0, 4);
    PutLe(out, rowBytes * h, 4);
    PutLe(out, 2835, 4);
    PutLe(out, 2835, 4);
    PutLe(out, 0, 4);
    PutLe(out, 0, 4);
    cairo_surface_flush(canvas.Surface());
    const unsigned char* data = cairo_image_surface_get_data(canvas.Surface());
    const int stride = cairo_image_surface_get_stride(canvas.Surface());
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            // A Cairo pixel is a native 32-bit word with blue in the low byte, so shifting out the
            // low three bytes gives the blue, green, red order of a BMP. The alpha byte is
            // dropped.
            const uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * stride + 4 * x);
            out.push_back(uint8_t(p));
            out.push_back(uint8_t(p >> 8));
            out.push_back(uint8_t(p >> 16));
        }
        for (int pad = 3 * w; pad < rowBytes; ++pad) out.push_back(0);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    return bool(file);
}

// Shows a bitmap's mask colour as transparent, as the program does.
void ClearMaskColour(art::Canvas& canvas, uint32_t mask) {
    // 0xFFFFFFFF means the image has no mask. It can't be mistaken for a colour, because the
    // comparison below keeps 24 bits.
    if (mask == 0xFFFFFFFF) return;
    cairo_surface_flush(canvas.Surface());
    unsigned char* data = cairo_image_surface_get_data(canvas.Surface());
    const int stride = cairo_image_surface_get_stride(canvas.Surface());
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            uint32_t& p = *reinterpret_cast<uint32_t*>(data + y * stride + 4 * x);
            // The alpha byte is left out of the comparison. Zero is the fully transparent pixel in
            // premultiplied form.
            if ((p & 0xFFFFFF) == mask) p = 0;
        }
    // The pixels were changed behind Cairo's back, so it must be told before the surface is drawn
    // from again.
    cairo_surface_mark_dirty(canvas.Surface());
}

// Owns one painted image after its PNG is written. The review sheet's items are built from the
// canvas surface, so this must outlive them.
struct Drawn {
    int id;
    std::unique_ptr<art::Canvas> canvas;
};

// Decodes PNG bytes as the module will hold them, so the sheet shows the flattened 24-bit bitmaps.
std::unique_ptr<art::Canvas> Decode(const skin::ArtImage& image) {
    // The read position in the PNG bytes, passed to Cairo through the closure pointer because the
    // callback can't capture.
    struct Reader {
        const std::vector<unsigned char>* bytes;
        size_t at;
    } reader{&image.png, 0};
    cairo_surface_t* decoded = cairo_image_surface_create_from_png_stream(
        [](void* closure, unsigned char* data, unsigned int length) {
            auto* r = static_cast<Reader*>(closure);
            // Cairo needs exactly the requested length, so a request past the end is an error and
            // not a short read.
            if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
            std::memcpy(data, r->bytes->data() + r->at, length);
            r->at += length;
            return CAIRO_STATUS_SUCCESS;
        },
        &reader);
    auto canvas = std::make_unique<art::Canvas>(image.width, image.height);
    cairo_set_source_surface(canvas->Cr(), decoded, 0, 0);
    cairo_paint(canvas->Cr());
    cairo_surface_destroy(decoded);
    // Masking comes after the paint, since it works on the pixels already copied to the new
    // canvas.
    ClearMaskColour(*canvas, image.maskColour);
    return canvas;
}

bool WriteReviewSheet(const std::vector<Drawn>& drawn, const std::string& path) {
    std::vector<skin::SheetItem> skinItems;
    // The last value of an item is true for names containing "nvert". Leaving out the first letter
    // matches both "Invert" and "invert".
    for (const Drawn& d : drawn)
        skinItems.push_back({d.canvas->Surface(), d.canvas->Width(), d.canvas->Height(),
                             std::to_string(d.id) + " " + skin::kNames[d.id],
                             std::to_string(d.canvas->Width()) + " x " + std::to_string(d.canvas->Height()),
                             std::string(skin::kNames[d.id]).find("nvert") != std::string::npos});
    // Keeps the decoded canvases alive until WriteSheet returns. The vector may grow, but the
    // canvases stay where they are because it holds pointers.
    std::vector<std::unique_ptr<art::Canvas>> artCanvases;
    std::vector<skin::SheetItem> artItems;
    for (const skin::ArtImage& image : skin::DrawResourceArt()) {
        artCanvases.push_back(Decode(image));
        artItems.push_back({artCanvases.back()->Surface(), image.width, image.height, image.label,
                            std::to_string(image.width) + " x " + std::to_string(image.height)});
    }
    return skin::WriteSheet(skinItems, artItems, path);
}

bool DrawSkin(const std::string& folder, const std::string& sheetPath) {
    skin::Registry registry;
    skin::AddLibraryArt(registry);
    skin::AddReadingArt(registry);
    skin::AddFrameArt(registry);
    skin::AddHubArt(registry);
    std::string missing;
    // Checked before the first file is written, so an incomplete registry leaves the folder
    // untouched.
    if (!registry.Complete(&missing)) {
        std::fprintf(stderr, "skinart: no painter for image %s\n", missing.c_str());
        return false;
    }
    std::vector<Drawn> drawn;
    for (const auto& [id, entry] : registry.Entries()) {
        auto canvas = std::make_unique<art::Canvas>(entry.width, entry.height);
        entry.paint(canvas->Cr(), entry.width, entry.height);
        const std::string path = folder + "/" + skin::kNames[id] + ".png";
        if (!canvas->WritePng(path)) {
            std::fprintf(stderr, "skinart: cannot write %s\n", path.c_str());
            return false;
        }
        // The canvas is moved away here, so this must stay the last use of it in the loop.
        drawn.push_back({id, std::move(canvas)});
    }
    // Image 178 supplies the size of the splash. The picture itself comes from PaintSplash on a
    // separate canvas, in addition to the PNG written for 178 in the loop.
    const skin::Entry& splash = registry.Entries().at(178);
    art::Canvas splashCanvas(splash.width, splash.height);
    skin::PaintSplash(splashCanvas.Cr(), splash.width, splash.height);
    if (!WriteBmp(splashCanvas, folder + "/velmarkViewer_splash.bmp")) return false;
    // Without a sheet path the run counts as a success.
    return sheetPath.empty() || WriteReviewSheet(drawn, sheetPath);
}

}  // namespace

int main(int argc, char** argv) {
    std::string images, sheet, artSource;
    // Options are read in pairs. An option at the end without a value is ignored, an unknown one
    // is skipped with its value, and a repeated one takes the last value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--images")
            images = argv[i + 1];
        else if (option == "--sheet")
            sheet = argv[i + 1];
        else if (option == "--art")
            artSource = argv[i + 1];
    }
    if (images.empty() && artSource.empty()) {
        std::fprintf(stderr, "usage: skinart --images <folder> [--sheet <file.png>] | --art <file.cpp>\n");
        return 2;
    }
    // Both modes may be asked for in one run. The skin goes first, and its failure ends the run
    // before the C++ source is written.
    if (!images.empty() && !DrawSkin(images, sheet)) return 1;
    if (!artSource.empty() && !skin::WriteArtSource(skin::DrawResourceArt(), artSource)) {
        std::fprintf(stderr, "skinart: cannot write %s\n", artSource.c_str());
        return 1;
    }
    return 0;
}
