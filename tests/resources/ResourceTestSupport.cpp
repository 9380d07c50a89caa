/*
 * Prepares what the resource tests share before the first test of a process runs, and keeps the
 * outcome for the accessors at the end. A GoogleTest environment, registered during static
 * initialisation, loads the module and then tries the display, so a test program needs only to
 * link this code. The accessors have their final values only once that SetUp has run.
 */
#include "ResourceTestSupport.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>

#include "Dispatcher.h"
#include "ResourceStartup.h"

namespace restest {

namespace {

bool g_display = false;
bool g_displayNamed = false;

class ResourceEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(LoadResourceModuleAtStartup(VELMARK_BIN_DIR, nullptr));
        // An empty DISPLAY counts as none.
        g_displayNamed = std::getenv("DISPLAY") && *std::getenv("DISPLAY");
        // A display server busy with many test processes at once may refuse a connection for a moment.
        const gint64 deadline = g_get_monotonic_time() + 5 * G_USEC_PER_SEC;
        // The first try is made at once, and failed ones are repeated every 20 ms for about five
        // seconds.
        while (g_displayNamed && !(g_display = gtk_init_check(nullptr, nullptr)) &&
               g_get_monotonic_time() < deadline)
            g_usleep(20000);
        ui::MarkUiThread();
    }
};

// GoogleTest takes ownership of the environment, so it must not be deleted here.
[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new ResourceEnvironment);

}  // namespace

std::string BinFolder() {
    return std::string(VELMARK_BIN_DIR) + "/";
}

const CResourceModule& Module() {
    return *GetResourceModule();
}

bool DisplayNamed() {
    return g_displayNamed;
}

bool HaveDisplay() {
    return g_display;
}

}  // namespace restest
