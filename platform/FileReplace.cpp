#include "FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "Files.h"

namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(size_t(written));
    }
    return true;
}

// The folder entry of a rename reaches the disk only with its folder.
void SyncFolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// A second name for the old file; a copy where the file system has no links.
void KeepBackup(const std::string& path, const std::string& backup) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    const std::string fresh = backup + ".new";
    unlink(fresh.c_str());
    if (link(path.c_str(), fresh.c_str()) != 0) {
        const int in = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        const int out = open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        bool copied = in >= 0 && out >= 0;
        char buffer[65536];
        ssize_t n = 0;
        while (copied && (n = read(in, buffer, sizeof buffer)) > 0)
            copied = WriteAll(out, {buffer, size_t(n)});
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
    std::string temporary = target + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = errno;
        return false;
    }
    const bool durable = keep == Keep::Durable;
    bool written = fchmod(fd, 0644) == 0 && WriteAll(fd, bytes) && (!durable || fsync(fd) == 0);
    int failure = errno;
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

}  // namespace files
