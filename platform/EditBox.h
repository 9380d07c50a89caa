// CEditBox: a multi-line text edit inside one of the program's windows, with a vertical scroll bar.
// UI thread only.
#pragma once

#include "CString.h"
#include "Wnd.h"

class CEditBox {
public:
    CEditBox() = default;
    ~CEditBox() { Detach(); }
    CEditBox(const CEditBox&) = delete;
    CEditBox& operator=(const CEditBox&) = delete;

    // A visible edit at rect in parent's client coordinates; false when parent has no window. It goes with
    // its parent's window.
    bool Create(CWnd& parent, const RECT& rect);
    bool IsWindow() const { return m_view != nullptr; }
    void MoveWindow(const RECT& rect);
    void SetText(const CString& text);
    CString GetText() const;
    void SelectAll();
    void SetFocus();
    bool HasFocus() const;
    // Forgets the widgets once the parent's window has gone.
    void Detach();

private:
    HWND m_scroller = nullptr;
    HWND m_view = nullptr;
    CWnd* m_parent = nullptr;
};
