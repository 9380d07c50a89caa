/*
 * Presses a key through the X server and times the screen changes that answer it. Both timing
 * calls drain old events, press the key, then wait for damage that touches the area: TurnTime
 * compares hashes of the picture, TimeToPicture asks the caller's predicate. They share one
 * connection and its event queue, so an event read by one step is gone for the next. The methods
 * use the connection without checking it, so IsReady() has to hold before either timing call.
 */
#include "FrameWatch.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <time.h>

namespace {

int64_t MonotonicMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// Edges are half open: a rectangle at x 0 with width 10 does not touch an area whose left is 10.
bool Touches(const XRectangle& r, const RECT& area) {
    return r.x < area.right && r.x + r.width > area.left && r.y < area.bottom && r.y + r.height > area.top;
}

}  // namespace

CFrameWatch::CFrameWatch(const std::string& display) {
    m_display = XOpenDisplay(display.c_str());
    if (!m_display) return;
    int error = 0, major = 0, minor = 0, event = 0;
    // Returning here leaves m_damage at 0, which IsReady() reports, while the destructor still
    // closes the connection.
    if (!XDamageQueryExtension(m_display, &m_eventBase, &error) ||
        !XTestQueryExtension(m_display, &event, &error, &major, &minor))
        return;
    // The root window's damage covers every window on a server without a compositor.
    m_damage = XDamageCreate(m_display, DefaultRootWindow(m_display), XDamageReportRawRectangles);
    XSync(m_display, False);
}

CFrameWatch::~CFrameWatch() {
    if (!m_display) return;
    if (m_damage) XDamageDestroy(m_display, m_damage);
    XCloseDisplay(m_display);
}

uint64_t CFrameWatch::Picture(const RECT& area) {
    XImage* image =
        XGetImage(m_display, DefaultRootWindow(m_display), int(area.left), int(area.top),
                  unsigned(area.right - area.left), unsigned(area.bottom - area.top), AllPlanes, ZPixmap);
    if (!image) return 0;
    uint64_t hash = 1469598103934665603ull;  // FNV-1a over the rows as they are
    for (int y = 0; y < image->height; ++y) {
        const auto* row = reinterpret_cast<const unsigned char*>(image->data + y * image->bytes_per_line);
        // Stops at the last pixel byte, so row padding stays out of the hash: 3 pixels of 24 bits
        // use 9 bytes, even in a 12-byte row.
        for (int x = 0; x < image->width * image->bits_per_pixel / 8; ++x)
            hash = (hash ^ row[x]) * 1099511628211ull;
    }
    XDestroyImage(image);
    return hash;
}

void CFrameWatch::Drain() {
    // The round trip brings in events for everything already sent, so damage from before the press
    // is discarded too.
    XSync(m_display, False);
    while (XPending(m_display)) {
        XEvent event;
        XNextEvent(m_display, &event);
    }
}

bool CFrameWatch::WaitForDamage(const RECT& area, long milliseconds) {
    const auto until = Clock::now() + std::chrono::milliseconds(milliseconds);
    bool touched = false;
    for (;;) {
        // The queue is emptied before poll(), which sees only the socket and would sleep through
        // events Xlib has already read.
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == m_eventBase + XDamageNotify)
                touched |= Touches(reinterpret_cast<XDamageNotifyEvent&>(event).area, area);
        }
        if (touched) return true;
        const long left =
            long(std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count());
        if (left <= 0) return false;
        pollfd fd{ConnectionNumber(m_display), POLLIN, 0};
        // The result isn't needed: after a timeout, a signal or an unrelated event the loop checks
        // the queue and deadline again.
        poll(&fd, 1, int(left));
    }
}

CFrameWatch::Clock::time_point CFrameWatch::Press(const char* key) {
    const KeyCode code = XKeysymToKeycode(m_display, XStringToKeysym(key));
    const auto pressed = Clock::now();
    // Durations use the steady clock value returned; this second stamp is for comparing with log
    // times.
    m_pressedAt = MonotonicMicroseconds();
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    XFlush(m_display);
    return pressed;
}

long CFrameWatch::TimeToPicture(const char* key, const RECT& area, const std::function<bool()>& shows,
                                long timeoutMs) {
    Drain();
    const auto pressed = Press(key);
    const auto until = pressed + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const long left =
            long(std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count());
        if (left <= 0 || !WaitForDamage(area, left)) return -1;
        // Read before shows() runs, so the cost of the check is not in the result.
        const long at = long(
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - pressed).count() / 1000);
        if (shows()) return at;
    }
}

long CFrameWatch::TurnTime(const char* key, const RECT& area, long quietMs, long timeoutMs) {
    Drain();
    const uint64_t before = Picture(area);
    struct Frame {
        long at;  // ms after the press when its damage came
        uint64_t picture;
    };
    std::vector<Frame> frames;
    const auto pressed = Press(key);
    auto elapsed = [&] {
        return long(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - pressed).count() /
                    1000);
    };
    // Each damage report, then the picture it left; the picture is read once the reports so far are in.
    for (long wait = timeoutMs; WaitForDamage(area, wait); wait = quietMs) {
        const long at = elapsed();
        frames.push_back(Frame{at, Picture(area)});
        // Damage that keeps coming would otherwise extend the loop forever, as each report starts
        // a new quiet wait.
        if (at > timeoutMs) break;
    }
    if (frames.empty() || frames.back().picture == before) return -1;
    // Steps back through the unbroken run of the final picture: B at 20, C at 40, B at 60 and B at
    // 80 give 60.
    size_t first = frames.size() - 1;
    while (first > 0 && frames[first - 1].picture == frames.back().picture) --first;
    return frames[first].at;
}
