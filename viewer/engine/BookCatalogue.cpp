/*
 * Takes e-books into the library, removes them and reads their metadata. An import unpacks the
 * file into a staging folder first, then under the store lock writes the rows, renames the folder
 * and commits, so the slow part does not block other users of the store. Import and ReadMetadata
 * both end in Describe, which merges what the package says about its layout with the display
 * options file. The caller must not hold the store lock, because these methods take it themselves
 * and a std::mutex cannot be locked twice by one thread.
 */
#include "BookCatalogue.h"

#include "BookUnpacker.h"
#include "EpubArchive.h"
#include "Files.h"
#include "Folders.h"

namespace {

// Serves both as a path below the book's folder and as the member's name in the archive.
const char16_t kDisplayOptionsMember[] = u"META-INF/com.apple.ibooks.display-options.xml";
const char16_t kFixedLayoutOption[] = u"<option name=\"fixed-layout\">true</option>";

// An empty layout means the package states none and does not count as fixed; "pre-paginated" does,
// as does any value other than "reflowable".
bool IsFixedRendition(const CString& layout) {
    return !layout.IsEmpty() && layout != u"reflowable";
}

}  // namespace

// Keeps references, so the store and its lock must outlive the catalogue.
CBookCatalogue::CBookCatalogue(CEpubStore& store, std::mutex& storeLock)
    : m_store(store), m_storeLock(storeLock) {}

// The book is unpacked into a hidden folder beside its own and takes the book's name only once its rows
// are written, so that an import that fails or is killed leaves no book folder behind. Unpacking runs
// without the store lock: it touches neither epub.db nor the current book.
std::optional<structBookMetadata> CBookCatalogue::Import(const CString& epubPath, const CString& bookId,
                                                         CString& reason) {
    std::optional<structBookMetadata> imported;
    const CString folder = m_store.GetBookFolderPath(bookId);
    const CString staging = m_store.GetBookRootFolder() + u"/.import-" + bookId;
    DecompressHandler unpacked;
    if (folder.IsEmpty()) {
        reason = u"invalid book id";
    } else if (files::Exists(folder)) {
        // Clears what a killed import of the same id left behind, so that old files do not mix
        // with the new ones.
        reason = u"the book's folder already exists";
    } else if (!files::RemoveTree(staging) || !files::CreateFolder(staging)) {
        // One failed member is enough to refuse the book, even when the others were unpacked.
        reason = u"cannot create " + staging;
    } else if (!ExtractZipToFolder(staging.ToUtf8(), epubPath, &unpacked)) {
        // No member counted and no error text means that unpacking did not reach a single entry.
        reason = unpacked.m_nUnpacked + unpacked.m_nFailed == 0 && unpacked.m_strFirstError.empty()
                     ? CString(u"no ZIP archive with entries")
                     : u"cannot unpack " + CString::FromUtf8(unpacked.m_strFirstError);
    } else {
        imported = Record(epubPath, bookId, reason);
    }
    // With an invalid id the staging path was built from that id, so nothing may be removed there.
    if (!imported && !folder.IsEmpty()) files::RemoveTree(staging);
    return imported;
}

// Writes the book's two rows and puts its folder in place, all or nothing.
std::optional<structBookMetadata> CBookCatalogue::Record(const CString& epubPath, const CString& bookId,
                                                         CString& reason) {
    const CString folder = m_store.GetBookFolderPath(bookId);
    const CString staging = m_store.GetBookRootFolder() + u"/.import-" + bookId;
    std::lock_guard<std::mutex> lock(m_storeLock);
    CEpubDatabase& database = m_store.GetDatabase();
    if (!database.BeginTransaction()) {
        reason = u"epub.db cannot be written";
        return std::nullopt;
    }
    std::unique_ptr<CEpubPackage> package;
    std::unique_ptr<CEpubArchive> archive = m_store.RegisterBook(epubPath, bookId);
    // Any step that fails drops out of this chain to the rollback below; only a successful commit
    // returns from inside it. The rename comes before the commit because a rename that fails can
    // still be answered by rolling the rows back.
    if (!archive)
        reason = OpenZipArchive(epubPath) ? u"the book cannot be recorded in epub.db"
                                          : u"the ZIP central directory is damaged";
    else if (!(package = m_packageReader.OpenPackage(*archive, &reason))) {
        // the reader has given the reason
    } else if (!m_store.InsertBookRecord(*package, epubPath, bookId, bookId))
        reason = u"the book cannot be recorded in epub.db";
    else if (!files::Rename(staging, folder))
        reason = u"cannot create " + folder;
    else if (database.CommitTransaction())
        return Describe(*package, HasFixedDisplayOption(bookId, *archive));
    else {
        // The folder already has its final name here, and Import clears only the staging name, so
        // it must be removed at this point.
        reason = u"epub.db cannot be written";
        files::RemoveTree(folder);
    }
    database.RollbackTransaction();
    return std::nullopt;
}

// The id is checked first because it becomes part of the path to delete. The result is that of
// deleting the rows.
bool CBookCatalogue::Delete(const CString& bookId) {
    if (!CEpubStore::IsValidBookId(bookId)) return false;
    std::lock_guard<std::mutex> lock(m_storeLock);
    DeleteFolderTree(m_store.GetBookRootFolder() + u'/' + bookId);
    m_store.ForgetBook(bookId);
    return m_store.GetDatabase().DeleteBookRecords(bookId);
}

// Works depth first, as a folder must be emptied before it can go. Subfolders whose names begin
// with "asv", in either case, are not entered. An empty path is refused, since the entries' paths
// would then start at the file system's root.
void CBookCatalogue::DeleteFolderTree(const CString& folder) {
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

std::vector<structBookTitle> CBookCatalogue::GetTitles() {
    std::lock_guard<std::mutex> lock(m_storeLock);
    return m_store.GetBookTitleList();
}

// Gives nothing when either the archive or its package cannot be opened.
std::optional<structBookMetadata> CBookCatalogue::ReadMetadata(const CString& bookId) {
    std::lock_guard<std::mutex> lock(m_storeLock);
    const std::unique_ptr<CEpubArchive> archive = m_store.OpenBookArchive(bookId);
    const std::unique_ptr<CEpubPackage> package = archive ? m_packageReader.OpenPackage(*archive) : nullptr;
    if (!package) return std::nullopt;
    return Describe(*package, HasFixedDisplayOption(bookId, *archive));
}

// Either source makes the book fixed: with the display option set and no layout in the package
// both flags are true, with "pre-paginated" alone only m_bFixedLayout is.
structBookMetadata CBookCatalogue::Describe(const CEpubPackage& package, bool fixedByDisplayOptions) {
    structBookMetadata metadata;
    metadata.m_strTitle = package.GetTitle();
    metadata.m_strCreator = package.GetCreator();
    metadata.m_strDescription = package.GetDescription();
    metadata.m_strCoverPath = package.GetCoverPath();
    metadata.m_cover = package.GetCoverBytes();
    metadata.m_bFixedByDisplayOptions = fixedByDisplayOptions;
    metadata.m_bFixedLayout = fixedByDisplayOptions || IsFixedRendition(package.GetRenditionLayout());
    metadata.m_bLeftToRight = package.IsLeftToRight();
    return metadata;
}

// The unpacked folder tells whether the file exists, the archive supplies its text. The folder
// must therefore have its final name already, which is why Record asks only after the rename.
bool CBookCatalogue::HasFixedDisplayOption(const CString& bookId, const CEpubArchive& archive) const {
    const CString folder = m_store.GetBookFolderPath(bookId);
    if (folder.IsEmpty() || !files::Exists(folder + u"/" + kDisplayOptionsMember)) return false;
    return archive.ReadZipEntryText(kDisplayOptionsMember).Find(kFixedLayoutOption) >= 0;
}
