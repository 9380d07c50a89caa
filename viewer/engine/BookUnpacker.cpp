#include "BookUnpacker.h"

#include <Poco/Delegate.h>
#include <Poco/Exception.h>
#include <Poco/Path.h>
#include <Poco/Zip/Decompress.h>
#include <Poco/Zip/ZipLocalFileHeader.h>
#include <Poco/Zip/ZipStream.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "Files.h"

namespace {

using ErrorArgs = std::pair<const Poco::Zip::ZipLocalFileHeader, const std::string>;
using OkArgs = std::pair<const Poco::Zip::ZipLocalFileHeader, const Poco::Path>;

// Inflating as little as 64 KiB can write at most about 64 MiB, and the unpacker deletes a file whose size
// does not match its header: smaller members are unpacked straight away. Larger ones, and members whose
// sizes follow their data, are first inflated without writing, to check that they stay within bounds.
constexpr uint64_t kCheckAbove = 64 * 1024;

class CBoundedDecompress : public Poco::Zip::Decompress {
public:
    CBoundedDecompress(std::istream& input, const std::string& folder, uint64_t bookLimit)
        : Decompress(input, Poco::Path::forDirectory(folder), false, false),
          m_folder(folder),
          m_nLimit(bookLimit) {}

    bool handleZipEntry(std::istream& zipStream, const Poco::Zip::ZipLocalFileHeader& header) override {
        const char* refusal = nullptr;
        if (header.getFileName().empty())  // the unpacker itself would read before the name
            refusal = "entry without a name";
        else if (!m_names.insert(header.getFileName()).second)  // the second would overwrite the first
            refusal = "another member has the same name";
        else if (!header.isDirectory() && !WithinBounds(zipStream, header))
            refusal = "Entry too large";
        else if (!SpaceFor(m_nLast))
            refusal = "not enough free space on the disk";
        if (refusal) {
            ErrorArgs args(header, refusal);
            EError.notify(this, args);
            return false;
        }
        return Decompress::handleZipEntry(zipStream, header);
    }

private:
    bool SpaceFor(uint64_t size) const {
        struct statvfs disk;
        if (statvfs(m_folder.c_str(), &disk) != 0) return true;  // unknown: the write itself will tell
        return uint64_t(disk.f_bavail) * disk.f_frsize >= size + uint64_t(kUnpackSpareSpace);
    }

    bool WithinBounds(std::istream& zipStream, const Poco::Zip::ZipLocalFileHeader& header) {
        m_nLast = 0;
        if (++m_nEntries > kUnpackMaxEntries) return false;
        const bool sizeFollows = header.searchCRCAndSizesAfterData();
        uint64_t size = header.getUncompressedSize();
        if (!sizeFollows && size > uint64_t(kUnpackMaxEntrySize)) return false;
        if (sizeFollows || header.getCompressedSize() > kCheckAbove) {
            if (!InflatedSize(zipStream, header, sizeFollows ? kUnpackMaxEntrySize : size, size))
                return false;
            zipStream.clear();
            zipStream.seekg(header.getDataStartPos());
        }
        m_nLast = size;
        m_nTotal += size;
        return m_nTotal <= m_nLimit;
    }

    // The entry's true size, reading no further than one byte past the limit.
    static bool InflatedSize(std::istream& zipStream, const Poco::Zip::ZipLocalFileHeader& header,
                             uint64_t limit, uint64_t& size) {
        Poco::Zip::ZipInputStream input(zipStream, header, true);
        static thread_local char buffer[65536];
        size = 0;
        while (input.read(buffer, sizeof buffer) || input.gcount() > 0) {
            size += uint64_t(input.gcount());
            if (size > limit) return false;
        }
        return true;
    }

    std::string m_folder;
    std::set<std::string> m_names;
    uint64_t m_nLimit;
    int m_nEntries = 0;
    uint64_t m_nTotal = 0;
    uint64_t m_nLast = 0;  // the size of the entry being unpacked
};

// What the whole book may unpack to, from the size of its file.
uint64_t BookSizeLimit(const CString& epubPath) {
    uint64_t fileSize = 0;
    files::FileSize(epubPath, fileSize);
    const uint64_t byRatio = fileSize > uint64_t(kUnpackMaxBookSize) / kUnpackMaxRatio
                                 ? uint64_t(kUnpackMaxBookSize)
                                 : fileSize * kUnpackMaxRatio;
    return std::min<uint64_t>(kUnpackMaxBookSize, std::max<uint64_t>(kUnpackSizeFloor, byRatio));
}

// The unpacker's per-member texts name the file it wrote in the book's folder: the reader is told what was
// wrong with the member instead.
std::string MemberFailure(const std::string& text, const std::string& folder) {
    if (text.find("CRC mismatch") != std::string::npos) return "its data does not match its checksum";
    if (text.find("Filesizes do not match") != std::string::npos) return "its data does not match its size";
    std::string worded = text;
    for (size_t at; !folder.empty() && (at = worded.find(folder)) != std::string::npos;)
        worded.erase(at, folder.size());
    return worded;
}

// The unpacker refuses a header it cannot take with a failed assertion that names its own source line:
// what the header held is told in words instead, to follow "cannot unpack".
std::string ArchiveFailure(const Poco::Exception& error, const std::string& folder) {
    if (!dynamic_cast<const Poco::AssertionViolationException*>(&error) &&
        !dynamic_cast<const Poco::BugcheckException*>(&error))
        return MemberFailure(error.displayText(), folder);
    const std::string& what = error.message();
    if (what.find("_entries.insert") != std::string::npos || what.find("_infos.insert") != std::string::npos)
        return "two members of the same name";
    if (what.find("COMPR_METHOD") != std::string::npos)
        return "a member stored with an unknown compression method";
    if (what.find("HS_") != std::string::npos) return "a member whose header names an unknown file system";
    return "the damaged ZIP archive";
}

struct CHandlerEvents {
    DecompressHandler& counts;
    std::string folder;
    void OnError(const void*, ErrorArgs& args) {
        if (counts.m_nFailed++ == 0)
            counts.m_strFirstError = args.first.getFileName() + ": " + MemberFailure(args.second, folder);
    }
    void OnOk(const void*, OkArgs&) { ++counts.m_nUnpacked; }
};

}  // namespace

bool ExtractZipToFolder(const std::string& folder, const CString& epubPath, DecompressHandler* handler) {
    DecompressHandler local;
    DecompressHandler& counts = handler ? *handler : local;
    CHandlerEvents events{counts, folder.empty() || folder.back() == '/' ? folder : folder + '/'};
    try {
        std::ifstream input(files::NativePath(epubPath), std::ios::binary);
        if (!input) return false;
        CBoundedDecompress unpacker(input, folder, BookSizeLimit(epubPath));
        unpacker.EError += Poco::Delegate<CHandlerEvents, ErrorArgs>(&events, &CHandlerEvents::OnError);
        unpacker.EOk += Poco::Delegate<CHandlerEvents, OkArgs>(&events, &CHandlerEvents::OnOk);
        unpacker.decompressAllFiles();
        unpacker.EError -= Poco::Delegate<CHandlerEvents, ErrorArgs>(&events, &CHandlerEvents::OnError);
        unpacker.EOk -= Poco::Delegate<CHandlerEvents, OkArgs>(&events, &CHandlerEvents::OnOk);
    } catch (const Poco::Exception& error) {
        if (counts.m_strFirstError.empty()) counts.m_strFirstError = ArchiveFailure(error, events.folder);
        return false;
    } catch (const std::exception& error) {
        if (counts.m_strFirstError.empty())
            counts.m_strFirstError = MemberFailure(error.what(), events.folder);
        return false;
    } catch (...) {
        return false;
    }
    return counts.m_nUnpacked > 0 && counts.m_nFailed == 0;
}
