// CBookCatalogue: the books of the store as the library sees them: import, deletion, the title list and
// each book's metadata, read from its package without disturbing the open book. Plain code, no display.
// Threads: the import thread and the UI thread; every use of the store holds the store lock, which the
// catalogue shares with its owner (unpacking runs without it).
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "CString.h"
#include "EpubPackage.h"
#include "EpubPackageReader.h"
#include "EpubRecords.h"
#include "EpubStore.h"

// What one parse of a book's package tells about it.
struct structBookMetadata {
    CString m_strTitle;
    CString m_strCreator;
    CString m_strDescription;
    CString m_strCoverPath;  // relative to the book folder; "" when none
    std::vector<unsigned char> m_cover;
    bool m_bFixedLayout = false;
    bool m_bFixedByDisplayOptions = false;  // the display-options file asked for it
    bool m_bLeftToRight = true;
};

class CBookCatalogue {
public:
    CBookCatalogue(CEpubStore& store, std::mutex& storeLock);

    // Unpacks the file into the book's folder and records it, parsing its package once. On failure nothing
    // is left behind (no folder, no rows) and reason says why.
    std::optional<structBookMetadata> Import(const CString& epubPath, const CString& bookId, CString& reason);
    // Removes the book's folder (keeping sub-folders named asv...) and all its rows; false for an invalid id.
    bool Delete(const CString& bookId);
    std::vector<structBookTitle> GetTitles();
    // Nothing when the book's package does not open.
    std::optional<structBookMetadata> ReadMetadata(const CString& bookId);
    // Opens the book's package without making the book current, so that the members of the open book stay;
    // a default value when it does not open.
    template <class Read>
    auto ReadPackage(const CString& bookId, Read read) -> decltype(read(std::declval<const CEpubPackage&>()));

    // The facts the layout reads from a book's package and archive.
    static structBookMetadata Describe(const CEpubPackage& package, bool fixedByDisplayOptions);
    // The display-options file counts only when the unpacked book holds it and it asks for fixed layout
    // exactly. Called under the store lock.
    bool HasFixedDisplayOption(const CString& bookId, const CEpubArchive& archive) const;
    const CEpubPackageReader& GetPackageReader() const { return m_packageReader; }

    // Nothing for an empty text; sub-folders whose name begins with "asv" (any case) stay.
    static void DeleteFolderTree(const CString& folder);

private:
    std::optional<structBookMetadata> Record(const CString& epubPath, const CString& bookId, CString& reason);

    CEpubStore& m_store;
    std::mutex& m_storeLock;
    CEpubPackageReader m_packageReader;
};

template <class Read>
auto CBookCatalogue::ReadPackage(const CString& bookId, Read read)
    -> decltype(read(std::declval<const CEpubPackage&>())) {
    std::lock_guard<std::mutex> lock(m_storeLock);
    const std::unique_ptr<CEpubArchive> archive = m_store.OpenBookArchive(bookId);
    const std::unique_ptr<CEpubPackage> package = archive ? m_packageReader.OpenPackage(*archive) : nullptr;
    if (!package) return {};
    return read(*package);
}
