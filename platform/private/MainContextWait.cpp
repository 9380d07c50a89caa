/*
 * Drives the default main context until a condition holds or a one-shot timer sets a flag.
 */
#include "MainContextWait.h"

#include <glib.h>

namespace loop {

bool RunUntil(const std::function<bool()>& done, unsigned timeoutMilliseconds, int deadlinePriority) {
    bool timedOut = false;
    GSource* deadline = g_timeout_source_new(timeoutMilliseconds);
    g_source_set_priority(deadline, deadlinePriority);
    // The callback writes to a local variable, so the source must be destroyed before this
    // function returns.
    g_source_set_callback(
        deadline,
        [](gpointer flag) -> gboolean {
            *static_cast<bool*>(flag) = true;
            return G_SOURCE_REMOVE;
        },
        &timedOut, nullptr);
    GMainContext* context = g_main_context_default();
    g_source_attach(deadline, context);
    while (!done() && !timedOut) g_main_context_iteration(context, TRUE);
    // Destroying a source that has fired is harmless while it is still referenced.
    g_source_destroy(deadline);
    g_source_unref(deadline);
    // Asked afresh, so a condition met in the last turn counts despite the time-out.
    return done();
}

}  // namespace loop
