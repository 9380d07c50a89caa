// The reading commands of the reflowable page: new and changed highlights, memos, bookmarks and the two
// page buttons, reached from the page's context menus.
#include "App.h"
#include "CMenu.h"
#include "CommandIds.h"
#include "MessageBox.h"
#include "Pages.h"
#include "QuorShowBookPage.h"
#include "QuorShowBookToolbarPage.h"
#include "QuorShowSpecPage.h"
#include "ReadingCommands.h"
#include "ReadingPaint.h"
#include "ResourceModule.h"
#include "TopLevelWindow.h"

namespace {
constexpr unsigned kStrMainTitle = 190;
constexpr unsigned kStrUnsavedMemo = 405;

CEpubViewerController& Engine() {
    return theApp.m_EpubViewerController;
}

}  // namespace

// Called after the engine call that changes a highlight, bookmark or memo, so that the spec page
// and this page both take up the new state.
void CQuorShowBookPage::RepaintMarks() {
    theApp.m_pPageManager->ShowSpecPage().OnMarksChanged();
    Invalidate();
}

void CQuorShowBookPage::OnCommand(unsigned id) {
    // The mark commands are tried first; those that change a highlight act on the id last stored
    // in m_strHighlightId.
    if (RunMarkCommand(id, m_strHighlightId)) {
        RepaintMarks();
        return;
    }
    CQuorShowBookToolbarPage& toolbar = theApp.m_pPageManager->ShowBookToolbarPage();
    switch (id) {
        case ID_MARK_MEMO: {
            const RECT client = GetClientRect();
            // In a client area of 1200 x 800 the popup stands at 800, 300.
            ShowMemoDialog(m_strHighlightId, 3 * (client.right / 4) - 100, client.bottom / 2 - 100);
            break;
        }
        case ID_HIGHLIGHT_REMOVE:
            Engine().DeleteHighlight(m_strHighlightId);
            // Emptied so that a later command does not name the deleted highlight.
            m_strHighlightId.Empty();
            RepaintMarks();
            break;
        case ID_SELECTION_MEMO:
            OnMemo();
            break;
        case ID_BOOKMARK_ADD:
            Engine().AddBookmark();
            RepaintMarks();
            break;
        case ID_BOOKMARK_REMOVE:
            OnRemoveBookmark();
            break;
        case kPrevPageCommand:
        case kNextPageCommand: {
            // The buttons turn towards their side: swapped for a right-to-left book, with no notice.
            const bool left = id == kPrevPageCommand;
            // In a left-to-right book the left button goes back and the right one on; in a
            // right-to-left book the comparison flips both.
            if (left == IsLeftToRight())
                Engine().PrevPage(0);
            else
                Engine().NextPage(0);
            toolbar.UpdatePageCounter();
            break;
        }
        default:
            break;
    }
}

void CQuorShowBookPage::ShowSelectionMenu(const CString& id) {
    // Stored before the menu opens because OnCommand reads it for the chosen command. An empty id
    // means a plain selection and leaves the former id in place.
    if (!id.IsEmpty()) m_strHighlightId = id;
    TrackContextMenu(id.IsEmpty() ? kMenuSelection : kMenuHighlight, this, *this);
    Invalidate();
}

void CQuorShowBookPage::ShowBookmarkMenu() {
    if (!m_bBookOpen) return;
    // An empty id means no bookmark was found, which selects the menu for adding one.
    const bool marked = !Engine().FindBookmarkAtPage(-1).IsEmpty();
    TrackContextMenu(marked ? kMenuBookmarkRemove : kMenuBookmarkAdd, this, *this);
}

void CQuorShowBookPage::OnRemoveBookmark() {
    RemoveBookmarksOnShow();
    RepaintMarks();
}

void CQuorShowBookPage::OnMemo() {
    // New memos and stored ones share this one popup, so an existing one is given up only after
    // OK. Deleting it makes the new memo start in a fresh popup, without text left from another
    // highlight.
    if (m_pMemoDlg) {
        if (MessageBox(TopLevelOf(*this), LoadResString(kStrUnsavedMemo), LoadResString(kStrMainTitle),
                       MB_OKCANCEL) != IDOK)
            return;
        delete m_pMemoDlg;
        m_pMemoDlg = nullptr;
    }
    CMemoDlg* memo = EnsureMemoPopup(m_pMemoDlg, *this, *this);
    if (!memo) return;
    const RECT client = GetClientRect();
    memo->ShowAt(3 * (client.right / 4) - 100, client.bottom / 2 - 100);
}

void CQuorShowBookPage::ShowMemoDialog(const CString& id, int x, int y) {
    // UpdateMemo writes to m_strHighlightId, so the id has to be set when the popup opens. The
    // page is passed on twice, as the parent window and as the memo's owner.
    m_strHighlightId = id;
    ShowHighlightMemo(m_pMemoDlg, *this, *this, id, x, y);
}

void CQuorShowBookPage::AddMemo(const CString& memo) {
    AddMemoToSelection(*this, memo);
    RepaintMarks();
}

void CQuorShowBookPage::OnMemoClosed(CMemoDlg* memo) {
    // When memo is this page's popup it is deleted here and must not be used after the call.
    DeleteClosedMemo(m_pMemoDlg, memo);
}

void CQuorShowBookPage::UpdateMemo(const CString& memo) {
    // Only the memo is given, with an empty colour; RunMarkCommand does the reverse.
    Engine().UpdateHighlight(m_strHighlightId, CString(), memo, 0);
    RepaintMarks();
}
