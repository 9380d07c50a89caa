/*
 * Runs the main window: it builds the menu, command bars, accelerators and view, routes keys and
 * commands, switches both kinds of full screen, and loads and saves the options. A key first
 * passes DecideAltKey and only then goes to the hot key manager with the kind of the focused pane.
 * A command passes OnUpdateCommand, and OnCommand asks it again before dispatching, so the
 * conditions there also guard the handlers. The pages are reached through Pages(), which can be
 * null. The window is created before the library and the reading options exist, so the option
 * methods can be used only later in the start-up.
 */
#include "MainFrame.h"

#include "Accelerators.h"
#include "AltKey.h"
#include "App.h"
#include "BookReading.h"
#include "CMenu.h"
#include "CommandIds.h"
#include "Dispatcher.h"
#include "Keyboard.h"
#include "MessageBox.h"
#include "PageManager.h"
#include "PrivateMessages.h"
#include "Profile.h"
#include "QuorBookInfoDlg.h"
#include "ReadOptionPages.h"
#include "ResourceModule.h"
#include "Screen.h"
#include "View.h"
#include "WindowPlacement.h"

namespace {

constexpr char kWindowClass[] = "VelmarkViewer";
constexpr int kInitialWidth = 1024;
constexpr int kInitialHeight = 768;
constexpr unsigned kMainMenu = 101;
constexpr unsigned kAccelerators = 101;
constexpr unsigned kStrMainTitle = 190;
constexpr unsigned kStrBookcaseExists = 247;  // "You cannot use exisitng folder name."
constexpr UINT kViewId = 0xE900;
constexpr char kCommandBarsSection[] = "CommandBars";

struct CommandBarResource {
    const char16_t* name;
    unsigned toolbarId;
};

// The order matters: OnCreate adds the bars in this order, and saving and loading pair the bar at
// index i with entry i, so a bar added elsewhere would run past the table. The names are also the
// keys in the profile, so a renamed entry no longer finds its stored value.
constexpr CommandBarResource kCommandBars[] = {
    {u"Standard", 101},         {u"ShowBookToolBar", 248},  {u"ShowBookToolBar1", 252},
    {u"ShowBookToolBar2", 255}, {u"HighlightToolBar", 257}, {u"UpdateHighlightToolBar", 256},
    {u"BookListToolBar", 227},  {u"FolderFunc", 230},
};

CPageManager* Pages() {
    return ThePageManager();
}

// Without a page manager this is PAGE_KIND_NONE, so callers can compare the screen without testing
// for null first.
int Screen() {
    return Pages() ? Pages()->m_nPageKind : PAGE_KIND_NONE;
}

}  // namespace

CMainFrame::CMainFrame() = default;

// The window is destroyed here rather than left to the base destructor, where a virtual call would
// no longer reach this class's overrides.
CMainFrame::~CMainFrame() {
    DestroyWindow();
}

bool CMainFrame::Create() {
    if (!CFrameWnd::Create(kWindowClass, LoadResString(kStrMainTitle), kInitialWidth, kInitialHeight))
        return false;
    // The first size is also the smallest: the window can grow from 1024 x 768 but is not meant to
    // shrink below it.
    SetMinSize(kInitialWidth, kInitialHeight);
    return true;
}

// A menu or command bar that fails to load, or a view that cannot be created, makes the whole
// creation fail. The bars have to be added before the steps that walk them by index.
bool CMainFrame::OnCreate() {
    if (!SetMenu(CMenu::Load(kMainMenu))) return false;
    for (const CommandBarResource& bar : kCommandBars)
        if (!AddCommandBar(bar.name, bar.toolbarId)) return false;
    HideCommand(ID_FILE_PRINT);
    HideCommand(ID_FILE_PRINT_PREVIEW);
    SetAccelerators(CAcceleratorTable::Load(kAccelerators));
    // This has to run before the loop that hides the toolbars; after it, a stored 1 would show a
    // toolbar again.
    LoadCommandBars();
    // The menu bar stays; the toolbars are never shown.
    ShowMenuBar(true);
    for (int i = 0; i < GetCommandBarCount(); ++i) ShowCommandBar(i, false);
    theApp.m_pAppPaths = CAppPaths::GetInstance();

    m_pView = std::make_unique<CQuorVelMarkPCViewerView>();
    return m_pView->Create(GetClientContainer(), RECT{0, 0, kInitialWidth, kInitialHeight}, kViewId, true);
}

void CMainFrame::OnSize(int width, int height) {
    // The view fills the client area; the test covers a size that arrives before OnCreate has made
    // the view.
    if (m_pView) m_pView->MoveWindow(0, 0, width, height);
}

// The fixed-layout page paints more cheaply while the window is being moved or resized.
void CMainFrame::OnEnterSizeMove() {
    theApp.m_bSizeMoving = 1;
}

void CMainFrame::OnExitSizeMove() {
    // The flag is cleared before the layout, so that the pages laid out here already see the move
    // as over.
    theApp.m_bSizeMoving = 0;
    if (CPageManager* pages = Pages()) pages->LayoutPages(m_nViewWidth, m_nViewHeight, 1);
    RelayoutCurrentBook();
}

// The close is never refused, whatever the saves return. ID_APP_EXIT calls this too, so that
// leaving by the menu stops the import and saves the same things before the window goes.
bool CMainFrame::OnClose() {
    // The import ends first, so that every book it finished is in the file written below.
    if (m_pView) m_pView->StopImport();
    if (Pages()) SaveOpenReadingPosition();
    if (theApp.m_pAppPaths) SaveOption(theApp.m_pAppPaths->GetOptionFilePath());
    SaveCommandBars();
    return true;
}

void CMainFrame::OnDestroy() {
    // Drops the posts made with this frame as their owner, such as the relayout of
    // OnMaximizeRestore, so that none of them runs on a destroyed window.
    ui::CancelPosts(this);
}

void CMainFrame::SaveCommandBars() {
    profile::WriteInt(kCommandBarsSection, "MenuBar", IsMenuBarVisible() ? 1 : 0);
    for (int i = 0; i < GetCommandBarCount(); ++i)
        profile::WriteInt(kCommandBarsSection, CString(kCommandBars[i].name).ToUtf8().c_str(),
                          IsCommandBarVisible(i) ? 1 : 0);
    profile::Flush();
}

void CMainFrame::LoadCommandBars() {
    // A bar without a stored value gets 0 and stays hidden.
    for (int i = 0; i < GetCommandBarCount(); ++i)
        ShowCommandBar(
            i, profile::GetInt(kCommandBarsSection, CString(kCommandBars[i].name).ToUtf8().c_str(), 0));
}

// Keys pressed in one of the program's panes are the keyboard shortcuts' and go nowhere else; keys pressed
// with left Alt go to the menu bar's mnemonics and the accelerators.
BOOL CMainFrame::PreTranslateMessage(MSG* msg) {
    // Returning 1 consumes the message and 0 passes it on. Key releases are let through to
    // DecideAltKey as well, but the shortcuts further down act on presses only.
    if (msg->message != WM_KEYDOWN && msg->message != WM_KEYUP) return 0;
    const AltKeyDecision alt = DecideAltKey(msg->message == WM_KEYDOWN, unsigned(msg->wParam),
                                            GetKeyState(VK_LMENU) < 0, Screen(), m_bFullScreen != 0);
    // The menu bar change is applied before the route is looked at, so it happens for a consumed
    // key and a passed-on key alike.
    if (alt.bar != MenuBarChange::kNone) ShowMenuBar(alt.bar == MenuBarChange::kShow);
    if (alt.route == AltKeyRoute::kConsume) return 1;
    if (alt.route == AltKeyRoute::kPassOn) return 0;
    if (msg->message != WM_KEYDOWN) return 0;
    const int kind = FocusedPaneKind();
    // Kind 0 means the focus is outside the program's panes, so the key goes on to whichever
    // control has it.
    if (kind == 0) return 0;
    m_HotKeyManager.ProcessKey(kind, UINT(msg->wParam));
    return 1;
}

// Tells the panes apart by comparing the focused window with the pages' addresses; 0 stands for
// none of them. Both reading pages and their toolbars give one kind, so code that must know the
// layout has to look at the focus itself.
int CMainFrame::FocusedPaneKind() const {
    CPageManager* pages = Pages();
    CWnd* focus = CWnd::GetFocus();
    if (!pages || !focus) return 0;
    if (focus == &pages->m_InfoPage) return HOTKEY_PANE_LIBRARY;
    if (focus == &pages->m_MyBooksPage.m_BookIconPage) return HOTKEY_PANE_BOOK_ICONS;
    if (focus == &pages->m_MyBooksPage.m_BookListPage) return HOTKEY_PANE_BOOK_LIST;
    if (focus == &pages->m_ShowBookPage || focus == &pages->m_FixedShowBookPage ||
        focus == &pages->m_ShowBookToolbarPage || focus == &pages->m_FixedShowBookToolbarPage)
        return HOTKEY_PANE_READING;
    // A control placed directly in the side panel counts as the panel; one nested deeper does not.
    if (focus == &pages->m_ShowSpecPage || focus->GetParent() == &pages->m_ShowSpecPage)
        return HOTKEY_PANE_SIDE_PANEL;
    return 0;
}

void CMainFrame::OnDropFiles(const std::vector<CString>& paths) {
    if (m_pView) m_pView->ImportPaths(paths);
}

void CMainFrame::OnMaximizeRestore() {
    // Posted, so the layout runs after the current handler has returned and measures the client
    // area at that time. Passing this as the owner is what lets OnDestroy cancel it.
    ui::Post([this] { OnRelayoutFrame(); }, this);
}

void CMainFrame::OnRelayoutFrame() {
    if (CPageManager* pages = Pages()) {
        const SIZE client = GetClientSize();
        pages->LayoutPages(client.cx, client.cy, 1);
    }
    RelayoutCurrentBook();
}

// The current book's layout is asked of the engine once and kept by the reflowable page.
void CMainFrame::RelayoutCurrentBook() {
    CPageManager* pages = Pages();
    CBookItem* book = theApp.m_pBookItemManager ? theApp.m_pBookItemManager->m_pCurrentBook : nullptr;
    if (!pages || !book) return;
    if (pages->m_ShowBookPage.IsFixedLayout(book)) pages->m_FixedShowBookPage.RelayoutBookView();
}

// Gives the first entry of the focused book view's selection, or -1 when nothing is selected or
// another pane has the focus. The commands that use it are enabled only for exactly one selected
// book, so for them the first entry is the whole selection.
int CMainFrame::FocusedSelection() const {
    CPageManager* pages = Pages();
    if (!pages) return -1;
    const int kind = FocusedPaneKind();
    const std::vector<int>* selection =
        kind == HOTKEY_PANE_BOOK_ICONS  ? &pages->m_MyBooksPage.m_BookIconPage.m_arrSelected
        : kind == HOTKEY_PANE_BOOK_LIST ? &pages->m_MyBooksPage.m_BookListPage.m_arrSelected
                                        : nullptr;
    return selection && !selection->empty() ? selection->front() : -1;
}

// A case that only breaks keeps CommandState's defaults. OnCommand calls this as well, so whatever
// a case does here happens both when the state is asked for and when the command runs.
CommandState CMainFrame::OnUpdateCommand(unsigned id) {
    CommandState state;
    CPageManager* pages = Pages();
    const int screen = Screen();
    // False when the focus is outside the two book views, and also for two or more books, because
    // the handlers work on a single one.
    const auto exactlyOneSelected = [&] {
        const int kind = FocusedPaneKind();
        if (!pages || (kind != HOTKEY_PANE_BOOK_ICONS && kind != HOTKEY_PANE_BOOK_LIST)) return false;
        const CQuorMyBooksPage& books = pages->m_MyBooksPage;
        return (kind == HOTKEY_PANE_BOOK_ICONS ? books.m_BookIconPage.m_arrSelected
                                               : books.m_BookListPage.m_arrSelected)
                   .size() == 1;
    };
    switch (id) {
        case ID_READ_NOW:
        case ID_VIEW_BOOK_INFO:
        case ID_VIEW_REVIEW:
            state.enabled = exactlyOneSelected();
            break;
        case ID_CREATE_NEW_BOOKCASE:
        case ID_EDIT_DELETE:
        case ID_SETTINGS:
        case ID_CUSTOMIZE:
        case ID_APP_ABOUT:
        case ID_APP_EXIT:
        case ID_HELP_CONTENTS:
        case ID_NEW_VERSION_AVAILABLE:
            break;
        case ID_ADD_BOOKMARK:
        case ID_MEMO:
        case ID_WINDOW_CONTENTS:
        case ID_WINDOW_BOOKMARKS:
        case ID_WINDOW_MEMOS:
        case ID_VIEW_FULL_SCREEN:
            state.enabled = screen == PAGE_KIND_READING;
            break;
        case ID_THEME_BOOK:
        case ID_THEME_NOTE: {
            // Without a reading option object the theme counts as 0.
            const int theme = theApp.m_pReadingOption ? theApp.m_pReadingOption->m_nTheme : 0;
            // An item is checked when "this is the book item" and "the theme is 0" agree. With
            // theme 1 the book item compares true with false and gets 0, the note item false with
            // false and gets 1.
            state.check = (id == ID_THEME_BOOK) == (theme == 0) ? 1 : 0;
            break;
        }
        case ID_VIEW_LIST:
        case ID_VIEW_GRID: {
            state.enabled = screen == PAGE_KIND_LIBRARY;
            // The view type is 1 for the list and 2 for the grid, as OnViewList and OnViewGrid set
            // it; without pages the grid is assumed.
            const int viewType = pages ? pages->m_ToolBarPage.m_nViewType : 2;
            state.check = (id == ID_VIEW_LIST) == (viewType == 1) ? 1 : 0;
            break;
        }
        case ID_RENAME:
            // The pane is remembered while it has the focus, because OnRenameBookcase and OnDelete
            // test the remembered pane and not the focus at the time they run.
            if (pages && CWnd::GetFocus() == &pages->m_InfoPage) m_pLastFocusedPane = &pages->m_InfoPage;
            break;
        // Greyed, so that their keys reach the focused control: the program's document holds nothing, so
        // a new one (Ctrl+N) would change nothing; the view draws nothing of its own to print (Ctrl+P), the
        // pages paint themselves; the window has no split panes to step through (F6).
        case ID_FILE_NEW:
        case ID_FILE_PRINT:
        case ID_FILE_PRINT_DIRECT:
        case ID_FILE_PRINT_PREVIEW:
        case ID_NEXT_PANE:
        case ID_PREV_PANE:
            state.enabled = false;
            break;
        default:
            // Without a view the command is disabled, which is why OnCommand's default case can
            // use m_pView untested.
            state.enabled = m_pView && m_pView->HandlesCommand(id);
            break;
    }
    return state;
}

void CMainFrame::OnCommand(unsigned id) {
    // Commands also come straight from code, as the update check's does, so the state is checked
    // here for every caller. Some cases below depend on it: the reading screen implies a page
    // manager, so adding a bookmark uses Pages() without a test.
    if (!OnUpdateCommand(id).enabled) return;
    switch (id) {
        case ID_READ_NOW:
            OnReadNow();
            break;
        case ID_VIEW_BOOK_INFO:
            OnViewBookInfo(0);
            break;
        case ID_VIEW_REVIEW:
            OnViewBookInfo(1);
            break;
        case ID_CREATE_NEW_BOOKCASE:
            OnCreateBookcase();
            break;
        case ID_ADD_BOOKMARK:
            Pages()->m_ShowBookPage.OnCommand(ID_BOOKMARK_ADD);
            break;
        case ID_MEMO:
            OnMemo();
            break;
        case ID_WINDOW_CONTENTS:
            OnSidePanelTab(1);
            break;
        case ID_WINDOW_BOOKMARKS:
            OnSidePanelTab(2);
            break;
        case ID_WINDOW_MEMOS:
            OnSidePanelTab(3);
            break;
        case ID_THEME_BOOK:
            OnTheme(0);
            break;
        case ID_THEME_NOTE:
            OnTheme(1);
            break;
        case ID_VIEW_LIST:
            OnViewList();
            break;
        case ID_VIEW_GRID:
            OnViewGrid();
            break;
        case ID_RENAME:
            OnRenameBookcase();
            break;
        case ID_EDIT_DELETE:
            OnDelete();
            break;
        // Through the view, so that Escape leaves it as it leaves the reading toolbar's full screen.
        case ID_VIEW_FULL_SCREEN:
            m_pView->SendMessage(WM_FULLSCREEN_READING);
            break;
        case ID_SETTINGS:
            OnSettings();
            break;
        case ID_CUSTOMIZE:
            RunCustomizeSheet();
            break;
        case ID_APP_ABOUT:
            theApp.OnAppAbout();
            break;
        case ID_HELP_CONTENTS:
            theApp.OpenHelp();
            break;
        case ID_NEW_VERSION_AVAILABLE:
            theApp.OnNewVersion();
            break;
        // The class library's exit: the same road as closing the window.
        case ID_APP_EXIT:
            if (OnClose()) DestroyWindow();
            break;
        default:
            m_pView->OnViewCommand(id);
            break;
    }
}

// The book is read on the screen of its own layout, as from the shelves.
void CMainFrame::OnReadNow() {
    const int index = FocusedSelection();
    CBookItem* book = theApp.m_pBookItemManager ? theApp.m_pBookItemManager->GetBookAt(index) : nullptr;
    if (!Pages() || !book) return;
    OpenBookForReading(book);
}

// Tab 0 is asked for by the book information command, tab 1 by the review command.
void CMainFrame::OnViewBookInfo(int tab) {
    CQuorBookInfoDlg::Run(GetGtkWindow(), FocusedSelection(), tab);
}

void CMainFrame::OnCreateBookcase() {
    CBookItemManager* library = theApp.m_pBookItemManager;
    CDlgInputFolderName dialog;
    // The dialog opens only when there is a library to add to. A name already in use brings a
    // message and ends the command; the dialog does not come back.
    if (library && dialog.DoModal(GetGtkWindow()) == CDialog::kIdOk) {
        if (library->FolderNameExists(dialog.m_strName))
            MessageBox(GetSafeHwnd(), LoadResString(kStrBookcaseExists), LoadResString(kStrMainTitle));
        else
            library->AddFolder(dialog.m_strName);
    }
    if (Pages()) Pages()->m_InfoPage.Invalidate();
}

void CMainFrame::OnRenameBookcase() {
    CPageManager* pages = Pages();
    CBookItemManager* library = theApp.m_pBookItemManager;
    // Works only if the library pane was remembered as the last focused one, whatever has the
    // focus now.
    if (!pages || !library || m_pLastFocusedPane != &pages->m_InfoPage) return;
    const int folder = pages->m_InfoPage.m_nSelectedFolder;
    // Only folders from 1 upwards can be renamed; OnDelete keeps the same limit.
    if (folder <= 0) return;
    CDlgInputFolderName dialog(1);
    if (dialog.DoModal(GetGtkWindow()) == CDialog::kIdOk) {
        if (library->FolderNameExists(dialog.m_strName))
            MessageBox(GetSafeHwnd(), LoadResString(kStrBookcaseExists), LoadResString(kStrMainTitle));
        else
            library->RenameFolder(folder, dialog.m_strName);
    }
    pages->m_InfoPage.Invalidate();
}

// Deletes a bookcase, never books: with another pane remembered, or folder 0 selected, it only
// repaints the library pane.
void CMainFrame::OnDelete() {
    CPageManager* pages = Pages();
    if (!pages) return;
    if (m_pLastFocusedPane == &pages->m_InfoPage && pages->m_InfoPage.m_nSelectedFolder > 0)
        pages->m_InfoPage.OnDeleteBookcase();
    pages->m_InfoPage.Invalidate();
}

// Needs the page manager, which the enabled state of the three window commands guarantees. Unlike
// the shortcut for a tab, this also opens the panel and shows the reading page. The owner view is
// told twice: once before the tab fields change, and again after the page is shown with the new
// tab.
void CMainFrame::OnSidePanelTab(int tab) {
    CPageManager* pages = Pages();
    CQuorShowSpecPage& panel = pages->m_ShowSpecPage;
    panel.m_bOpen = 1;
    panel.GetTocTree()->ShowWindow(SW_HIDE);
    if (panel.m_pOwnerView) panel.m_pOwnerView->SendMessage(WM_PAGE_SWITCHED);
    panel.m_nTab = panel.m_nCurrentTab = tab;
    pages->ShowPage(PAGE_KIND_READING);
    if (panel.m_pOwnerView) panel.m_pOwnerView->SendMessage(WM_PAGE_SWITCHED);
}

void CMainFrame::OnTheme(int theme) {
    CPageManager* pages = Pages();
    if (!pages || !theApp.m_pReadingOption) return;
    // Theme 0 turns both book look flags on and any other theme turns them off. The flags and
    // m_nTheme have to change together: the page has the flags, while the menu's check mark
    // follows m_nTheme.
    pages->m_ShowBookPage.m_bBookLook = theme == 0 ? 1 : 0;
    pages->m_ShowBookPage.m_bBookLookFrame = theme == 0 ? 1 : 0;
    pages->m_ShowBookPage.Invalidate();
    theApp.m_pReadingOption->m_nTheme = theme;
}

void CMainFrame::OnSettings() {
    CPageManager* pages = Pages();
    if (!pages) return;
    RunOptionDlg(pages->m_ToolBarPage);
    // Once the options dialog call returns, -1 leaves no toolbar button marked as pressed, and the
    // repaint shows it.
    pages->m_ToolBarPage.m_nPressedButton = -1;
    pages->m_ToolBarPage.Invalidate();
}

// The two numberings differ by one: the toolbar's view type is 1 for the list and 2 for the grid,
// while SetViewMode takes 0 and 1. Both have to be set, or the menu's check mark and the shelves
// disagree.
void CMainFrame::OnViewList() {
    CPageManager* pages = Pages();
    if (!pages) return;
    pages->m_ToolBarPage.m_nViewType = 1;
    pages->m_MyBooksPage.SetViewMode(0);
    pages->m_ToolBarPage.Invalidate();
}

void CMainFrame::OnViewGrid() {
    CPageManager* pages = Pages();
    if (!pages) return;
    pages->m_ToolBarPage.m_nViewType = 2;
    pages->m_MyBooksPage.SetViewMode(1);
    pages->m_ToolBarPage.Invalidate();
}

void CMainFrame::OnMemo() {
    CPageManager* pages = Pages();
    if (pages && Screen() == PAGE_KIND_READING) pages->m_ShowBookPage.OnMemo();
}

// Changes only the window and the menu bar; the callers choose the page and set the pages' own
// flags. m_bFullScreen is also what DecideAltKey is given for each key.
void CMainFrame::EnterWindowFullScreen() {
    m_bFullScreen = 1;
    ShowMenuBar(false);
    SetFullScreen(true);
}

void CMainFrame::LeaveWindowFullScreen() {
    m_bFullScreen = 0;
    SetFullScreen(false);
    ShowMenuBar(true);
}

// Works as a toggle: a call while in full screen leaves it. The window is switched before the
// pages, so that they are laid out for the new area, and the book is laid out once after the
// page's flag is set and again after the toolbar's.
void CMainFrame::EnterFullScreen() {
    if (m_bFullScreen) {
        LeaveFullScreen();
        return;
    }
    CPageManager* pages = Pages();
    if (!pages) return;
    EnterWindowFullScreen();
    pages->ShowPage(PAGE_KIND_READING_NO_TOOLBAR);
    pages->m_ShowBookPage.m_bFullScreen = 1;
    pages->m_ShowBookPage.RelayoutBookView();
    pages->m_ShowBookToolbarPage.m_bFullScreen = 1;
    pages->m_ShowBookPage.RelayoutBookView();
    Invalidate();
}

void CMainFrame::LeaveFullScreen() {
    CPageManager* pages = Pages();
    if (!pages) return;
    LeaveWindowFullScreen();
    pages->ShowPage(PAGE_KIND_READING);
    pages->m_ShowBookPage.m_bFullScreen = 0;
    pages->m_ShowBookPage.RelayoutBookView();
    pages->m_ShowBookToolbarPage.m_bFullScreen = 0;
}

namespace {

// A reset the fixed-layout page still owes: the zoom back to 100 and its page items computed again.
void ApplyPendingReset(CQuorFixedShowBookPage& page) {
    // Entering and leaving full screen both come here, and clearing the flag makes the reset
    // happen once. The zoom is set first because the items are then computed with it.
    if (!page.m_bPendingReset) return;
    page.m_fZoom = 100.0f;
    page.LayoutPageItems();
    page.m_bPendingReset = 0;
}

}  // namespace

// The toggle for fixed-layout books, with the same order of window first and pages second. Leaving
// has its own method, because each layout has its own page kind and toolbar.
void CMainFrame::EnterFixedFullScreen() {
    if (m_bFullScreen) {
        LeaveFixedFullScreen();
        return;
    }
    CPageManager* pages = Pages();
    if (!pages) return;
    EnterWindowFullScreen();
    pages->ShowPage(PAGE_KIND_FIXED_READING_NO_TOOLBAR);
    pages->m_FixedShowBookPage.m_bFullScreen = 1;
    ApplyPendingReset(pages->m_FixedShowBookPage);
    pages->m_FixedShowBookToolbarPage.m_bFullScreen = 1;
    // Computed whether or not a reset was pending, because the page and its toolbar have only now
    // both been told of full screen.
    pages->m_FixedShowBookPage.LayoutPageItems();
    pages->m_FixedShowBookPage.RelayoutBookView();
    Invalidate();
}

void CMainFrame::LeaveFixedFullScreen() {
    CPageManager* pages = Pages();
    if (!pages) return;
    LeaveWindowFullScreen();
    pages->ShowPage(PAGE_KIND_FIXED_READING);
    pages->m_FixedShowBookPage.m_bFullScreen = 0;
    ApplyPendingReset(pages->m_FixedShowBookPage);
    pages->m_FixedShowBookToolbarPage.m_bFullScreen = 0;
    // The client size is read after the window has been told to leave full screen, and all pages
    // are laid out with it, not just the book's.
    const SIZE client = GetClientSize();
    pages->LayoutPages(client.cx, client.cy, 1);
}

// Turns the stored position and size into ones that suit the present screens. The planned values
// are written back to the settings, so they and the window start out equal. The window is moved
// before it is maximized or centred, so both of those start from the planned size.
void CMainFrame::RestoreWindowPlacement() {
    CScreenSettings& screen = theApp.m_Screen;
    const WindowPlacement placement =
        PlanWindowPlacement(screen.m_nLastX, screen.m_nLastY, screen.m_nScreenWidth, screen.m_nScreenHeight,
                            GetScreenSize(), GetVirtualScreenSize());
    screen.m_nLastX = placement.x;
    screen.m_nLastY = placement.y;
    screen.m_nScreenWidth = placement.width;
    screen.m_nScreenHeight = placement.height;
    MoveWindow(placement.x, placement.y, placement.width, placement.height);
    if (placement.maximize) Maximize();
    if (placement.center) CenterWindow();
}

// A snapshot for the option store, taken anew for each load and save. Without pages the view type
// and the thumb position keep the defaults of CWindowState.
CWindowState CMainFrame::GetWindowState() const {
    CWindowState state;
    state.m_bHasWindow = IsWindow();
    const RECT window = GetWindowRect();
    state.m_rcWindow = CRect{window.left, window.top, window.right, window.bottom};
    const SIZE desktop = GetScreenSize();
    state.m_rcDesktop = CRect{0, 0, desktop.cx, desktop.cy};
    if (CPageManager* pages = Pages()) {
        state.m_nViewType = pages->m_ToolBarPage.m_nViewType;
        // Kept as the distance from the left end of the track: a thumb at 340 on a track starting
        // at 300 gives 40, wherever the slider lies in the window.
        state.m_nThumbX = pages->m_MyBooksPage.m_nThumbPos - pages->m_MyBooksPage.m_nThumbTrackLeft;
    }
    return state;
}

// Made at the first call and then kept, so loading, validating and saving work on one store. The
// library and the reading options are dereferenced here, so both have to exist by then.
COptionStore& CMainFrame::OptionStore() {
    if (!m_pOptionStore)
        m_pOptionStore = std::make_unique<COptionStore>(*theApp.m_pBookItemManager, theApp.m_Screen,
                                                        *theApp.m_pReadingOption);
    return *m_pOptionStore;
}

BOOL CMainFrame::SaveOption(const CString& path) {
    // The window can close after a start-up that never made these objects; then no file is
    // written, and the store is not built from null pointers.
    if (!theApp.m_pBookItemManager || !theApp.m_pReadingOption) return 0;
    return OptionStore().SaveOption(path, GetWindowState());
}

// Expects the library, the reading options and the application paths to exist, as it tests none of
// them. The store leaves changes to the screen as requests, and these are carried out here after
// the load: first the view type, where 1 is the list and anything else the grid, then the
// thumbnail zoom.
OptionLoad CMainFrame::LoadOption() {
    COptionStore& store = OptionStore();
    const OptionLoad result = store.LoadOption(theApp.m_pAppPaths->GetOptionFilePath(), GetWindowState());
    const CScreenRequests& requests = store.GetScreenRequests();
    if (requests.m_bViewType) requests.m_nViewType == 1 ? OnViewList() : OnViewGrid();
    if (requests.m_bThumbX && Pages()) Pages()->m_MyBooksPage.ApplyThumbnailZoom(requests.m_nThumbX);
    return result;
}

// The options are validated before the reading page applies them; the other way round, the page
// could take up values not yet checked.
void CMainFrame::ValidateOptions() {
    OptionStore().ValidateOptions();
    if (CPageManager* pages = Pages()) pages->m_ShowBookPage.ApplyReadOptions();
}
