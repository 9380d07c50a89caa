// COptionDlg: the modal "Setting" dialog. Its one tab, "Read", offers the reading options of CReadingOption:
// the theme, hiding the reflowable reading toolbar and no help on the fixed-layout screen. Apply and OK
// store them and hand them to the reading pages at once (Option.xml takes them at its next rewrite); Cancel
// keeps what was applied. "Default Program Setting" starts the launcher that makes the reader the desktop's
// default for EPUB files; the button shows only where there is a launcher that can. Enter does nothing.
#pragma once

#include "CDialog.h"
#include "ReadOptionState.h"

// What the dialog acts on beyond the reading options: the pages that show them.
class COptionDlgHost {
public:
    // The options just stored reach the reading pages.
    virtual void ApplyReadOptions() = 0;

protected:
    ~COptionDlgHost() = default;
};

class COptionDlg : public CDialog {
public:
    // launcherPath: the launcher program to start, empty where none can set the default.
    COptionDlg(CReadingOption& options, COptionDlgHost& host, const CString& launcherPath);

    bool OnInitDialog() override;
    void OnCommand(unsigned id) override;
    void OnSelChange(unsigned id) override;
    bool PreTranslateKeyDown(unsigned virtualKey) override;
    void OnBnClickedApply();
    void OnBnClickedOk();
    void OnBnClickedDefaultProgram();

private:
    void CreateReadPage();
    ReadOptionValues ShownValues() const;

    CReadingOption& m_options;
    COptionDlgHost& m_host;
    CString m_strLauncherPath;
    CReadOptionState m_state;
};
