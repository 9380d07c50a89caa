// What the resource tests share: the module loaded once per test process as the program loads it, and a
// display when there is one.
#pragma once

#include <cstdlib>
#include <string>

#include "ResourceModule.h"

namespace restest {

// The process's resource module, loaded from the build's program folder.
const CResourceModule& Module();
std::string BinFolder();
// True when the environment names a display, and when GTK could open it.
bool DisplayNamed();
bool HaveDisplay();

}  // namespace restest

// Window tests skip only where no display is named; a named display that cannot be opened is a failure.
#define SKIP_WITHOUT_DISPLAY()                                                         \
    if (!restest::DisplayNamed()) GTEST_SKIP() << "no display; run under xvfb-run -a"; \
    ASSERT_TRUE(restest::HaveDisplay()) << "cannot open the display " << std::getenv("DISPLAY")
