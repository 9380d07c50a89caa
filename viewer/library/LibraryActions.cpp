#include "LibraryActions.h"

#include "App.h"
#include "Pages.h"
#include "QuorInfoPage.h"
#include "QuorMyBooksPage.h"
#include "QuorShowBookPage.h"
#include "QuorShowBookToolbarPage.h"
#include "ResourceModule.h"
#include "TopLevelWindow.h"
#include "Uuid.h"

namespace {
constexpr unsigned kStrMainTitle = 190;
}

CBookReferences LibraryReferences() {
    CBookReferences refs;
    CPages* pages = theApp.m_pPageManager;
    if (!pages) return refs;
    CQuorBookIconPage& grid = pages->MyBooksPage().m_BookIconPage;
    CQuorBookListPage& list = pages->MyBooksPage().m_BookListPage;
    refs.pointers = {&grid.m_pLastOpenedBook, &pages->InfoPage().m_pLastOpenedBook,
                     &pages->ShowBookPage().m_pCurrentBook, &pages->ShowBookToolbarPage().m_pBookItem};
    if (theApp.m_pBookItemManager) refs.pointers.push_back(&theApp.m_pBookItemManager->m_pOpenBook);
    refs.lists = {&grid.m_arrBooks, &grid.m_arrCutBooks};
    refs.indexLists = {&grid.m_arrSelected, &list.m_arrSelected};
    refs.indices = {&grid.m_nMenuBook, &grid.m_nHoverBook, &grid.m_nHighlightBook};
    if (theApp.m_pBookItemManager) refs.indices.push_back(&theApp.m_pBookItemManager->m_nInfoBookIndex);
    return refs;
}

void RemoveBookFromEngine(const CBookItem& book) {
    CPages* pages = theApp.m_pPageManager;
    if (pages && pages->ShowBookPage().m_pCurrentBook == &book) {
        theApp.m_EpubViewerController.CloseBook();
        SetTopLevelTitle(pages->ShowBookPage(), LoadResString(kStrMainTitle));
    }
    if (IsUuidText(book.m_strBookUUID)) theApp.m_EpubViewerController.DeleteBook(book.m_strBookUUID);
}
