#include "QuorBookInfoDlg.h"

CQuorBookInfoDlg::CQuorBookInfoDlg() : CDialog(241) {}
