/*
 * Opens small pages through the ViewTest fixture and reads pixels back from the bitmaps the lwf
 * calls return. Sizes, positions and colours are fixed in the page styles or worked out by script,
 * so each sampled point has a known colour. The host's part is a RecordingSink whose onPaint draws
 * over the page with the client and paint handle it is given. A bitmap that comes back belongs to
 * the test, which frees it with DeleteObject.
 */
#include <cstdio>
#include <cstring>

#include "Bitmap.h"
#include "BitmapFile.h"
#include "ViewFixture.h"

namespace {

using PaintTest = ViewTest;

TEST_F(PaintTest, CustomPaintShowsInTheBitmapOfAHiddenView) {
    RecordingSink sink;
    sink.onPaint = [](_CLIENT_HANDLE* client, _PAINT_HANDLE* paint) {
        lwfSetFillColor(client, paint, 255, 0, 0, 255);
        lwfFillRect(client, paint, RECT{20, 20, 80, 60});
        lwfSetFillColor(client, paint, 0, 0, 255, 255);
        // The last two corners coincide, which folds the quad into a triangle with corners
        // (100,20), (160,20) and (100,80).
        lwfFillQuad(client, paint, LWQuad{100, 20, 160, 20, 100, 80, 100, 80});  // a triangle
    };
    _CLIENT_HANDLE* client =
        Open(Write("a.xhtml", Page("<p>x</p>", "<style>body{margin:0}</style>")), sink, false, 0, 320, 240);
    ASSERT_NE(client, nullptr);
    // The overlay has to be painted before the bitmap is taken, as the pixels below come from the
    // callback.
    lwfUpdateWindow(client, 1);
    HBITMAP bitmap = lwfGetBitmapOfPage(client);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(GetBitmapSize(bitmap), (SIZE{320, 240}));
    EXPECT_EQ(GetBitmapPixel(bitmap, 50, 40), RGB(255, 0, 0));
    // This point lies outside both shapes, so it shows that the overlay leaves the rest of the
    // page visible.
    EXPECT_EQ(GetBitmapPixel(bitmap, 5, 100), RGB(255, 255, 255));
    // The slanted edge runs from (160,20) to (100,80), where x + y is 180: 105 + 30 = 135 falls
    // inside, 150 + 70 = 220 outside.
    EXPECT_EQ(GetBitmapPixel(bitmap, 105, 30), RGB(0, 0, 255));      // inside the triangle
    EXPECT_EQ(GetBitmapPixel(bitmap, 150, 70), RGB(255, 255, 255));  // beside it
    DeleteObject(bitmap);
    // The drawing is not part of the document.
    EXPECT_EQ(Text(lwfGetHTMLSource(client)).find("overlay"), std::string::npos);
    // The search leaves out body itself, so the count is the one paragraph; a drawing kept as an
    // element would raise it.
    EXPECT_EQ(Text(Script(client, "document.body.getElementsByTagName('*').length")), "1");
}

// The bitmap asked for without a wait comes on the main loop, the same as the waited one; a call without a
// view still answers, with none.
TEST_F(PaintTest, TheBitmapOfAPageComesLaterWithoutAWait) {
    RecordingSink sink;
    _CLIENT_HANDLE* client =
        Open(Write("a.xhtml", Page("<div style='width:60px;height:40px;background:#ff0000'>"
                                   "</div>",
                                   "<style>body{margin:0}</style>")),
             sink, false, 0, 320, 240);
    ASSERT_NE(client, nullptr);
    // A null bitmap is itself a possible answer, so a separate flag tells "answered with none"
    // from "not answered yet".
    struct Answer {
        bool came = false;
        HBITMAP bitmap = nullptr;
    } answer;
    // The callback captures nothing; it reaches its Answer through the context pointer, so that
    // Answer must still exist when the call comes.
    auto done = [](HBITMAP bitmap, void* context) {
        auto* a = static_cast<Answer*>(context);
        a->came = true;
        a->bitmap = bitmap;
    };
    lwfRequestBitmapOfPage(client, done, &answer);
    EXPECT_FALSE(answer.came);  // the call returned before the web process answered
    ASSERT_TRUE(RunLoopUntil([&] { return answer.came; }));
    ASSERT_NE(answer.bitmap, nullptr);
    EXPECT_EQ(GetBitmapSize(answer.bitmap), (SIZE{320, 240}));
    EXPECT_EQ(GetBitmapPixel(answer.bitmap, 30, 20), RGB(255, 0, 0));
    EXPECT_EQ(GetBitmapPixel(answer.bitmap, 200, 200), RGB(255, 255, 255));
    DeleteObject(answer.bitmap);

    Answer none;
    // Without a client the answer arrives inside the call itself, so no loop is run before the
    // checks.
    lwfRequestBitmapOfPage(nullptr, done, &none);
    EXPECT_TRUE(none.came);
    EXPECT_EQ(none.bitmap, nullptr);
}

TEST_F(PaintTest, APaintHandleIsGoodForItsCallbackOnly) {
    RecordingSink sink;
    // Keeps the handle beyond its callback on purpose, to try it again once it has expired.
    _PAINT_HANDLE* kept = nullptr;
    sink.onPaint = [&](_CLIENT_HANDLE* client, _PAINT_HANDLE* paint) {
        kept = paint;
        EXPECT_EQ(lwfSetFillColor(client, paint, 1, 2, 3, 4), 1);
        EXPECT_EQ(lwfFillRect(nullptr, paint, RECT{}), 0);
    };
    _CLIENT_HANDLE* client = Open(Write("a.xhtml", Page("<p>x</p>")), sink);
    ASSERT_NE(client, nullptr);
    // The paint callback must have run by the time this returns, since the kept handle is checked
    // without running the loop.
    lwfUpdateWindow(client, 1);
    ASSERT_NE(kept, nullptr);
    // The client is still valid and the arguments are ordinary, so what makes these two calls
    // return 0 is the expired handle.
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
    // The bitmap covers just the node's own box, so its pixel (25,10) is the middle of the 50 by
    // 20 block.
    EXPECT_EQ(GetBitmapSize(node), (SIZE{50, 20}));
    EXPECT_EQ(GetBitmapPixel(node, 25, 10), RGB(0, 255, 0));
    DeleteObject(node);
    // The 3000-pixel block is there to make this scroll possible.
    lwfSetScrollPositon(client, 0, 1000);  // the area is no longer on show
    // The rectangle is in document coordinates and does not move with the scroll. Pixel (5,5) is
    // document point (35,25), outside the node that starts at (40,30), and pixel (15,15) is
    // (45,35), inside it.
    HBITMAP area = lwfGetBitmapOfRect(client, 30, 20, 20, 20);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(GetBitmapPixel(area, 5, 5), RGB(255, 255, 255));
    EXPECT_EQ(GetBitmapPixel(area, 15, 15), RGB(0, 255, 0));
    DeleteObject(area);
    EXPECT_EQ(lwfGetBitmapOfPage(nullptr), nullptr);
}

TEST_F(PaintTest, SpacesShowAsDotsOverThePage) {
    RecordingSink sink;
    // White text on white: only the dots show.
    _CLIENT_HANDLE* client = Open(Write("a.xhtml", Page("<p id='p'>aaaa bbbb cccc</p>",
                                                        "<style>body{margin:0;color:#fff;font:40px/50px "
                                                        "'DejaVu Sans Mono'} p{margin:0}</style>")),
                                  sink, false, 0, 600, 200);
    ASSERT_NE(client, nullptr);
    // Gives the centre of one space as "x,y", measured by the page with a range over that single
    // character, so the test needs no figure for the font's advance.
    const auto dotAt = [&](int space) {
        return Text(
            Script(client,
                   "var t = document.getElementById('p').firstChild, r = document.createRange();"
                   "r.setStart(t, " +
                       std::to_string(space) + "); r.setEnd(t, " + std::to_string(space + 1) +
                       "); var b = r.getBoundingClientRect();"
                       "Math.round((b.left + b.right) / 2) + ',' + Math.round((b.top + b.bottom) / 2)"));
    };
    // Counts the pixels that are not white over the whole 600 by 200 view; a null bitmap counts as
    // 0.
    const auto darkPixels = [&] {
        HBITMAP bitmap = lwfGetBitmapOfPage(client);
        int dark = 0;
        for (int y = 0; bitmap && y < 200; ++y)
            for (int x = 0; x < 600; ++x) dark += GetBitmapPixel(bitmap, x, y) != RGB(255, 255, 255);
        if (bitmap) DeleteObject(bitmap);
        return dark;
    };
    EXPECT_EQ(darkPixels(), 0);
    EXPECT_EQ(lwfSetSpaceToDotFlag(client, 1), 1);
    EXPECT_EQ(lwfGetSpaceToDotFlag(client), 1);
    HBITMAP bitmap = lwfGetBitmapOfPage(client);
    ASSERT_NE(bitmap, nullptr);
    // In "aaaa bbbb cccc" the spaces are the characters at offsets 4 and 9.
    for (int space : {4, 9}) {
        int x = 0, y = 0;
        ASSERT_EQ(std::sscanf(dotAt(space).c_str(), "%d,%d", &x, &y), 2);
        EXPECT_EQ(GetBitmapPixel(bitmap, x, y), RGB(0x5A, 0x5A, 0x5A)) << space;
    }
    DeleteObject(bitmap);
    EXPECT_EQ(darkPixels(), 2 * 4);  // two dots of two by two pixels
    // Switching off also returns 1: the result reports success, not the flag's new value.
    EXPECT_EQ(lwfSetSpaceToDotFlag(client, 0), 1);
    EXPECT_EQ(lwfGetSpaceToDotFlag(client), 0);
    EXPECT_EQ(darkPixels(), 0);
    EXPECT_EQ(lwfSetSpaceToDotFlag(nullptr, 1), 0);
}

}  // namespace
