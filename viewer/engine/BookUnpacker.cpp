#include "BookUnpacker.h"

#include <Poco/Delegate.h>
#include <Poco/Path.h>
#include <Poco/Zip/Decompress.h>
#include <Poco/Zip/ZipLocalFileHeader.h>
#include <Poco/Zip/ZipStream.h>

#include <fstream>

namespace {

using ErrorArgs = std::pair<const Poco::Zip::ZipLocalFileHeader, const std::string>;
using OkArgs = std::pair<const Poco::Zip::ZipLocalFileHeader, const Poco::Path>;

// Inflating as little as 64 KiB can write at most about 64 MiB, and the unpacker deletes a file whose size
// does not match its header: smaller members are unpacked straight away. Larger ones, and members whose
// sizes follow their data, are first inflated without writing, to check that they stay within bounds.
constexpr uint64_t kCheckAbove = 64 * 1024;

class CBoundedDecompress : public Poco::Zip::Decompress {
public:
    using Decompress::Decompress;

    bool handleZipEntry(std::istream& zipStream, const Poco::Zip::ZipLocalFileHeader& header) override {
        if (!header.isDirectory() && !WithinBounds(zipStream, header)) {
            ErrorArgs args(header, "Entry too large");
            EError.notify(this, args);
            return false;
        }
        return Decompress::handleZipEntry(zipStream, header);
    }

private:
    bool WithinBounds(std::istream& zipStream, const Poco::Zip::ZipLocalFileHeader& header) {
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
        m_nTotal += size;
        return m_nTotal <= uint64_t(kUnpackMaxBookSize);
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

    int m_nEntries = 0;
    uint64_t m_nTotal = 0;
};

struct CHandlerEvents {
    DecompressHandler& counts;
    void OnError(const void*, ErrorArgs& args) {
        if (counts.m_nFailed++ == 0) counts.m_strFirstError = args.first.getFileName() + ": " + args.second;
    }
    void OnOk(const void*, OkArgs&) { ++counts.m_nUnpacked; }
};

}  // namespace

bool ExtractZipToFolder(const std::string& folder, const CString& epubPath, DecompressHandler* handler) {
    DecompressHandler local;
    DecompressHandler& counts = handler ? *handler : local;
    CHandlerEvents events{counts};
    try {
        std::ifstream input(epubPath.ToUtf8(), std::ios::binary);
        if (!input) return false;
        CBoundedDecompress unpacker(input, Poco::Path::forDirectory(folder), false, false);
        unpacker.EError += Poco::Delegate<CHandlerEvents, ErrorArgs>(&events, &CHandlerEvents::OnError);
        unpacker.EOk += Poco::Delegate<CHandlerEvents, OkArgs>(&events, &CHandlerEvents::OnOk);
        unpacker.decompressAllFiles();
        unpacker.EError -= Poco::Delegate<CHandlerEvents, ErrorArgs>(&events, &CHandlerEvents::OnError);
        unpacker.EOk -= Poco::Delegate<CHandlerEvents, OkArgs>(&events, &CHandlerEvents::OnOk);
    } catch (const std::exception& error) {
        if (counts.m_strFirstError.empty()) counts.m_strFirstError = error.what();
        return false;
    } catch (...) {
        return false;
    }
    return counts.m_nUnpacked > 0 && counts.m_nFailed == 0;
}
