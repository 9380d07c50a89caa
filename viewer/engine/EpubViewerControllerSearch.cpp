// Search in the open book: the linear items are searched one after another, each hit kept with a little
// text around it, and the hits are placed on pages when the last item is done.
#include "Dispatcher.h"
#include "EpubViewerController.h"
#include "MarkMath.h"
#include "SearchText.h"

std::unique_ptr<structPageItem> CEpubViewerController::MakeHiddenItem(const CString& idref) {
    auto item = std::make_unique<structPageItem>();
    item->m_strIdref = idref;
    item->m_nSpineIndex = m_pPackage ? m_pPackage->GetSpinePosition(idref) : 0;
    item->m_pView = std::make_unique<CWebViewWnd>();
    item->m_pView->SetListener(this);
    item->m_pView->m_strIdref = idref;
    item->m_pView->Create(m_pParent, m_rcView, m_nNextControlId++, false);
    return item;
}

bool CEpubViewerController::LoadHiddenItem(structPageItem& item) {
    return LoadPageItem(item.m_strIdref, item.m_pView.get(), 0) != 0;
}

void CEpubViewerController::Search(const CString& keyword) {
    if (!keyword.IsEmpty()) {
        StartSearch(keyword);
        return;
    }
    m_searchChain.Cancel();
    m_arrSearchResults.clear();
    m_arrSearchItems.clear();
    for (const auto& item : m_arrShownItems)
        if (item->m_pView) item->m_pView->ClearSearchHitRect();
    if (m_pListener) m_pListener->OnSearchResult(0);
}

// A new search ends the one before and frees its views.
void CEpubViewerController::StartSearch(const CString& keyword) {
    m_strSearchKeyword = keyword;
    m_strSearchKeyword.MakeLower();
    m_searchChain.Cancel();
    m_arrSearchItems.clear();
    m_arrSearchResults.clear();
    if (keyword.GetLength() < 2 || !m_pPackage) {
        if (m_pListener) m_pListener->OnSearchResult(0);
        return;
    }
    m_searchChain.Start(int(m_arrLinearIdrefs.size()));
}

// A counted reflowable book keeps a loaded view of every item: its page is searched at once, with no load.
// Other items load into a search view of their own.
bool CEpubViewerController::LoadSearchItem(int, int index) {
    const CString& idref = m_arrLinearIdrefs[size_t(index)];
    if (!m_nFixedLayout) {
        for (const auto& item : m_arrShownItems) {
            if (item->m_strIdref == idref && item->m_pView && item->m_pView->IsLoaded()) {
                CollectHits(item.get());
                return false;
            }
        }
    }
    std::unique_ptr<structPageItem> item = MakeHiddenItem(idref);
    CWebViewWnd* view = item->m_pView.get();
    view->m_bSearchView = 1;
    view->m_nSearchIndex = index;
    m_arrSearchItems.push_back(std::move(item));
    return LoadPageItem(idref, view, 0) != 0;
}

void CEpubViewerController::CollectHits(structPageItem* item) {
    CString text;
    pagemath::HtmlToPlainText(item->m_pView->GetHTMLSource(), text, true);
    for (const searchtext::Hit& hit : searchtext::FindHits(text, m_strSearchKeyword)) {
        auto result = std::make_unique<structSearchResult>();
        result->m_pPageItem = item;
        result->m_strKeyword = m_strSearchKeyword;
        result->m_strContext = hit.context;
        result->m_strIdref = item->m_strIdref;
        result->m_nOccurrence = result->m_nOccurrenceCopy = hit.occurrence;
        m_arrSearchResults.push_back(std::move(result));
    }
}

// A loaded (or given up) search view.
void CEpubViewerController::SearchStep(CWebViewWnd* view) {
    const int run = m_searchChain.GetRun();
    if (!m_searchChain.IsCurrent(run, view->m_nSearchIndex) || m_arrSearchItems.empty() ||
        m_arrSearchItems.back()->m_pView.get() != view)
        return;
    structPageItem* item = m_arrSearchItems.back().get();
    if (m_nFixedLayout) ReadItemViewport(item);
    if (view->IsLoaded()) CollectHits(item);
    m_searchChain.ItemLoaded(run, view->m_nSearchIndex);
}

// Each hit is found in its page to learn its column; its page is the 0-based page that GoToPage shows it
// on. The search views go once the current callback has returned.
void CEpubViewerController::FinishSearch(int run) {
    const marks::Layout layout = MarksLayout();
    const int pitch = pagemath::ColumnStep(m_geometry);
    for (const auto& result : m_arrSearchResults) {
        CWebViewWnd* view = result->m_pPageItem ? result->m_pPageItem->m_pView.get() : nullptr;
        if (view && !m_nFixedLayout) view->FindNthString(result->m_strKeyword, result->m_nOccurrence);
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
            if (m_searchChain.GetRun() == run) m_arrSearchItems.clear();
        },
        this);
    if (m_pListener) m_pListener->OnSearchResult(int(m_arrSearchResults.size()));
}

void CEpubViewerController::GetSearchResults(std::vector<structSearchResult*>& results) {
    results.clear();
    for (const auto& result : m_arrSearchResults) results.push_back(result.get());
}
