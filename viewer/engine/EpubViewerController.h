// CEpubViewerController: the one engine object. So far it holds the book store and the package reader and
// offers the book-level operations: import, deletion and metadata queries by book id.
// Threads: the import thread and the user-interface thread both call in; every use of the store holds
// the store lock for the whole operation. The package reader holds no state.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "CString.h"
#include "EpubPackageReader.h"
#include "EpubStore.h"
#include "TocItems.h"

class CEpubViewerController {
public:
    CEpubViewerController();
    // A store in any product folder, for tools and tests.
    explicit CEpubViewerController(const CString& productFolder);
    ~CEpubViewerController();
    CEpubViewerController(const CEpubViewerController&) = delete;
    CEpubViewerController& operator=(const CEpubViewerController&) = delete;

    // Unpacks the file into the book's folder and records it. On failure nothing is left behind (no
    // folder, no rows) and, when given, *pReason says why.
    bool ImportBook(const CString& epubPath, const CString& bookId, CString* pReason = nullptr);
    // Removes the book's folder (keeping sub-folders named asv...) and all its rows; false for an
    // invalid id. The imported EPUB file itself is not touched.
    bool DeleteBook(const CString& bookId);

    std::vector<structBookTitle> GetBookTitleList();
    // A copy of the cover bytes, or null; *pSize is written only when bytes are returned.
    std::unique_ptr<unsigned char[]> GetCoverImage(const CString& bookId, int* pSize);
    CString GetBookTitle(const CString& bookId);
    CString GetBookCreator(const CString& bookId);
    CString GetBookDescription(const CString& bookId);
    // The cover's archive path, relative to the book folder; "" when none.
    CString GetCoverImagePath(const CString& bookId);

    // The book's folder, creating the Book folder on the way; "" for an invalid id.
    CString GetBookFolderPath(const CString& bookId);
    // Nothing for an empty text; sub-folders whose name begins with "asv" (any case) stay.
    static void DeleteFolderTree(const CString& folder);

    // ---- Links, notes and the table of contents ----
    // Appends a copy of every entry of the book's table of contents, in the stored order; nothing for a book
    // that does not open. The open book is not disturbed.
    void GetTocItems(const CString& bookId, TocNavList& items);

    CEpubStore& GetStore() { return *m_pStore; }
    std::mutex& GetStoreLock() { return m_storeLock; }

private:
    template <class Read>
    auto ReadPackage(const CString& bookId, Read read) -> decltype(read(std::declval<const CEpubPackage&>()));
    bool RecordBook(const CString& epubPath, const CString& bookId, CString& reason);

    std::mutex m_storeLock;
    std::unique_ptr<CEpubStore> m_pStore;
    std::unique_ptr<CEpubPackageReader> m_pPackageReader;
};
