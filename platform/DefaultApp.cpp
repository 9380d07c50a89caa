#include "DefaultApp.h"

#include <gio/gio.h>

namespace defaultapp {

bool OpenUri(const CString& uri) {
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
    gchar* uri = g_filename_to_uri(path.ToUtf8().c_str(), nullptr, nullptr);
    if (!uri) return false;
    const bool opened = OpenUri(CString::FromUtf8(uri));
    g_free(uri);
    return opened;
}

}  // namespace defaultapp
