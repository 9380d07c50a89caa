// The engine's handle-based reader of ZIP archives on minizip: open, list, find, extract into memory, close.
// Every operation reports through a result code and never throws. A handle is used by one thread at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "CString.h"

// Result codes; 0 is success.
constexpr int kZipOk = 0;
constexpr int kZipErrorOpen = 0x200;          // the file cannot be opened or is no ZIP archive
constexpr int kZipErrorNotFound = 0x500;      // no entry has that name
constexpr int kZipMoreData = 0x600;           // the buffer is full and the entry has more data
constexpr int kZipErrorHeader = 0x700;        // the local header does not match the central directory
constexpr int kZipErrorExtraField = 0x800;    // the local extra field cannot be read
constexpr int kZipErrorPassword = 0x1000;     // the entry cannot be decrypted
constexpr int kZipErrorTooLarge = 0x2000;     // the entry is larger than kZipMaxEntrySize
constexpr int kZipErrorArgument = 0x10000;    // null handle or entry index out of range
constexpr int kZipErrorHandleKind = 0x80000;  // the handle is of the wrong kind
constexpr int kZipErrorData = 0x5000000;      // the entry's data is damaged or does not match its header

constexpr uint32_t kZipReaderKind = 1;
constexpr int kZipMaxName = 260;  // units of ZipEntryInfo::name, terminator included
// Sizes in an archive are untrusted: no entry larger than this is read into memory.
constexpr int64_t kZipMaxEntrySize = int64_t(256) << 20;

// Windows file attribute bits of ZipEntryInfo::attributes.
constexpr uint32_t kZipAttrReadOnly = 0x01;
constexpr uint32_t kZipAttrHidden = 0x02;
constexpr uint32_t kZipAttrSystem = 0x04;
constexpr uint32_t kZipAttrDirectory = 0x10;
constexpr uint32_t kZipAttrArchive = 0x20;

class ZipReader;

struct ZipHandle {
    uint32_t kind = kZipReaderKind;
    ZipReader* reader = nullptr;  // owned; freed by ZipClose
};

// One entry of the central directory. Times count 100 ns since 1601-01-01 UTC.
struct ZipEntryInfo {
    int32_t index = 0;
    char16_t name[kZipMaxName] = {};  // cleaned: no drive, no leading separator, no ".." part
    uint32_t attributes = 0;
    uint64_t accessTime = 0;
    uint64_t creationTime = 0;
    uint64_t modificationTime = 0;
    int64_t compressedSize = 0;
    int64_t uncompressedSize = 0;
};

// Null when the file cannot be opened or holds no ZIP central directory. The password is accepted for
// callers' sake only: encrypted entries are never decrypted and extract as kZipErrorPassword.
ZipHandle* ZipOpen(const CString& fileName, const char* password = nullptr);
// Index -1 reports the number of entries in info->index.
int ZipGetEntry(ZipHandle* handle, int index, ZipEntryInfo* info);
// Exact byte comparison of the UTF-8 name, or ASCII letters folded with ignoreCase.
int ZipFindEntry(ZipHandle* handle, const CString& name, bool ignoreCase, int* index, ZipEntryInfo* info);
// Continues where the last call on the same entry stopped; kZipMoreData while data remains.
int ZipExtract(ZipHandle* handle, int index, void* buffer, uint32_t length);
int ZipClose(ZipHandle* handle);

// Reads a whole entry. The declared size is bounded by kZipMaxEntrySize, and data that does not match its
// header is an error; bytes are left empty on any failure.
int ZipExtractEntry(ZipHandle* handle, int index, std::vector<unsigned char>& bytes);
