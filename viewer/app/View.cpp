#include "View.h"

#include <ctime>

#include "App.h"
#include "BookReading.h"
#include "CommandIds.h"
#include "Dispatcher.h"
#include "FileDialog.h"
#include "ImportSources.h"
#include "Keyboard.h"
#include "LibraryRepair.h"
#include "MainFrame.h"
#include "MessageBox.h"
#include "PageManager.h"
#include "PrivateMessages.h"
#include "ReadOptionPages.h"
#include "ResourceModule.h"
#include "StringFormat.h"

namespace {
constexpr unsigned kStrMainTitle = 190;
constexpr unsigned kStrNotABook = 403;
constexpr unsigned kStrFileCorrupted = 396;  // "File is corrupted or invalid file."
constexpr unsigned kStrImportTitle = 103;    // "Import ebook"

// The registration time of a book that the road brings now.
CString AddDayNow(ImportRoad road = ImportRoad::kDrop) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return AddDayOf(road, local);
}

}  // namespace

CQuorVelMarkPCViewerView::CQuorVelMarkPCViewerView() {
    // New books go into the bookcase selected in the library pane (the default one when none is); Option.xml
    // is written after each, so that a kill loses none.
    const auto addBook = [](const CString& path, const CImportedBook* book, bool open, ImportRoad road) {
        CPageManager* pages = ThePageManager();
        CBookItemManager* library = theApp.m_pBookItemManager;
        if (!book) {
            MessageBox(nullptr, strfmt::Format(LoadResString(kStrNotABook), path),
                       LoadResString(kStrMainTitle));
            return;
        }
        if (!pages || !library) return;
        const int shelf = pages->m_InfoPage.m_nSelectedFolder;
        CBookItem* entry = AddImportedBook(*library, *book, shelf >= 0 ? shelf : 0, AddDayNow(road));
        if (theApp.m_pMainWnd && theApp.m_pAppPaths)
            theApp.m_pMainWnd->SaveOption(theApp.m_pAppPaths->GetOptionFilePath());
        if (shelf >= 0)
            pages->m_InfoPage.SelectBookcase(shelf);
        else
            pages->m_InfoPage.RefreshLibrary();
        // After the step: opening runs loops of its own, and the worker waits for the step to return.
        if (open) ui::Post([entry] { OpenBookForReading(entry); });
    };
    const auto end = [] { theApp.m_bImporting = 0; };
    m_ImportWorker.SetUp(&theApp.m_EpubViewerController, addBook, end, true);
}

CQuorVelMarkPCViewerView::~CQuorVelMarkPCViewerView() {
    DestroyWindow();
}

bool CQuorVelMarkPCViewerView::OnCreate() {
    // The first initialisation waits for the start-up to finish: it needs every object the start-up makes.
    PostMessage(WM_VIEW_INITIALIZE);
    return true;
}

BOOL CQuorVelMarkPCViewerView::InitialUpdate() {
    CPageManager* pages = ThePageManager();
    CMainFrame* frame = theApp.m_pMainWnd;
    if (!pages || !frame || !pages->CreatePages(this)) return 0;
    frame->SetWindowText(LoadResString(kStrMainTitle));
    pages->ShowPage(PAGE_KIND_LIBRARY);
    RelayoutForClient(1);
    // The user hears of a library file that could not be read; the start goes on meanwhile.
    if (FoundAnUnreadableFile(frame->LoadOption()))
        ShowMessage(frame->GetSafeHwnd(), LoadResString(kStrFileCorrupted), LoadResString(kStrMainTitle),
                    MB_ICONWARNING);
    // Imports cut short by a kill leave books the library does not list, or half books: put that right
    // before anything else touches the library.
    if (ReconcileLibrary(theApp.m_EpubViewerController, *theApp.m_pBookItemManager, AddDayNow()).m_nRestored >
        0)
        frame->SaveOption(theApp.m_pAppPaths->GetOptionFilePath());
    if (frame->IsWindow()) frame->RestoreWindowPlacement();
    frame->ValidateOptions();
    pages->ResizePages();
    pages->m_InfoPage.RefreshLibrary();
    OpenCommandLineBook();
    return 1;
}

// A book named on the command line opens at once; one not in the library yet is registered first.
void CQuorVelMarkPCViewerView::OpenCommandLineBook() {
    const CString& file = theApp.m_strCommandLineFile;
    if (file.IsEmpty() || file.Find(u".epub") < 0 || !theApp.m_pBookItemManager) return;
    CBookItemManager& library = *theApp.m_pBookItemManager;
    CQuorBookIconPage& grid = ThePageManager()->m_MyBooksPage.m_BookIconPage;
    if (const int i = FindBookByPath(library, file); i >= 0) {
        grid.m_arrSelected.push_back(i);
        grid.ReadSelectedBook();
        return;
    }
    // A new book goes through the one import like every other, and opens once it is in the library.
    theApp.m_bImporting = 1;
    m_ImportWorker.Import({file}, ImportRoad::kCommandLine, true);
}

void CQuorVelMarkPCViewerView::RelayoutForClient(BOOL recalc) {
    if (!ThePageManager()) return;
    const RECT client = GetClientRect();
    ThePageManager()->LayoutPages(client.right, client.bottom, recalc);
}

void CQuorVelMarkPCViewerView::OnSize(int width, int height) {
    if (CMainFrame* frame = theApp.m_pMainWnd) {
        frame->m_nViewWidth = width;
        frame->m_nViewHeight = height;
    }
    if (ThePageManager()) ThePageManager()->LayoutPages(width, height, 1);
}

void CQuorVelMarkPCViewerView::ShowFixedReadingPages() {
    ThePageManager()->ShowPage(PAGE_KIND_FIXED_READING);
}

LRESULT CQuorVelMarkPCViewerView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    CPageManager* pages = ThePageManager();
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
    CPageManager* pages = ThePageManager();
    if (!pages) return 0;
    CQuorBookIconPage& grid = pages->m_MyBooksPage.m_BookIconPage;
    CQuorBookListPage& list = pages->m_MyBooksPage.m_BookListPage;
    const WPARAM key = msg->wParam;
    if (msg->message == WM_KEYDOWN) {
        if (key == VK_SHIFT && !grid.m_bCtrlDown) grid.m_bShiftDown = list.m_bShiftDown = 1;
        if (key == VK_CONTROL && !grid.m_bShiftDown) grid.m_bCtrlDown = list.m_bCtrlDown = 1;
        if (key == VK_ESCAPE && m_bFullScreen == 1) {
            CQuorShowBookPage& page = pages->m_ShowBookPage;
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
    return id == ID_OPEN || id == ID_FILE_OPEN || id == ID_HIDE_INFO_WINDOW || id == ID_SETTING;
}

bool CQuorVelMarkPCViewerView::OnViewCommand(unsigned id) {
    CPageManager* pages = ThePageManager();
    if (id == ID_OPEN || id == ID_FILE_OPEN) {
        StartImport();
        return true;
    }
    if (id == ID_SETTING) {
        RunOptionDlg(*this);
        return true;
    }
    if (id != ID_HIDE_INFO_WINDOW || !pages) return false;
    CQuorInfoPage& pane = pages->m_InfoPage;
    pane.m_bExpanded = pane.m_bExpanded == 1 ? 0 : 1;
    if (pane.m_pOwnerView) pane.m_pOwnerView->SendMessage(WM_LIBRARY_PANE_FOLDED);
    return true;
}

void CQuorVelMarkPCViewerView::StartImport() {
    if (!theApp.m_pMainWnd) return;
    ImportPaths(ChooseFilesToOpen(theApp.m_pMainWnd->GetSafeHwnd(), LoadResString(kStrImportTitle),
                                  u"EPUB (*.epub)", u"*.epub"),
                ImportRoad::kFileDialog);
}

void CQuorVelMarkPCViewerView::ImportPaths(const std::vector<CString>& paths, ImportRoad road) {
    const std::vector<CString> files = FilesToImport(road, paths);
    if (files.empty()) return;
    theApp.m_bImporting = 1;
    m_ImportWorker.Import(files, road);
}

void CQuorVelMarkPCViewerView::StopImport() {
    m_ImportWorker.Stop();
    theApp.m_bImporting = 0;
}
