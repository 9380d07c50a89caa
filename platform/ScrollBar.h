// CScrollBar: a vertical scroll bar inside one of the program's windows. The owner gives it the range and
// the page; a move made by the user on the bar is reported to m_onScroll, a position set by the owner is
// not. UI thread only.
#pragma once

#include <functional>

#include "Wnd.h"

class CScrollBar {
public:
    CScrollBar() = default;
    ~CScrollBar() { Detach(); }
    CScrollBar(const CScrollBar&) = delete;
    CScrollBar& operator=(const CScrollBar&) = delete;

    // A hidden bar at rect in parent's client coordinates; false when parent has no window. It goes with its
    // parent's window.
    bool Create(CWnd& parent, const RECT& rect);
    bool IsWindow() const { return m_bar != nullptr; }
    void MoveWindow(const RECT& rect);
    // Positions from 0 to maximum, of which page are in view; the position is kept within them.
    void SetScrollInfo(int maximum, int page, int position);
    int GetScrollPos() const;
    void ShowWindow(bool show);
    bool IsWindowVisible() const;
    // Forgets the widget once the parent's window has gone.
    void Detach();

    // The position after the user moved the bar.
    std::function<void(int position)> m_onScroll;

private:
    HWND m_bar = nullptr;
    CWnd* m_parent = nullptr;
    bool m_bSetting = false;
};
