/*
 * Compares three records of the same books: the folders on disk, the store's rows and the
 * library's entries. One pass over the disk removes staging folders and collects the names that
 * are ids. A pass over the rows then deletes those without a folder and adds the entries the
 * library lacks. Folders that no row claimed go last, because only the finished row pass can tell
 * which they are.
 */
#include "LibraryRepair.h"

#include <set>
#include <string>

#include "BookImport.h"
#include "FileSize.h"
#include "Folders.h"
#include "Uuid.h"

namespace {

const CString kStagingPrefix(u".import-");

// Ids are compared without regard to case here, while the sets of folders and rows below compare
// them exactly.
bool InLibrary(const CBookItemManager& library, const CString& bookId) {
    for (const auto& book : library.m_arrBooks) {
        if (book->m_strBookUUID.CompareNoCase(bookId) == 0) return true;
    }
    return false;
}

// The entry an import would have made, from what the store kept of the book.
CImportedBook StoredBook(CEpubViewerController& engine, const CString& bookId) {
    CImportedBook book;
    book.m_strBookId = bookId;
    {
        // The lock covers only the direct database read; the block ends before the engine's own
        // getters are called.
        std::lock_guard<std::mutex> lock(engine.GetStoreLock());
        book.m_strPath = engine.GetStore().GetDatabase().GetContentPath(bookId, nullptr);
    }
    book.m_strTitle = engine.GetBookTitle(bookId);
    book.m_strCreator = engine.GetBookCreator(bookId);
    book.m_strDescription = engine.GetBookDescription(bookId);
    book.m_strVolume = FormatFileSize(book.m_strPath);
    return book;
}

}  // namespace

CLibraryRepair ReconcileLibrary(CEpubViewerController& engine, CBookItemManager& library,
                                const CString& addDay) {
    CLibraryRepair repair;
    const CString root = engine.GetStore().GetBookRootFolder();
    std::vector<files::FolderEntry> entries;
    files::ListFolder(root, entries);
    std::set<std::u16string> folders;
    for (const files::FolderEntry& entry : entries) {
        if (!entry.isFolder) continue;
        if (entry.name.Left(kStagingPrefix.GetLength()) == kStagingPrefix) {
            files::RemoveTree(root + u'/' + entry.name);
            ++repair.m_nRemoved;
        } else if (IsUuidText(entry.name)) {  // book folders; Config and anything else stay
            folders.insert(std::u16string(entry.name));
        }
    }

    std::set<std::u16string> recorded;
    for (const structBookTitle& row : engine.GetBookTitleList()) {
        const CString& bookId = row.m_strEpubId;
        // Noted before the folder test, so the last loop sees each row of the list, whichever
        // branch it takes here.
        recorded.insert(std::u16string(bookId));
        if (!folders.count(std::u16string(bookId))) {
            engine.DeleteBook(bookId);  // rows whose folder never got its name
            ++repair.m_nRemoved;
        } else if (!InLibrary(library, bookId)) {
            AddImportedBook(library, StoredBook(engine, bookId), 0, addDay);
            ++repair.m_nRestored;
        }
    }
    for (const std::u16string& folder : folders) {
        if (recorded.count(folder)) continue;
        engine.DeleteBook(CString(folder));  // a folder whose rows were never committed
        ++repair.m_nRemoved;
    }
    return repair;
}
