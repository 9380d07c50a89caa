// CQuorBookInfoDlg: the book information dialog: one book of the library, on tabs.
#pragma once

#include "CDialog.h"

class CQuorBookInfoDlg : public CDialog {
public:
    CQuorBookInfoDlg();
    // The tab shown first: 0 the information, 1 the review.
    int m_nFirstTab = 0;
};
