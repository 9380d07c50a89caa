#include "MemoDlg.h"

CMemoDlg::CMemoDlg() : CDialog(245) {}
