// A window message as pre-translation sees it, and the message numbers the program compares with.
#pragma once

#include "WinTypes.h"

constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_COMMAND = 0x0111;
// The context-menu key or Shift+F10, sent to the focused window at the key's release.
constexpr UINT WM_CONTEXTMENU = 0x007B;

struct MSG {
    HWND hwnd = nullptr;  // the window the message is for
    UINT message = 0;
    WPARAM wParam = 0;  // a key message's virtual-key code
    LPARAM lParam = 0;
};

// True for the messages of the keyboard and the mouse.
constexpr bool IsInputMessage(UINT message) {
    return (message >= WM_KEYDOWN && message <= 0x0109) || (message >= WM_MOUSEMOVE && message <= 0x020E);
}
