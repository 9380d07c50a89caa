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
        g_displayNamed = std::getenv("DISPLAY") && *std::getenv("DISPLAY");
        // A display server busy with many test processes at once may refuse a connection for a moment.
        const gint64 deadline = g_get_monotonic_time() + 5 * G_USEC_PER_SEC;
        while (g_displayNamed && !(g_display = gtk_init_check(nullptr, nullptr)) &&
               g_get_monotonic_time() < deadline)
            g_usleep(20000);
        ui::MarkUiThread();
    }
};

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

void DriveWhileRunning(std::function<bool()> step, std::function<void()> giveUp, int timeoutMs) {
    struct Driver {
        std::function<bool()> step;
        std::function<void()> giveUp;
        gint64 deadline;
    };
    auto* driver =
        new Driver{std::move(step), std::move(giveUp), g_get_monotonic_time() + gint64(timeoutMs) * 1000};
    g_timeout_add_full(
        G_PRIORITY_DEFAULT, 10,
        [](gpointer data) {
            auto* d = static_cast<Driver*>(data);
            if (d->step()) return gboolean(G_SOURCE_REMOVE);
            if (g_get_monotonic_time() < d->deadline) return gboolean(G_SOURCE_CONTINUE);
            ADD_FAILURE() << "the window did not reach the expected state in time";
            d->giveUp();
            return gboolean(G_SOURCE_REMOVE);
        },
        driver, [](gpointer data) { delete static_cast<Driver*>(data); });
}

}  // namespace restest
