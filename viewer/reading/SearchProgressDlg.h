// CSearchProgressDlg: the "Searching..." box of the fixed-layout page; the very box of the reflowable page.
#pragma once

#include "SearchProgressDlg1.h"

class CSearchProgressDlg : public CSearchProgressDlg1 {};
