/*
 * Finds folders through the environment, GLib and /proc, and brings each path into one form with
 * FromSystem. Nothing is cached, and no folder is created or checked for existence.
 */
#include "KnownFolders.h"

#include <glib.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace folders {
namespace {

CString FromSystem(const char* path) {
    CString folder = path ? CString::FromUtf8(path) : CString();
    folder.TrimRight(u"/");
    // Trimming leaves nothing of "/", so the root is put back; a null or empty path stays empty.
    return folder.IsEmpty() && path && *path == '/' ? CString(u"/") : folder;
}

}  // namespace

CString Documents() {
    const char* overridden = std::getenv("VELMARK_DOCUMENTS_DIR");
    if (overridden && *overridden) return FromSystem(overridden);
    if (const char* xdg = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS)) return FromSystem(xdg);
    gchar* fallback = g_build_filename(g_get_home_dir(), "Documents", nullptr);
    const CString folder = FromSystem(fallback);
    g_free(fallback);
    return folder;
}

CString Configuration() {
    return FromSystem(g_get_user_config_dir());
}

CString Data() {
    return FromSystem(g_get_user_data_dir());
}

CString Temporary() {
    return FromSystem(g_get_tmp_dir());
}

CString Program() {
    std::string target(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", target.data(), target.size());
    // readlink cuts a long path without an error, so a result that fills the whole buffer may be
    // incomplete and counts as a failure.
    if (length <= 0 || size_t(length) >= target.size()) return CString();
    target.resize(size_t(length));
    const size_t slash = target.rfind('/');
    if (slash == std::string::npos) return CString();
    // For a program directly in the root, slash is 0 and the part before it would be empty.
    return FromSystem(slash == 0 ? "/" : target.substr(0, slash).c_str());
}

}  // namespace folders
