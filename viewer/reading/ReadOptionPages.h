// CReadOptionPages: the reading pages as the settings dialog's Apply reaches them, and the one road that
// opens the dialog (the main toolbar's button and Ctrl+S, the menu's "Reference", the view's command).
#pragma once

#include "OptionDlg.h"
#include "Wnd.h"

class CReadOptionPages : public COptionDlgHost {
public:
    // The stored options take effect on the reflowable page, the pages are laid out again, and the book
    // on show is laid out in its own page set.
    void ApplyReadOptions() override;
};

// The launcher beside the program, empty where it is missing or the desktop keeps no user defaults.
CString DefaultProgramLauncher();
// Runs the settings dialog modally over the program window that owner lies in.
void RunOptionDlg(const CWnd& owner);
