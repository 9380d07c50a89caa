// The reading commands of the fixed-layout page: the context menus' highlights, memos and bookmarks.
#include "App.h"
#include "CommandIds.h"
#include "Pages.h"
#include "QuorFixedShowBookPage.h"
#include "QuorFixedShowSpecPage.h"
#include "ReadingCommands.h"
#include "ReadingPaint.h"

namespace {
CEpubViewerController& Engine() {
    return theApp.m_EpubViewerController;
}
}  // namespace

// The commands that change marks end here, so that the spec page learns of the change as well as
// this page being repainted.
void CQuorFixedShowBookPage::RepaintMarks() {
    theApp.m_pPageManager->FixedShowSpecPage().OnMarksChanged();
    Invalidate();
}

void CQuorFixedShowBookPage::OnCommand(unsigned id) {
    // The shared mark commands get the id first; only what they do not take reaches the switch
    // below.
    if (RunMarkCommand(id, m_strHighlightId)) {
        RepaintMarks();
        return;
    }
    const RECT client = GetClientRect();
    switch (id) {
        case ID_MARK_MEMO:
            // A highlight's memo opens towards the right and a new selection's towards the left:
            // in a client area of 800 x 600 this one stands at 500, 200 and the other at 100, 200.
            // The division comes first, so a width of 803 gives the same place.
            ShowMemoDialog(m_strHighlightId, 3 * (client.right / 4) - 100, client.bottom / 2 - 100);
            break;
        case ID_HIGHLIGHT_REMOVE:
            Engine().DeleteHighlight(m_strHighlightId);
            // Forgets the deleted highlight, so that a later command does not act on an id that is
            // gone.
            m_strHighlightId.Empty();
            RepaintMarks();
            break;
        case ID_SELECTION_MEMO:
            // An open popup is reused: a memo being written is never lost to a second one.
            if (CMemoDlg* memo = EnsureMemoPopup(m_pMemoDlg, *this, *this))
                memo->ShowAt(client.right / 4 - 100, client.bottom / 2 - 100);
            break;
        case ID_BOOKMARK_ADD:
            Engine().AddBookmark();
            RepaintMarks();
            break;
        case ID_BOOKMARK_REMOVE:
            RemoveBookmarksOnShow();
            RepaintMarks();
            break;
        case kPrevPageCommand:
            PrevPage();
            break;
        case kNextPageCommand:
            NextPage();
            break;
        default:
            break;
    }
}

void CQuorFixedShowBookPage::ShowSelectionMenu(const CString& id) {
    // Stored before the menu opens, because the menu's commands carry no highlight id and work on
    // this member.
    if (!id.IsEmpty()) m_strHighlightId = id;
    TrackContextMenu(id.IsEmpty() ? kMenuSelection : kMenuHighlight, this, *this);
    Invalidate();
}

void CQuorFixedShowBookPage::ShowBookmarkMenu() {
    if (!m_bBookOpen) return;
    CEpubViewerController& engine = Engine();
    const int cur = engine.GetCurrentPageNumber();
    // In spread mode 2 the page after the current one is on show too, so a bookmark on either of
    // them is enough to offer removal instead of adding.
    const bool marked = !engine.FindBookmarkAtPage(cur).IsEmpty() ||
                        (engine.m_nSpreadMode == 2 && !engine.FindBookmarkAtPage(cur + 1).IsEmpty());
    TrackContextMenu(marked ? kMenuBookmarkRemove : kMenuBookmarkAdd, this, *this);
    Invalidate();
}

// x, y in this page's client area, where the popup stands.
void CQuorFixedShowBookPage::ShowMemoDialog(const CString& id, int x, int y) {
    // UpdateMemo receives only the text and finds its highlight through this member, so the id has
    // to be set by the time the popup hands its memo back.
    m_strHighlightId = id;
    ShowHighlightMemo(m_pMemoDlg, *this, *this, id, x, y);
}

void CQuorFixedShowBookPage::AddMemo(const CString& memo) {
    AddMemoToSelection(*this, memo);
    RepaintMarks();
}

void CQuorFixedShowBookPage::UpdateMemo(const CString& memo) {
    Engine().UpdateHighlight(m_strHighlightId, CString(), memo, 0);
    RepaintMarks();
}

void CQuorFixedShowBookPage::OnMemoClosed(CMemoDlg* memo) {
    DeleteClosedMemo(m_pMemoDlg, memo);
}
