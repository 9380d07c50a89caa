// The ZIP front end over any bytes: list every entry, find it by name and read it whole.
#include <vector>

#include "FuzzFiles.h"
#include "ZipFrontEnd.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto path = fuzz::WriteInput("archive.zip", data, size);
    ZipHandle* handle = ZipOpen(CString::FromUtf8(path.string()));
    if (!handle) return 0;
    ZipEntryInfo count;
    if (ZipGetEntry(handle, -1, &count) == kZipOk) {
        for (int i = 0; i < count.index; ++i) {
            ZipEntryInfo info;
            if (ZipGetEntry(handle, i, &info) != kZipOk) continue;
            int found = -1;
            ZipFindEntry(handle, CString(info.name), true, &found, nullptr);
            std::vector<unsigned char> bytes;
            ZipExtractEntry(handle, i, bytes);
            unsigned char piece[512];
            while (ZipExtract(handle, i, piece, sizeof piece) == kZipMoreData) {
            }
        }
    }
    ZipClose(handle);
    return 0;
}
