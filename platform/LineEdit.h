// CLineEdit: a one-line text edit inside one of the program's windows, with a grey hint while it is empty.
// Enter and released keys are reported to the owner's callbacks. UI thread only.
#pragma once

#include <functional>

#include "CString.h"
#include "Wnd.h"

class CLineEdit {
public:
    CLineEdit() = default;
    ~CLineEdit() { Detach(); }
    CLineEdit(const CLineEdit&) = delete;
    CLineEdit& operator=(const CLineEdit&) = delete;

    // A visible edit at rect in parent's client coordinates; false when parent has no window. It goes with
    // its parent's window.
    bool Create(CWnd& parent, const RECT& rect);
    bool IsWindow() const { return m_entry != nullptr; }
    void MoveWindow(const RECT& rect);
    void SetText(const CString& text);
    CString GetText() const;
    // Shown in grey while the edit is empty and has no focus.
    void SetHint(const CString& hint);
    void SetFocus();
    bool HasFocus() const;
    // Forgets the widget once the parent's window has gone.
    void Detach();

    // Enter in the edit.
    std::function<void()> m_onEnter;
    // A key released in the edit, as its virtual-key code.
    std::function<void(unsigned key)> m_onKeyUp;

private:
    HWND m_entry = nullptr;
    CWnd* m_parent = nullptr;
};
