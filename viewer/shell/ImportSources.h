// Which files an import takes from what the user hands it: dropped files and folders, and the text the
// progress box shows for a file. Without a display; any thread.
#pragma once

#include <vector>

#include "CString.h"

// The roads by which books come to the import.
enum class ImportRoad { kFileDialog, kDrop, kCommandLine };

// True for a name whose extension is exactly ".epub" (capitals do not match).
bool IsEpubName(const CString& path);
// Every ".epub" file under the folder, depth first in name order. A folder met again through a symbolic
// link (a loop, or a second way to the same folder) is not walked twice.
std::vector<CString> EpubFilesInFolder(const CString& folder);
// The books of a drop, in the order dropped: an ".epub" file, and the ".epub" files under a folder that
// directly holds at least one. Anything else is ignored.
std::vector<CString> EpubFilesOfDrop(const std::vector<CString>& paths);
// The path as the library records a book's: absolute, without "." and ".." steps or doubled slashes;
// symbolic links are kept as named. Relative paths are taken from the current folder.
CString NormalisedPath(const CString& path);
// What an import takes from the paths of a road: every file chosen in the file dialog, as chosen (one the
// engine cannot import is reported, whatever its name); the books of a drop; the command line's path.
std::vector<CString> FilesToImport(ImportRoad road, const std::vector<CString>& paths);
// The file name cut at its first ".": what the progress box shows for the file.
CString ImportProgressText(const CString& path);
