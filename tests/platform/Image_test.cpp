/*
 * Saves a small picture as PNG, loads it through CImage and checks the pixels it draws on a white
 * bitmap.
 */
#include "Image.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include "Bitmap.h"
#include "BitmapFile.h"
#include "TestFiles.h"

// A black picture drawn over white: whole, faded to half, and not at all from a file that is no picture.
TEST(Image, DrawnWholeOrFadedOverWhatIsUnder) {
    TempFolder folder;
    HBITMAP black = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    cairo_t* paint = cairo_create(black);
    cairo_set_source_rgb(paint, 0, 0, 0);
    cairo_paint(paint);
    cairo_destroy(paint);
    const CString path = folder / u"black.png";
    ASSERT_TRUE(SaveBitmapPng(black, path));
    DeleteObject(black);

    const CImage image(path);
    ASSERT_TRUE(image.IsLoaded());
    HBITMAP target = CreateWhiteBitmap(20, 10);
    cairo_t* dc = cairo_create(target);
    image.Draw(dc, 0, 0, 10, 10);
    // The faded copy goes beside the first, at x from 10 to 19, so each can be sampled on its own.
    image.Draw(dc, 10, 0, 10, 10, 0.5);
    cairo_destroy(dc);
    // cairo may hold back drawing; the flush completes it before pixels are read directly.
    cairo_surface_flush(target);
    EXPECT_EQ(GetBitmapPixel(target, 5, 5), RGB(0, 0, 0));
    const COLORREF faded = GetBitmapPixel(target, 15, 5);
    // Half black over white gives 255 * 0.5 = 127.5; the tolerance of 2 allows for rounding.
    EXPECT_NEAR(GetRValue(faded), 128, 2);
    EXPECT_EQ(GetRValue(faded), GetBValue(faded));
    DeleteObject(target);

    const CImage missing(folder / u"none.png");
    EXPECT_FALSE(missing.IsLoaded());
}
