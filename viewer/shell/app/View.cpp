/*
 * Hosts the viewer's pages in one window and turns window messages, keys and a command into page
 * changes and layouts. Start-up runs in two stages: OnCreate posts a message, and InitialUpdate,
 * run when that message is handled, creates the pages, restores options and placement, then opens
 * any book given on the command line. Later layouts go through the page manager, either from
 * OnSize or from RelayoutForClient, which WindowProc calls for several private messages. The
 * full-screen flag is set in WindowProc and cleared by Escape in PreTranslateMessage.
 */
#include "View.h"

#include "App.h"
#include "CommandIds.h"
#include "ImportSources.h"
#include "Keyboard.h"
#include "MainFrame.h"
#include "PageManager.h"
#include "PrivateMessages.h"
#include "ResourceModule.h"

namespace {
constexpr unsigned kStrMainTitle = 190;
}  // namespace

CQuorVelMarkPCViewerView::CQuorVelMarkPCViewerView() = default;

CQuorVelMarkPCViewerView::~CQuorVelMarkPCViewerView() {
    // Destroying the window here, while the object is still a complete view, lets messages sent
    // during destruction find its members alive.
    DestroyWindow();
}

bool CQuorVelMarkPCViewerView::OnCreate() {
    // The first initialisation waits for the start-up to finish: it needs every object the start-up makes.
    PostMessage(WM_VIEW_INITIALIZE);
    return true;
}

BOOL CQuorVelMarkPCViewerView::InitialUpdate() {
    CPageManager* pages = theApp.m_pPageManager;
    CMainFrame* frame = theApp.m_pMainWnd;
    // Every later step uses the frame or the created pages, so a failure here returns 0 and also
    // skips the command line book.
    if (!pages || !frame || !pages->CreatePages(this)) return 0;
    frame->SetWindowText(LoadResString(kStrMainTitle));
    pages->ShowPage(PAGE_KIND_LIBRARY);
    RelayoutForClient(1);
    frame->LoadOption();
    if (frame->IsWindow()) frame->RestoreWindowPlacement();
    frame->ValidateOptions();
    pages->ResizePages();
    pages->m_InfoPage.RefreshLibrary();
    // Comes last because it selects and reads the book through the library grid, which needs the
    // pages created above.
    OpenCommandLineBook();
    return 1;
}

// A book named on the command line opens at once; one not in the library yet is registered first.
void CQuorVelMarkPCViewerView::OpenCommandLineBook() {
    const CString& file = theApp.m_strCommandLineFile;
    if (file.IsEmpty() || file.Find(u".epub") < 0 || !theApp.m_pBookItemManager) return;
    CBookItemManager& library = *theApp.m_pBookItemManager;
    CQuorBookIconPage& grid = theApp.m_pPageManager->m_MyBooksPage.m_BookIconPage;
    for (int i = 0; i < int(library.m_arrBooks.size()); ++i)
        if (library.m_arrBooks[i]->GetBookPath() == file) {
            // The grid's selection holds positions in m_arrBooks, so the index is pushed, not the
            // book; returning after the first match keeps the import below for unknown paths.
            grid.m_arrSelected.push_back(i);
            grid.ReadSelectedBook();
            return;
        }
    // A new book goes through the one import like every other, and opens once it is in the library.
    m_ImportWorker.Import({file}, true);
}

void CQuorVelMarkPCViewerView::ImportDroppedFiles(const std::vector<CString>& paths) {
    // openLast keeps its default of false, so dropped books join the library without opening.
    m_ImportWorker.Import(EpubFilesOfDrop(paths));
}

void CQuorVelMarkPCViewerView::RelayoutForClient(BOOL recalc) {
    if (!theApp.m_pPageManager) return;
    // A client rectangle starts at 0,0, so right and bottom serve as width and height.
    const RECT client = GetClientRect();
    theApp.m_pPageManager->LayoutPages(client.right, client.bottom, recalc);
}

void CQuorVelMarkPCViewerView::OnSize(int width, int height) {
    // A size message may come before the frame or page manager exists, so each is checked on its
    // own.
    if (CMainFrame* frame = theApp.m_pMainWnd) {
        frame->m_nViewWidth = width;
        frame->m_nViewHeight = height;
    }
    if (theApp.m_pPageManager) theApp.m_pPageManager->LayoutPages(width, height, 1);
}

void CQuorVelMarkPCViewerView::ShowFixedReadingPages() {
    // Needs an existing page manager; WindowProc checks for one before calling.
    theApp.m_pPageManager->ShowPage(PAGE_KIND_FIXED_READING);
}

LRESULT CQuorVelMarkPCViewerView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    CPageManager* pages = theApp.m_pPageManager;
    CMainFrame* frame = theApp.m_pMainWnd;
    switch (message) {
        case WM_VIEW_INITIALIZE:
            InitialUpdate();
            return 0;
        case WM_SHOW_READING_PAGES:
            if (pages) pages->ShowPage(PAGE_KIND_READING);
            return 0;
        case WM_FULLSCREEN_READING:
            if (frame) frame->EnterFullScreen();
            m_bFullScreen = 1;
            return 0;
        case WM_LIBRARY_PANE_FOLDED:
            RelayoutForClient(1);
            Invalidate();
            return 0;
        case WM_PAGE_SWITCHED:
            RelayoutForClient(1);
            return 0;
        case WM_RELAYOUT_PAGES:
            RelayoutForClient(BOOL(wParam));
            return 0;
        case WM_SHOW_FIXED_READING_PAGES:
            if (pages) ShowFixedReadingPages();
            return 0;
        case WM_FULLSCREEN_FIXED_READING:
            if (frame) frame->EnterFixedFullScreen();
            m_bFullScreen = 1;
            return 0;
        default:
            return CWnd::WindowProc(message, wParam, lParam);
    }
}

// Shift and Ctrl as the book views see them, and Escape out of full screen, for every key of a page.
BOOL CQuorVelMarkPCViewerView::PreTranslateMessage(MSG* msg) {
    CPageManager* pages = theApp.m_pPageManager;
    if (!pages) return 0;
    CQuorBookIconPage& grid = pages->m_MyBooksPage.m_BookIconPage;
    CQuorBookListPage& list = pages->m_MyBooksPage.m_BookListPage;
    const WPARAM key = msg->wParam;
    if (msg->message == WM_KEYDOWN) {
        // The modifier pressed first wins: with Ctrl held, pressing Shift leaves m_bShiftDown at
        // 0. Testing the grid alone is enough here because both views are set together.
        if (key == VK_SHIFT && !grid.m_bCtrlDown) grid.m_bShiftDown = list.m_bShiftDown = 1;
        if (key == VK_CONTROL && !grid.m_bShiftDown) grid.m_bCtrlDown = list.m_bCtrlDown = 1;
        if (key == VK_ESCAPE && m_bFullScreen == 1) {
            CQuorShowBookPage& page = pages->m_ShowBookPage;
            // Leaving must match the way full screen was entered, so an open fixed-layout book
            // takes the fixed exit and anything else the ordinary one.
            if (page.m_bFixedLayout && page.m_pCurrentBook)
                theApp.m_pMainWnd->LeaveFixedFullScreen();
            else
                theApp.m_pMainWnd->LeaveFullScreen();
            m_bFullScreen = 0;
        }
    } else if (msg->message == WM_KEYUP) {
        if (key == VK_SHIFT) grid.m_bShiftDown = list.m_bShiftDown = 0;
        if (key == VK_CONTROL) grid.m_bCtrlDown = list.m_bCtrlDown = 0;
    }
    return CWnd::PreTranslateMessage(msg);
}

bool CQuorVelMarkPCViewerView::HandlesCommand(unsigned id) const {
    return id == ID_HIDE_INFO_WINDOW;
}

bool CQuorVelMarkPCViewerView::OnViewCommand(unsigned id) {
    CPageManager* pages = theApp.m_pPageManager;
    if (id != ID_HIDE_INFO_WINDOW || !pages) return false;
    CQuorInfoPage& pane = pages->m_InfoPage;
    // Flips between 1 and 0; a value other than 1 becomes 1.
    pane.m_bExpanded = pane.m_bExpanded == 1 ? 0 : 1;
    // SendMessage returns only after the message is handled, so the flag must change first for the
    // layout to see the new state.
    if (pane.m_pOwnerView) pane.m_pOwnerView->SendMessage(WM_LIBRARY_PANE_FOLDED);
    return true;
}
