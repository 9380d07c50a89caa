// CFixedShowBookHelp: the mouse-help overlay of the fixed-layout reading screen.
#pragma once

#include "CDialog.h"

class CFixedShowBookHelp : public CDialog {
public:
    CFixedShowBookHelp();
};
