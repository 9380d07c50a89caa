#include "EpubArchive.h"

#include <string>

#include "Charset.h"

namespace {

// Byte-order marks skipped before a member's text; FF FE also takes the first half of FF FE 00 00.
const std::string kByteOrderMarks[] = {
    std::string("\xEF\xBB\xBF", 3),
    std::string("\x00\x00\xFE\xFF", 4),
    std::string("\xFE\xFF", 2),
    std::string("\xFF\xFE", 2),
};

// Only members longer than any mark lose one, so a short member is always read as it stands.
constexpr size_t kShortestStrippedMember = 5;

}  // namespace

CEpubArchive::CEpubArchive() = default;

CEpubArchive::~CEpubArchive() {
    if (m_handle) ZipClose(m_handle);
}

void CEpubArchive::Attach(ZipHandle* handle) {
    if (m_handle && m_handle != handle) ZipClose(m_handle);
    m_handle = handle;
}

ZipHandle* CEpubArchive::GetHandle() const {
    return m_handle;
}

int64_t CEpubArchive::GetEntrySize(const CString& name) const {
    ZipEntryInfo info;
    return ZipFindEntry(m_handle, name, true, nullptr, &info) == kZipOk ? info.uncompressedSize : -1;
}

// A member that is missing, too large or whose data does not match its header reads as absent.
bool CEpubArchive::ReadZipEntryBytes(const CString& name, std::vector<unsigned char>& bytes) const {
    bytes.clear();
    int index = -1;
    if (ZipFindEntry(m_handle, name, true, &index, nullptr) != kZipOk) return false;
    return ZipExtractEntry(m_handle, index, bytes) == kZipOk;
}

CString CEpubArchive::ReadZipEntryText(const CString& name) const {
    std::vector<unsigned char> bytes;
    return ReadZipEntryBytes(name, bytes) ? DecodeMemberText(bytes) : CString();
}

CString DecodeMemberText(const std::vector<unsigned char>& bytes) {
    std::string text(bytes.begin(), bytes.end());
    if (text.size() >= kShortestStrippedMember) {
        for (const std::string& mark : kByteOrderMarks) {
            if (text.compare(0, mark.size(), mark) == 0) {
                text.erase(0, mark.size());
                break;
            }
        }
    }
    return CString(Utf8ToWide(text));
}

std::unique_ptr<CEpubArchive> OpenZipArchive(const CString& path) {
    ZipHandle* handle = ZipOpen(path);
    if (!handle) return nullptr;
    auto archive = std::make_unique<CEpubArchive>();
    archive->Attach(handle);
    ZipEntryInfo count;
    if (ZipGetEntry(handle, -1, &count) != kZipOk || count.index <= 0) return nullptr;
    return archive;
}
