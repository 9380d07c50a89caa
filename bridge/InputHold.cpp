/*
 * Queues copies of input events that arrive during a synchronous wait and feeds them to GTK in
 * arrival order afterwards. HandlerCb does the queueing, the wait-end hook schedules an idle
 * callback, and Flush drains the queue. The queue and its flags are shared without a lock, so
 * these functions belong on the GTK main thread.
 */
#include "InputHold.h"

#include <gtk/gtk.h>

#include <deque>

#include "Dispatcher.h"

namespace input {
namespace {

std::deque<GdkEvent*> g_held;
bool g_installed = false;
bool g_flushScheduled = false;
int g_hook = 0;

void Flush() {
    // The depth is tested again for each event, as handling one may start a new wait; the rest
    // then stays queued.
    while (!g_held.empty() && ui::WaitDepth() == 0) {
        GdkEvent* event = g_held.front();
        g_held.pop_front();
        gtk_main_do_event(event);
        gdk_event_free(event);
    }
}

gboolean FlushCb(gpointer) {
    // Cleared first, so that a wait ending during Flush can schedule another round.
    g_flushScheduled = false;
    Flush();
    return G_SOURCE_REMOVE;
}

void ScheduleFlush() {
    if (g_flushScheduled || g_held.empty()) return;
    g_flushScheduled = true;
    g_idle_add_full(G_PRIORITY_HIGH_IDLE, FlushCb, nullptr, nullptr);
}

void PlainHandlerCb(GdkEvent* event, gpointer) {
    gtk_main_do_event(event);
}

bool IsHeldEvent(int type) {
    switch (type) {
        case GDK_BUTTON_PRESS:
        case GDK_2BUTTON_PRESS:
        case GDK_3BUTTON_PRESS:
        case GDK_BUTTON_RELEASE:
        case GDK_MOTION_NOTIFY:
        case GDK_KEY_PRESS:
        case GDK_KEY_RELEASE:
        case GDK_SCROLL:
        case GDK_TOUCH_BEGIN:
        case GDK_TOUCH_UPDATE:
        case GDK_TOUCH_END:
        case GDK_TOUCH_CANCEL:
        case GDK_TOUCHPAD_SWIPE:
        case GDK_TOUCHPAD_PINCH:
            return true;
        default:
            return false;
    }
}

void HandlerCb(GdkEvent* event, gpointer) {
    // A non-empty queue holds new input even outside a wait: GDK delivers at default priority,
    // ahead of the high-idle flush, so it would overtake older events.
    if (IsHeldEvent(event->type) && (ui::WaitDepth() > 0 || !g_held.empty())) {
        // GDK frees its own event once the handler returns, so the queue needs a copy, which Flush
        // frees.
        g_held.push_back(gdk_event_copy(event));
        if (ui::WaitDepth() == 0) ScheduleFlush();
        return;
    }
    gtk_main_do_event(event);
}

}  // namespace

void InstallHold() {
    if (g_installed) return;
    g_installed = true;
    gdk_event_handler_set(HandlerCb, nullptr, nullptr);
    g_hook = ui::AddWaitEndHook(ScheduleFlush);
}

void RemoveHold() {
    if (!g_installed) return;
    g_installed = false;
    ui::RemoveWaitEndHook(g_hook);
    Flush();
    gdk_event_handler_set(PlainHandlerCb, nullptr, nullptr);
}

}  // namespace input
