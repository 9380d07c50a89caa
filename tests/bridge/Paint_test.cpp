#include <cairo.h>

#include <cstring>

#include "Bitmap.h"
#include "ViewFixture.h"

namespace {

using PaintTest = ViewTest;

// The colour of one pixel of a bitmap as 0xRRGGBB.
unsigned Pixel(HBITMAP bitmap, int x, int y) {
    cairo_surface_flush(bitmap);
    const unsigned char* row =
        cairo_image_surface_get_data(bitmap) + y * cairo_image_surface_get_stride(bitmap);
    std::uint32_t argb;
    std::memcpy(&argb, row + 4 * x, 4);
    return argb & 0xFFFFFF;
}

TEST_F(PaintTest, CustomPaintShowsInTheBitmapOfAHiddenView) {
    RecordingSink sink;
    sink.onPaint = [](_CLIENT_HANDLE* client, _PAINT_HANDLE* paint) {
        lwfSetFillColor(client, paint, 255, 0, 0, 255);
        lwfFillRect(client, paint, RECT{20, 20, 80, 60});
        lwfSetFillColor(client, paint, 0, 0, 255, 255);
        lwfFillQuad(client, paint, LWQuad{100, 20, 160, 20, 100, 80, 100, 80});  // a triangle
    };
    _CLIENT_HANDLE* client =
        Open(Write("a.xhtml", Page("<p>x</p>", "<style>body{margin:0}</style>")), sink, false, 0, 320, 240);
    ASSERT_NE(client, nullptr);
    lwfUpdateWindow(client, 1);
    HBITMAP bitmap = lwfGetBitmapOfPage(client);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(GetBitmapSize(bitmap), (SIZE{320, 240}));
    EXPECT_EQ(Pixel(bitmap, 50, 40), 0xFF0000u);
    EXPECT_EQ(Pixel(bitmap, 5, 100), 0xFFFFFFu);
    EXPECT_EQ(Pixel(bitmap, 105, 30), 0x0000FFu);  // inside the triangle
    EXPECT_EQ(Pixel(bitmap, 150, 70), 0xFFFFFFu);  // beside it
    DeleteObject(bitmap);
    // The drawing is not part of the document.
    EXPECT_EQ(Text(lwfGetHTMLSource(client)).find("overlay"), std::string::npos);
    EXPECT_EQ(Text(Script(client, "document.body.getElementsByTagName('*').length")), "1");
}

TEST_F(PaintTest, APaintHandleIsGoodForItsCallbackOnly) {
    RecordingSink sink;
    _PAINT_HANDLE* kept = nullptr;
    sink.onPaint = [&](_CLIENT_HANDLE* client, _PAINT_HANDLE* paint) {
        kept = paint;
        EXPECT_EQ(lwfSetFillColor(client, paint, 1, 2, 3, 4), 1);
        EXPECT_EQ(lwfFillRect(nullptr, paint, RECT{}), 0);
    };
    _CLIENT_HANDLE* client = Open(Write("a.xhtml", Page("<p>x</p>")), sink);
    ASSERT_NE(client, nullptr);
    lwfUpdateWindow(client, 1);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(lwfFillRect(client, kept, RECT{0, 0, 5, 5}), 0);
    EXPECT_EQ(lwfSetFillColor(client, kept, 1, 2, 3, 4), 0);
}

TEST_F(PaintTest, BitmapsOfAnAreaAndOfANode) {
    RecordingSink sink;
    _CLIENT_HANDLE* client =
        Open(Write("a.xhtml",
                   Page("<div id='g' style='position:absolute;left:40px;top:30px;width:50px;height:20px;"
                        "background:#00ff00'></div><div style='height:3000px'></div>")),
             sink, false, 0, 320, 240);
    ASSERT_NE(client, nullptr);
    HBITMAP node = lwfGetBitmapOfNode(client, Keep(lwfGetElementById(client, u"g")), 0, 0);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(GetBitmapSize(node), (SIZE{50, 20}));
    EXPECT_EQ(Pixel(node, 25, 10), 0x00FF00u);
    DeleteObject(node);
    lwfSetScrollPositon(client, 0, 1000);  // the area is no longer on show
    HBITMAP area = lwfGetBitmapOfRect(client, 30, 20, 20, 20);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(Pixel(area, 5, 5), 0xFFFFFFu);
    EXPECT_EQ(Pixel(area, 15, 15), 0x00FF00u);
    DeleteObject(area);
    EXPECT_EQ(lwfGetBitmapOfPage(nullptr), nullptr);
}

}  // namespace
