#include "MessageLoop.h"

#include <gtk/gtk.h>

#include "Dispatcher.h"

bool RunMessageLoopUntil(const std::function<bool()>& done, unsigned timeoutMilliseconds) {
    const gint64 deadline = g_get_monotonic_time() + gint64(timeoutMilliseconds) * 1000;
    // A tick wakes the blocking iteration, so that a condition another thread makes true is seen soon and
    // the deadline holds when nothing else happens.
    const guint tick = g_timeout_add(
        5, [](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
    while (!done() && g_get_monotonic_time() < deadline) g_main_context_iteration(nullptr, TRUE);
    g_source_remove(tick);
    return done();
}

bool InitDisplay() {
    if (!gtk_init_check(nullptr, nullptr)) return false;
    if (!ui::IsUiThread()) ui::MarkUiThread();
    return true;
}
