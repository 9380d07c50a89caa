/*
 * Saves a cairo image surface as PNG and reads it back, then fills rectangles at several opacities
 * and checks single pixels. Bitmaps here are cairo surfaces and are released with DeleteObject,
 * while drawing contexts end with cairo_destroy.
 */
#include "Bitmap.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include "BackBuffer.h"
#include "BitmapFile.h"
#include "TestFiles.h"

TEST(Bitmap, SavedAsPngAndReadBackAtItsSize) {
    TempFolder folder;
    HBITMAP bitmap = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 30, 20);
    const CString path = folder / u"page 1.png";
    ASSERT_TRUE(SaveBitmapPng(bitmap, path));
    ASSERT_TRUE(SaveBitmapPng(bitmap, path));  // replaces the file
    // A PNG file begins with the byte 0x89 and then the letters, hence the start at 1.
    EXPECT_EQ(ReadTestFile(path.ToUtf8()).substr(1, 3), "PNG");
    HBITMAP read = cairo_image_surface_create_from_png(path.ToUtf8().c_str());
    EXPECT_EQ(GetBitmapSize(read), (SIZE{30, 20}));
    DeleteObject(read);
    EXPECT_FALSE(SaveBitmapPng(bitmap, folder / u"missing/page.png"));
    EXPECT_FALSE(SaveBitmapPng(nullptr, folder / u"none.png"));
    DeleteObject(bitmap);
}

// A highlight's swatch: its colour at its own opacity over white, as the page shows it; out-of-range
// opacities are kept within 0 and 255.
TEST(Bitmap, FilledAtAnOpacityOverWhatIsThere) {
    struct Case {
        int alpha;
        COLORREF expected;
    };
    // 0x66 is 102, and 102 / 255 is 0.4, so red over white leaves green and blue at 0.6 * 255 =
    // 153.
    for (const Case& c :
         {Case{0x66, RGB(255, 153, 153)}, Case{255, RGB(255, 0, 0)}, Case{0, RGB(255, 255, 255)},
          Case{300, RGB(255, 0, 0)}, Case{-5, RGB(255, 255, 255)}}) {
        HBITMAP bitmap = CreateWhiteBitmap(4, 4);
        HDC dc = cairo_create(bitmap);
        FillSolidRect(dc, RECT{0, 0, 2, 4}, RGB(255, 0, 0), c.alpha / 255.0);
        cairo_destroy(dc);
        EXPECT_EQ(GetBitmapPixel(bitmap, 1, 1), c.expected) << c.alpha;
        EXPECT_EQ(GetBitmapPixel(bitmap, 3, 1), RGB(255, 255, 255)) << "only the rectangle";
        DeleteObject(bitmap);
    }
}
