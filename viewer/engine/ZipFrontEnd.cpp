/*
 * Reads ZIP archives through the system's minizip and offers them to callers as plain functions on
 * a ZipHandle. ZipOpen builds a ZipReader, whose ArchiveSource supplies file bytes to minizip
 * through a table of callbacks, and lists the entries once; the later calls address entries by
 * their index in that list. Listing, searching and extracting share a single minizip position and
 * at most one open entry, so calls on one handle affect each other: moving to another entry ends a
 * partial extraction. Results are error codes, except that ZipOpen gives null on failure. A handle
 * lasts until ZipClose, which also closes the file.
 */
#include "ZipFrontEnd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unzip.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "Files.h"
#include "Utf.h"

namespace {

// Both the size of one window and the request size from which Read bypasses the windows.
constexpr size_t kReadAhead = 64 * 1024;
constexpr uint64_t kEndRecordSize = 22;            // the end of central directory record without its comment
constexpr uint64_t kEndRecordReach = 0xFFFF;       // how far back from the end minizip looks for it
constexpr uint32_t kExtendedTimestampId = 0x5455;  // "UT"
constexpr int64_t kSecondsFrom1601To1970 = 11644473600LL;

// Builds the value byte by byte, so neither alignment nor the machine's byte order matters: the
// bytes 55 54 give 0x5455, the form in which kExtendedTimestampId is compared.
unsigned Le16(const unsigned char* p) {
    return p[0] | (p[1] << 8);
}
uint32_t Le32(const unsigned char* p) {
    return Le16(p) | (uint32_t(Le16(p + 2)) << 16);
}

// The archive file under minizip. Positioned reads through two read-ahead windows keep a walk over the
// central directory, with its hops to local headers, down to a few system calls.
class ArchiveSource {
public:
    ~ArchiveSource() { Close(); }

    // Only regular files are accepted; opening a directory for reading can succeed, hence the
    // S_ISREG test. The windows get their full size here, before the first Fill writes into them.
    bool Open(const std::string& path) {
        m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st;
        if (m_fd < 0 || fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            Close();
            return false;
        }
        m_size = uint64_t(st.st_size);
        for (Window& w : m_windows) w.bytes.resize(kReadAhead);
        EndAtEndRecord();
        return true;
    }

    // May be called repeatedly: minizip closes the source through SourceClose, and the destructor
    // then calls this again, when m_fd is already -1.
    void Close() {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
    }

    // Returns fewer bytes than asked at the end of the file or after a failed read. For a request
    // of 70000 bytes with 10000 of them in a window, the first round copies 10000; the remaining
    // 60000 are below kReadAhead, so Fill loads a window and the next round copies from it. A
    // request of 100000 with nothing in the windows is read directly into the caller's buffer and
    // leaves both windows as they were.
    uint64_t Read(unsigned char* out, uint64_t size) {
        // minizip reads its header fields a byte at a time: serve those straight from the recent window.
        const Window& recent = m_windows[m_recent];
        // The comparison subtracts instead of adding position and size, so large values cannot
        // wrap around. An empty window has length 0 and fails the second test.
        if (m_position >= recent.start && m_position - recent.start < recent.length &&
            size <= recent.length - (m_position - recent.start)) {
            std::memcpy(out, recent.bytes.data() + (m_position - recent.start), size_t(size));
            m_position += size;
            return size;
        }
        uint64_t done = 0;
        while (done < size && m_position < m_size) {
            if (const Window* w = WindowAt(m_position)) {
                const size_t offset = size_t(m_position - w->start);
                const size_t n = size_t(std::min<uint64_t>(w->length - offset, size - done));
                std::memcpy(out + done, w->bytes.data() + offset, n);
                done += n;
                m_position += n;
            } else if (size - done >= kReadAhead) {
                const ssize_t n = ReadAt(out + done, size - done, m_position);
                if (n <= 0) break;
                done += uint64_t(n);
                m_position += uint64_t(n);
            } else if (!Fill(size - done)) {
                break;
            }
        }
        return done;
    }

    // The offset is unsigned, so a seek goes forward from its base, and a sum that would overflow
    // is refused. A position past the end is accepted here.
    bool Seek(uint64_t offset, int origin) {
        const uint64_t base = origin == ZLIB_FILEFUNC_SEEK_CUR   ? m_position
                              : origin == ZLIB_FILEFUNC_SEEK_END ? m_size
                                                                 : 0;
        if (offset > UINT64_MAX - base) return false;
        m_position = base + offset;
        return true;
    }

    uint64_t Tell() const { return m_position; }
    bool HasError() const { return m_error; }

private:
    // minizip looks for the end record only within 65535 bytes of the file's end, but an archive comment
    // may be that long itself. When the end record whose comment reaches the file's end lies further
    // back, the file is made to end with the record, which minizip then finds.
    void EndAtEndRecord() {
        // The longest possible tail is 22 + 65535 = 65557 bytes: the record plus the longest
        // comment its 16-bit length field can state.
        const uint64_t tailSize = std::min<uint64_t>(m_size, kEndRecordSize + 0xFFFF);
        if (tailSize < kEndRecordSize) return;
        std::vector<unsigned char> tail(tailSize);
        if (ReadAt(tail.data(), tailSize, m_size - tailSize) != ssize_t(tailSize)) return;
        // Scans from the last place where a whole record fits down to offset 0. The unusual loop
        // form tests before it decrements, so the unsigned index does not wrap.
        for (size_t at = tailSize - kEndRecordSize + 1; at-- > 0;) {
            if (std::memcmp(&tail[at], "PK\x05\x06", 4) != 0) continue;
            // The signature may also occur inside a comment or in entry data; only a record whose
            // comment ends exactly at the end of the file counts.
            if (at + kEndRecordSize + Le16(&tail[at + 20]) != tailSize) continue;
            const uint64_t position = m_size - tailSize + at;
            // With a comment of 65513 bytes the record starts 65535 bytes from the end and the
            // size stays. With 65514 it starts 65536 bytes back, so m_size is cut to just after
            // the 22 fixed bytes, and both Read's loop and seeks from the end then use the shorter
            // size.
            if (m_size - position > kEndRecordReach) m_size = position + kEndRecordSize;
            return;
        }
    }

    // Holds the file bytes from start up to, but not including, start + length. The vector keeps
    // its full size, so length alone tells how much of it is valid.
    struct Window {
        uint64_t start = 0;
        size_t length = 0;
        std::vector<unsigned char> bytes;
    };

    // A hit also makes that window the recent one, which decides which window Fill replaces next.
    const Window* WindowAt(uint64_t position) {
        for (int i = 0; i < 2; ++i) {
            const Window& w = m_windows[i];
            if (position >= w.start && position < w.start + w.length) {
                m_recent = i;
                return &w;
            }
        }
        return nullptr;
    }

    // Replaces the window used less recently. A read just below the recent window is a backward scan
    // (minizip looks for the end records that way), so the new window then ends where the read ends.
    bool Fill(uint64_t wanted) {
        const Window& recent = m_windows[m_recent];
        uint64_t start = m_position;
        // Example: the recent window starts at 100000 and 1000 bytes are wanted at 99000. The
        // distance is within 32768, so the new window covers 34464 to 100000, and further steps
        // backwards find their bytes already loaded.
        if (recent.length > 0 && m_position < recent.start && recent.start - m_position <= kReadAhead / 2) {
            const uint64_t end = m_position + wanted;
            start = end > kReadAhead ? end - kReadAhead : 0;
        }
        m_recent = 1 - m_recent;
        Window& w = m_windows[m_recent];
        const ssize_t n = ReadAt(w.bytes.data(), kReadAhead, start);
        w.start = start;
        // A failed read leaves the window empty, so its old bytes cannot be served under the new
        // start. The result is false when the position was not reached, which ends the loop in
        // Read.
        w.length = n > 0 ? size_t(n) : 0;
        return m_position >= w.start && m_position < w.start + w.length;
    }

    // May return fewer bytes than asked, and 0 at the end of the file. An interrupted call is
    // repeated; other failures set m_error, which minizip sees through SourceError.
    ssize_t ReadAt(unsigned char* out, uint64_t size, uint64_t position) {
        ssize_t n;
        do {
            n = pread(m_fd, out, size_t(size), off_t(position));
        } while (n < 0 && errno == EINTR);
        if (n < 0) m_error = true;
        return n;
    }

    int m_fd = -1;
    uint64_t m_size = 0;
    uint64_t m_position = 0;
    bool m_error = false;  // sticky, as minizip asks after a short read
    Window m_windows[2];
    int m_recent = 0;
};

ArchiveSource* Source(voidpf stream) {
    return static_cast<ArchiveSource*>(stream);
}

// The source is opened before minizip asks for it, so opening only hands it over.
voidpf ZCALLBACK SourceOpen(voidpf opaque, const void*, int) {
    return opaque;
}
uLong ZCALLBACK SourceRead(voidpf, voidpf stream, void* buf, uLong size) {
    return uLong(Source(stream)->Read(static_cast<unsigned char*>(buf), size));
}
// Archives are only read here, so a write reports that nothing was written.
uLong ZCALLBACK SourceWrite(voidpf, voidpf, const void*, uLong) {
    return 0;
}
ZPOS64_T ZCALLBACK SourceTell(voidpf, voidpf stream) {
    return Source(stream)->Tell();
}
long ZCALLBACK SourceSeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    return Source(stream)->Seek(offset, origin) ? 0 : -1;
}
int ZCALLBACK SourceClose(voidpf, voidpf stream) {
    Source(stream)->Close();
    return 0;
}
int ZCALLBACK SourceError(voidpf, voidpf stream) {
    return Source(stream)->HasError() ? 1 : 0;
}

// The opaque pointer comes back from SourceOpen as the stream for the other hooks. The source must
// therefore stay at the same address for as long as the minizip handle is open.
zlib_filefunc64_def SourceHooks(ArchiveSource* source) {
    zlib_filefunc64_def hooks{};
    hooks.zopen64_file = SourceOpen;
    hooks.zread_file = SourceRead;
    hooks.zwrite_file = SourceWrite;
    hooks.ztell64_file = SourceTell;
    hooks.zseek64_file = SourceSeek;
    hooks.zclose_file = SourceClose;
    hooks.zerror_file = SourceError;
    hooks.opaque = source;
    return hooks;
}

bool IsSeparator(char16_t c) {
    return c == u'\\' || c == u'/';
}

// Checks the bounds itself, so callers may pass a position near or past the end.
bool IsParentPart(const std::u16string& name, size_t at) {
    return at + 2 <= name.size() && name[at] == u'.' && name[at + 1] == u'.';
}

// Index just past the first separator, "..", separator sequence; npos when there is none.
size_t PastFirstParentStep(const std::u16string& name) {
    for (size_t i = 0; i + 4 <= name.size(); ++i) {
        if (IsSeparator(name[i]) && IsParentPart(name, i + 1) && IsSeparator(name[i + 3])) return i + 4;
    }
    return std::u16string::npos;
}

// Member names are untrusted: the result never starts at a drive or a separator and holds no ".." part.
std::u16string CleanEntryName(std::u16string name) {
    // Repeats until a pass changes nothing, because one removal can expose another.
    // "C:\..\..\a\..\b.txt" becomes "a\..\b.txt" in the first pass and "b.txt" in the second.
    // Every change only erases, so the loop ends; a name such as ".." ends up empty.
    for (;;) {
        const std::u16string before = name;
        while (name.size() >= 2 && name[1] == u':') name.erase(0, 2);
        const size_t first = name.find_first_not_of(u"\\/");
        name.erase(0, first == std::u16string::npos ? name.size() : first);
        const size_t past = PastFirstParentStep(name);
        // Everything before the step is dropped and not resolved as a path would be: "a/b/../c"
        // becomes "c", not "a/c".
        if (past != std::u16string::npos) name.erase(0, past);
        if (name.size() >= 3 && IsParentPart(name, 0) && IsSeparator(name[2])) name.erase(0, 3);
        const size_t size = name.size();
        // Only a whole last part counts: "a/.." becomes "a/", while "file.." keeps its dots.
        if (size >= 2 && IsParentPart(name, size - 2) && (size == 2 || IsSeparator(name[size - 3])))
            name.erase(size - 2);
        if (name == before) return name;
    }
}

// The listed name can differ from the stored one that Find compares: an entry stored as "../a.txt"
// is listed as "a.txt" but is found only under "../a.txt". Long names are cut to kZipMaxName - 1
// units plus the closing zero.
void SetEntryName(ZipEntryInfo& entry, const std::string& stored) {
    const std::u16string name = CleanEntryName(utf::ToUtf16(stored));
    size_t n = std::min(name.size(), size_t(kZipMaxName - 1));
    if (n < name.size() && n > 0 && name[n - 1] >= 0xD800 && name[n - 1] <= 0xDBFF) --n;  // keep pairs whole
    std::copy_n(name.data(), n, entry.name);
    entry.name[n] = 0;
}

// The high byte of the version field names the system that made the entry. For the four hosts
// tested here the low bits of the external attributes are used as they are; for others the upper
// 16 bits are read as a Unix mode. Mode 040755 gives archive and directory, mode 0100444 gives
// archive and read-only.
uint32_t EntryAttributes(uLong versionMadeBy, uLong external) {
    const unsigned host = (versionMadeBy >> 8) & 0xFF;
    if (host == 0 || host == 7 || host == 11 || host == 14) {
        return uint32_t(external) &
               (kZipAttrReadOnly | kZipAttrHidden | kZipAttrSystem | kZipAttrDirectory | kZipAttrArchive);
    }
    uint32_t attributes = kZipAttrArchive;
    if (external & (1u << 30)) attributes |= kZipAttrDirectory;
    if (!(external & (1u << 23))) attributes |= kZipAttrReadOnly;  // no write permission for the owner
    return attributes;
}

// Converts to 100-nanosecond steps since 1601, so Unix time 0 becomes 116444736000000000. Negative
// 32-bit times still give a positive result.
uint64_t FileTimeFromUnix(int64_t seconds) {
    return uint64_t(seconds + kSecondsFrom1601To1970) * 10000000u;
}

// DOS times carry no zone; they are taken as local time.
uint64_t FileTimeFromDos(uLong dosDateTime) {
    const unsigned date = unsigned(dosDateTime >> 16) & 0xFFFF;
    const unsigned time = unsigned(dosDateTime) & 0xFFFF;
    std::tm t{};
    // DOS years count from 1980 and tm_year from 1900; DOS months start at 1 and tm_mon at 0. The
    // date 0x5A21 splits into 45, 1 and 1, giving tm_year 125, tm_mon 0 and tm_mday 1.
    t.tm_year = 80 + int(date >> 9);
    t.tm_mon = int((date >> 5) & 15) - 1;
    t.tm_mday = int(date & 31);
    t.tm_hour = int(time >> 11);
    t.tm_min = int((time >> 5) & 63);
    // Seconds are stored halved to fit five bits, so a stored 29 means 58.
    t.tm_sec = 2 * int(time & 31);
    // Lets mktime work out whether daylight saving time applied on that date.
    t.tm_isdst = -1;
    const time_t seconds = mktime(&t);
    return seconds == time_t(-1) ? 0 : FileTimeFromUnix(seconds);
}

// The extended time stamp block: a flags byte, then the Unix times it announces.
void ReadUnixTimes(ZipEntryInfo& entry, const unsigned char* data, size_t size) {
    uint64_t* const fields[] = {&entry.modificationTime, &entry.accessTime, &entry.creationTime};
    size_t pos = 1;
    for (int bit = 0; bit < 3; ++bit) {
        if (!(data[0] & (1u << bit))) continue;
        if (size < pos + 4) return;
        *fields[bit] = FileTimeFromUnix(int32_t(Le32(data + pos)));
        pos += 4;
    }
}

void SetEntryTimes(ZipEntryInfo& entry, uLong dosDateTime, const std::vector<unsigned char>& extra) {
    entry.modificationTime = entry.accessTime = entry.creationTime = FileTimeFromDos(dosDateTime);
    // The DOS time set above remains for whatever the extra field does not provide. Blocks have a
    // 2-byte id, a 2-byte length and then data; a length beyond the remaining bytes is cut, so pos
    // never passes the end and the unsigned subtraction cannot wrap.
    for (size_t pos = 0; extra.size() - pos >= 4;) {
        const unsigned id = Le16(&extra[pos]);
        const size_t size = std::min<size_t>(Le16(&extra[pos + 2]), extra.size() - pos - 4);
        pos += 4;
        if (id == kExtendedTimestampId && size >= 1) {
            ReadUnixTimes(entry, &extra[pos], size);
            return;
        }
        pos += size;
    }
}

// Sizes above INT64_MAX become INT64_MAX instead of turning negative.
int64_t ClampSize(ZPOS64_T size) {
    return int64_t(std::min<ZPOS64_T>(size, INT64_MAX));
}

// Letters outside ASCII must match byte for byte, whatever the locale. The sizes are compared
// first because std::equal reads as many characters from b as a has.
bool EqualsIgnoringAsciiCase(const std::string& a, const std::string& b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

// One open archive: the minizip handle, the entry open for reading and the last listed record.
class ZipReader {
public:
    // The entry is closed before the archive, and both before m_source is destroyed, since
    // unzClose still calls into the source.
    ~ZipReader() {
        CloseOpenEntry();
        if (m_zip) unzClose(m_zip);
    }

    int Open(const CString& fileName);
    int Count() const { return int(m_entries.size()); }
    int GetEntry(int index, ZipEntryInfo& info);
    int Find(const std::string& name, bool ignoreCase);
    int Extract(int index, void* buffer, uint32_t length);

    // Used to abandon an entry, so the result of closing is ignored; Extract closes a fully read
    // entry itself because it needs the CRC result.
    void CloseOpenEntry() {
        if (m_openIndex >= 0) unzCloseCurrentFile(m_zip);
        m_openIndex = -1;
    }

private:
    struct Entry {
        std::string name;  // as stored, for searching
        // Lets GoTo jump directly to the entry's directory record.
        unz64_file_pos position;
    };

    void ListEntries();
    bool GoTo(int index, unz_file_info64& info);
    int ReadLocalExtra(std::vector<unsigned char>& extra);
    int OpenEntry(int index);

    ArchiveSource m_source;
    unzFile m_zip = nullptr;
    int m_openIndex = -1;
    ZipEntryInfo m_cached;
    // Index of the entry described by m_cached, or -1. It is set only after a complete success, so
    // a failed listing is tried again next time.
    int m_cachedIndex = -1;
    std::vector<Entry> m_entries;
};

int ZipReader::Open(const CString& fileName) {
    const std::string path = files::NativePath(fileName);
    if (!m_source.Open(path)) return kZipErrorOpen;
    zlib_filefunc64_def hooks = SourceHooks(&m_source);
    m_zip = unzOpen2_64(path.c_str(), &hooks);
    if (!m_zip) return kZipErrorOpen;
    ListEntries();
    return kZipOk;
}

// Walks the central directory once; finding and positioning then need no further walks.
void ZipReader::ListEntries() {
    // A name length is a 16-bit field, so 65536 bytes hold the longest name and its closing zero.
    std::vector<char> name(0x10000);
    for (int err = unzGoToFirstFile(m_zip); err == UNZ_OK; err = unzGoToNextFile(m_zip)) {
        unz_file_info64 info;
        Entry entry;
        if (unzGetCurrentFileInfo64(m_zip, &info, name.data(), uLong(name.size()), nullptr, 0, nullptr, 0) !=
                UNZ_OK ||
            unzGetFilePos64(m_zip, &entry.position) != UNZ_OK)
            break;
        // Uses the recorded length, so a zero byte inside a name does not shorten it. A record
        // that cannot be read ends the walk above; the entries listed until then stay usable and
        // Open still succeeds.
        entry.name.assign(name.data(), std::min<size_t>(info.size_filename, name.size()));
        m_entries.push_back(std::move(entry));
    }
}

// The index must already be checked against Count(), as the public functions do. Closing comes
// first because minizip's current entry is about to change.
bool ZipReader::GoTo(int index, unz_file_info64& info) {
    CloseOpenEntry();
    return unzGoToFilePos64(m_zip, &m_entries[size_t(index)].position) == UNZ_OK &&
           unzGetCurrentFileInfo64(m_zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK;
}

// Opening the entry raw checks its local header against the central directory record.
int ZipReader::ReadLocalExtra(std::vector<unsigned char>& extra) {
    if (unzOpenCurrentFile3(m_zip, nullptr, nullptr, 1, nullptr) != UNZ_OK) {
        unzCloseCurrentFile(m_zip);
        return kZipErrorHeader;
    }
    // With a null buffer minizip returns the size of the local extra field; the second call
    // fetches the bytes. A size of 0 is a valid result, a negative one an error.
    const int size = unzGetLocalExtrafield(m_zip, nullptr, 0);
    extra.resize(size_t(std::max(size, 0)));
    const int read = size > 0 ? unzGetLocalExtrafield(m_zip, extra.data(), unsigned(size)) : 0;
    unzCloseCurrentFile(m_zip);
    return size >= 0 && read == size ? kZipOk : kZipErrorExtraField;
}

// A cached answer leaves the open entry alone, so a chunked extraction can continue. Any other
// listing goes through GoTo and closes it, after which the next Extract starts from the beginning.
// On failure info is not written here.
int ZipReader::GetEntry(int index, ZipEntryInfo& info) {
    if (index == m_cachedIndex) {
        info = m_cached;
        return kZipOk;
    }
    unz_file_info64 stored;
    if (!GoTo(index, stored)) return kZipErrorHeader;
    std::vector<unsigned char> extra;
    const int result = ReadLocalExtra(extra);
    if (result != kZipOk) return result;

    ZipEntryInfo entry;
    entry.index = index;
    SetEntryName(entry, m_entries[size_t(index)].name);
    entry.attributes = EntryAttributes(stored.version, stored.external_fa);
    SetEntryTimes(entry, stored.dosDate, extra);
    entry.compressedSize = ClampSize(stored.compressed_size);
    entry.uncompressedSize = ClampSize(stored.uncompressed_size);
    m_cached = entry;
    m_cachedIndex = index;
    info = entry;
    return kZipOk;
}

// Compares the stored names in archive order, so the first of several equal names wins. It also
// closes the open entry: an extraction in progress starts over after a search.
int ZipReader::Find(const std::string& name, bool ignoreCase) {
    CloseOpenEntry();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const std::string& stored = m_entries[i].name;
        if (ignoreCase ? EqualsIgnoringAsciiCase(stored, name) : stored == name) return int(i);
    }
    return -1;
}

int ZipReader::OpenEntry(int index) {
    unz_file_info64 info;
    if (!GoTo(index, info)) return kZipErrorHeader;
    // The system's minizip is built without decryption, so an encrypted entry cannot be read at all.
    if (info.flag & 1) return kZipErrorPassword;
    const int opened = unzOpenCurrentFile3(m_zip, nullptr, nullptr, 0, nullptr);
    if (opened != UNZ_OK) {
        unzCloseCurrentFile(m_zip);
        return opened == UNZ_BADZIPFILE ? kZipErrorHeader : kZipErrorData;
    }
    // Set only once the entry is open, so m_openIndex never names an entry that failed to open.
    m_openIndex = index;
    return kZipOk;
}

// minizip stops at the declared size and checks the CRC when the entry is closed at its end; data that
// ends early, fails to inflate or fails the CRC is reported as damaged, never as content.
int ZipReader::Extract(int index, void* buffer, uint32_t length) {
    // Calls with the same index continue where the last one stopped. A 100-byte entry read with a
    // 64-byte buffer gives kZipMoreData, then 36 bytes and kZipOk. The byte count is not returned,
    // so the caller needs the listed size to know how much of the last buffer is filled.
    if (m_openIndex != index) {
        const int opened = OpenEntry(index);
        if (opened != kZipOk) return opened;
    }
    const int read = unzReadCurrentFile(m_zip, buffer, length);
    if (read >= 0 && unzeof(m_zip) == 1) {
        const int closed = unzCloseCurrentFile(m_zip);
        // Cleared even when the CRC fails, so another call for this index reads from the start
        // again.
        m_openIndex = -1;
        return closed == UNZ_OK ? kZipOk : kZipErrorData;
    }
    // A full buffer means more may follow; a short read before the declared end means damaged
    // data. With length 0 an unfinished entry also gives kZipMoreData.
    if (read >= 0 && uint32_t(read) == length) return kZipMoreData;
    CloseOpenEntry();
    return kZipErrorData;
}

namespace {

int CheckHandle(const ZipHandle* handle) {
    if (!handle) return kZipErrorArgument;
    if (handle->kind != kZipReaderKind || !handle->reader) return kZipErrorHandleKind;
    return kZipOk;
}

}  // namespace

// The caller owns the handle and gives it back with ZipClose. Null covers every failure, without
// telling a missing file from a bad archive or lack of memory.
ZipHandle* ZipOpen(const CString& fileName, const char* password) {
    try {
        auto reader = std::make_unique<ZipReader>();
        if (reader->Open(fileName) != kZipOk) return nullptr;
        return new ZipHandle{kZipReaderKind, reader.release()};
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

int ZipGetEntry(ZipHandle* handle, int index, ZipEntryInfo* info) {
    const int checked = CheckHandle(handle);
    if (checked != kZipOk) return checked;
    if (!info) return kZipErrorArgument;
    // Cleared before the index is checked, so a failed call does not leave the previous entry's
    // name or size behind.
    info->index = 0;
    info->name[0] = 0;
    info->uncompressedSize = 0;
    ZipReader& reader = *handle->reader;
    // Index -1 asks for the number of entries, which is returned in info->index.
    if (index == -1) {
        *info = ZipEntryInfo{};
        info->index = reader.Count();
        return kZipOk;
    }
    if (index < -1 || index >= reader.Count()) return kZipErrorArgument;
    return reader.GetEntry(index, *info);
}

// Both outputs are optional and show -1 when nothing is found. If the entry is found but its
// header cannot be read, *index is already set although an error is returned.
int ZipFindEntry(ZipHandle* handle, const CString& name, bool ignoreCase, int* index, ZipEntryInfo* info) {
    const int checked = CheckHandle(handle);
    if (checked != kZipOk) return checked;
    if (index) *index = -1;
    if (info) {
        *info = ZipEntryInfo{};
        info->index = -1;
    }
    const std::string wanted = name.ToUtf8();
    // The limit applies to the UTF-8 bytes: a name of kZipMaxName bytes or more counts as not
    // found without a search.
    const int found = wanted.size() < size_t(kZipMaxName) ? handle->reader->Find(wanted, ignoreCase) : -1;
    if (found < 0) return kZipErrorNotFound;
    if (index) *index = found;
    return info ? handle->reader->GetEntry(found, *info) : kZipOk;
}

int ZipExtract(ZipHandle* handle, int index, void* buffer, uint32_t length) {
    const int checked = CheckHandle(handle);
    if (checked != kZipOk) return checked;
    // A null buffer is allowed only with length 0, which is how an empty entry can arrive from
    // ZipExtractEntry.
    if (index < 0 || index >= handle->reader->Count() || (!buffer && length > 0)) return kZipErrorArgument;
    return handle->reader->Extract(index, buffer, length);
}

int ZipClose(ZipHandle* handle) {
    const int checked = CheckHandle(handle);
    if (checked != kZipOk) return checked;
    delete handle->reader;
    delete handle;
    return kZipOk;
}

int ZipExtractEntry(ZipHandle* handle, int index, std::vector<unsigned char>& bytes) {
    bytes.clear();
    ZipEntryInfo info;
    // Negative indexes are refused here because ZipGetEntry would answer -1 with the entry count
    // and success.
    const int listed = index >= 0 ? ZipGetEntry(handle, index, &info) : kZipErrorArgument;
    if (listed != kZipOk) return listed;
    // Checked before allocating, since the size comes from the archive's own directory and need
    // not match the data.
    if (info.uncompressedSize > kZipMaxEntrySize) return kZipErrorTooLarge;
    try {
        bytes.resize(size_t(info.uncompressedSize));
    } catch (const std::bad_alloc&) {
        return kZipErrorTooLarge;
    }
    handle->reader->CloseOpenEntry();  // read from the start even after a partial extraction
    const int result = ZipExtract(handle, index, bytes.data(), uint32_t(bytes.size()));
    if (result == kZipOk) return kZipOk;
    // Callers get the whole entry or no bytes. The buffer had the listed size, so kZipMoreData
    // here means that the entry did not end where it should and is reported as damaged.
    bytes = {};
    return result == kZipMoreData ? kZipErrorData : result;
}
