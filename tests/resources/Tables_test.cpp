// Accelerators, toolbars, bitmaps, icons, the version record and the module's shape.
#include <dlfcn.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "Accelerators.h"
#include "ResourceImages.h"
#include "ResourceTestSupport.h"
#include "Version.h"

namespace {

TEST(ModuleShape, ExportsOnlyTheTablesAndCountsEachKind) {
    const resfmt::ResourceTables& t = restest::Module().Tables();
    EXPECT_EQ(t.language, resfmt::kLanguageEnglishUs);
    EXPECT_EQ(t.menuCount, 11u);
    EXPECT_EQ(t.acceleratorCount, 1u);
    EXPECT_EQ(t.toolbarCount, 10u);
    EXPECT_EQ(t.dialogCount, 27u);
    // with the class library's prompt for a help that cannot start, the settings dialog's for a launcher that
    // cannot start, and the popup browser's and the book filter's
    EXPECT_EQ(t.stringCount, 321u);
    EXPECT_EQ(t.bitmapCount,
              16u);  // the fifteen of the toolbars, tree and delete question, and the about picture
    EXPECT_EQ(t.iconCount, 2u);
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so this also
    // proves that the module was loaded from this very path. The call adds a reference, which
    // dlclose gives back.
    void* handle = dlopen((restest::BinFolder() + kResourceModuleFileName).c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr);
    // dlsym sees exported symbols only, so a null result means that the tables can't be reached by
    // name from outside the module.
    EXPECT_EQ(dlsym(handle, "kStrings"), nullptr);
    EXPECT_EQ(dlsym(handle, "kMenus"), nullptr);
    dlclose(handle);
}

// The module carries the project's one version, not a number of its own.
TEST(ModuleShape, VersionRecordIsTheProjectVersionAndKeepsTheOriginalNames) {
    const resfmt::VersionInfo& v = *restest::Module().Tables().version;
    // The order is that of the four numbers in the version record: major, minor, patch, tweak.
    // Both records are read as arrays of exactly four.
    const std::vector<uint16_t> project{VELMARK_VERSION_MAJOR, VELMARK_VERSION_MINOR, VELMARK_VERSION_PATCH,
                                        VELMARK_VERSION_TWEAK};
    EXPECT_EQ(std::vector<uint16_t>(v.fileVersion, v.fileVersion + 4), project);
    EXPECT_EQ(std::vector<uint16_t>(v.productVersion, v.productVersion + 4), project);
    // Wrapped in CString so that the characters are compared and not two pointers.
    EXPECT_EQ(CString(v.internalName), CString(u"QuorVelMarkPCViewer.exe"));
    EXPECT_EQ(CString(v.originalFilename), CString(u"QuorVelMarkPCViewer.exe"));
}

TEST(Accelerators, TableTranslatesEveryKeyOfTheTable) {
    std::unique_ptr<CAcceleratorTable> table = CAcceleratorTable::Load(101);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Bindings().size(), 12u);
    const auto ctrl = GDK_CONTROL_MASK, shift = GDK_SHIFT_MASK, alt = GDK_MOD1_MASK;
    // The first twelve rows are the twelve bindings of the table. The other five probe its edges:
    // a capital O with Ctrl still gives 57601, while a missing or an additional modifier gives 0,
    // the answer for no command, as with Ctrl+Shift+O or Insert alone.
    const struct {
        guint keyval;
        int modifiers;
        unsigned command;
    } keys[] = {
        {GDK_KEY_c, ctrl, 57634},        {GDK_KEY_Insert, ctrl, 57634},
        {GDK_KEY_x, ctrl, 57635},        {GDK_KEY_Delete, shift, 57635},
        {GDK_KEY_Insert, shift, 57637},  {GDK_KEY_z, ctrl, 57643},
        {GDK_KEY_BackSpace, alt, 57643}, {GDK_KEY_n, ctrl, 57600},
        {GDK_KEY_o, ctrl, 57601},        {GDK_KEY_p, ctrl, 57607},
        {GDK_KEY_F6, 0, 57680},          {GDK_KEY_F6, shift, 57681},
        {GDK_KEY_O, ctrl, 57601},        {GDK_KEY_o, 0, 0},
        {GDK_KEY_o, ctrl | shift, 0},    {GDK_KEY_Insert, 0, 0},
        {GDK_KEY_F6, ctrl, 0},
    };
    for (const auto& k : keys)
        EXPECT_EQ(table->Translate(k.keyval, GdkModifierType(k.modifiers)), k.command)
            << gdk_keyval_name(k.keyval) << " " << k.modifiers;
    // A lock key that happens to be on must not stop a shortcut from matching.
    EXPECT_EQ(table->Translate(GDK_KEY_o, GdkModifierType(ctrl | GDK_MOD2_MASK)), 57601u);  // Num Lock on
    EXPECT_EQ(CAcceleratorTable::Load(102), nullptr);
}

TEST(Toolbars, ButtonsAndSizesAsTheBitmapsHoldThem) {
    // A 0 stands for a separator: it takes a place in the command list but has no image in the
    // strip.
    const std::map<unsigned, std::vector<uint32_t>> expected = {
        {101,
         {57601, 0, 32851, 32853, 0, 57607, 32852, 32857, 32858, 32796, 32798, 32800, 32801, 32802, 32880,
          32882, 32884, 32905}},
        {103, {32790, 32791, 0, 32777}},
        {227, {32782, 32783}},
        {230, {32886, 32784}},
        {248, {32803, 32795, 32796, 32798, 32799, 32800, 32801, 32802}},
        {249, {32916, 32919}},
        {252, {32933}},
        {255, {32803}},
        {256, {32803, 32795, 32948, 32949, 32950, 32951, 32952, 32955, 32960}},
        {257, {32803, 32795, 32796, 32798, 32799, 32800, 32801, 32802, 32959}},
    };
    for (const auto& [id, commands] : expected) {
        const resfmt::Toolbar* bar = restest::Module().FindToolbar(id);
        ASSERT_NE(bar, nullptr) << id;
        EXPECT_EQ(std::vector<uint32_t>(bar->commands, bar->commands + bar->count), commands) << id;
        // Toolbar 103 has large buttons of 32 pixels; the rest use 16.
        const int size = id == 103 ? 32 : 16;
        EXPECT_EQ(bar->buttonWidth, size);
        EXPECT_EQ(bar->buttonHeight, size);
        // Every button has its image in the strip of the same id.
        size_t buttons = 0;
        // Each comparison adds 1 for a button and 0 for a separator. Toolbar 101 has 18 entries
        // with two separators, so 16 buttons.
        for (uint32_t c : commands) buttons += c != 0;
        const std::vector<GRef<GdkPixbuf>> images = LoadToolbarImages(id);
        // An ASSERT, since the next line reads the first image.
        ASSERT_EQ(images.size(), buttons) << id;
        EXPECT_EQ(gdk_pixbuf_get_width(images[0].get()), size);
        // The strip holds the images side by side with no gaps: 16 buttons of 16 pixels make 256
        // for toolbar 101, and three of 32 make 96 for 103.
        EXPECT_EQ(gdk_pixbuf_get_width(LoadResBitmap(id).get()), int(buttons) * size) << id;
    }
}

// Each bitmap is a 24-bit PNG of the size given; toolbar and tree bitmaps show their pure green as
// transparent, the pictures of dialogs have no transparent pixel.
TEST(Bitmaps, DecodeAtTheirSizesWithTheirMaskColour) {
    const struct {
        unsigned id;
        int width, height;
        bool masked;
    } bitmaps[] = {
        {101, 256, 16, true}, {103, 96, 32, true},  {227, 32, 16, true},  {230, 32, 16, true},
        {249, 32, 16, true},  {248, 128, 16, true}, {256, 144, 16, true}, {257, 144, 16, true},
        {246, 16, 16, true},  {247, 16, 16, true},  {250, 16, 16, true},  {251, 16, 16, true},
        {252, 16, 16, true},  {255, 16, 16, true},  {258, 31, 28, false}, {354, 300, 171, false},
    };
    for (const auto& b : bitmaps) {
        const resfmt::Image* image = restest::Module().FindBitmap(b.id);
        ASSERT_NE(image, nullptr) << b.id;
        // This is what the module's record says of the image; the header of the PNG is checked
        // separately below.
        EXPECT_EQ(image->bitsPerPixel, 24);
        // The stored PNG itself has three channels: colour type 2 in its header.
        ASSERT_GT(image->png->size, 26u);
        // Offset 25 follows from the PNG layout: 8 bytes of signature, 4 of chunk length, 4 of
        // chunk type, 4 of width, 4 of height and 1 of bit depth come before the colour type.
        EXPECT_EQ(image->png->data[25], 2) << b.id;
        GRef<GdkPixbuf> pixbuf = LoadResBitmap(b.id);
        ASSERT_TRUE(pixbuf) << b.id;
        EXPECT_EQ(gdk_pixbuf_get_width(pixbuf.get()), b.width) << b.id;
        EXPECT_EQ(gdk_pixbuf_get_height(pixbuf.get()), b.height) << b.id;
        int transparent = 0;
        const guchar* pixels = gdk_pixbuf_get_pixels(pixbuf.get());
        // Rows may be padded, so a row starts at y * stride and not at y * width * channels.
        const int stride = gdk_pixbuf_get_rowstride(pixbuf.get()),
                  channels = gdk_pixbuf_get_n_channels(pixbuf.get());
        // Alpha is the fourth byte of a pixel. A picture without an alpha channel skips the loop
        // and keeps the count at 0, which is right for the unmasked ones. For a masked bitmap one
        // transparent pixel is enough.
        for (int y = 0; channels == 4 && y < b.height; ++y)
            for (int x = 0; x < b.width; ++x) transparent += pixels[y * stride + x * 4 + 3] == 0;
        EXPECT_EQ(transparent > 0, b.masked) << b.id;
    }
    // An unknown id gives an empty reference.
    EXPECT_FALSE(LoadResBitmap(259));
}

TEST(Icons, GroupsHoldEverySize) {
    // The order matters: LoadResIcon is expected to return the images from the largest to the
    // smallest.
    const std::map<unsigned, std::vector<int>> sizes = {{101, {128, 96, 64, 48, 32, 24, 16}},
                                                        {102, {32, 16}}};
    for (const auto& [id, expected] : sizes) {
        const std::vector<GRef<GdkPixbuf>> images = LoadResIcon(id);
        std::vector<int> got;
        for (const auto& image : images) {
            // Icons are square, so comparing widths alone is enough below.
            EXPECT_EQ(gdk_pixbuf_get_width(image.get()), gdk_pixbuf_get_height(image.get()));
            got.push_back(gdk_pixbuf_get_width(image.get()));
        }
        EXPECT_EQ(got, expected) << id;
        const resfmt::IconGroup* group = restest::Module().FindIcon(id);
        // Four bits per pixel allow 2^4 = 16 colours, which is why group 102 gets the palette test
        // that follows.
        EXPECT_EQ(group->images[0].bitsPerPixel, id == 101 ? 32 : 4);
    }
}

// Icon group 102 is a 16-colour icon: every opaque pixel is one of the standard sixteen colours.
TEST(Icons, SixteenColourIconUsesOnlyTheStandardColours) {
    // Written as 0xRRGGBB, the form in which the loop below packs its pixels.
    const std::set<uint32_t> vga = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                    0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                    0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    for (const auto& image : LoadResIcon(102)) {
        const guchar* p = gdk_pixbuf_get_pixels(image.get());
        const int stride = gdk_pixbuf_get_rowstride(image.get()), n = gdk_pixbuf_get_n_channels(image.get());
        // The loop reads a fourth byte for each pixel, so an image without alpha must stop the
        // test here.
        ASSERT_EQ(n, 4);
        for (int y = 0; y < gdk_pixbuf_get_height(image.get()); ++y)
            for (int x = 0; x < gdk_pixbuf_get_width(image.get()); ++x) {
                const guchar* px = p + y * stride + x * n;
                // The colour under a fully transparent pixel is never seen, so it is not checked.
                // The remaining pixels must be fully opaque: a partial alpha would mix in colours
                // outside the sixteen.
                if (px[3] == 0) continue;
                EXPECT_EQ(px[3], 255);
                // Red 128, green 0 and blue 0 pack to 0x800000, which is in the set.
                EXPECT_TRUE(vga.count((uint32_t(px[0]) << 16) | (px[1] << 8) | px[2])) << x << "," << y;
            }
    }
}

}  // namespace
