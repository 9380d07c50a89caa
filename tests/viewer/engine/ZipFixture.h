// Small ZIP archives written byte by byte, so that tests can also make headers that lie.
#pragma once

#include <stdlib.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace fixture {

// One file of the archive. With the defaults the headers tell the truth; a test sets single fields
// to make them disagree with the data or with each other.
struct Entry {
    Entry(std::string entryName, std::string entryData, bool deflated = false)
        : name(std::move(entryName)), data(std::move(entryData)), deflate(deflated) {}

    std::string name;
    std::string data;
    bool deflate = false;
    std::string localExtra;
    uint16_t versionMadeBy = 0x0014;  // host 0 (DOS)
    uint32_t externalAttributes = 0;
    // DOS packs the date above the time: years since 1980, month and day, then hours, minutes and
    // seconds halved. The last 3 therefore means 6 seconds, and the whole is 2020-01-02 03:04:06.
    uint32_t dosDateTime = (uint32_t(((2020 - 1980) << 9) | (1 << 5) | 2) << 16) | (3 << 11) | (4 << 5) | 3;
    std::optional<uint32_t> declaredCrc;   // replaces the true CRC in both headers
    std::optional<uint32_t> declaredSize;  // replaces the true uncompressed size in both headers
    bool corruptData = false;              // flips a byte of the stored data
    bool localCrcDiffers = false;          // the local header's CRC disagrees with the central record
};

// ZIP numbers are little-endian, written here byte by byte so that the host's byte order plays no
// part. Bits above the lower 16 are dropped.
inline void Put16(std::string& out, uint32_t v) {
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}
inline void Put32(std::string& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

inline std::string RawDeflate(const std::string& data) {
    z_stream z{};
    // Negative window bits give a bare deflate stream without zlib header and checksum, as ZIP
    // entries need it.
    deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // Room for the worst case lets one deflate call with Z_FINISH complete the stream; total_out
    // then gives the length to keep.
    std::string out(deflateBound(&z, uLong(data.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// An extended time stamp block ("UT") with the given flags and times.
inline std::string UnixTimes(uint8_t flags, const std::vector<uint32_t>& times) {
    std::string block = "UT";
    // The length counts the flag byte and 4 bytes for each time, so one time gives 5. The flags
    // are not checked against the times, which lets a test announce more than it supplies.
    Put16(block, uint32_t(1 + 4 * times.size()));
    block += char(flags);
    for (uint32_t t : times) Put32(block, t);
    return block;
}

// Writes each local header with its data straight into the archive and gathers the central records
// aside, since these must follow after all entries.
inline std::string BuildZip(const std::vector<Entry>& entries) {
    std::string archive;
    std::string central;
    for (const Entry& e : entries) {
        std::string stored = e.deflate ? RawDeflate(e.data) : e.data;
        // Changed after compression and without touching the CRC, which is taken from the original
        // data. An empty entry has no byte to change.
        if (e.corruptData && !stored.empty()) stored[stored.size() / 2] ^= 0x5A;
        const uint32_t crc = e.declaredCrc.value_or(
            uint32_t(crc32(0, reinterpret_cast<const Bytef*>(e.data.data()), uInt(e.data.size()))));
        const uint32_t size = e.declaredSize.value_or(uint32_t(e.data.size()));
        // The run of fields that both headers share in the same order. Only the CRC is passed in,
        // because it alone can differ between the two.
        auto common = [&](std::string& out, uint32_t headerCrc) {
            Put16(out, 20);  // version needed
            Put16(out, 0);   // flags
            Put16(out, e.deflate ? 8 : 0);
            Put32(out, e.dosDateTime);
            Put32(out, headerCrc);
            // The stored size is true even when the uncompressed size is not, so a false size
            // never misplaces the data's end.
            Put32(out, uint32_t(stored.size()));
            Put32(out, size);
            Put16(out, uint32_t(e.name.size()));
        };
        // Taken before the local header is written, since the central record must point at its
        // first byte.
        const uint32_t offset = uint32_t(archive.size());
        Put32(archive, 0x04034B50);
        common(archive, e.localCrcDiffers ? crc ^ 1 : crc);
        Put16(archive, uint32_t(e.localExtra.size()));
        archive += e.name + e.localExtra + stored;

        Put32(central, 0x02014B50);
        Put16(central, e.versionMadeBy);
        common(central, crc);
        Put16(central, 0);  // extra
        Put16(central, 0);  // comment
        Put16(central, 0);  // disk
        Put16(central, 0);  // internal attributes
        Put32(central, e.externalAttributes);
        Put32(central, offset);
        central += e.name;
    }
    const uint32_t centralOffset = uint32_t(archive.size());
    archive += central;
    Put32(archive, 0x06054B50);
    Put16(archive, 0);
    Put16(archive, 0);
    Put16(archive, uint32_t(entries.size()));
    Put16(archive, uint32_t(entries.size()));
    Put32(archive, uint32_t(central.size()));
    Put32(archive, centralOffset);
    // The comment length ends the archive. A test can add a comment by replacing these two bytes
    // and appending the text.
    Put16(archive, 0);
    return archive;
}

// A private folder removed with everything in it at the end of the test.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmark-zip-XXXXXX").string();
        m_path = mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(m_path); }

    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::string path = (m_path / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string Path(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

}  // namespace fixture
