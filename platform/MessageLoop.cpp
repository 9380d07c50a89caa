#include "MessageLoop.h"

#include <gtk/gtk.h>

#include <climits>

#include "Dispatcher.h"
#include "MainContextWait.h"

bool RunMessageLoopUntil(const std::function<bool()>& done, unsigned timeoutMilliseconds) {
    // A loop without end blocks until something happens: the program's own loop must not wake an idle
    // reader. What it waits for is made on this thread, or by a worker that posts when it is done.
    if (timeoutMilliseconds == UINT_MAX) return RunMessageLoopUntilHandled(done, timeoutMilliseconds);
    const gint64 deadline = g_get_monotonic_time() + gint64(timeoutMilliseconds) * 1000;
    // A bounded wait polls: a tick wakes the blocking iteration, so that a condition another thread or a web
    // process makes true is seen soon and the deadline holds when nothing else happens. It runs at the
    // lowest priority: a slow condition must not keep painting and idle work from their turn.
    const guint tick = g_timeout_add_full(
        G_PRIORITY_LOW, 5, [](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr, nullptr);
    while (!done() && g_get_monotonic_time() < deadline) g_main_context_iteration(nullptr, TRUE);
    g_source_remove(tick);
    return done();
}

bool RunMessageLoopUntilHandled(const std::function<bool()>& done, unsigned timeoutMilliseconds) {
    if (timeoutMilliseconds == UINT_MAX) {
        while (!done()) g_main_context_iteration(nullptr, TRUE);
        return true;
    }
    // The deadline yields to painting and idle work, as the tick of a bounded wait does.
    return loop::RunUntil(done, timeoutMilliseconds, G_PRIORITY_LOW);
}

bool InitDisplay() {
    if (!gtk_init_check(nullptr, nullptr)) return false;
    if (!ui::IsUiThread()) ui::MarkUiThread();
    return true;
}
