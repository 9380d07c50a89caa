/*
 * Gathers, totals, deletes, moves and filters the books of a library, and checks names for
 * bookcases. The functions keep no state and pass around plain pointers to entries the library
 * owns, so such a pointer is good only while its book remains there. Deletion is the delicate
 * part: DeleteBookcase goes through DeleteBooks, which also repairs the pointers and indices that
 * callers hold.
 */
#include "ShelfOperations.h"

#include <algorithm>

#include "FileSize.h"

// A negative folder index selects the books of every bookcase; folder entries are left out either
// way.
std::vector<CBookItem*> BooksOfShelf(const CBookItemManager& library, int folderIndex) {
    std::vector<CBookItem*> books;
    for (const auto& book : library.m_arrBooks)
        if (!book->m_bIsFolder && (folderIndex < 0 || book->m_nParentIndex == folderIndex))
            books.push_back(book.get());
    return books;
}

ShelfTotals TotalsOfShelf(const CBookItemManager& library, int folderIndex) {
    ShelfTotals totals;
    for (const CBookItem* book : BooksOfShelf(library, folderIndex)) {
        ++totals.count;
        totals.megabytes += ParseMegabytes(book->m_strVolume);
    }
    return totals;
}

// An index with no book behind it is dropped, so the result can be shorter than the input.
std::vector<CBookItem*> BooksAtIndices(const CBookItemManager& library, const std::vector<int>& indices) {
    std::vector<CBookItem*> books;
    for (int index : indices)
        if (CBookItem* book = library.GetBookAt(index)) books.push_back(book);
    return books;
}

namespace {

// Compares addresses and never reads a book, so DeleteBooks can ask about entries that have
// already gone.
bool Contains(const std::vector<CBookItem*>& books, const CBookItem* book) {
    return std::find(books.begin(), books.end(), book) != books.end();
}

}  // namespace

// Index references are held as entries while the library renumbers, then read back as indices.
void DeleteBooks(CBookItemManager& library, const std::vector<CBookItem*>& books, CBookReferences& refs,
                 const BookRemover& remove) {
    // With A, B and C at 0, 1 and 2, a list {0, 2} is held as A and C. Once B is deleted and C
    // renumbered to 1, the list is written back as {0, 1}.
    std::vector<std::vector<CBookItem*>> heldLists;
    for (const std::vector<int>* list : refs.indexLists) heldLists.push_back(BooksAtIndices(library, *list));
    std::vector<CBookItem*> heldIndices;
    for (const int* index : refs.indices) heldIndices.push_back(library.GetBookAt(*index));

    std::vector<CBookItem*> deleted;
    for (CBookItem* book : books) {
        // A book named twice is caught here by its address, before anything reads the entry
        // already deleted.
        if (!book || Contains(deleted, book)) continue;
        const bool inLibrary = std::any_of(library.m_arrBooks.begin(), library.m_arrBooks.end(),
                                           [book](const auto& entry) { return entry.get() == book; });
        if (!inLibrary) continue;
        deleted.push_back(book);
        // The callback runs while the book still exists. The index is read afresh for each
        // deletion because earlier ones may have shifted it.
        if (remove) remove(*book);
        library.DeleteBookByIndex(book->m_nIndex);
    }

    for (CBookItem** pointer : refs.pointers)
        if (Contains(deleted, *pointer)) *pointer = nullptr;
    for (std::vector<CBookItem*>* list : refs.lists)
        list->erase(std::remove_if(list->begin(), list->end(),
                                   [&](const CBookItem* book) { return Contains(deleted, book); }),
                    list->end());
    for (size_t i = 0; i < refs.indexLists.size(); ++i) {
        refs.indexLists[i]->clear();
        for (const CBookItem* book : heldLists[i])
            if (!Contains(deleted, book)) refs.indexLists[i]->push_back(book->m_nIndex);
    }
    for (size_t i = 0; i < refs.indices.size(); ++i) {
        // A single index whose book is deleted, or that had none, becomes -1.
        const CBookItem* book = heldIndices[i];
        *refs.indices[i] = book && !Contains(deleted, book) ? book->m_nIndex : -1;
    }
}

bool DeleteBookcase(CBookItemManager& library, int folderIndex, CBookReferences& refs,
                    const BookRemover& remove) {
    // BooksOfShelf takes a negative index as the whole library, so such values must not reach it
    // from here.
    if (folderIndex <= 0) return false;
    const auto found = std::find_if(library.m_arrFolders.begin(), library.m_arrFolders.end(),
                                    [folderIndex](const auto& f) { return f->m_nIndex == folderIndex; });
    if (found == library.m_arrFolders.end()) return false;
    DeleteBooks(library, BooksOfShelf(library, folderIndex), refs, remove);
    // Folders are deleted by their position in the array, which need not equal m_nIndex.
    library.DeleteFolderAt(int(found - library.m_arrFolders.begin()));
    return true;
}

bool MoveBooksToBookcase(CBookItemManager& library, const std::vector<CBookItem*>& books, int folderIndex) {
    // The target is checked before the first move, so an unknown bookcase leaves all the books
    // where they were.
    if (!library.FindFolderByIndex(folderIndex)) return false;
    for (CBookItem* book : books) library.MoveBookToFolder(book, folderIndex);
    return true;
}

std::vector<CBookItem*> FilterByTitle(const std::vector<CBookItem*>& books, const CString& text) {
    CString wanted = text;
    // Both sides are lowered on copies, leaving the stored titles alone. The match may fall inside
    // a word: "tree" keeps "The Street".
    wanted.MakeLower();
    std::vector<CBookItem*> kept;
    for (CBookItem* book : books) {
        CString title = book->m_strTitle;
        if (title.MakeLower().Find(wanted) >= 0) kept.push_back(book);
    }
    return kept;
}

// Returns 0 for an acceptable name and otherwise the number of the first rule broken. A name of
// exactly the maximum length passes, and an empty one is refused by the second test only when
// creating.
unsigned CheckBookcaseName(const CBookItemManager& library, const CString& name, bool creating) {
    if (name.GetLength() > kMaxBookcaseNameLength) return 108;
    if (creating && name.IsEmpty()) return 408;
    if (library.FolderNameExists(name)) return 191;
    return 0;
}
