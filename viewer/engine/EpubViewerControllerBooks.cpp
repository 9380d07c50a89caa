// The engine's book-level operations: import, deletion and metadata queries by book id.
#include <cstring>

#include "BookUnpacker.h"
#include "EpubViewerController.h"
#include "Files.h"
#include "Folders.h"

CEpubViewerController::CEpubViewerController() : CEpubViewerController(CEpubStore::DefaultProductFolder()) {}

CEpubViewerController::CEpubViewerController(const CString& productFolder)
    : m_pStore(std::make_unique<CEpubStore>(productFolder)),
      m_pPackageReader(std::make_unique<CEpubPackageReader>()) {}

CString CEpubViewerController::GetBookFolderPath(const CString& bookId) {
    return m_pStore->GetBookFolderPath(bookId);
}

// The book is unpacked into a hidden folder beside its own and takes the book's name only once its rows
// are written, so that an import that fails or is killed leaves no book folder behind. Unpacking runs
// without the store lock: it touches neither epub.db nor the current book.
bool CEpubViewerController::ImportBook(const CString& epubPath, const CString& bookId, CString* pReason) {
    CString reason;
    bool imported = false;
    const CString folder = GetBookFolderPath(bookId);
    const CString staging = m_pStore->GetBookRootFolder() + u"/.import-" + bookId;
    DecompressHandler unpacked;
    if (folder.IsEmpty()) {
        reason = u"invalid book id";
    } else if (files::Exists(folder)) {
        reason = u"the book's folder already exists";
    } else if (!files::RemoveTree(staging) || !files::CreateFolder(staging)) {
        reason = u"cannot create " + staging;
    } else if (!ExtractZipToFolder(staging.ToUtf8(), epubPath, &unpacked)) {
        reason = unpacked.m_nUnpacked + unpacked.m_nFailed == 0 && unpacked.m_strFirstError.empty()
                     ? CString(u"no ZIP archive with entries")
                     : u"cannot unpack " + CString::FromUtf8(unpacked.m_strFirstError);
    } else {
        imported = RecordBook(epubPath, bookId, reason);
    }
    if (!imported && !folder.IsEmpty()) files::RemoveTree(staging);
    if (!imported && pReason) *pReason = reason;
    return imported;
}

// Writes the book's two rows and puts its folder in place, all or nothing.
bool CEpubViewerController::RecordBook(const CString& epubPath, const CString& bookId, CString& reason) {
    const CString folder = GetBookFolderPath(bookId);
    const CString staging = m_pStore->GetBookRootFolder() + u"/.import-" + bookId;
    std::lock_guard<std::mutex> lock(m_storeLock);
    CEpubDatabase& database = m_pStore->GetDatabase();
    if (!database.BeginTransaction()) {
        reason = u"epub.db cannot be written";
        return false;
    }
    std::unique_ptr<CEpubPackage> package;
    std::unique_ptr<CEpubArchive> archive = m_pStore->RegisterBook(epubPath, bookId);
    if (!archive)
        reason = OpenZipArchive(epubPath) ? u"the book cannot be recorded in epub.db"
                                          : u"the ZIP central directory is damaged";
    else if (!(package = m_pPackageReader->OpenPackage(*archive, &reason))) {
        // the reader has given the reason
    } else if (!m_pStore->InsertBookRecord(*package, epubPath, bookId, bookId))
        reason = u"the book cannot be recorded in epub.db";
    else if (!files::Rename(staging, folder))
        reason = u"cannot create " + folder;
    else if (database.CommitTransaction())
        return true;
    else {
        reason = u"epub.db cannot be written";
        files::RemoveTree(folder);
    }
    database.RollbackTransaction();
    return false;
}

bool CEpubViewerController::DeleteBook(const CString& bookId) {
    if (!CEpubStore::IsValidBookId(bookId)) return false;
    std::lock_guard<std::mutex> lock(m_storeLock);
    DeleteFolderTree(m_pStore->GetBookRootFolder() + u'/' + bookId);
    m_pStore->ForgetBook(bookId);
    return m_pStore->GetDatabase().DeleteBookRecords(bookId);
}

void CEpubViewerController::DeleteFolderTree(const CString& folder) {
    if (folder.IsEmpty()) return;
    std::vector<files::FolderEntry> entries;
    files::ListFolder(folder, entries);
    for (const files::FolderEntry& entry : entries) {
        const CString path = folder + u'/' + entry.name;
        if (!entry.isFolder)
            files::RemoveFile(path);
        else if (entry.name.Left(3).CompareNoCase(u"asv") != 0)
            DeleteFolderTree(path);
    }
    files::RemoveFolder(folder);
}

std::vector<structBookTitle> CEpubViewerController::GetBookTitleList() {
    std::lock_guard<std::mutex> lock(m_storeLock);
    return m_pStore->GetBookTitleList();
}

// Opens the book's package without making the book current, so that the members of the open book stay.
template <class Read>
auto CEpubViewerController::ReadPackage(const CString& bookId, Read read)
    -> decltype(read(std::declval<const CEpubPackage&>())) {
    std::lock_guard<std::mutex> lock(m_storeLock);
    const std::unique_ptr<CEpubArchive> archive = m_pStore->OpenBookArchive(bookId);
    const std::unique_ptr<CEpubPackage> package = archive ? m_pPackageReader->OpenPackage(*archive) : nullptr;
    if (!package) return {};
    return read(*package);
}

std::unique_ptr<unsigned char[]> CEpubViewerController::GetCoverImage(const CString& bookId, int* pSize) {
    const std::vector<unsigned char> cover =
        ReadPackage(bookId, [](const CEpubPackage& package) { return package.GetCoverBytes(); });
    if (cover.empty()) return nullptr;
    auto bytes = std::make_unique<unsigned char[]>(cover.size());
    std::memcpy(bytes.get(), cover.data(), cover.size());
    if (pSize) *pSize = int(cover.size());
    return bytes;
}

CString CEpubViewerController::GetBookTitle(const CString& bookId) {
    return ReadPackage(bookId, [](const CEpubPackage& package) { return package.GetTitle(); });
}

CString CEpubViewerController::GetBookCreator(const CString& bookId) {
    return ReadPackage(bookId, [](const CEpubPackage& package) { return package.GetCreator(); });
}

CString CEpubViewerController::GetBookDescription(const CString& bookId) {
    return ReadPackage(bookId, [](const CEpubPackage& package) { return package.GetDescription(); });
}

CString CEpubViewerController::GetCoverImagePath(const CString& bookId) {
    return ReadPackage(bookId, [](const CEpubPackage& package) { return package.GetCoverPath(); });
}
