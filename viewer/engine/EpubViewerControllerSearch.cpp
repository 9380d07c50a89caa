// Search in the open book: the search walk finds the hits item by item; once the last item is done they are
// placed on pages here.
#include "Dispatcher.h"
#include "EpubViewerController.h"
#include "Loomwork.h"
#include "MarkMath.h"

namespace {

// How many items ahead of a search load their released pages again: one in each web process.
const size_t kSearchLoadsAhead = LW_WEB_PROCESSES;

}  // namespace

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

// A counted reflowable book keeps a view of every item: its page is searched with no load of its own. A
// released page loads again when the search reaches it, and the next few along the search load meanwhile,
// side by side in the web processes.
structPageItem* CEpubViewerController::FindLoadedItem(const CString& idref) {
    const auto& items = m_layoutState.m_arrShownItems;
    for (size_t k = 0; k < items.size(); ++k) {
        CWebViewWnd* view = items[k]->m_pView.get();
        if (items[k]->m_strIdref != idref || !view || !(view->IsLoaded() || view->IsReleased())) continue;
        m_layoutState.LoadReleasedPages(k + 1, kSearchLoadsAhead);
        CWebViewWnd::LimitLiveViews();
        return items[k].get();
    }
    return nullptr;
}

// A page on show marks only the hit the reader goes to: the search leaves no selection in it.
int CEpubViewerController::HitColumn(CWebViewWnd& view, const CString& keyword, int occurrence) {
    // A flowing document shows one column per view: a right-to-left one's first column lies where a
    // spread's second would.
    const bool flow = IsFlowItem(view.m_strIdref);
    if (!IsFixedLayout() || flow) view.FindNthString(keyword, occurrence);
    const int step = pagemath::ColumnStep(flow ? m_layoutState.m_flowPage.columns : m_layoutState.m_geometry);
    const int left = view.GetSelectionRect().left + (flow && !m_nLeftToRight ? step : 0);
    const int column = marks::ColumnOfEdge(left, step, m_nLeftToRight != 0);
    if (!view.m_bSearchView) {
        view.ClearSelection();
        view.ClearSearchHitRect();
    }
    return column;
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

// Each hit's column was found in its page; its page is the 0-based page that GoToPage shows it on. The
// search views go once the current callback has returned.
void CEpubViewerController::FinishSearch(int run) {
    const marks::Layout layout = MarksLayout();
    const auto& results = m_pSearch->GetResults();
    for (const auto& result : results) {
        result->m_nPage = marks::SearchHitPage(layout, result->m_strIdref, result->m_nColumn - 1);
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
