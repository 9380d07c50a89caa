#include "BookReading.h"

#include "App.h"
#include "Loomwork.h"
#include "Pages.h"
#include "PrivateMessages.h"
#include "QuorFixedShowSpecPage.h"
#include "QuorShowBookPage.h"
#include "QuorShowSpecPage.h"
#include "QuorToolBarPage.h"
#include "ReadingPaint.h"

namespace {
constexpr unsigned kStrPagesUnconfined = 414;
}  // namespace

void OpenBookForReading(CBookItem* book) {
    CPages* pages = theApp.m_pPageManager;
    CBookItemManager* library = theApp.m_pBookItemManager;
    if (!book || !pages || !library) return;
    CQuorShowBookPage& page = pages->ShowBookPage();
    // A book page served without its content filter could reach the network: the library stays.
    if (!lwfBookPagesConfined()) {
        ShowStringBox(page, kStrPagesUnconfined);
        return;
    }
    page.SaveReadingPosition();
    const bool alreadyOpen = page.IsBookOpen() && page.m_pCurrentBook == book;
    library->m_pCurrentBook = book;
    library->m_pOpenBook = book;
    book->m_bIsNewBook = 0;
    if (!alreadyOpen) page.m_bFixedDecided = 0;
    pages->ShowSpecPage().m_bOpen = 0;
    pages->ShowSpecPage().GetTocTree()->ShowWindow(SW_HIDE);
    pages->FixedShowSpecPage().m_bOpen = 0;
    pages->ToolBarPage().m_nScreenButton = 3;
    pages->ToolBarPage().Invalidate();
    if (page.IsFixedLayout(book)) {
        pages->ShowPage(PAGE_KIND_FIXED_READING);
        return;
    }
    pages->ShowPage(PAGE_KIND_READING);
    if (page.m_pOwnerView) page.m_pOwnerView->SendMessage(WM_PAGE_SWITCHED);
    if (!alreadyOpen) page.OpenBook(book);
}
