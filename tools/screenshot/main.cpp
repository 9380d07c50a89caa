// screenshot FILE.png: saves what the display shows, for looking at the program under a server without
// a screen (tests and trial runs under Xvfb).
#include <cstdio>

#include "Bitmap.h"
#include "MessageLoop.h"
#include "ScreenCapture.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshot FILE.png\n");
        return 2;
    }
    if (!InitDisplay()) {
        std::fprintf(stderr, "screenshot: no display\n");
        return 1;
    }
    HBITMAP picture = CaptureScreen();
    const bool saved = picture && SaveBitmapPng(picture, CString::FromUtf8(argv[1]));
    DeleteObject(picture);
    if (!saved) std::fprintf(stderr, "screenshot: nothing saved\n");
    return saved ? 0 : 1;
}
