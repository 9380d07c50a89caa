// CPageCalculatingDlg: the box that shows the page count's progress while a book opens.
#pragma once

#include "BackBuffer.h"
#include "CDialog.h"

class CPageCalculatingDlg : public CDialog {
public:
    CPageCalculatingDlg();

    CBackBuffer m_BackBuffer;
    int m_nCounted = 0;
    int m_nTotal = 0;
};
