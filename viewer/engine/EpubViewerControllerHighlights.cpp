// Highlights and memos of the open book: made from the selection of a page view, stored in epub.db and
// painted by the page views.
#include "EpubViewerController.h"
#include "InjectedScripts.h"
#include "MarkMath.h"
#include "Uuid.h"

// Only a view that is still on show: page turns and CloseBook delete views, and a new view may even reuse
// the address of a deleted one, so the window id must match as well.
CWebViewWnd* CEpubViewerController::LastClickedView() const {
    for (const auto& item : m_arrShownItems) {
        CWebViewWnd* view = item->m_pView.get();
        if (view && view == m_pLastClickedView && view->GetDlgCtrlID() == m_nLastClickedId) return view;
    }
    return nullptr;
}

// Where a selection is highlighted: the item on screen, or in fixed-layout books the page last clicked.
CWebViewWnd* CEpubViewerController::SelectionView() const {
    if (m_nFixedLayout) return LastClickedView();
    const structPageItem* item = GetShownItem(m_nCurrentIndex);
    return item ? item->m_pView.get() : nullptr;
}

void CEpubViewerController::RepaintView(CWebViewWnd* view) {
    if (view) view->RepaintHighlights();
}

bool CEpubViewerController::AddHighlight(const CString& color, int style, const CString* pMemo) {
    CWebViewWnd* view = SelectionView();
    if (!view) return false;
    const CString text = view->GetSelectedText();
    if (text.IsEmpty()) return false;
    // A fixed-layout page on show holds the position library since its last highlight refresh; reflowable
    // views get it again.
    if (!m_nFixedLayout)
        for (const CString& script : scripts::GetCfiLibraryScripts()) view->ExecuteScript(script);
    int spineIndex = 0;
    for (const auto& item : m_arrShownItems)
        if (item->m_pView.get() == view) spineIndex = item->m_nSpineIndex;
    const CString idref = view->m_strIdref;
    structHighlightItem record = marks::MakeHighlight(
        NewUuidText(), marks::CfiPrefix(marks::CfiSpineStep(m_nFixedLayout != 0, spineIndex), idref),
        view->ExecuteScript(u"getCfiOfSelectionStart()"), view->ExecuteScript(u"getCfiOfSelectionEnd()"),
        text, color, pMemo ? 0 : style);
    if (pMemo) {
        record.m_nNoMemo = 0;
        record.m_strMemo = *pMemo;
    }
    m_pMarks->InsertHighlight(idref, record);
    view->RepaintHighlights();
    return true;
}

void CEpubViewerController::AddHighlightFromSelection(const CString& color, int style) {
    m_pMarks->SetDefaultColor(color);
    AddHighlight(color, style, nullptr);
}

BOOL CEpubViewerController::AddMemoFromSelection(const CString& memo) {
    return AddHighlight(m_pMarks->GetDefaultColor(), 0, &memo) ? 1 : 0;
}

void CEpubViewerController::UpdateHighlight(const CString& id, const CString& color, const CString& memo,
                                            int style) {
    m_pMarks->UpdateHighlight(id, color, memo, style);
    RepaintView(SelectionView());
}

void CEpubViewerController::DeleteHighlight(const CString& id) {
    m_pMarks->DeleteHighlight(id);
    CWebViewWnd* selection = SelectionView();
    RepaintView(selection);
    if (!m_nFixedLayout) return;
    for (int i = 0; i < (m_nSpreadMode == 2 ? 2 : 1); ++i) {
        const structPageItem* item = GetShownItem(i);
        if (item && item->m_pView.get() != selection) RepaintView(item->m_pView.get());
    }
}

std::vector<structHighlightItem>& CEpubViewerController::GetHighlightList() {
    return m_pMarks->GetHighlightList();
}

CString CEpubViewerController::GetHighlightMemo(const CString& id) {
    return m_pMarks->GetHighlightMemo(id);
}

std::vector<structHighlightItem> CEpubViewerController::LoadItemHighlights(const CString& idref) {
    return m_pMarks->LoadItemHighlights(idref);
}

// Uses the highlight list as last loaded. Only the item that holds the highlight needs its rectangles.
void CEpubViewerController::GoToHighlight(const CString& id) {
    CString idref;
    for (const structHighlightItem& item : m_pMarks->GetLastHighlightList()) {
        if (item.m_strId == id) {
            idref = item.m_strIdref;
            break;
        }
    }
    if (idref.IsEmpty()) return;
    if (const auto slot = marks::SpreadSlot(MarksLayout(), idref)) {
        GoToPage(*slot, nullptr);
        return;
    }
    if (m_nFixedLayout || m_nSpreadMode != 2) return;
    int base = 0;
    for (const auto& item : m_arrShownItems) {
        if (item->m_strIdref != idref) {
            base += marks::PaddedCount(item->m_nColumnCount);
            continue;
        }
        if (!item->m_pView) return;
        item->m_pView->RefreshHighlightRects();
        const structHighlightRect* piece = item->m_pView->FindHighlightRect(id);
        if (!piece) return;
        const int column =
            marks::ColumnOfEdge(piece->m_rect.left, pagemath::ColumnStep(m_geometry), m_nLeftToRight != 0);
        GoToPage(marks::SpreadPage(base, column), nullptr);
        return;
    }
}

void CEpubViewerController::NotifyHighlightClick(CWebViewWnd* view, const CString& id, int x, int y) {
    m_pLastClickedView = view;
    m_nLastClickedId = view ? view->GetDlgCtrlID() : 0;
    if (m_pListener) m_pListener->OnHighlightClick(id, x, y);
}

void CEpubViewerController::NotifyMemoClick(CWebViewWnd* view, const CString& id, int x, int y) {
    m_pLastClickedView = view;
    m_nLastClickedId = view ? view->GetDlgCtrlID() : 0;
    if (m_pListener) m_pListener->OnMemoClick(id, x, y);
}
