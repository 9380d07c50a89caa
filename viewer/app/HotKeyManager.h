// CHotKeyManager: every keyboard shortcut of the library and reading screens. The main frame hands it each
// key press made while one of the program's panes has the focus; the key is then consumed.
#pragma once

#include "HotKeys.h"
#include "WinTypes.h"

class CPageManager;

class CHotKeyManager {
public:
    // Carries out the shortcut of the key for the pane kind; always 1.
    int ProcessKey(int kind, UINT key);

private:
    void RunBookViewAction(int kind, HotKeyAction action);
    void RunAction(int kind, HotKeyAction action);
    void RunCommonAction(HotKeyAction action);
};
