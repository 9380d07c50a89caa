// Key presses and the frames that answer them, timed on the display server itself: the key goes in through
// the XTEST extension from this process, and the frames are the X damage reports of the screen, so neither
// a tool's start nor a screenshot loop is in the time.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "WinTypes.h"

class CFrameWatch {
public:
    using Clock = std::chrono::steady_clock;

    explicit CFrameWatch(const std::string& display);
    ~CFrameWatch();
    CFrameWatch(const CFrameWatch&) = delete;
    CFrameWatch& operator=(const CFrameWatch&) = delete;

    // The server has the DAMAGE and XTEST extensions and the connection is open.
    bool IsReady() const { return m_damage != 0; }

    // Presses and releases the key (a keysym name: "Right") and follows the frames drawn in the area until
    // it has stayed unchanged for quietMs after a change. The time from the press to the first frame that
    // shows the final picture; -1 when nothing changed within timeoutMs.
    long TurnTime(const char* key, const RECT& area, long quietMs, long timeoutMs);
    // Presses and releases the key and waits for the frame after which shows() holds: the time from the press
    // to that frame's damage report; -1 when none came within timeoutMs.
    long TimeToPicture(const char* key, const RECT& area, const std::function<bool()>& shows, long timeoutMs);
    // When the key went in, on the monotonic clock in microseconds (as the program's timing log).
    int64_t PressedAt() const { return m_pressedAt; }

private:
    // The area's pixels, hashed.
    uint64_t Picture(const RECT& area);
    // Waits up to the time for damage reports that touch the area; true when one came.
    bool WaitForDamage(const RECT& area, long milliseconds);
    void Drain();
    // Sends the key's press and release; the time it went in.
    Clock::time_point Press(const char* key);

    ::Display* m_display = nullptr;
    Damage m_damage = 0;
    int m_eventBase = 0;
    int64_t m_pressedAt = 0;
};
