// The plain Windows value types and handles that cross our module borders, as this platform has them.
// Handles are pointers to the GTK and cairo objects that stand in for them, declared here without their
// headers so that callers need none: a window is a GtkWidget, a device context a cairo context, a bitmap a
// cairo image surface (released with DeleteObject, Bitmap.h).
#pragma once

#include <cstdint>

using LONG = std::int32_t;
using UINT = unsigned int;
using DWORD = std::uint32_t;
using BYTE = std::uint8_t;
using BOOL = int;
using COLORREF = std::uint32_t;  // 0x00BBGGRR
// Message parameters are pointer-sized, as on the original platform.
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;

using HWND = struct _GtkWidget*;
using HDC = struct _cairo*;
using HBITMAP = struct _cairo_surface*;

struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};

struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
};

struct POINT {
    LONG x = 0;
    LONG y = 0;
};

using POINTL = POINT;

inline bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline bool operator==(const SIZE& a, const SIZE& b) {
    return a.cx == b.cx && a.cy == b.cy;
}

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) {
    return BYTE(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c) {
    return BYTE((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c) {
    return BYTE((c >> 16) & 0xFF);
}

constexpr WPARAM MAKEWPARAM(unsigned low, unsigned high) {
    return WPARAM((low & 0xFFFF) | ((high & 0xFFFF) << 16));
}
constexpr LPARAM MAKELPARAM(unsigned low, unsigned high) {
    return LPARAM(std::uint32_t((low & 0xFFFF) | ((high & 0xFFFF) << 16)));
}
constexpr unsigned LOWORD(std::uintptr_t v) {
    return unsigned(v & 0xFFFF);
}
constexpr unsigned HIWORD(std::uintptr_t v) {
    return unsigned((v >> 16) & 0xFFFF);
}
