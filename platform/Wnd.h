// CWnd: a window of the program. A child window is a GTK container placed in its parent's container at a
// rectangle; a window without parent widget only receives the messages posted to it. Posted messages run on
// the UI thread's dispatcher and never reach a window that has been destroyed.
#pragma once

#include <functional>

#include "CString.h"
#include "Message.h"
#include "WinTypes.h"

using LRESULT = std::intptr_t;

constexpr UINT WM_USER = 0x0400;

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOW = 5;

// Mouse button flags of the mouse handlers and of the wheel message's low word.
constexpr UINT MK_LBUTTON = 0x0001;
constexpr UINT MK_RBUTTON = 0x0002;
constexpr UINT MK_SHIFT = 0x0004;
constexpr UINT MK_CONTROL = 0x0008;

// Moves a child window within its parent by dx, dy without resizing it.
void OffsetWindow(HWND window, int dx, int dy);
HWND GetParentWindow(HWND window);

class CWnd {
public:
    CWnd();
    // A derived window calls DestroyWindow in its own destructor, so that its OnDestroy runs.
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // A child of parent at rect (parent coordinates) with control id id; shown when visible. A null parent
    // (or one without a window) makes a window that only receives posted messages. False when OnCreate
    // refuses; nothing is left then.
    bool Create(CWnd* parent, const RECT& rect, UINT id, bool visible);
    // The same inside a container that is not a CWnd (a host program's own widget); null for none.
    bool Create(HWND parent, const RECT& rect, UINT id, bool visible);
    // A top-level window of the given client size; its children are placed in its client area.
    bool CreateFrame(const CString& title, int width, int height, bool visible);
    bool DestroyWindow();

    HWND GetSafeHwnd() const { return m_hWnd; }
    // The object of a window made by this class; null for any other widget.
    static CWnd* FromHandle(HWND window);
    // The nearest enclosing window made by this class; null for a top-level one.
    CWnd* GetParent() const;
    // The window that has the keyboard focus in the active top-level window; null when it is none of ours.
    static CWnd* GetFocus();
    // A focusable window takes the focus when it is clicked.
    void SetFocusable(bool focusable);
    void SetFocus();
    // The tool tip shown over the window; empty shows none.
    void SetToolTipText(const CString& text);
    bool IsWindow() const { return m_bCreated; }
    UINT GetDlgCtrlID() const { return m_nId; }

    void ShowWindow(int command);
    bool IsWindowVisible() const;
    // x, y in the parent's coordinates.
    void MoveWindow(int x, int y, int width, int height);
    void MoveWindow(const RECT& rect) {
        MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    }
    RECT GetClientRect() const;
    // The client size the last MoveWindow gave: a shown window is allocated it only at the next layout, and
    // GetClientRect reports the old size until then.
    RECT GetPlacedClientRect() const;
    // Screen coordinates to the window's client coordinates.
    POINT ScreenToClient(POINT point) const;
    // Puts the window above its siblings.
    void BringToTop();
    // Runs job on the UI thread once the window's next frame has been drawn (at once when it draws none);
    // never after the window has gone.
    void PostAfterNextFrame(std::function<void()> job);
    // Draws the window over the siblings it overlaps: it is put into its parent again, last. Its widgets
    // are made anew, so a window holding web views must not use it.
    void DrawAboveSiblings();
    void Invalidate();
    // The window's top-left corner in the client coordinates of ancestor.
    POINT GetOffsetIn(const CWnd& ancestor) const;
    // The four-headed arrow over this window, or the default pointer again.
    void SetSizeAllCursor(bool on);
    // A pointer of the desktop's theme by its CSS name ("ew-resize"), or the default pointer for null.
    void SetNamedCursor(const char* name);
    // The window shows only inside the rectangle of that size with corners of ellipses ellipse pixels wide
    // and high, from its top-left corner; kept while it is hidden and shown again.
    void SetRoundedShape(int width, int height, int ellipse);

    // Queues the message for this window on the UI thread; WindowProc receives it later.
    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Runs WindowProc at once (UI thread).
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // Runs before the message is handled; true consumes it. Key messages go through the focused window and
    // its parents, innermost first.
    virtual BOOL PreTranslateMessage(MSG* msg) { return 0; }

protected:
    // The window's own messages; the default returns 0.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // After the widget exists; false makes Create fail.
    virtual bool OnCreate() { return true; }
    virtual void OnDestroy() {}
    // The window's new size; for a shown window at the turn of the main loop after it got the size.
    virtual void OnSize(int width, int height) {}
    // Client coordinates; flags as MK_ values.
    virtual void OnLButtonDown(UINT flags, POINT point) {}
    virtual void OnRButtonDown(UINT flags, POINT point) {}
    // The left button's release; a press keeps the pointer's events for its window until then.
    virtual void OnLButtonUp(UINT flags, POINT point) {}
    // The second press of a double click, after OnLButtonDown for the first.
    virtual void OnLButtonDblClk(UINT flags, POINT point) {}
    // delta: 120 a notch away from the user, -120 towards.
    virtual void OnMouseWheel(UINT flags, short delta, POINT point) {}
    virtual void OnMouseMove(UINT flags, POINT point) {}
    // dc is the window's client area; true when the window painted itself.
    virtual bool OnPaint(HDC dc) { return false; }

private:
    static int DrawCb(struct _GtkWidget* widget, struct _cairo* cr, void* self);
    static int ButtonCb(struct _GtkWidget* widget, union _GdkEvent* event, void* self);
    static int ScrollCb(struct _GtkWidget* widget, union _GdkEvent* event, void* self);
    static int MotionCb(struct _GtkWidget* widget, union _GdkEvent* event, void* self);
    static void AllocateCb(struct _GtkWidget* widget, void* allocation, void* self);
    static void DestroyedCb(struct _GtkWidget* widget, void* self);
    void Release();

    void Connect();

    HWND m_hWnd = nullptr;
    HWND m_hFrame = nullptr;  // the top-level window around m_hWnd, for a frame
    UINT m_nId = 0;
    bool m_bCreated = false;
    int m_nWidth = -1;
    int m_nHeight = -1;
};
