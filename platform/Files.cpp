/*
 * Moves whole files between memory and disk with POSIX calls, and converts paths between UTF-16
 * units and the bytes the system takes. Each operation on a path first runs NativePath, so a path
 * with a zero unit fails before any system call. Questions about existence, kind and size go
 * through StatPath; reading and writing open the file, loop until done and end in CloseChecked.
 * Results travel by return value, out parameter and errno, and nothing else is kept between calls.
 */
#include "Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "Utf.h"

namespace files {
namespace {

// The result is false on purpose, so that a caller can store the error and leave in one statement;
// error may be null.
bool Fail(int* error, int value) {
    if (error) *error = value;
    return false;
}

// stat follows symbolic links: a link to a folder counts as a folder, and a link whose target is
// gone does not exist.
bool StatPath(const CString& path, struct stat& info) {
    std::string native;
    return NativePath(path, native) && ::stat(native.c_str(), &info) == 0;
}

// Closes fd keeping the first error; a failed close can be the only sign of lost data.
bool CloseChecked(int fd, bool ok, int* error) {
    // Taken before close, which may overwrite the errno of the failed read or write.
    const int saved = errno;
    if (::close(fd) != 0 && ok) return Fail(error, errno);
    if (!ok) return Fail(error, saved);
    return true;
}

}  // namespace

CString PathFromNative(std::string_view native) {
    std::u16string path;
    // One unit per byte is the upper bound (four bytes give at most two units), so the string does
    // not grow again.
    path.reserve(native.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(native.data());
    const size_t size = native.size();
    for (size_t i = 0; i < size;) {
        const unsigned char lead = bytes[i];
        // Length 0 marks a byte that cannot begin a character: a continuation byte (80..BF), C0
        // and C1, which could only begin overlong forms, and F5 upwards, beyond U+10FFFF.
        const size_t length = lead < 0x80                   ? 1
                              : lead >= 0xC2 && lead < 0xE0 ? 2
                              : lead >= 0xE0 && lead < 0xF0 ? 3
                              : lead >= 0xF0 && lead < 0xF5 ? 4
                                                            : 0;
        char32_t cp = length == 1   ? lead
                      : length == 2 ? lead & 0x1F
                      : length == 3 ? lead & 0x0F
                                    : lead & 0x07;
        // The length test comes before the loop, so a sequence cut off at the end of the name is
        // not read past the view.
        bool valid = length > 0 && i + length <= size;
        for (size_t k = 1; valid && k < length; ++k) {
            valid = (bytes[i + k] & 0xC0) == 0x80;
            cp = (cp << 6) | (bytes[i + k] & 0x3F);
        }
        // Indexed by length: the least code point that needs so many bytes. E0 80 80 decodes to 0,
        // below 0x800, and is refused; otherwise it would come back as other bytes.
        static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && cp >= kLeast[length] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        if (!valid) {
            // Only the lead byte is kept and the next byte is tried afresh: E2 41 becomes U+DCE2
            // and 'A'. ASCII is always valid, so the unit lies in U+DC80..U+DCFF.
            path += char16_t(0xDC00 + lead);
            ++i;
            continue;
        }
        if (cp < 0x10000) {
            path += char16_t(cp);
        } else {
            // For U+1F600 the rest is 0xF600: the upper bits give D83D, the lower ten DE00.
            path += char16_t(0xD800 + ((cp - 0x10000) >> 10));
            path += char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
        i += length;
    }
    return CString(std::move(path));
}

bool NativePath(const CString& path, std::string& native) {
    if (path.Find(u'\0') >= 0) {
        errno = EINVAL;
        return false;
    }
    // Runs between kept bytes convert as UTF-8.
    native.clear();
    const std::u16string& units = path.Str();
    size_t start = 0;
    // Runs one step past the end, where no unit is kept, so that the last run is converted too.
    for (size_t i = 0; i <= units.size(); ++i) {
        // After a high surrogate such a unit is the second half of a pair, not a kept byte: D83D
        // DC80 is U+1F480.
        const bool kept = i < units.size() && units[i] >= 0xDC80 && units[i] <= 0xDCFF &&
                          (i == 0 || units[i - 1] < 0xD800 || units[i - 1] > 0xDBFF);
        if (!kept && i < units.size()) continue;
        native += utf::ToUtf8(std::u16string_view(units).substr(start, i - start));
        if (kept) native += char(units[i] - 0xDC00);
        start = i + 1;
    }
    return true;
}

std::string NativePath(const CString& path) {
    std::string native;
    return NativePath(path, native) ? native : std::string();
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
    // The size is only a hint for the buffer. The loop reads until read returns 0, so a file that
    // grows meanwhile or reports size 0 is still read whole.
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
    // O_TRUNC drops the old content as soon as the file opens, before the first byte is written;
    // the umask narrows the 0666.
    const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return Fail(error, errno);
    bool ok = true;
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put >= 0) {
            // write may take less than it was given; the rest goes in the next round.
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
    // On failure size keeps the caller's value.
    if (!StatPath(path, info) || !S_ISREG(info.st_mode)) return false;
    size = std::uint64_t(info.st_size);
    return true;
}

}  // namespace files
