// What the installer download's tests check: the hash the update list would give, and whether a file is
// left on disk.
#pragma once

#include <glib.h>
#include <sys/stat.h>

#include <string>

inline std::string Sha256(const std::string& data) {
    GChecksum* checksum = g_checksum_new(G_CHECKSUM_SHA256);
    g_checksum_update(checksum, reinterpret_cast<const guchar*>(data.data()), gssize(data.size()));
    std::string hex = g_checksum_get_string(checksum);
    g_checksum_free(checksum);
    return hex;
}

inline bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}
