// One open archive of an EPUB file and its member readers. Member names are matched ignoring ASCII case.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "CString.h"
#include "ZipFrontEnd.h"

class CEpubArchive {
public:
    CEpubArchive();
    ~CEpubArchive();  // ZipClose when a handle is attached
    CEpubArchive(const CEpubArchive&) = delete;
    CEpubArchive& operator=(const CEpubArchive&) = delete;

    void Attach(ZipHandle* handle);
    ZipHandle* GetHandle() const;

    // The member's text, decoded as UTF-8 after a leading byte-order mark; "" when missing or unreadable.
    CString ReadZipEntryText(const CString& name) const;
    // The member's declared size; -1 when it is missing.
    int64_t GetEntrySize(const CString& name) const;
    // The member's bytes; false (bytes empty) when missing or unreadable.
    bool ReadZipEntryBytes(const CString& name, std::vector<unsigned char>& bytes) const;

private:
    ZipHandle* m_handle = nullptr;
};

// Null when the file cannot be opened, is no ZIP archive or has no entries.
std::unique_ptr<CEpubArchive> OpenZipArchive(const CString& path);

// The text of a member's bytes, the one way every member is read: UTF-8 after a byte-order mark, up to
// the first NUL.
CString DecodeMemberText(const std::vector<unsigned char>& bytes);
