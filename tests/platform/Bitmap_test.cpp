#include "Bitmap.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include "TestFiles.h"

TEST(Bitmap, SavedAsPngAndReadBackAtItsSize) {
    TempFolder folder;
    HBITMAP bitmap = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 30, 20);
    const CString path = folder / u"page 1.png";
    ASSERT_TRUE(SaveBitmapPng(bitmap, path));
    ASSERT_TRUE(SaveBitmapPng(bitmap, path));  // replaces the file
    EXPECT_EQ(ReadTestFile(path.ToUtf8()).substr(1, 3), "PNG");
    HBITMAP read = cairo_image_surface_create_from_png(path.ToUtf8().c_str());
    EXPECT_EQ(GetBitmapSize(read), (SIZE{30, 20}));
    DeleteObject(read);
    EXPECT_FALSE(SaveBitmapPng(bitmap, folder / u"missing/page.png"));
    EXPECT_FALSE(SaveBitmapPng(nullptr, folder / u"none.png"));
    DeleteObject(bitmap);
}
