// CReadingOption: the reading options in force, written to Option.xml's "screen" element. It holds its
// defaults from construction, so a save before the first validation writes defined values.
#pragma once

#include "CString.h"

class CReadingOption {
public:
    CString GetFontFace() const { return m_strFontFace; }

    CString m_strFontFace;
    int m_nFontSize = 14;
    double m_dLineHeight = 1.0;
    int m_nTheme = 0;  // 0 book look, 1 note look
    int m_bReadBox = 0;
    int m_bHelpDlgNeverClose = 0;
};
