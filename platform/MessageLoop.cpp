#include "MessageLoop.h"

#include <gtk/gtk.h>

#include "Dispatcher.h"

bool RunMessageLoopUntil(const std::function<bool()>& done, unsigned timeoutMilliseconds) {
    bool timedOut = false;
    const guint timer = g_timeout_add(
        timeoutMilliseconds,
        [](gpointer flag) -> gboolean {
            *static_cast<bool*>(flag) = true;
            return G_SOURCE_REMOVE;
        },
        &timedOut);
    while (!done() && !timedOut) g_main_context_iteration(nullptr, TRUE);
    if (!timedOut) g_source_remove(timer);
    return done();
}

bool InitDisplay() {
    if (!gtk_init_check(nullptr, nullptr)) return false;
    if (!ui::IsUiThread()) ui::MarkUiThread();
    return true;
}
