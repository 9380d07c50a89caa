/*
 * Keeps the book database and the loaded members of one current book. The database maps a book id
 * to its EPUB path; loading a book scans its folder for member names and reads their bytes from
 * that EPUB into a content map. The current id, path, file list and map belong together and change
 * when another book is loaded or the current one is forgotten. Book ids are checked before they
 * become part of a folder path.
 */
#include "EpubStore.h"

#include "EpubPackage.h"
#include "Folders.h"
#include "KnownFolders.h"

namespace {

// These names make up the layout on disk, with the database file and the book folder side by side
// in the product folder. Changing one makes the store look elsewhere than where existing data
// lies.
constexpr char16_t kMakerFolder[] = u"Quor";
constexpr char16_t kProductFolder[] = u"VelmarkViewer";
constexpr char16_t kBookFolder[] = u"Book";
constexpr char16_t kDatabaseFile[] = u"epub.db";

}  // namespace

CString CEpubStore::DefaultProductFolder() {
    return folders::Documents() + u'/' + kMakerFolder + u'/' + kProductFolder;
}

CEpubStore::CEpubStore() : CEpubStore(DefaultProductFolder()) {}

// Folder creation failures show up as the database's own failure to open.
CEpubStore::CEpubStore(const CString& productFolder)
    : m_strBookRootFolder(productFolder + u'/' + kBookFolder) {
    // Has to come before Open, because the database file lies in this folder.
    files::CreateFolderPath(productFolder);
    m_database.Open(productFolder + u'/' + kDatabaseFile);
}

CEpubStore::~CEpubStore() {
    ClearContentMap();
    m_database.Close();
}

bool CEpubStore::IsValidBookId(const CString& bookId) {
    // The id becomes one folder name below the book root. A separator, "." or ".." would make the
    // path point elsewhere, and an embedded null could cut it short.
    return !bookId.IsEmpty() && bookId != u"." && bookId != u".." && bookId.FindOneOf(u"/\\") < 0 &&
           bookId.Find(u'\0') < 0;
}

CString CEpubStore::GetBookFolderPath(const CString& bookId) const {
    if (!IsValidBookId(bookId)) return CString();
    // Creates the root that holds all books, but not the folder of this book.
    files::CreateFolderPath(m_strBookRootFolder);
    return m_strBookRootFolder + u'/' + bookId;
}

std::unique_ptr<CEpubArchive> CEpubStore::LoadBookContents(const CString& bookId) {
    if (!IsValidBookId(bookId)) return nullptr;
    // The current book keeps its content map and gets only a fresh archive. Ids are compared
    // ignoring case, so "Book1" and "book1" count as the same book.
    if (!m_strCurrentBookId.IsEmpty() && m_strCurrentBookId.CompareNoCase(bookId) == 0)
        return OpenZipArchive(m_strCurrentContentPath);
    m_strCurrentBookId = bookId;
    m_strCurrentContentPath = m_database.GetContentPath(bookId, nullptr);
    const CString bookFolder = m_strBookRootFolder + u'/' + bookId;
    // ScanBookFolder only appends, so the previous book's files must be cleared first.
    m_arrFileList.clear();
    ScanBookFolder(bookFolder);
    ClearContentMap();
    std::unique_ptr<CEpubArchive> archive = OpenZipArchive(m_strCurrentContentPath);
    if (!archive) return nullptr;
    // The folder lists the members to load; the archive, not the folder, holds their bytes.
    for (const CString& file : m_arrFileList) {
        // Cuts off the book folder and the slash after it: "<root>/b1/OEBPS/ch1.xhtml" becomes
        // "OEBPS/ch1.xhtml", the member's name in the archive. Files that the archive can't supply
        // are left out of the map.
        const CString member = file.Mid(bookFolder.GetLength() + 1);
        structContentItem item;
        if (archive->ReadZipEntryBytes(member, item.m_bytes)) m_contentMap[member] = std::move(item);
    }
    return archive;
}

// Opens a book without making it current, so the loaded content of another book stays in place.
std::unique_ptr<CEpubArchive> CEpubStore::OpenBookArchive(const CString& bookId) {
    if (!IsValidBookId(bookId)) return nullptr;
    if (!m_strCurrentBookId.IsEmpty() && m_strCurrentBookId.CompareNoCase(bookId) == 0)
        return OpenZipArchive(m_strCurrentContentPath);
    return OpenZipArchive(m_database.GetContentPath(bookId, nullptr));
}

std::unique_ptr<CEpubArchive> CEpubStore::RegisterBook(const CString& epubPath, const CString& bookId) {
    // The record is written before the archive is opened, so a null result can also mean that the
    // book was registered but its file didn't open.
    if (!IsValidBookId(bookId) || !m_database.InsertContentsProvider(bookId, epubPath, 0)) return nullptr;
    return OpenZipArchive(epubPath);
}

bool CEpubStore::InsertBookRecord(const CEpubPackage& package, const CString& epubPath, const CString& bookId,
                                  const CString& uuid) {
    structEpubRecord record;
    record.m_strTitle = package.GetTitle();
    record.m_strCreator = package.GetCreator();
    record.m_strBaseFolder = package.GetBaseFolder();
    record.m_strLayout = package.GetRenditionLayout();
    record.m_strOrientation = package.GetRenditionOrientation();
    record.m_strSpread = package.GetRenditionSpread();
    // The record only borrows the cover bytes, so the package must stay unchanged until InsertEpub
    // returns.
    record.m_pCoverBytes = package.GetCoverBytes().data();
    record.m_nCoverSize = package.GetCoverSize();
    return m_database.InsertEpub(record, epubPath, bookId, uuid);
}

std::vector<structBookTitle> CEpubStore::GetBookTitleList() {
    return m_database.GetBookTitles();
}

CString CEpubStore::GetHtmlCache(const CString& bookId, const CString& href) {
    return m_database.GetHtml(bookId, href);
}

void CEpubStore::ScanBookFolder(const CString& folder) {
    std::vector<files::FolderEntry> entries;
    // A folder that can't be listed adds nothing, and the scan of its siblings goes on.
    if (!files::ListFolder(folder, entries)) return;
    for (const files::FolderEntry& entry : entries) {
        const CString path = folder + u'/' + entry.name;
        if (entry.isFolder)
            ScanBookFolder(path);
        else
            m_arrFileList.push_back(path);
    }
}

// The pointer leads into m_contentMap and is good only until another book is loaded or the current
// one is forgotten.
const structContentItem* CEpubStore::FindContentItem(const CString& memberName) const {
    const auto found = m_contentMap.find(memberName);
    return found == m_contentMap.end() ? nullptr : &found->second;
}

void CEpubStore::ForgetBook(const CString& bookId) {
    // Another book's id changes nothing. For the current one, clearing the id makes the next load
    // ask the database for the path again.
    if (m_strCurrentBookId.IsEmpty() || m_strCurrentBookId.CompareNoCase(bookId) != 0) return;
    m_strCurrentBookId.Empty();
    m_strCurrentContentPath.Empty();
    m_arrFileList.clear();
    ClearContentMap();
}
