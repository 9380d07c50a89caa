#include "BookReading.h"

#include "App.h"
#include "Loomwork.h"
#include "Pages.h"
#include "PrivateMessages.h"
#include "QuorFixedShowBookPage.h"
#include "QuorFixedShowSpecPage.h"
#include "QuorShowBookPage.h"
#include "QuorShowSpecPage.h"
#include "QuorToolBarPage.h"
#include "ReadingPaint.h"

namespace {
constexpr unsigned kStrPagesUnconfined = 414;
}  // namespace

bool IsBookInEngine(const CBookItem* book) {
    return book && theApp.m_EpubViewerController.GetBookId() == book->GetBookUUID();
}

void SaveOpenReadingPosition() {
    CPages* pages = theApp.m_pPageManager;
    if (!pages) return;
    pages->ShowBookPage().SaveReadingPosition();
    pages->FixedShowBookPage().SaveReadingPosition();
}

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
    CQuorFixedShowBookPage& fixedPage = pages->FixedShowBookPage();
    SaveOpenReadingPosition();
    library->m_pCurrentBook = book;
    library->m_pOpenBook = book;
    book->m_bIsNewBook = 0;
    // Every book is asked for its own layout: a remembered answer belongs to the book it was given for.
    page.m_bFixedDecided = 0;
    const bool fixed = page.IsFixedLayout(book) != 0;
    pages->ShowSpecPage().m_bOpen = 0;
    pages->ShowSpecPage().GetTocTree()->ShowWindow(SW_HIDE);
    pages->FixedShowSpecPage().m_bOpen = 0;
    pages->ToolBarPage().m_nScreenButton = 3;
    pages->ToolBarPage().Invalidate();
    // The book on show in the engine and on the page of its layout needs no opening; any other does.
    if (fixed) {
        const bool open = fixedPage.IsBookOpen() && fixedPage.GetBookItem() == book && IsBookInEngine(book);
        pages->ShowPage(PAGE_KIND_FIXED_READING);
        if (fixedPage.m_pOwnerView) fixedPage.m_pOwnerView->SendMessage(WM_PAGE_SWITCHED);
        if (!open) fixedPage.OpenBook(book);
        return;
    }
    const bool open = page.IsBookOpen() && page.m_pCurrentBook == book && IsBookInEngine(book);
    pages->ShowPage(PAGE_KIND_READING);
    if (page.m_pOwnerView) page.m_pOwnerView->SendMessage(WM_PAGE_SWITCHED);
    if (!open) page.OpenBook(book);
}
