/*
 * Checks the shelf operations against a small in-memory library: listing and totalling a shelf,
 * deleting books or a whole bookcase, moving books, filtering by title and checking bookcase
 * names. Each test builds its own Library, so changes never carry over. Books are tied to
 * bookcases by both an index and a copied name, and the tests that delete or move books finish
 * such a step with ExpectInvariants, which checks that the two still agree and that stored indices
 * match array positions.
 */
#include "ShelfOperations.h"

#include <gtest/gtest.h>

namespace {

// Bookcases "Default", "Novels", "Essays"; books b0..b5 alternating between Novels and Essays, sizes
// 1.25 MB apart.
struct Library {
    CBookItemManager model;
    Library() {
        for (const char16_t* name : {u"Default", u"Novels", u"Essays"}) model.AddFolder(name);
        for (int i = 0; i < 6; ++i) {
            // The parent index is 1 + i % 2, so b0, b2 and b4 go to Novels (1), b1, b3 and b5 go
            // to Essays (2), and Default (0) starts empty.
            CBookItem* book = model.AddBook(u"/books/b.epub", i, 1 + i % 2);
            book->m_strTitle = CString().Format("b%d", i);
            book->m_strBookUUID = CString().Format("id-%d", i);
            // The size is stored as text, so a shelf total has to read the number back out of
            // strings such as "3.25 MB".
            book->m_strVolume = CString().Format("%d.25 MB", i);
        }
    }
    // A folder of -1 lists the books of all bookcases, in library order.
    std::vector<CString> Titles(int folder = -1) const {
        std::vector<CString> titles;
        for (const CBookItem* b : BooksOfShelf(model, folder)) titles.push_back(b->m_strTitle);
        return titles;
    }
    void ExpectInvariants() const {
        for (size_t i = 0; i < model.m_arrBooks.size(); ++i) {
            const CBookItem& book = *model.m_arrBooks[i];
            EXPECT_EQ(book.m_nIndex, int(i));
            const CBookItem* folder = model.FindFolderByIndex(book.m_nParentIndex);
            // A book whose parent index finds no bookcase must have an empty parent name.
            EXPECT_EQ(folder ? folder->m_strName : CString(), book.m_strParentName)
                << book.m_strTitle.ToUtf8();
        }
        for (size_t i = 0; i < model.m_arrFolders.size(); ++i)
            EXPECT_EQ(model.m_arrFolders[i]->m_nIndex, int(i));
    }
};

}  // namespace

TEST(ShelfOperations, ShelvesAndTheirTotals) {
    Library lib;
    EXPECT_EQ(lib.Titles(1), (std::vector<CString>{u"b0", u"b2", u"b4"}));
    EXPECT_EQ(lib.Titles(), (std::vector<CString>{u"b0", u"b1", u"b2", u"b3", u"b4", u"b5"}));
    const ShelfTotals essays = TotalsOfShelf(lib.model, 2);
    EXPECT_EQ(essays.count, 3);
    EXPECT_DOUBLE_EQ(essays.megabytes, 1.25 + 3.25 + 5.25);
    EXPECT_EQ(TotalsOfShelf(lib.model, 0).count, 0);
}

TEST(ShelfOperations, DeletingBooksClearsEveryReferenceAndRenumbers) {
    Library lib;
    CBookItem* b1 = lib.model.GetBookAt(1);
    CBookItem* b4 = lib.model.GetBookAt(4);
    CBookItem* b5 = lib.model.GetBookAt(5);
    lib.model.m_pCurrentBook = b4;
    CBookItem* lastOpened = b1;
    CBookItem* readingBook = b5;
    std::vector<CBookItem*> cut{b1, b4, b5};
    std::vector<int> listSelection{5, 1, 3};
    int menuBook = 5;
    int infoBook = 2;
    // The four groups are single book pointers, lists of pointers, lists of indices and single
    // indices. Pointers to deleted books are nulled or dropped from their list; indices are also
    // renumbered for the survivors.
    CBookReferences refs{{&lastOpened, &readingBook}, {&cut}, {&listSelection}, {&menuBook, &infoBook}};
    std::vector<CString> removed;

    // Selected in the order 4, 1 (indices shift after the first removal; entries do not).
    DeleteBooks(lib.model, BooksAtIndices(lib.model, {4, 1, 4}), refs,
                [&](const CBookItem& book) { removed.push_back(book.m_strBookUUID); });

    // Index 4 was given twice, yet b4 is reported once, and the reports follow the order of
    // selection.
    EXPECT_EQ(removed, (std::vector<CString>{u"id-4", u"id-1"}));
    EXPECT_EQ(lib.Titles(), (std::vector<CString>{u"b0", u"b2", u"b3", u"b5"}));
    lib.ExpectInvariants();
    // The model's own current book is cleared too, although it is not listed in refs.
    EXPECT_EQ(lib.model.m_pCurrentBook, nullptr);
    EXPECT_EQ(lastOpened, nullptr);
    EXPECT_EQ(readingBook, b5);
    EXPECT_EQ(cut, (std::vector<CBookItem*>{b5}));
    // With b1 and b4 gone, old index 5 becomes 3, 1 is dropped and 3 becomes 2; the list keeps its
    // order.
    EXPECT_EQ(listSelection, (std::vector<int>{3, 2}));  // b5 and b3 at their new positions
    EXPECT_EQ(menuBook, 3);
    EXPECT_EQ(infoBook, 1);
}

TEST(ShelfOperations, DeletingABookcaseTakesItsBooksAndKeepsTheOthersInTheirCases) {
    Library lib;
    CBookItem* keptEssay = lib.model.GetBookAt(3);
    int menuBook = 2;  // b2, a novel
    CBookReferences refs{{}, {}, {}, {&menuBook}};
    std::vector<CString> removed;
    ASSERT_TRUE(
        DeleteBookcase(lib.model, 1, refs, [&](const CBookItem& b) { removed.push_back(b.m_strTitle); }));
    EXPECT_EQ(removed, (std::vector<CString>{u"b0", u"b2", u"b4"}));
    EXPECT_EQ(lib.Titles(), (std::vector<CString>{u"b1", u"b3", u"b5"}));
    EXPECT_EQ(lib.model.m_nFolderCount, 2);
    // Essays slides from index 2 to 1 when Novels goes, so the parent index of its books must
    // follow.
    EXPECT_EQ(keptEssay->m_nParentIndex, 1);
    EXPECT_EQ(keptEssay->m_strParentName, u"Essays");
    // A single index that pointed at a deleted book becomes -1.
    EXPECT_EQ(menuBook, -1);
    lib.ExpectInvariants();

    // The default bookcase and a missing one are refused, and nothing changes.
    EXPECT_FALSE(DeleteBookcase(lib.model, 0, refs, nullptr));
    EXPECT_FALSE(DeleteBookcase(lib.model, 7, refs, nullptr));
    EXPECT_EQ(lib.model.m_nFolderCount, 2);
}

TEST(ShelfOperations, MovedBooksKeepIndexAndNameInStep) {
    Library lib;
    const std::vector<CBookItem*> moving = BooksAtIndices(lib.model, {0, 3});
    ASSERT_TRUE(MoveBooksToBookcase(lib.model, moving, 0));
    EXPECT_EQ(lib.Titles(0), (std::vector<CString>{u"b0", u"b3"}));
    lib.ExpectInvariants();
    // The books stay where the library had them: nothing is renumbered by a move.
    EXPECT_EQ(lib.model.GetBookAt(3)->m_strTitle, u"b3");
    // A missing target is refused and the books stay in bookcase 0.
    EXPECT_FALSE(MoveBooksToBookcase(lib.model, moving, 9));
    EXPECT_EQ(moving[0]->m_nParentIndex, 0);

    // After a later rename and a delete of another bookcase, the moved books still say where they are.
    lib.model.RenameFolder(0, u"Shelf");
    CBookReferences none;
    // Novels still holds b2 and b4 here, so this also deletes books with no callback given.
    ASSERT_TRUE(DeleteBookcase(lib.model, 1, none, nullptr));
    EXPECT_EQ(moving[1]->m_strParentName, u"Shelf");
    lib.ExpectInvariants();
}

TEST(ShelfOperations, TitleFilterIgnoresCase) {
    Library lib;
    lib.model.GetBookAt(2)->m_strTitle = u"The ABC of Reading";
    lib.model.GetBookAt(4)->m_strTitle = u"abc";
    const std::vector<CBookItem*> all = BooksOfShelf(lib.model, -1);
    const std::vector<CBookItem*> found = FilterByTitle(all, u"aBc");
    // Stops the test on a wrong count, since found[0] is read next.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->m_strTitle, u"The ABC of Reading");
    EXPECT_EQ(FilterByTitle(all, u"").size(), all.size());
    EXPECT_TRUE(FilterByTitle(all, u"zzz").empty());
}

// Zero means the name is accepted; other values are message numbers. Forty characters pass and 41
// give 108. An empty name gives 408 only when creating, and a clash with an existing name ignores
// case.
TEST(ShelfOperations, BookcaseNameRules) {
    Library lib;
    const CString forty(u'x', 40);
    const struct {
        CString name;
        bool creating;
        unsigned message;
    } cases[] = {
        {forty, true, 0},       {forty + u"x", true, 108}, {u"", true, 408},     {u"", false, 0},
        {u"novels", true, 191}, {u"NOVELS", false, 191},   {u"Poetry", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.ToUtf8());
        EXPECT_EQ(CheckBookcaseName(lib.model, c.name, c.creating), c.message);
    }
}
