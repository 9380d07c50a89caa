#include <gtest/gtest.h>

#include <chrono>

#include "Bitmap.h"
#include "BitmapFile.h"
#include "MessageLoop.h"
#include "Screen.h"
#include "ScreenCapture.h"
#include "Splash.h"
#include "TempFolder.h"

namespace {

// The splash paints while the start-up waits for it: its steps run on the main loop, and the whole
// display keeps the specified time.
TEST(Splash, ShowsThePictureCentredWhileItsStepsRunOnTheMainLoop) {
    if (!InitDisplay()) GTEST_SKIP() << "no display";
    TempFolder folder;
    const CString path = folder / u"splash.png";
    HBITMAP white = CreateWhiteBitmap(240, 150);
    ASSERT_TRUE(SaveBitmapPng(white, path));
    DeleteObject(white);

    CSplash splash;
    ASSERT_TRUE(splash.LoadBitmapFile(path));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(splash.ShowSplash());
    const SIZE area = GetWorkAreaSize();
    const POINT corner = splash.GetPosition();
    EXPECT_EQ(corner.x, (area.cx - 240) / 2);
    EXPECT_EQ(corner.y, (area.cy - 150) / 2);
    // Painted during the display: the centre of the splash turns white on the black screen.
    EXPECT_TRUE(RunMessageLoopUntil(
        [&] {
            HBITMAP screen = CaptureScreen();
            const COLORREF centre = GetBitmapPixel(screen, corner.x + 120, corner.y + 75);
            DeleteObject(screen);
            return centre == RGB(255, 255, 255) || splash.IsFinished();
        },
        10000));
    EXPECT_FALSE(splash.IsFinished());
    ASSERT_TRUE(RunMessageLoopUntil([&] { return splash.IsFinished(); }, 20000));
    const auto held = std::chrono::steady_clock::now() - start;
    EXPECT_GE(held, std::chrono::milliseconds(CSplash::kFirstWait + CSplash::kReloads * CSplash::kReloadWait +
                                              CSplash::kLastWait));
}

TEST(Splash, WithoutItsPictureShowsNothing) {
    if (!InitDisplay()) GTEST_SKIP() << "no display";
    CSplash splash;
    EXPECT_TRUE(splash.LoadBitmapFile(u"/nonexistent/velmarkViewer_splash.bmp"));
    EXPECT_FALSE(splash.ShowSplash());
    EXPECT_FALSE(splash.IsWindow());
}

}  // namespace
