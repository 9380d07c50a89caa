// What the resource tests share: the module loaded once per test process as the program loads it, a
// display when there is one, and driving a call that runs its own loop.
#pragma once

#include <cstdlib>
#include <functional>
#include <string>

#include "ResourceModule.h"

namespace restest {

// The process's resource module, loaded from the build's program folder.
const CResourceModule& Module();
std::string BinFolder();
// True when the environment names a display, and when GTK could open it.
bool DisplayNamed();
bool HaveDisplay();
// For a call that runs its own loop (a popup menu, a modal dialog): from the main loop, tries `step`
// every few milliseconds until it returns true; past the time-out it records a failure and calls
// giveUp, which must end the call.
void DriveWhileRunning(std::function<bool()> step, std::function<void()> giveUp, int timeoutMs = 5000);

}  // namespace restest

// Window tests skip only where no display is named; a named display that cannot be opened is a failure.
#define SKIP_WITHOUT_DISPLAY()                                                         \
    if (!restest::DisplayNamed()) GTEST_SKIP() << "no display; run under xvfb-run -a"; \
    ASSERT_TRUE(restest::HaveDisplay()) << "cannot open the display " << std::getenv("DISPLAY")
