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
