#include "ProgramStart.h"

#include <glib.h>

#include <string>

namespace programs {

bool Start(const CString& path, CString* reason) {
    std::string program = path.ToUtf8();
    char* argv[] = {program.data(), nullptr};
    GError* error = nullptr;
    // Without G_SPAWN_DO_NOT_REAP_CHILD GLib reaps the program itself: nothing is left to wait for.
    const bool started = !program.empty() && g_spawn_async(nullptr, argv, nullptr, G_SPAWN_DEFAULT, nullptr,
                                                           nullptr, nullptr, &error);
    if (error) {
        if (reason) *reason = CString::FromUtf8(error->message);
        g_error_free(error);
    } else if (!started && reason) {
        *reason = u"No program was named.";
    }
    return started;
}

}  // namespace programs
