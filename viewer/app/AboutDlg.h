// CAboutDlg: "Program Information", the picture and the version line.
#pragma once

#include "CDialog.h"
#include "CString.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    bool OnInitDialog() override;
};

// The version as the about box writes it into its line: " 1. 0. 0. 0 ".
CString FormatAboutVersion(int major, int minor, int patch, int tweak);
