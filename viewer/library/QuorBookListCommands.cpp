// The detail list's commands: its menus, Read now, the information sheet, delete, moving books between
// bookcases, cut and paste, and the title search.
#include <memory>

#include "App.h"
#include "CMenu.h"
#include "CommandIds.h"
#include "LibraryActions.h"
#include "MessageBox.h"
#include "Pages.h"
#include "QuorBookInfoDlg.h"
#include "QuorBookListPage.h"
#include "QuorInfoPage.h"
#include "QuorMyBooksPage.h"
#include "ResourceModule.h"
#include "ShelfOperations.h"
#include "TopLevelWindow.h"

using namespace booklist;

namespace {

constexpr unsigned kMenuShelf = 227;
constexpr unsigned kStrMoveToLibrary = 347;
constexpr unsigned kStrNotFound = 346;
constexpr unsigned kStrMainTitle = 190;
// A bookcase's command is this base plus its index, and OnCommand subtracts the base again: 57003
// means bookcase 3. The range ends at index 1000.
constexpr unsigned kFirstBookcaseCommand = 57000;
constexpr unsigned kLastBookcaseCommand = 58000;
constexpr unsigned kReviewCommand = 32887;

CBookItemManager* Library() {
    return theApp.m_pBookItemManager;
}

// Gives null for a negative index or without a library. LoadBookItems takes null as the whole
// library, so the pane's -1 can be passed straight through.
CBookItem* FolderAt(int index) {
    return Library() && index >= 0 ? Library()->FindFolderByIndex(index) : nullptr;
}

}  // namespace

// The right button acts on the row under the pointer, selecting it first.
void CQuorBookListPage::OnRButtonDown(UINT flags, POINT point) {
    // Ends any left-button gesture before the menu opens, so that no band or drag carries on from
    // it.
    m_bButtonDown = m_bBandActive = m_bDragCandidate = false;
    const int row = point.y >= kHeaderHeight ? RowAt(m_rcRows, point) : -1;
    if (row < 0 || size_t(row) >= m_arrBooks.size()) return;
    // Holds the library index, not the row, so the commands still find the book if the rows are
    // sorted anew.
    m_nMenuBook = m_arrBooks[row]->m_nIndex;
    // A row that is already selected keeps the whole selection, so delete and move from its menu
    // act on all the selected books.
    if (!IsSelected(m_selection, m_nMenuBook))
        ClickRow(m_selection, m_arrBooks, row, (flags & MK_CONTROL) || m_bCtrlDown,
                 (flags & MK_SHIFT) || m_bShiftDown,
                 theApp.m_pPageManager ? theApp.m_pPageManager->InfoPage().m_nSelectedFolder : -1);
    Invalidate();
    ShowContextMenu(false);
}

// The menu key acts on the selection: its one book for Read now and the information sheet, none when
// several or none are selected, never a book a menu was opened on earlier.
LRESULT CQuorBookListPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_CONTEXTMENU) return CQuorBasePage::WindowProc(message, wParam, lParam);
    m_nMenuBook = m_selection.selected.size() == 1 ? m_selection.selected.front() : -1;
    ShowContextMenu(true);
    return 0;
}

void CQuorBookListPage::ShowContextMenu(bool fromKeyboard) {
    CBookItemManager* library = Library();
    if (!library) return;
    // Loaded anew for each call, so the bookcase submenu inserted below does not pile up from one
    // opening to the next.
    std::unique_ptr<CMenu> menu = CMenu::Load(kMenuShelf);
    CMenu* popup = menu ? menu->GetSubMenu(0) : nullptr;
    if (!popup) return;
    if (fromKeyboard) {
        auto bookcases = std::make_unique<CMenu>();
        // The command follows the bookcase's index, not its place in the menu. If index 1 yields
        // no folder, the entries for 0 and 2 still carry 57000 and 57002.
        for (int k = 0; k < library->m_nFolderCount; ++k)
            if (const CBookItem* folder = library->FindFolderByIndex(k))
                bookcases->AppendMenu(kFirstBookcaseCommand + unsigned(k), folder->m_strName);
        popup->InsertSubMenu(5, LoadResString(kStrMoveToLibrary), std::move(bookcases));
    }
    popup->TrackPopupMenu(this, GetSafeHwnd());
}

CommandState CQuorBookListPage::OnUpdateCommand(unsigned id) {
    CommandState state;
    // These commands act on one book, so they need a menu book and fewer than two selected rows.
    // Other commands keep the default state.
    if (id == ID_SHELF_READ_NOW || id == ID_SHELF_BOOK_INFO || id == kReviewCommand)
        state.enabled = m_selection.selected.size() < 2 && m_nMenuBook >= 0;
    return state;
}

void CQuorBookListPage::OnCommand(unsigned id) {
    if (id == ID_SHELF_READ_NOW) {
        OnReadNow();
    } else if (id == ID_SHELF_BOOK_INFO || id == kReviewCommand) {
        // The index is copied and cleared before the dialog starts, since Run returns only when
        // the modal dialog has closed and the old target should not linger until then.
        const int book = m_nMenuBook;
        m_nMenuBook = -1;
        CQuorBookInfoDlg::Run(
            TopLevelWindowOf(*this), book,
            id == kReviewCommand ? CQuorBookInfoDlg::kReviewTab : CQuorBookInfoDlg::kSummaryTab);
    } else if (id == ID_SHELF_DELETE) {
        OnDeleteBook();
    } else if (id >= kFirstBookcaseCommand && id <= kLastBookcaseCommand) {
        OnMoveToBookcase(int(id - kFirstBookcaseCommand));
    }
}

// Callers put the target in m_nMenuBook first: the context menu, a double click and
// ReadSelectedBook all do. An index that finds no book opens nothing, and a successful call uses
// the index up.
void CQuorBookListPage::OnReadNow() {
    CBookItem* book = Library() && m_nMenuBook >= 0 ? Library()->GetBookAt(m_nMenuBook) : nullptr;
    if (!book) return;
    m_pLastOpenedBook = book;
    ReadBookFromShelf(book);
    m_nMenuBook = -1;
}

void CQuorBookListPage::ReadSelectedBook() {
    if (m_selection.selected.size() != 1) return;
    m_nMenuBook = m_selection.selected.front();
    OnReadNow();
}

void CQuorBookListPage::ShowBookInfo() {
    if (m_selection.selected.size() != 1) return;
    CQuorBookInfoDlg::Run(TopLevelWindowOf(*this), m_selection.selected.front(),
                          CQuorBookInfoDlg::kSummaryTab);
    // Clicks read this flag as well as the message's own key flags, so a value left set would turn
    // the next plain click into a Ctrl click.
    m_bCtrlDown = 0;
}

// A cancelled question leaves the rows and the selection as they were.
void CQuorBookListPage::OnDeleteBook() {
    CPages* pages = theApp.m_pPageManager;
    if (!pages || m_selection.selected.empty()) return;
    if (!DeleteSelectedBooks(m_selection.selected)) {
        Invalidate();
        return;
    }
    // The highlight is a library index, which may no longer name the same book after a deletion.
    m_nHighlightBook = -1;
    // The bookcase is looked up after the deletion, so the pointer handed on is one the library
    // holds now.
    pages->MyBooksPage().ReloadBookPages(0, 2, FolderAt(pages->InfoPage().m_nSelectedFolder));
    pages->InfoPage().Invalidate();
}

// Moving reloads the list only; the grid shows the change at its next load.
void CQuorBookListPage::OnMoveToBookcase(int folderIndex) {
    CBookItemManager* library = Library();
    CPages* pages = theApp.m_pPageManager;
    if (!library || !pages) return;
    // The selected indices become book pointers before the move; the reload below then starts with
    // an empty selection.
    MoveBooksToBookcase(*library, BooksAtIndices(*library, m_selection.selected), folderIndex);
    LoadBookItems(FolderAt(pages->InfoPage().m_nSelectedFolder));
    pages->InfoPage().Invalidate();
}

// Cutting just remembers the books, which stay in their bookcase until PasteBooks moves them. An
// empty selection keeps the earlier cut, while a new cut replaces it.
void CQuorBookListPage::CutBooks() {
    if (m_selection.selected.empty() || !Library()) return;
    m_arrCutBooks = BooksAtIndices(*Library(), m_selection.selected);
}

void CQuorBookListPage::PasteBooks() {
    CBookItemManager* library = Library();
    CPages* pages = theApp.m_pPageManager;
    if (!library || !pages || m_arrCutBooks.empty()) return;
    const int target = pages->InfoPage().m_nSelectedFolder;
    // A move that fails returns before the cut list is cleared, so the same books can be pasted
    // again.
    if (!MoveBooksToBookcase(*library, m_arrCutBooks, target)) return;
    m_arrCutBooks.clear();
    pages->MyBooksPage().ReloadBookPages(0, 2, library->FindFolderByIndex(target));
    pages->InfoPage().Invalidate();
}

// The rows of the pane's bookcase (every book while "My Library" has the focus) whose title holds the text.
void CQuorBookListPage::SearchBooks(const CString& text) {
    CPages* pages = theApp.m_pPageManager;
    if (!pages || !Library()) return;
    const CQuorInfoPage& pane = pages->InfoPage();
    // The reload comes before the filter, so a search runs over the full shelf and not over the
    // rows an earlier search left.
    if (pane.m_nFocusedRow != 7)
        pages->MyBooksPage().ReloadBookPages(0, 2, FolderAt(pane.m_nSelectedFolder));
    else
        pages->MyBooksPage().ReloadBookPages(0, 0, nullptr);
    const std::vector<CBookItem*> kept = FilterByTitle(m_arrBooks, text);
    // Without a match the reloaded list stays on show behind the message.
    if (kept.empty())
        MessageBox(nullptr, LoadResString(kStrNotFound), LoadResString(kStrMainTitle));
    else
        m_arrBooks = kept;
    // The list may just have become shorter: the old rectangles no longer fit it, and ScrollTo
    // cuts the old position to the new range.
    m_rcRows.clear();
    ScrollTo(m_nVScrollPos, m_nHScrollPos);
}
