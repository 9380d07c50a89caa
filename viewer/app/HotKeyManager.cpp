/*
 * Turns a key press into calls on the program's pages. ProcessKey asks DecideHotKey for two
 * actions, one for the focused pane and one common to the panes, and runs them in that order.
 * RunAction handles the pane actions with a fixed target and hands the rest to RunBookViewAction,
 * which picks the list or the grid by the pane kind. An action that none of the switches knows
 * does nothing. The Run methods use the page manager untested, so they rely on ProcessKey's check.
 */
#include "HotKeyManager.h"

#include "App.h"
#include "Keyboard.h"
#include "PageManager.h"

namespace {

using A = HotKeyAction;

// The book view operations both views share, on the view of the pane kind.
template <class View>
bool RunSharedBookAction(View& view, HotKeyAction action) {
    switch (action) {
        case A::kMoveFocusUp:
            view.MoveFocusUp();
            break;
        case A::kMoveFocusDown:
            view.MoveFocusDown();
            break;
        case A::kExtendUp:
            view.ExtendSelectionUp();
            break;
        case A::kExtendDown:
            view.ExtendSelectionDown();
            break;
        case A::kSelectUp:
            view.SelectUp();
            break;
        case A::kSelectDown:
            view.SelectDown();
            break;
        case A::kShowBookInfo:
            view.ShowBookInfo();
            break;
        case A::kPasteBooks:
            view.PasteBooks();
            break;
        case A::kCutBooks:
            view.CutBooks();
            break;
        case A::kReadSelectedBook:
            view.ReadSelectedBook();
            break;
        case A::kAddFocusedToSelection:
            view.AddFocusedToSelection();
            break;
        case A::kScrollPageUp:
            view.ScrollPageUp();
            break;
        case A::kScrollPageDown:
            view.ScrollPageDown();
            break;
        case A::kDeleteBooks:
            view.OnDeleteBook();
            break;
        default:
            // False means the action is not a shared one, which lets the grid try its sideways
            // moves; for the list the result is ignored.
            return false;
    }
    return true;
}

// Both tab fields are set before OnTabChanged, so that it finds them already equal to the new tab.
void SetSidePanelTab(CQuorShowSpecPage& panel, int tab) {
    panel.m_nTab = panel.m_nCurrentTab = tab;
    panel.OnTabChanged();
}

}  // namespace

int CHotKeyManager::ProcessKey(int kind, UINT key) {
    // GetKeyState gives a negative value while the key is held down.
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const HotKeyDecision decision = DecideHotKey(kind, key, ctrl, shift);
    // Without a page manager there is nothing to act on, yet the key still counts as handled.
    if (!ThePageManager()) return 1;
    RunAction(kind, decision.pane);
    RunCommonAction(decision.common);
    return 1;
}

void CHotKeyManager::RunBookViewAction(int kind, HotKeyAction action) {
    CQuorMyBooksPage& books = ThePageManager()->m_MyBooksPage;
    // Every kind other than the list ends at the grid below, so keeping book actions away from the
    // other panes is up to DecideHotKey.
    if (kind == HOTKEY_PANE_BOOK_LIST) {
        RunSharedBookAction(books.m_BookListPage, action);
        return;
    }
    CQuorBookIconPage& grid = books.m_BookIconPage;
    // Only the grid has a left and a right, so those actions are looked at after the shared ones
    // have declined.
    if (RunSharedBookAction(grid, action)) return;
    switch (action) {
        case A::kMoveFocusLeft:
            grid.MoveFocusLeft();
            break;
        case A::kMoveFocusRight:
            grid.MoveFocusRight();
            break;
        case A::kExtendLeft:
            grid.ExtendSelectionLeft();
            break;
        case A::kExtendRight:
            grid.ExtendSelectionRight();
            break;
        case A::kSelectLeft:
            grid.SelectLeft();
            break;
        case A::kSelectRight:
            grid.SelectRight();
            break;
        default:
            break;
    }
}

void CHotKeyManager::RunAction(int kind, HotKeyAction action) {
    CPageManager& pages = *ThePageManager();
    CQuorInfoPage& pane = pages.m_InfoPage;
    CQuorShowSpecPage& panel = pages.m_ShowSpecPage;
    // Only page turning needs the focused window itself; the other actions have their target fixed
    // or chosen by the pane kind.
    CWnd* focus = CWnd::GetFocus();
    switch (action) {
        case A::kNone:
            break;
        case A::kZoomIn:
            pages.m_MyBooksPage.ZoomInThumbnails();
            break;
        case A::kZoomOut:
            pages.m_MyBooksPage.ZoomOutThumbnails();
            break;
        case A::kSortByReadCount:
            pages.m_MyBooksPage.SortByReadCount();
            break;
        case A::kSortByTitle:
            pages.m_MyBooksPage.SortByTitle();
            break;
        case A::kSortByRegistrationDate:
            pages.m_MyBooksPage.SortByRegistrationDate();
            break;
        case A::kToggleLibraryPane:
            pane.ToggleFold();
            break;
        case A::kPrevBookcase:
            pane.SelectPrevBookcase();
            break;
        case A::kNextBookcase:
            pane.SelectNextBookcase();
            break;
        case A::kDeleteBookcase:
            pane.OnDeleteBookcase();
            break;
        case A::kLibraryLeft:
        case A::kLibraryRight:
            // One call serves both keys: right passes true, left passes false.
            pane.ShowBookcaseList(action == A::kLibraryRight);
            break;
        case A::kPrevPage:
        case A::kNextPage:
            // The reading pane kind covers both layouts, so the focused window decides which page
            // turns. A toolbar counts as its page, and with the focus anywhere else nothing turns.
            if (focus == &pages.m_ShowBookPage || focus == &pages.m_ShowBookToolbarPage)
                action == A::kPrevPage ? pages.m_ShowBookPage.PrevPage() : pages.m_ShowBookPage.NextPage();
            else if (focus == &pages.m_FixedShowBookPage || focus == &pages.m_FixedShowBookToolbarPage)
                action == A::kPrevPage ? pages.m_FixedShowBookPage.PrevPage()
                                       : pages.m_FixedShowBookPage.NextPage();
            break;
        case A::kPrevTab:
            panel.PrevTab();
            break;
        case A::kNextTab:
            panel.NextTab();
            break;
        case A::kToggleSidePanel:
            panel.ToggleFold();
            break;
        case A::kTab1:
            // Tabs count from 1, with the same numbers the main frame uses for contents (1),
            // bookmarks (2) and memos (3).
            SetSidePanelTab(panel, 1);
            break;
        case A::kTab2:
            SetSidePanelTab(panel, 2);
            break;
        case A::kTab3:
            SetSidePanelTab(panel, 3);
            break;
        default:
            // What is left belongs to the book views. A new pane action needs a case above, or it
            // ends there and is silently dropped.
            RunBookViewAction(kind, action);
            break;
    }
}

// These actions go to the toolbar page whichever pane has the focus. When a key has only a pane
// action, the default case ends the call.
void CHotKeyManager::RunCommonAction(HotKeyAction action) {
    CQuorToolBarPage& toolbar = ThePageManager()->m_ToolBarPage;
    switch (action) {
        case A::kMyLibrary:
            toolbar.OnMyLibrary();
            break;
        case A::kReadBook:
            toolbar.OnReadBook();
            break;
        case A::kAbout:
            toolbar.OnAbout();
            break;
        case A::kHelp:
            toolbar.OnHelp();
            break;
        case A::kSetting:
            toolbar.OnSetting();
            break;
        case A::kViewThumbnail:
            toolbar.OnViewThumbnail();
            break;
        case A::kViewList:
            toolbar.OnViewList();
            break;
        default:
            break;
    }
}
