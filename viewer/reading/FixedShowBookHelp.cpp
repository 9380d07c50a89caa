#include "FixedShowBookHelp.h"

CFixedShowBookHelp::CFixedShowBookHelp() : CDialog(264) {}
