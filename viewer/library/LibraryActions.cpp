#include "LibraryActions.h"

#include "App.h"
#include "PageManager.h"

CBookReferences LibraryReferences() {
    CBookReferences refs;
    CPageManager* pages = theApp.m_pPageManager;
    if (!pages) return refs;
    CQuorBookIconPage& grid = pages->m_MyBooksPage.m_BookIconPage;
    CQuorBookListPage& list = pages->m_MyBooksPage.m_BookListPage;
    refs.pointers = {&grid.m_pLastOpenedBook, &pages->m_InfoPage.m_pLastOpenedBook,
                     &pages->m_ShowBookPage.m_pCurrentBook};
    if (theApp.m_pBookItemManager) refs.pointers.push_back(&theApp.m_pBookItemManager->m_pOpenBook);
    refs.lists = {&grid.m_arrBooks, &grid.m_arrCutBooks};
    refs.indexLists = {&grid.m_arrSelected, &list.m_arrSelected};
    refs.indices = {&grid.m_nMenuBook};
    if (theApp.m_pBookItemManager) refs.indices.push_back(&theApp.m_pBookItemManager->m_nInfoBookIndex);
    return refs;
}

void OpenLibraryBook(CBookItem& book) {
    CPageManager* pages = theApp.m_pPageManager;
    CBookItemManager* library = theApp.m_pBookItemManager;
    if (!pages || !library) return;
    CQuorShowBookPage& reading = pages->m_ShowBookPage;
    library->m_pOpenBook = &book;
    reading.SaveReadingPosition();
    const bool fixed = theApp.m_EpubViewerController.IsFixedLayoutBook(book.m_strBookUUID) != 0;
    pages->ShowPage(fixed ? PAGE_KIND_FIXED_READING : PAGE_KIND_READING);
    reading.OpenBook(&book);
    reading.m_bFixedLayout = fixed ? 1 : 0;
    reading.m_bFixedDecided = 1;
    library->m_pCurrentBook = &book;
    book.m_bIsNewBook = 0;
    pages->m_ToolBarPage.m_nScreenButton = 3;
    pages->m_ToolBarPage.Invalidate();
}
