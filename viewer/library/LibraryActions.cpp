#include "LibraryActions.h"

#include "App.h"
#include "Pages.h"
#include "QuorInfoPage.h"
#include "QuorMyBooksPage.h"
#include "QuorShowBookPage.h"

CBookReferences LibraryReferences() {
    CBookReferences refs;
    CPages* pages = theApp.m_pPageManager;
    if (!pages) return refs;
    CQuorBookIconPage& grid = pages->MyBooksPage().m_BookIconPage;
    CQuorBookListPage& list = pages->MyBooksPage().m_BookListPage;
    refs.pointers = {&grid.m_pLastOpenedBook, &pages->InfoPage().m_pLastOpenedBook,
                     &pages->ShowBookPage().m_pCurrentBook};
    if (theApp.m_pBookItemManager) refs.pointers.push_back(&theApp.m_pBookItemManager->m_pOpenBook);
    refs.lists = {&grid.m_arrBooks, &grid.m_arrCutBooks};
    refs.indexLists = {&grid.m_arrSelected, &list.m_arrSelected};
    refs.indices = {&grid.m_nMenuBook};
    if (theApp.m_pBookItemManager) refs.indices.push_back(&theApp.m_pBookItemManager->m_nInfoBookIndex);
    return refs;
}
