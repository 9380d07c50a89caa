// Search in the open book: the search walk finds the hits item by item; once the last item is done they are
// placed on pages here.
#include "Dispatcher.h"
#include "EpubViewerController.h"
#include "MarkMath.h"

std::unique_ptr<structPageItem> CEpubViewerController::MakeHiddenItem(const CString& idref) {
    auto item = std::make_unique<structPageItem>();
    item->m_strIdref = idref;
    item->m_nSpineIndex = m_pPackage ? m_pPackage->GetSpinePosition(idref) : 0;
    item->m_pView = std::make_unique<CWebViewWnd>();
    item->m_pView->SetListener(this);
    item->m_pView->m_strIdref = idref;
    item->m_pView->Create(m_pParent, m_layoutState.m_rcView, m_nNextControlId++, false);
    return item;
}

bool CEpubViewerController::LoadHiddenItem(structPageItem& item) {
    return LoadPageItem(item.m_strIdref, item.m_pView.get(), 0) != 0;
}

// A counted reflowable book keeps a loaded view of every item: its page is searched at once, with no load.
structPageItem* CEpubViewerController::FindLoadedItem(const CString& idref) {
    for (const auto& item : m_layoutState.m_arrShownItems)
        if (item->m_strIdref == idref && item->m_pView && item->m_pView->IsLoaded()) return item.get();
    return nullptr;
}

void CEpubViewerController::Search(const CString& keyword) {
    if (!keyword.IsEmpty()) {
        StartSearch(keyword);
        return;
    }
    m_pSearch->Cancel();
    for (const auto& item : m_layoutState.m_arrShownItems)
        if (item->m_pView) item->m_pView->ClearSearchHitRect();
    if (m_pListener) m_pListener->OnSearchResult(0);
}

// A new search ends the one before and frees its views.
void CEpubViewerController::StartSearch(const CString& keyword) {
    if (!m_pPackage) {
        m_pSearch->Cancel();
        if (m_pListener) m_pListener->OnSearchResult(0);
        return;
    }
    if (!m_pSearch->Start(keyword, IsFixedLayout()) && m_pListener) m_pListener->OnSearchResult(0);
}

// Each hit is found in its page to learn its column; its page is the 0-based page that GoToPage shows it
// on. The search views go once the current callback has returned.
void CEpubViewerController::FinishSearch(int run) {
    const marks::Layout layout = MarksLayout();
    const int pitch = pagemath::ColumnStep(m_layoutState.m_geometry);
    const auto& results = m_pSearch->GetResults();
    for (const auto& result : results) {
        CWebViewWnd* view = result->m_pPageItem ? result->m_pPageItem->m_pView.get() : nullptr;
        if (view && !IsFixedLayout()) view->FindNthString(result->m_strKeyword, result->m_nOccurrence);
        const int column =
            view ? marks::ColumnOfEdge(view->GetSelectionRect().left, pitch, m_nLeftToRight != 0) : 0;
        // A page on show marks only the hit the reader goes to.
        if (view && !view->m_bSearchView) {
            view->ClearSelection();
            view->ClearSearchHitRect();
        }
        result->m_nColumn = column + 1;
        result->m_nPage = marks::SearchHitPage(layout, result->m_strIdref, column);
        result->m_pPageItem = nullptr;
    }
    ui::Post(
        [this, run] {
            if (m_pSearch->IsRun(run)) m_pSearch->ReleaseViews();
        },
        this);
    if (m_pListener) m_pListener->OnSearchResult(int(results.size()));
}

void CEpubViewerController::GetSearchResults(std::vector<structSearchResult*>& results) {
    results.clear();
    for (const auto& result : m_pSearch->GetResults()) results.push_back(result.get());
}
