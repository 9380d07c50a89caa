/*
 * Joins the library pages, the book model and the reading engine for work that touches several of
 * them. A delete runs through most of it: DeleteSelectedBooks turns indices into books, asks the
 * user, gathers LibraryReferences and hands them to DeleteBooks with RemoveBookFromEngine as the
 * engine's step. The functions keep no state of their own; they read theApp on each call and test
 * the page manager and the model for null before using them.
 */
#include "LibraryActions.h"

#include "App.h"
#include "BookReading.h"
#include "DlgDel.h"
#include "FileSize.h"
#include "LibrarySkin.h"
#include "Pages.h"
#include "QuorInfoPage.h"
#include "QuorMyBooksPage.h"
#include "QuorShowBookPage.h"
#include "QuorShowBookToolbarPage.h"
#include "QuorToolBarPage.h"
#include "ResourceModule.h"
#include "StringFormat.h"
#include "TextDraw.h"
#include "TopLevelWindow.h"
#include "Uuid.h"

namespace {
constexpr unsigned kStrMainTitle = 190;
constexpr unsigned kStrStatus = 343;
constexpr unsigned kStrDeleteMany = 344;
constexpr unsigned kStrDeleteOne = 345;
}  // namespace

// The result holds addresses of the pages' own members, not copies, so it must not outlive the
// pages or the model. A page that gains another book pointer, book list or library index needs an
// entry here, or DeleteBooks is not told of it.
CBookReferences LibraryReferences() {
    CBookReferences refs;
    CPages* pages = theApp.m_pPageManager;
    if (!pages) return refs;
    CQuorBookIconPage& grid = pages->MyBooksPage().m_BookIconPage;
    CQuorBookListPage& list = pages->MyBooksPage().m_BookListPage;
    refs.pointers = {&grid.m_pLastOpenedBook, &list.m_pLastOpenedBook, &pages->InfoPage().m_pLastOpenedBook,
                     &pages->ShowBookPage().m_pCurrentBook, &pages->ShowBookToolbarPage().m_pBookItem};
    if (theApp.m_pBookItemManager) refs.pointers.push_back(&theApp.m_pBookItemManager->m_pOpenBook);
    refs.lists = {&grid.m_arrBooks, &grid.m_arrCutBooks, &list.m_arrBooks, &list.m_arrCutBooks};
    refs.indexLists = {&grid.m_arrSelected, &list.m_arrSelected};
    refs.indices = {&grid.m_nMenuBook, &grid.m_nHoverBook, &grid.m_nHighlightBook,
                    &list.m_nMenuBook, &list.m_nHoverBook, &list.m_nHighlightBook};
    if (theApp.m_pBookItemManager) refs.indices.push_back(&theApp.m_pBookItemManager->m_nInfoBookIndex);
    return refs;
}

bool DeleteSelectedBooks(const std::vector<int>& selection) {
    CBookItemManager* library = theApp.m_pBookItemManager;
    CPages* pages = theApp.m_pPageManager;
    if (!library || !pages) return false;
    const std::vector<CBookItem*> books = BooksAtIndices(*library, selection);
    if (books.empty()) return false;
    const CString question = books.size() > 1
                                 ? strfmt::Format(LoadResString(kStrDeleteMany), int(books.size()))
                                 : strfmt::Format(LoadResString(kStrDeleteOne), books.front()->m_strTitle);
    if (!ConfirmDelete(question, 0)) return false;
    // Gathered after the user has agreed, so a refusal above leaves with nothing changed.
    CBookReferences refs = LibraryReferences();
    DeleteBooks(*library, books, refs, RemoveBookFromEngine);
    return true;
}

void DrawShelfStatusBar(HDC dc, int top, int bottom, int cx) {
    DrawSkin(dc, "panel_toolbg", 0, top, cx + 5, bottom - top);
    const int bookcase = theApp.m_pPageManager ? theApp.m_pPageManager->InfoPage().m_nSelectedFolder : -1;
    const ShelfTotals totals =
        theApp.m_pBookItemManager ? TotalsOfShelf(*theApp.m_pBookItemManager, bookcase) : ShelfTotals{};
    // The size is put in as text, so the status bar never shows a decimal comma.
    CString format = LoadResString(kStrStatus);
    // The string must spell the size exactly as %0.2f for this to match; the %s then fits the text
    // argument passed below.
    format.Replace(u"%0.2f", u"%s");
    const CString text = strfmt::Format(format, totals.count, FormatMegabytes(totals.megabytes));
    DrawTextInBox(dc, text, PageFont(12), TextBox{RECT{0, top, cx + 5, bottom}, TextAlign::kCenter, true},
                  RGB(0x4A, 0x4A, 0x4A));
}

void ReadBookFromShelf(CBookItem* book) {
    CPages* pages = theApp.m_pPageManager;
    if (!pages || !book) return;
    pages->ToolBarPage().m_strReadingSearch.Empty();
    pages->ToolBarPage().SwitchSearchToReading();
    OpenBookForReading(book);
}

void RemoveBookFromEngine(const CBookItem& book) {
    CPages* pages = theApp.m_pPageManager;
    // The address is compared, so this needs the library's own entry and not a copy of it. Closing
    // comes before DeleteBook below, so the engine is not asked to delete the book it still has
    // open.
    if (pages && pages->ShowBookPage().m_pCurrentBook == &book) {
        theApp.m_EpubViewerController.CloseBook();
        pages->ShowBookPage().OnBookClosed();
        SetTopLevelTitle(pages->ShowBookPage(), LoadResString(kStrMainTitle));
    }
    if (IsUuidText(book.m_strBookUUID)) theApp.m_EpubViewerController.DeleteBook(book.m_strBookUUID);
}
