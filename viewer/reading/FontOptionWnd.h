// CFontOptionWnd: the modal "Font" dialog of the reflowable reading screen. It offers the face, size and
// line spacing of the engine's reflowable pages, or the book's own for each, and sends them to the engine
// only; Apply lays the book out again and recounts it. Run from the reading toolbar's font button.
#pragma once

#include "CDialog.h"
#include "FontOptionState.h"

class CFontOptionWnd : public CDialog {
public:
    CFontOptionWnd();

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCommand(unsigned id) override;
    void OnSelChange(unsigned id) override;
    // Enter does not end the dialog.
    bool PreTranslateKeyDown(unsigned virtualKey) override;
    void OnApply();

private:
    void CreateControls();
    // The controls show the state: selections, texts, marks, which controls take input.
    void ShowState();

    CFontOptionState m_state;
};
