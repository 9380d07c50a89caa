/*
 * Replaces a file by writing the new contents beside it and renaming them over it, so a reader
 * finds either the old file or the complete new one. The order matters: write, flush if durable,
 * close, keep the backup, rename, then flush the folder. A failure up to the rename removes the
 * temporary file and leaves the target as it was. RemoveReplaceLeftovers clears by name what an
 * interrupted replace left behind.
 */
#include "FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "Files.h"
#include "Folders.h"

namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // write may take only a part: with 4096 of 10000 bytes written, 5904 remain for the next
        // turn.
        bytes.remove_prefix(size_t(written));
    }
    return true;
}

constexpr char kTemporarySuffix[] = ".XXXXXX";
constexpr char kBackupSuffix[] = ".new";

// A name mkostemp made from the target's: the target's name, a dot and six letters or digits.
bool IsTemporaryName(const CString& name, const CString& target) {
    // sizeof counts the closing zero, so the suffix is 8 - 1 = 7 characters long.
    const int suffix = int(sizeof kTemporarySuffix) - 1;
    if (name.GetLength() != target.GetLength() + suffix || name.Left(target.GetLength()) != target ||
        name[target.GetLength()] != u'.')
        return false;
    for (int i = target.GetLength() + 1; i < name.GetLength(); ++i) {
        const char16_t ch = name[i];
        if (!((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9')))
            return false;
    }
    return true;
}

// The folder entry of a rename reaches the disk only with its folder.
void SyncFolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    // "/a/b" gives "/a", "/b" gives "/" and a bare "b" gives ".".
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// A second name for the old file; a copy where the file system has no links.
void KeepBackup(const std::string& path, const std::string& backup) {
    struct stat info {};
    // A first save has no old file and ends here; lstat does not follow a symbolic link, so a link
    // gets no backup either.
    if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    const std::string fresh = backup + kBackupSuffix;
    // link fails when the name exists, so an earlier leftover goes first.
    unlink(fresh.c_str());
    if (link(path.c_str(), fresh.c_str()) != 0) {
        const int in = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        const int out = open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        bool copied = in >= 0 && out >= 0;
        char buffer[65536];
        ssize_t n = 0;
        while (copied && (n = read(in, buffer, sizeof buffer)) > 0)
            copied = WriteAll(out, {buffer, size_t(n)});
        // n is 0 at the end of the file and -1 after a read error. The copy is flushed before it
        // may take the old backup's place.
        copied = copied && n == 0 && fsync(out) == 0;
        if (in >= 0) close(in);
        if (out >= 0) close(out);
        if (!copied) {
            unlink(fresh.c_str());
            return;
        }
    }
    rename(fresh.c_str(), backup.c_str());
}

}  // namespace

namespace files {

bool ReplaceFile(const CString& path, std::string_view bytes, const CString& backupPath, int* error,
                 Keep keep) {
    std::string target, backup;
    if (!NativePath(path, target) || target.empty() || !NativePath(backupPath, backup)) {
        if (error) *error = EINVAL;
        return false;
    }
    // In the target's own folder, because rename cannot cross file systems. mkostemp writes the
    // real name over the X's.
    std::string temporary = target + kTemporarySuffix;
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = errno;
        return false;
    }
    const bool durable = keep == Keep::Durable;
    // mkostemp creates the file for its owner alone; fchmod opens it for reading by others. The
    // flush comes before the rename, so that after a crash the name does not lead to missing data.
    bool written = fchmod(fd, 0644) == 0 && WriteAll(fd, bytes) && (!durable || fsync(fd) == 0);
    // Saved now, as close may change errno.
    int failure = errno;
    // close can report a late write error; an earlier failure keeps its own code.
    if (close(fd) != 0 && written) written = false, failure = errno;
    if (written) {
        if (!backup.empty()) KeepBackup(target, backup);
        written = rename(temporary.c_str(), target.c_str()) == 0;
        failure = errno;
    }
    if (!written) {
        unlink(temporary.c_str());
        if (error) *error = failure;
        return false;
    }
    if (durable) SyncFolderOf(target);
    return true;
}

// Must not run during a ReplaceFile of the same path, whose temporary file it would delete.
void RemoveReplaceLeftovers(const CString& path, const CString& backupPath) {
    const int slash = path.ReverseFind(u'/');
    const CString folder = slash < 0 ? CString(u".") : slash == 0 ? CString(u"/") : path.Left(slash);
    // Without a slash the index is -1, so Mid(0) takes the whole path as the name.
    const CString name = path.Mid(slash + 1);
    std::vector<FolderEntry> entries;
    if (name.IsEmpty() || !ListFolder(folder, entries)) return;
    for (const FolderEntry& entry : entries) {
        if (!entry.isFolder && IsTemporaryName(entry.name, name)) RemoveFile(folder + u'/' + entry.name);
    }
    if (!backupPath.IsEmpty()) RemoveFile(backupPath + CString::FromUtf8(kBackupSuffix));
}

}  // namespace files
