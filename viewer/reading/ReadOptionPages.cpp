/*
 * Applies changed reading options to the reading screen and runs the option dialog.
 * ApplyReadOptions brings the toolbar, the layout and the book view up to date in that order, and
 * finishes on either the fixed-layout page or the reflowable one, depending on the current book.
 */
#include "ReadOptionPages.h"

#include "App.h"
#include "DefaultApp.h"
#include "Files.h"
#include "Pages.h"
#include "QuorFixedShowBookPage.h"
#include "QuorShowBookPage.h"
#include "TopLevelWindow.h"

namespace {
constexpr char16_t kLauncherFileName[] = u"Skelda";
}

void CReadOptionPages::ApplyReadOptions() {
    CPages* pages = theApp.m_pPageManager;
    if (!pages) return;
    CQuorShowBookPage& page = pages->ShowBookPage();
    // The toolbar and the theme first, so that the layout below already leaves the toolbar out or in.
    page.ApplyReadOptions();
    if (page.m_pOwnerView) {
        const RECT client = page.m_pOwnerView->GetClientRect();
        pages->LayoutPages(client.right, client.bottom, 1);
    }
    CBookItem* book = theApp.m_pBookItemManager ? theApp.m_pBookItemManager->m_pCurrentBook : nullptr;
    // Without a current book, the reflowable page below is still laid out.
    if (book && page.IsFixedLayout(book)) {
        pages->FixedShowBookPage().m_bToolbarPinned = 1;
        pages->FixedShowBookPage().RelayoutBookView();
        return;
    }
    page.RelayoutBookView();
    page.Invalidate();
}

// Gives the launcher's path only if the file exists and the defaults can be set; otherwise, or
// without paths, an empty string.
CString DefaultProgramLauncher() {
    const CAppPaths* paths = CAppPaths::GetInstance();
    const CString launcher = paths ? paths->GetProgramFolder() + kLauncherFileName : CString();
    return !launcher.IsEmpty() && files::Exists(launcher) && defaultapp::CanSetDefaults() ? launcher
                                                                                          : CString();
}

void RunOptionDlg(const CWnd& owner) {
    if (!theApp.m_pReadingOption) return;
    CReadOptionPages pages;
    COptionDlg dialog(*theApp.m_pReadingOption, pages, DefaultProgramLauncher());
    dialog.DoModal(TopLevelWindowOf(owner));
}
