// The program window a child window lies in: the owner of the message boxes and dialogs its page opens.
#pragma once

#include "Wnd.h"

// Null when the window is not inside a top-level window.
HWND TopLevelOf(const CWnd& window);
struct _GtkWindow* TopLevelWindowOf(const CWnd& window);
// The program window's title.
void SetTopLevelTitle(const CWnd& window, const CString& title);
