// Unpacking an EPUB file into a book's folder with POCO's unpacker. Member names that would leave the
// folder are refused, sizes are bounded, and a member whose data does not match its header fails.
#pragma once

#include <cstdint>
#include <string>

#include "CString.h"

// Receives the unpacker's per-entry events.
struct DecompressHandler {
    int m_nUnpacked = 0;
    int m_nFailed = 0;
    std::string m_strFirstError;
};

// Bounds on what one book may unpack to.
constexpr int64_t kUnpackMaxEntrySize = int64_t(1) << 30;
constexpr int64_t kUnpackMaxBookSize = int64_t(4) << 30;
constexpr int kUnpackMaxEntries = 100000;
// A book unpacks to at most this many times its file size, or kUnpackSizeFloor when that is more. The
// sample books stay within 3.3 times their size.
constexpr int64_t kUnpackMaxRatio = 50;
constexpr int64_t kUnpackSizeFloor = int64_t(100) << 20;
// Free space left on the book's disk after each member is written.
constexpr int64_t kUnpackSpareSpace = int64_t(64) << 20;

// True exactly when at least one entry was unpacked and none failed. Never throws. What it wrote stays
// in the folder either way: the caller decides what to keep.
bool ExtractZipToFolder(const std::string& folder, const CString& epubPath,
                        DecompressHandler* handler = nullptr);
