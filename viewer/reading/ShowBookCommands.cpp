// The reading commands of the reflowable page: new and changed highlights, memos, bookmarks and the two
// page buttons, reached from the page's context menus.
#include <memory>

#include "App.h"
#include "CMenu.h"
#include "CommandIds.h"
#include "MessageBox.h"
#include "Pages.h"
#include "QuorShowBookPage.h"
#include "QuorShowBookToolbarPage.h"
#include "QuorShowSpecPage.h"
#include "ReadingPaint.h"
#include "ResourceModule.h"
#include "TopLevelWindow.h"

namespace {
constexpr unsigned kMenuBookmarkRemove = 252;
constexpr unsigned kMenuBookmarkAdd = 255;
constexpr unsigned kMenuHighlight = 256;
constexpr unsigned kMenuSelection = 257;
constexpr unsigned kStrMainTitle = 190;
constexpr unsigned kStrUnsavedMemo = 405;
constexpr unsigned kStrBlankMemo = 406;
constexpr unsigned kStrSelectArea = 407;
constexpr unsigned kPrevPageCommand = 32793;
constexpr unsigned kNextPageCommand = 32794;

struct MarkCommand {
    unsigned id;
    const char16_t* color;
    int style;  // 0 background, 1 underline, 2 strikethrough
    bool change;
};
constexpr MarkCommand kMarkCommands[] = {
    {ID_HIGHLIGHT_RED, u"RGB(255,0,0)", 0, false},
    {ID_HIGHLIGHT_GREEN, u"RGB(0,255,0)", 0, false},
    {ID_HIGHLIGHT_BLUE, u"RGB(0,0,255)", 0, false},
    {ID_HIGHLIGHT_YELLOW, u"RGB(255,255,0)", 0, false},
    {ID_HIGHLIGHT_PURPLE, u"RGB(255,0,255)", 0, false},
    {ID_HIGHLIGHT_UNDERLINE, u"RGB(255,0,0)", 1, false},
    {ID_HIGHLIGHT_STRIKETHROUGH, u"RGB(0,0,0)", 2, false},
    {ID_MARK_RED, u"RGB(255,0,0)", 0, true},
    {ID_MARK_GREEN, u"RGB(0,255,0)", 0, true},
    {ID_MARK_BLUE, u"RGB(0,0,255)", 0, true},
    {ID_MARK_YELLOW, u"RGB(255,255,0)", 0, true},
    {ID_MARK_PURPLE, u"RGB(255,0,255)", 0, true},
    {ID_MARK_UNDERLINE, u"RGB(255,0,0)", 1, true},
    {ID_MARK_STRIKETHROUGH, u"RGB(0,0,0)", 2, true},
};

CEpubViewerController& Engine() {
    return theApp.m_EpubViewerController;
}

// The one top-level popup of a context menu resource.
unsigned TrackMenu(unsigned menuId, CCommandTarget* target, const CWnd& over) {
    std::unique_ptr<CMenu> menu = CMenu::Load(menuId);
    CMenu* popup = menu ? menu->GetSubMenu(0) : nullptr;
    return popup ? popup->TrackPopupMenu(target, over.GetSafeHwnd()) : 0;
}
}  // namespace

void CQuorShowBookPage::RepaintMarks() {
    theApp.m_pPageManager->ShowSpecPage().OnMarksChanged();
    Invalidate();
}

void CQuorShowBookPage::OnCommand(unsigned id) {
    for (const MarkCommand& mark : kMarkCommands) {
        if (mark.id != id) continue;
        if (mark.change)
            Engine().UpdateHighlight(m_strHighlightId, mark.color, CString(), mark.style);
        else
            Engine().AddHighlightFromSelection(mark.color, mark.style);
        RepaintMarks();
        return;
    }
    CQuorShowBookToolbarPage& toolbar = theApp.m_pPageManager->ShowBookToolbarPage();
    switch (id) {
        case ID_MARK_MEMO: {
            const RECT client = GetClientRect();
            ShowMemoDialog(m_strHighlightId, 3 * (client.right / 4) - 100, client.bottom / 2 - 100);
            break;
        }
        case ID_HIGHLIGHT_REMOVE:
            Engine().DeleteHighlight(m_strHighlightId);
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
    if (!id.IsEmpty()) m_strHighlightId = id;
    TrackMenu(id.IsEmpty() ? kMenuSelection : kMenuHighlight, this, *this);
    Invalidate();
}

void CQuorShowBookPage::ShowBookmarkMenu() {
    if (!m_bBookOpen) return;
    const bool marked = !Engine().FindBookmarkAtPage(-1).IsEmpty();
    TrackMenu(marked ? kMenuBookmarkRemove : kMenuBookmarkAdd, this, *this);
}

void CQuorShowBookPage::OnRemoveBookmark() {
    CEpubViewerController& engine = Engine();
    const int page = engine.GetCurrentPageNumber();
    engine.DeleteBookmark(engine.FindBookmarkAtPage(page));
    if (engine.m_nSpreadMode == 2) engine.DeleteBookmark(engine.FindBookmarkAtPage(page + 1));
    RepaintMarks();
}

CMemoDlg* CQuorShowBookPage::EnsureMemoPopup() {
    if (!m_pMemoDlg) {
        m_pMemoDlg = new CMemoDlg;
        if (!m_pMemoDlg->Create(*this, *this)) {
            delete m_pMemoDlg;
            m_pMemoDlg = nullptr;
        }
    }
    return m_pMemoDlg;
}

void CQuorShowBookPage::OnMemo() {
    if (m_pMemoDlg) {
        if (MessageBox(TopLevelOf(*this), LoadResString(kStrUnsavedMemo), LoadResString(kStrMainTitle),
                       MB_OKCANCEL) != IDOK)
            return;
        delete m_pMemoDlg;
        m_pMemoDlg = nullptr;
    }
    CMemoDlg* memo = EnsureMemoPopup();
    if (!memo) return;
    const RECT client = GetClientRect();
    memo->ShowAt(3 * (client.right / 4) - 100, client.bottom / 2 - 100);
}

void CQuorShowBookPage::ShowMemoDialog(const CString& id, int x, int y) {
    CMemoDlg* memo = EnsureMemoPopup();
    if (!memo) return;
    memo->ShowAt(x, y);
    m_strHighlightId = id;
    memo->m_bEditExisting = 1;
    memo->SetMemoText(Engine().GetHighlightMemo(id));
}

void CQuorShowBookPage::AddMemo(const CString& memo) {
    if (memo.IsEmpty())
        ShowStringBox(*this, kStrBlankMemo);
    else if (!Engine().AddMemoFromSelection(memo))
        ShowStringBox(*this, kStrSelectArea);
    RepaintMarks();
}

void CQuorShowBookPage::OnMemoClosed(CMemoDlg* memo) {
    if (memo != m_pMemoDlg) return;
    delete m_pMemoDlg;
    m_pMemoDlg = nullptr;
}

void CQuorShowBookPage::UpdateMemo(const CString& memo) {
    Engine().UpdateHighlight(m_strHighlightId, CString(), memo, 0);
    RepaintMarks();
}
