// A shared library with a copy of the dispatcher of its own, as the bridge library carries one.
#include <glib.h>

#include "Dispatcher.h"

// Runs everything the main context has ready while a wait of this copy is in progress.
extern "C" __attribute__((visibility("default"))) void RunPendingInsideCopyWait() {
    ui::WaitScope wait;
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}
