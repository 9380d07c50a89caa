#include "Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace files {
namespace {

bool Fail(int* error, int value) {
    if (error) *error = value;
    return false;
}

bool StatPath(const CString& path, struct stat& info) {
    std::string native;
    return NativePath(path, native) && ::stat(native.c_str(), &info) == 0;
}

// Closes fd keeping the first error; a failed close can be the only sign of lost data.
bool CloseChecked(int fd, bool ok, int* error) {
    const int saved = errno;
    if (::close(fd) != 0 && ok) return Fail(error, errno);
    if (!ok) return Fail(error, saved);
    return true;
}

}  // namespace

bool NativePath(const CString& path, std::string& native) {
    if (path.Find(u'\0') >= 0) {
        errno = EINVAL;
        return false;
    }
    native = path.ToUtf8();
    return true;
}

bool Exists(const CString& path) {
    struct stat info;
    return StatPath(path, info);
}

bool IsFolder(const CString& path) {
    struct stat info;
    return StatPath(path, info) && S_ISDIR(info.st_mode);
}

bool ReadWholeFile(const CString& path, std::string& bytes, int* error) {
    bytes.clear();
    std::string native;
    if (!NativePath(path, native)) return Fail(error, EINVAL);
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Fail(error, errno);
    struct stat info;
    if (::fstat(fd, &info) == 0 && info.st_size > 0) bytes.reserve(size_t(info.st_size));
    char chunk[65536];
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got > 0) {
            bytes.append(chunk, size_t(got));
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            ok = false;
            break;
        }
    }
    return CloseChecked(fd, ok, error);
}

bool WriteWholeFile(const CString& path, std::string_view bytes, int* error) {
    std::string native;
    if (!NativePath(path, native)) return Fail(error, EINVAL);
    const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return Fail(error, errno);
    bool ok = true;
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put >= 0) {
            bytes.remove_prefix(size_t(put));
        } else if (errno != EINTR) {
            ok = false;
            break;
        }
    }
    return CloseChecked(fd, ok, error);
}

bool Rename(const CString& from, const CString& to) {
    std::string nativeFrom, nativeTo;
    return NativePath(from, nativeFrom) && NativePath(to, nativeTo) &&
           std::rename(nativeFrom.c_str(), nativeTo.c_str()) == 0;
}

bool RemoveFile(const CString& path) {
    std::string native;
    return NativePath(path, native) && ::unlink(native.c_str()) == 0;
}

bool FileSize(const CString& path, std::uint64_t& size) {
    struct stat info;
    if (!StatPath(path, info) || !S_ISREG(info.st_mode)) return false;
    size = std::uint64_t(info.st_size);
    return true;
}

}  // namespace files
