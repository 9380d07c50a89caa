/*
 * Hands addresses and files to the desktop's default programs through GIO, and reads or changes
 * which program is the default for a type. OpenFile turns its path into a file URI and goes on
 * through OpenUri, so both launch in the same way. No state is kept between calls.
 */
#include "DefaultApp.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#include <unistd.h>

#include <string>

#include "GObjectPtr.h"

namespace defaultapp {

bool OpenUri(const CString& uri) {
    // A zero character inside the text would end the C string early, and GIO would then open a
    // shorter address than the caller gave.
    if (uri.IsEmpty() || uri.Find(u'\0') >= 0) return false;
    GError* error = nullptr;
    const bool launched = g_app_info_launch_default_for_uri(uri.ToUtf8().c_str(), nullptr, &error);
    if (error) {
        g_message("no program opens %s: %s", uri.ToUtf8().c_str(), error->message);
        g_error_free(error);
    }
    return launched;
}

bool OpenFile(const CString& path) {
    // Gives null for a path that is not absolute, since a file URI cannot express one.
    gchar* uri = g_filename_to_uri(path.ToUtf8().c_str(), nullptr, nullptr);
    if (!uri) return false;
    const bool opened = OpenUri(CString::FromUtf8(uri));
    g_free(uri);
    return opened;
}

CString DefaultForType(const CString& contentType) {
    GRef<GAppInfo> info(g_app_info_get_default_for_type(contentType.ToUtf8().c_str(), FALSE));
    // The id belongs to info and may be null even when a program was found, hence the second test.
    const char* id = info ? g_app_info_get_id(info.get()) : nullptr;
    return id ? CString::FromUtf8(id) : CString();
}

bool SetDefaultForType(const CString& desktopId, const CString& contentType, CString* reason) {
    GRef<GDesktopAppInfo> info(g_desktop_app_info_new(desktopId.ToUtf8().c_str()));
    if (!info) {
        if (reason) *reason = u"The desktop does not find " + desktopId + u".";
        return false;
    }
    GError* error = nullptr;
    const bool set =
        g_app_info_set_as_default_for_type(G_APP_INFO(info.get()), contentType.ToUtf8().c_str(), &error);
    if (error) {
        if (reason) *reason = CString::FromUtf8(error->message);
        g_error_free(error);
    }
    return set;
}

// The folder itself when it exists, else the nearest folder above it that does, where it would be made.
bool CanSetDefaults() {
    std::string folder = g_get_user_config_dir();
    while (!g_file_test(folder.c_str(), G_FILE_TEST_EXISTS)) {
        const std::string::size_type slash = folder.find_last_of('/');
        if (slash == std::string::npos || folder == "/") return false;
        // Cuts the last part off: "/home/u/.config" becomes "/home/u", while "/x" keeps its slash
        // and becomes "/".
        folder.resize(slash == 0 ? 1 : slash);
    }
    // Making an entry in a folder takes both write and search permission.
    return g_file_test(folder.c_str(), G_FILE_TEST_IS_DIR) && access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace defaultapp
