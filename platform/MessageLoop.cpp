#include "MessageLoop.h"

#include <gtk/gtk.h>

#include "Dispatcher.h"

bool RunMessageLoopUntil(const std::function<bool()>& done, unsigned timeoutMilliseconds) {
    const gint64 deadline = g_get_monotonic_time() + gint64(timeoutMilliseconds) * 1000;
    // A tick wakes the blocking iteration, so that a condition another thread makes true is seen soon and
    // the deadline holds when nothing else happens. It runs at the lowest priority: a slow condition must
    // not keep painting and idle work from their turn.
    const guint tick = g_timeout_add_full(
        G_PRIORITY_LOW, 5, [](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr, nullptr);
    while (!done() && g_get_monotonic_time() < deadline) g_main_context_iteration(nullptr, TRUE);
    g_source_remove(tick);
    return done();
}

bool InitDisplay() {
    if (!gtk_init_check(nullptr, nullptr)) return false;
    if (!ui::IsUiThread()) ui::MarkUiThread();
    return true;
}
