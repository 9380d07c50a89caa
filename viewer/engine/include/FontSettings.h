// The fonts the engine forces on reflowable pages; 0, empty and 0.0 leave the book's own.
#pragma once

#include "CString.h"

class CFontSettings {
public:
    int GetFontSize() const { return m_nFontSize; }
    void SetFontSize(int size) { m_nFontSize = size; }
    CString GetFontFamily() const { return m_strFontFamily; }
    void SetFontFamily(const CString& family) { m_strFontFamily = family; }
    double GetLineHeight() const { return m_dLineHeight; }
    void SetLineHeight(double lineHeight) { m_dLineHeight = lineHeight; }

private:
    int m_nFontSize = 0;
    CString m_strFontFamily;
    double m_dLineHeight = 0.0;
};
