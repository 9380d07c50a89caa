/*
 * Gathers book files from dropped paths and folders, and shapes paths for the library and the
 * progress box. A drop is sorted into files and folders; a folder that qualifies is walked
 * recursively, with a set of the folders already visited shared by the whole walk. File system
 * errors are not reported: what cannot be read is left out.
 */
#include "ImportSources.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

#include "Files.h"

namespace fs = std::filesystem;

namespace {

using FolderId = std::pair<dev_t, ino_t>;

// stat follows symbolic links, so a link and its target give the same device and inode pair.
// Comparing paths would not reveal that.
bool FolderIdentity(const fs::path& folder, FolderId& id) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    id = {info.st_dev, info.st_ino};
    return true;
}

void Walk(const fs::path& folder, std::set<FolderId>& seen, std::vector<CString>& found) {
    FolderId id;
    // The folder is recorded before its entries are read; a link back to a parent therefore stops
    // here instead of recursing without end.
    if (!FolderIdentity(folder, id) || !seen.insert(id).second) return;
    std::error_code error;
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    // A directory iterator gives no set order. Files and subfolders are sorted together, so
    // "a/x.epub" comes before "b.epub", and that before "c/y.epub".
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    for (const fs::directory_entry& entry : entries) {
        std::error_code kind;
        const CString path = files::PathFromNative(entry.path().string());
        if (entry.is_directory(kind))
            Walk(entry.path(), seen, found);
        else if (IsEpubName(path) && entry.is_regular_file(kind))
            found.push_back(path);
    }
}

bool HoldsEpubDirectly(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (IsEpubName(files::PathFromNative(it->path().filename().string()))) return true;
    return false;
}

}  // namespace

bool IsEpubName(const CString& path) {
    const int slash = path.ReverseFind(u'/');
    // Without a slash ReverseFind gives -1, and Mid(0) is the whole text. Cutting the folders off
    // first keeps a dot in a folder's name from counting.
    const CString name = path.Mid(slash + 1);
    const int dot = name.ReverseFind(u'.');
    return dot >= 0 && name.Mid(dot) == u".epub";
}

std::vector<CString> EpubFilesInFolder(const CString& folder) {
    std::vector<CString> found;
    std::set<FolderId> seen;
    Walk(fs::path(files::NativePath(folder)), seen, found);
    return found;
}

std::vector<CString> EpubFilesOfDrop(const std::vector<CString>& paths) {
    std::vector<CString> found;
    for (const CString& path : paths) {
        const fs::path item(files::NativePath(path));
        std::error_code error;
        if (fs::is_directory(item, error)) {
            // Only the dropped folder itself is tested. With "a.epub" and "sub/b.epub" inside,
            // both are taken; with "sub/b.epub" alone, nothing is.
            if (HoldsEpubDirectly(item))
                for (CString& book : EpubFilesInFolder(path)) found.push_back(std::move(book));
        } else if (IsEpubName(path) && fs::is_regular_file(item, error)) {
            found.push_back(path);
        }
    }
    return found;
}

std::vector<CString> FilesToImport(ImportRoad road, const std::vector<CString>& paths) {
    return road == ImportRoad::kDrop ? EpubFilesOfDrop(paths) : paths;
}

CString NormalisedPath(const CString& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(files::NativePath(path), error);
    // lexically_normal works on the text alone: "/a/b/../c" becomes "/a/c" without asking the
    // disk, even where "b" is a link.
    return error ? path : files::PathFromNative(absolute.lexically_normal().string());
}

CString ImportProgressText(const CString& path) {
    const CString name = path.Mid(path.ReverseFind(u'/') + 1);
    // The first dot counts, not the last: "Vol.1.epub" shows as "Vol".
    const int dot = name.Find(u'.');
    return dot >= 0 ? name.Left(dot) : name;
}
