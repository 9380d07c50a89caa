// Waiting in a test: runs the main loop as the program does until a condition holds.
#pragma once

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <functional>
#include <string>

#include "MessageLoop.h"

// Generous, for a loaded machine: a passing test never waits it out.
constexpr unsigned kLoopPatienceMs = 20000;

// True when done() held before the patience ran out.
inline bool RunLoopUntil(const std::function<bool()>& done, unsigned milliseconds = kLoopPatienceMs) {
    return RunMessageLoopUntil(done, milliseconds);
}

// For a call that runs its own loop (a popup menu, a modal dialog): from the main loop, tries `step` every
// few milliseconds until it returns true; past the time-out it records a failure and calls giveUp, which
// must end the call.
inline void DriveWhileRunning(std::function<bool()> step, std::function<void()> giveUp,
                              int timeoutMs = 5000) {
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

// Answers the message box on show with OK; false while there is none. Its title and text go to the
// strings given.
inline bool AnswerMessageBox(std::string* title = nullptr, std::string* text = nullptr) {
    GList* windows = gtk_window_list_toplevels();
    GtkWidget* box = nullptr;
    for (GList* l = windows; l; l = l->next)
        if (GTK_IS_MESSAGE_DIALOG(l->data) && gtk_widget_get_mapped(GTK_WIDGET(l->data)))
            box = GTK_WIDGET(l->data);
    g_list_free(windows);
    if (!box) return false;
    if (title) *title = gtk_window_get_title(GTK_WINDOW(box));
    gchar* shown = nullptr;
    g_object_get(box, "text", &shown, nullptr);
    if (text) *text = shown ? shown : "";
    g_free(shown);
    gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
    return true;
}
