/*
 * Turns the reading commands into calls on the one engine held by theApp and looks after a page's
 * memo popup. The popup pointer belongs to the calling page and comes in by reference, so
 * creating, showing and deleting all work on the same slot, where null means no popup. Repainting
 * the marks is left to the caller.
 */
#include "ReadingCommands.h"

#include <memory>

#include "App.h"
#include "CMenu.h"
#include "CommandIds.h"
#include "ReadingPaint.h"

namespace {

// change picks the engine call: false marks the current selection, true alters the highlight whose
// id the caller passes.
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

}  // namespace

unsigned TrackContextMenu(unsigned menuId, CCommandTarget* target, const CWnd& over) {
    // The popup is borrowed from the loaded menu, which therefore has to live until tracking has
    // ended.
    std::unique_ptr<CMenu> menu = CMenu::Load(menuId);
    CMenu* popup = menu ? menu->GetSubMenu(0) : nullptr;
    return popup ? popup->TrackPopupMenu(target, over.GetSafeHwnd()) : 0;
}

bool RunMarkCommand(unsigned id, const CString& highlightId) {
    for (const MarkCommand& mark : kMarkCommands) {
        if (mark.id != id) continue;
        if (mark.change)
            Engine().UpdateHighlight(highlightId, mark.color, CString(), mark.style);
        else
            Engine().AddHighlightFromSelection(mark.color, mark.style);
        return true;
    }
    return false;
}

void RemoveBookmarksOnShow() {
    CEpubViewerController& engine = Engine();
    const int page = engine.GetCurrentPageNumber();
    // The id found is passed on unchecked, so it may be empty when the page has no bookmark. With
    // a spread at page 5, page 6 is handled too.
    engine.DeleteBookmark(engine.FindBookmarkAtPage(page));
    if (engine.m_nSpreadMode == 2) engine.DeleteBookmark(engine.FindBookmarkAtPage(page + 1));
}

void AddMemoToSelection(const CWnd& page, const CString& memo) {
    if (memo.IsEmpty())
        ShowStringBox(page, kStrBlankMemo);
    else if (!Engine().AddMemoFromSelection(memo))
        ShowStringBox(page, kStrSelectArea);
}

CMemoDlg* EnsureMemoPopup(CMemoDlg*& popup, CWnd& page, CMemoOwner& owner) {
    if (!popup) {
        popup = new CMemoDlg;
        if (!popup->Create(page, owner)) {
            // A failed creation puts the slot back to null, so the next call tries again.
            delete popup;
            popup = nullptr;
        }
    }
    return popup;
}

void ShowHighlightMemo(CMemoDlg*& popup, CWnd& page, CMemoOwner& owner, const CString& id, int x, int y) {
    CMemoDlg* memo = EnsureMemoPopup(popup, page, owner);
    if (!memo) return;
    memo->ShowAt(x, y);
    memo->m_bEditExisting = 1;
    memo->SetMemoText(Engine().GetHighlightMemo(id));
}

void DeleteClosedMemo(CMemoDlg*& popup, const CMemoDlg* closed) {
    // Clearing the slot after the delete lets EnsureMemoPopup make a new popup later.
    if (closed != popup) return;
    delete popup;
    popup = nullptr;
}
