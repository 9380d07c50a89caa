// Folders on the local file system: creating, listing and removing them. A symbolic link is never taken
// for a folder here, so a walk or a removal stays inside the tree it was given.
#pragma once

#include <vector>

#include "CString.h"

namespace files {

// True when the folder was created or already exists.
bool CreateFolder(const CString& path);
// Creates every missing level; a leading '/' is the root. True when the whole path is a folder afterwards.
bool CreateFolderPath(const CString& path);

// Removes an empty folder.
bool RemoveFolder(const CString& path);
// Removes the folder and everything below it (links themselves, never their targets). True when nothing
// is left, including when the path did not exist.
bool RemoveTree(const CString& path);

struct FolderEntry {
    CString name;
    bool isFolder = false;
};

// The entries of a folder without "." and "..", in the order the file system reports them.
bool ListFolder(const CString& path, std::vector<FolderEntry>& entries);

}  // namespace files
