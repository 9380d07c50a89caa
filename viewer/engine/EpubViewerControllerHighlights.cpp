// Highlights and memos of the open book: made from the selection of a page view, stored in epub.db and
// painted by the page views.
#include "EpubViewerController.h"
#include "MarkMath.h"
#include "Uuid.h"

// Only a view that is still on show: page turns and CloseBook delete views, and a new view may even reuse
// the address of a deleted one, so the window id must match as well.
CWebViewWnd* CEpubViewerController::LastClickedView() const {
    for (const auto& item : m_layoutState.m_arrShownItems) {
        CWebViewWnd* view = item->m_pView.get();
        if (view && view == m_pLastClickedView && view->GetDlgCtrlID() == m_nLastClickedId) return view;
    }
    return nullptr;
}

// Where a selection is highlighted: the item on screen, or in fixed-layout books the page last clicked.
CWebViewWnd* CEpubViewerController::SelectionView() const {
    return m_pLayout->SelectionView(LastClickedView());
}

void CEpubViewerController::RepaintView(CWebViewWnd* view) {
    if (view) view->RepaintHighlights();
}

bool CEpubViewerController::AddHighlight(const CString& color, int style, const CString* pMemo) {
    CWebViewWnd* view = SelectionView();
    if (!view) return false;
    const CString text = view->GetSelectedText();
    if (text.IsEmpty()) return false;
    view->EnsureCfiLibrary();
    int spineIndex = 0;
    for (const auto& item : m_layoutState.m_arrShownItems)
        if (item->m_pView.get() == view) spineIndex = item->m_nSpineIndex;
    const CString idref = view->m_strIdref;
    structHighlightItem record = marks::MakeHighlight(
        NewUuidText(), marks::CfiPrefix(marks::CfiSpineStep(IsFixedLayout(), spineIndex), idref),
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
    for (CWebViewWnd* view : m_pLayout->ViewsOnShow())
        if (view != selection) RepaintView(view);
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

// Uses the highlight list as last loaded.
void CEpubViewerController::GoToHighlight(const CString& id) {
    for (const structHighlightItem& item : m_pMarks->GetLastHighlightList()) {
        if (item.m_strId == id) {
            if (!item.m_strIdref.IsEmpty()) m_pLayout->GoToHighlight(item.m_strIdref, id);
            return;
        }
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
