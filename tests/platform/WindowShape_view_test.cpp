// A child window given a rounded shape shows only inside it: its corners show what lies beneath.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "BackBuffer.h"
#include "Bitmap.h"
#include "BitmapFile.h"
#include "MessageLoop.h"
#include "ScreenCapture.h"
#include "Wnd.h"

namespace {

class RedWindow : public CWnd {
protected:
    // Paints the whole client area pure red, so a pixel of another colour within the box is not
    // this window's paint.
    bool OnPaint(HDC dc) override {
        FillSolidRect(dc, GetClientRect(), RGB(255, 0, 0));
        return true;
    }
};

TEST(WindowShape, ARoundedWindowLeavesItsCornersToWhatIsBeneath) {
    if (!InitDisplay()) GTEST_SKIP() << "no display";
    CWnd frame;
    ASSERT_TRUE(frame.CreateFrame(u"Shape", 200, 200, true));
    RedWindow box;
    ASSERT_TRUE(box.Create(&frame, RECT{20, 20, 120, 100}, 0, true));
    box.SetRoundedShape(100, 80, 30);
    int x = 0, y = 0;
    // Captures the screen afresh at each call and reads one pixel, offset from the box's screen
    // origin in x and y. A failed capture reads as black.
    const auto colour = [&](int px, int py) {
        HBITMAP screen = CaptureScreen();
        const COLORREF c = screen ? GetBitmapPixel(screen, x + px, y + py) : RGB(0, 0, 0);
        if (screen) DeleteObject(screen);
        return c;
    };
    // A viewable window may still be unpainted, so the wait also needs red at the centre, 50,40 of
    // 100 by 80.
    ASSERT_TRUE(RunMessageLoopUntil(
        [&] {
            GdkWindow* window = gtk_widget_get_window(box.GetSafeHwnd());
            if (!window || !gdk_window_is_viewable(window)) return false;
            gdk_window_get_origin(window, &x, &y);
            return colour(50, 40) == RGB(255, 0, 0);
        },
        10000));
    EXPECT_NE(colour(1, 1), RGB(255, 0, 0)) << "top-left corner";
    EXPECT_NE(colour(98, 78), RGB(255, 0, 0)) << "bottom-right corner";
    // This tells a corner radius of 15 from one of 30, whose curve at x 15 would still lie about 4
    // pixels below the top.
    EXPECT_EQ(colour(15, 1), RGB(255, 0, 0)) << "the top edge past the corner";
    EXPECT_EQ(colour(1, 40), RGB(255, 0, 0)) << "the left edge";
}

}  // namespace
