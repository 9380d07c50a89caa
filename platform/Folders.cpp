/*
 * Creates, lists and removes folders, handing paths to the system as bytes from NativePath.
 * CreateFolderPath goes level by level through CreateFolder, while RemoveTree works depth first on
 * native names. Listing and removal look at an entry itself, so a link is no folder to them;
 * creation asks IsFolder, which follows links and accepts one that leads to a folder.
 */
#include "Folders.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Files.h"

namespace files {
namespace {

bool IsRealFolder(const std::string& native) {
    struct stat info;
    return ::lstat(native.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Works on the bytes of the names, so names that are not UTF-8 are removed too.
bool RemoveNativeTree(const std::string& native) {
    struct stat info;
    // A path that is already gone counts as removed, also when a child vanishes between the
    // listing and its turn.
    if (::lstat(native.c_str(), &info) != 0) return errno == ENOENT;
    if (!S_ISDIR(info.st_mode)) return ::unlink(native.c_str()) == 0;
    DIR* dir = ::opendir(native.c_str());
    if (!dir) return false;
    // All names are collected and the folder closed before going down, so that only one folder is
    // open at a time, however deep the tree, and nothing is removed while readdir walks it.
    std::vector<std::string> children;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            children.push_back(native + '/' + entry->d_name);
        }
    }
    ::closedir(dir);
    bool ok = true;
    // The call stands left of &&, so one failure does not keep the remaining children from being
    // removed.
    for (const std::string& child : children) ok = RemoveNativeTree(child) && ok;
    return ::rmdir(native.c_str()) == 0 && ok;
}

}  // namespace

bool CreateFolder(const CString& path) {
    std::string native;
    if (!NativePath(path, native) || path.IsEmpty()) return false;
    if (::mkdir(native.c_str(), 0777) == 0) return true;
    // Someone else may have made it meanwhile; only a folder will do.
    return errno == EEXIST && IsFolder(path);
}

bool CreateFolderPath(const CString& path) {
    if (path.IsEmpty()) return false;
    CString built = path[0] == u'/' ? CString(u"/") : CString();
    int start = 0;
    while (start < path.GetLength()) {
        int end = path.Find(u'/', start);
        if (end < 0) end = path.GetLength();
        // Empty levels are skipped: "/a//b" tries "/a/" and then "/a/b/".
        if (end > start) {
            built += path.Mid(start, end - start) + u'/';
            if (!IsFolder(built) && !CreateFolder(built)) return false;
        }
        start = end + 1;
    }
    return IsFolder(built);
}

bool RemoveFolder(const CString& path) {
    std::string native;
    return NativePath(path, native) && ::rmdir(native.c_str()) == 0;
}

bool RemoveTree(const CString& path) {
    std::string native;
    return NativePath(path, native) && RemoveNativeTree(native);
}

bool ListFolder(const CString& path, std::vector<FolderEntry>& entries) {
    entries.clear();
    std::string native;
    if (!NativePath(path, native)) return false;
    DIR* dir = ::opendir(native.c_str());
    if (!dir) return false;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        FolderEntry item{PathFromNative(entry->d_name), false};
        // A link is reported as DT_LNK and stays a non-folder. Some file systems give no type, and
        // only then is lstat asked.
        if (entry->d_type == DT_DIR) {
            item.isFolder = true;
        } else if (entry->d_type == DT_UNKNOWN) {
            item.isFolder = IsRealFolder(native + '/' + entry->d_name);
        }
        entries.push_back(std::move(item));
    }
    ::closedir(dir);
    return true;
}

}  // namespace files
