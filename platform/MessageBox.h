// Message boxes: modal GTK message dialogs over the program's window.
#pragma once

#include "CString.h"
#include "WinTypes.h"

constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_ICONERROR = 0x10;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONWARNING = 0x30;
constexpr UINT MB_ICONINFORMATION = 0x40;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Runs the box until it is answered; owner is the top-level window it belongs to (null for none).
int MessageBox(HWND owner, const CString& text, const CString& caption, UINT type = MB_OK);
// Shows a box with an OK button and returns at once; the box closes when answered. For news that must hold
// nothing up, such as a notice during start-up.
void ShowMessage(HWND owner, const CString& text, const CString& caption, UINT type = MB_OK);
