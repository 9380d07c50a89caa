#include "PageCalculatingDlg.h"

CPageCalculatingDlg::CPageCalculatingDlg() : CDialog(265) {}
