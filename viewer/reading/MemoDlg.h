// CMemoDlg: the borderless memo popup of the reading screens.
#pragma once

#include "CDialog.h"

class CMemoDlg : public CDialog {
public:
    CMemoDlg();
};
