// What the shelves and the library pane do to the library model, without a window: which books a shelf
// shows, deleting books and bookcases with every reference to them, moving books between bookcases, the
// title filter and the rules for bookcase names.
#pragma once

#include <functional>
#include <vector>

#include "BookItemManager.h"

// Every place outside the model that names library books. Deleting books clears or renumbers them all,
// so no page is left pointing at a deleted entry or at the wrong book after the library renumbers.
struct CBookReferences {
    std::vector<CBookItem**> pointers;            // set to null when their book goes
    std::vector<std::vector<CBookItem*>*> lists;  // deleted books are dropped
    std::vector<std::vector<int>*> indexLists;    // library indices: renumbered, deleted ones dropped
    std::vector<int*> indices;                    // a library index: renumbered, -1 when its book goes
};

// Called for each book before its entry goes (the engine deletes its folder and records).
using BookRemover = std::function<void(const CBookItem& book)>;

// The books of the bookcase (every book for a negative index), in library order.
std::vector<CBookItem*> BooksOfShelf(const CBookItemManager& library, int folderIndex);
// The number of books and the sum of their sizes in megabytes, as the status bar shows them.
struct ShelfTotals {
    int count = 0;
    double megabytes = 0;
};
ShelfTotals TotalsOfShelf(const CBookItemManager& library, int folderIndex);

// Deletes the books (duplicates and books not in the library are ignored), then renumbers every reference.
void DeleteBooks(CBookItemManager& library, const std::vector<CBookItem*>& books, CBookReferences& refs,
                 const BookRemover& remove);
// The books at those library indices, in that order; indices that name no book are skipped.
std::vector<CBookItem*> BooksAtIndices(const CBookItemManager& library, const std::vector<int>& indices);
// Deletes the bookcase with its books; false (nothing changed) for the default bookcase 0 or an index
// that names no bookcase.
bool DeleteBookcase(CBookItemManager& library, int folderIndex, CBookReferences& refs,
                    const BookRemover& remove);

// Puts the books into the bookcase, parent index and parent name together; false for an index that
// names no bookcase.
bool MoveBooksToBookcase(CBookItemManager& library, const std::vector<CBookItem*>& books, int folderIndex);

// The books whose title holds the text, ignoring case, in their order; an empty text keeps every book.
std::vector<CBookItem*> FilterByTitle(const std::vector<CBookItem*>& books, const CString& text);

constexpr int kMaxBookcaseNameLength = 40;
// 0 for a name the bookcase may take, otherwise the id of the message that refuses it: 108 too long,
// 408 empty (only when creating), 191 already used (ignoring case, a rename's own old name included).
unsigned CheckBookcaseName(const CBookItemManager& library, const CString& name, bool creating);
