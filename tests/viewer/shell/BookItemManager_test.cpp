/*
 * Exercises the library held in memory: a list of bookcases and a list of books, where a book
 * refers to its bookcase by position and also carries a copy of its name. Positions shift when an
 * entry is removed, so the tests check that the stored indices, the copied names, the counts and
 * the pointers to the current and the open book all follow. Out-of-range positions are tried as
 * well and must change nothing.
 */
#include "BookItemManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A library of the given bookcases and one book per entry of `books` (its bookcase index).
void Fill(CBookItemManager& library, const std::vector<const char16_t*>& folders,
          const std::vector<int>& books) {
    // Bookcases go in first, because AddBook takes the parent name from the bookcase at the given
    // index.
    for (const char16_t* name : folders) library.AddFolder(name);
    // The size before the insertion is the position the new book will get: 0, 1, 2 and so on.
    for (int parent : books) library.AddBook(u"/b.epub", int(library.m_arrBooks.size()), parent);
}

// Collects the stored positions in list order; after a correct renumbering they read 0, 1, 2
// without a gap.
std::vector<int> Indices(const std::vector<std::unique_ptr<CBookItem>>& items) {
    std::vector<int> indices;
    for (const auto& item : items) indices.push_back(item->m_nIndex);
    return indices;
}

TEST(BookItemManager, LookupsAndTheirBounds) {
    CBookItemManager library;
    EXPECT_EQ(library.GetBookAt(0), nullptr);
    Fill(library, {u"Novels"}, {0, 0});
    EXPECT_EQ(library.GetBookAt(-1), nullptr);
    EXPECT_EQ(library.GetBookAt(2), nullptr);
    EXPECT_EQ(library.GetBookAt(1), library.m_arrBooks[1].get());
    // The check for a taken name ignores case, while the lookup wants the exact spelling: "NOVELS"
    // counts as taken but finds no bookcase.
    EXPECT_TRUE(library.FolderNameExists(u"NOVELS"));
    EXPECT_EQ(library.FindFolderByName(u"NOVELS"), nullptr);
    EXPECT_NE(library.FindFolderByName(u"Novels"), nullptr);
    // -1 stands for no such bookcase, which keeps it apart from a count of books.
    EXPECT_EQ(library.CountBooksInFolder(-1), -1);
    EXPECT_EQ(library.CountBooksInFolder(1), -1);
    EXPECT_EQ(library.CountBooksInFolder(0), 2);
    EXPECT_FALSE(library.FolderHasBooks(-1));
    EXPECT_TRUE(library.FolderHasBooks(0));
    library.RenameFolder(-1, u"ignored");
    library.RenameFolder(5, u"ignored");
    EXPECT_EQ(library.m_arrFolders[0]->m_strName, u"Novels");
}

TEST(BookItemManager, NewEntriesTakeTheirDefaultsAndBookcaseName) {
    CBookItemManager library;
    Fill(library, {u"Default Bookcase", u"Poems"}, {});
    // The parent name comes from the bookcase at index 1, whatever the last two arguments say.
    CBookItem* book = library.AddBook(u"/x.epub", 0, 1, u"ignored", u"ignored");
    EXPECT_EQ(book->m_strParentName, u"Poems");
    EXPECT_EQ(book->m_bIsFolder, 0);
    EXPECT_EQ(book->m_strRecentBookPage, u"0");
    EXPECT_EQ(book->m_strTotalPage, u"0");
    EXPECT_EQ(book->m_nContentsSeq, -1);
    // A book may belong to no bookcase: parent -1 gives it an empty parent name, and it still
    // counts as a book.
    EXPECT_EQ(library.AddBook(u"", -1, -1)->m_strParentName, u"");
    EXPECT_EQ(library.m_nBookCount, 2);
    EXPECT_EQ(library.m_arrFolders[1]->m_nIndex, 1);
    EXPECT_EQ(library.m_arrFolders[1]->m_nParentIndex, -1);
    EXPECT_EQ(library.m_nFolderCount, 2);
}

// Each case: bookcases, the books' bookcase indices, the bookcase position deleted, and the books'
// bookcase indices and names afterwards.
struct FolderDeletion {
    const char* name;
    std::vector<const char16_t*> folders;
    std::vector<int> books;
    // Runs on the filled library just before the deletion; null where a case needs no preparation.
    std::function<void(CBookItemManager&)> before;
    // A position in `folders`, counted before the deletion.
    int deleted;
    std::vector<int> parents;
    std::vector<std::u16string> names;
};

TEST(BookItemManager, DeletingABookcaseNeverMovesBooksOfAnother) {
    // In the first case the books sit in South (2) and North (0); deleting East (1) moves South to
    // 1 and leaves North at 0. The next three show that the index decides and not the name: two
    // bookcases share a name, one is renamed to that of another, and a book carries a name that
    // fits none, which is then corrected to "C". Books of the deleted bookcase end with parent -1
    // and an empty name.
    const std::vector<FolderDeletion> cases = {
        {"books behind move up",
         {u"North", u"East", u"South"},
         {2, 0},
         nullptr,
         1,
         {1, 0},
         {u"South", u"North"}},
        {"same names", {u"A", u"Novels", u"Novels"}, {2, 1}, nullptr, 0, {1, 0}, {u"Novels", u"Novels"}},
        {"renamed bookcase",
         {u"A", u"B", u"C"},
         {2},
         [](CBookItemManager& l) { l.RenameFolder(2, u"A"); },
         1,
         {1},
         {u"A"}},
        {"stale name",
         {u"A", u"B", u"C"},
         {2},
         [](CBookItemManager& l) { l.m_arrBooks[0]->m_strParentName = u"Gone"; },
         0,
         {1},
         {u"C"}},
        {"books of the deleted bookcase", {u"A", u"B"}, {1, 0}, nullptr, 1, {-1, 0}, {u"", u"A"}},
    };
    for (const FolderDeletion& c : cases) {
        CBookItemManager library;
        Fill(library, c.folders, c.books);
        // Calling an empty std::function would throw, so the cases with nullptr are skipped here.
        if (c.before) c.before(library);
        library.DeleteFolderAt(c.deleted);
        EXPECT_EQ(library.m_nFolderCount, int(c.folders.size()) - 1) << c.name;
        for (size_t p = 0; p < library.m_arrFolders.size(); ++p)
            EXPECT_EQ(library.m_arrFolders[p]->m_nIndex, int(p)) << c.name;
        for (size_t b = 0; b < c.parents.size(); ++b) {
            EXPECT_EQ(library.m_arrBooks[b]->m_nParentIndex, c.parents[b]) << c.name << " book " << b;
            EXPECT_EQ(library.m_arrBooks[b]->m_strParentName.Str(), c.names[b]) << c.name << " book " << b;
        }
    }
}

TEST(BookItemManager, RenameAndMoveKeepTheParentNameInStep) {
    CBookItemManager library;
    Fill(library, {u"A", u"B"}, {1, 0});
    library.RenameFolder(1, u"Poetry");
    EXPECT_EQ(library.m_arrBooks[0]->m_strParentName, u"Poetry");
    EXPECT_EQ(library.m_arrBooks[1]->m_strParentName, u"A");
    // A move has to set both the index and the copied name.
    library.MoveBookToFolder(library.m_arrBooks[1].get(), 1);
    EXPECT_EQ(library.m_arrBooks[1]->m_nParentIndex, 1);
    EXPECT_EQ(library.m_arrBooks[1]->m_strParentName, u"Poetry");
}

TEST(BookItemManager, DeletingAndTakingOutBooksRenumbers) {
    CBookItemManager library;
    Fill(library, {u"A"}, {0, 0, 0});
    // These point at the book objects, not at positions. When book 1 goes, the open book becomes
    // null, while the current book is the same object, now at position 1.
    library.m_pCurrentBook = library.m_arrBooks[2].get();
    library.m_pOpenBook = library.m_arrBooks[1].get();
    library.DeleteBookByIndex(1);
    EXPECT_EQ(Indices(library.m_arrBooks), (std::vector<int>{0, 1}));
    EXPECT_EQ(library.m_pOpenBook, nullptr);
    EXPECT_EQ(library.m_pCurrentBook, library.m_arrBooks[1].get());
    // There is no position 7, so the list stays as it is.
    library.DeleteBookByIndex(7);
    EXPECT_EQ(library.m_arrBooks.size(), 2u);
    library.DeleteBookByIndex(1);
    EXPECT_EQ(library.m_pCurrentBook, nullptr);

    CBookItemManager five;
    Fill(five, {u"A"}, {0, 0, 0, 0, 0});
    CBookItem* third = five.m_arrBooks[2].get();
    // Ownership passes to the caller. The book taken out keeps its old index 2, while the four
    // left behind are renumbered 0 to 3, so position 4 is now out of range.
    std::unique_ptr<CBookItem> taken = five.RemoveBookAt(2);
    EXPECT_EQ(taken.get(), third);
    EXPECT_EQ(taken->m_nIndex, 2);
    EXPECT_EQ(Indices(five.m_arrBooks), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(five.m_nBookCount, 4);
    EXPECT_EQ(five.RemoveBookAt(4), nullptr);
}

}  // namespace
