/*
 * Searches a book's linear items in turn, with m_chain keeping track of the run and the current
 * index. LoadItem searches a loaded page of a reflowable book on the spot and otherwise starts a
 * hidden load, whose hits ViewLoaded collects. The results point at their page items, so the
 * hidden items stay in m_items until Cancel.
 */
#include "SearchWalk.h"

#include "PageMath.h"
#include "SearchText.h"

CSearchWalk::CSearchWalk(CHiddenPageLoader& loader, const std::vector<CString>& linearIdrefs, Steps steps)
    : m_loader(loader), m_linearIdrefs(linearIdrefs), m_steps(std::move(steps)) {}

bool CSearchWalk::Start(const CString& keyword, bool fixedLayout) {
    m_strKeyword = keyword;
    m_bFixedLayout = fixedLayout;
    m_strKeyword.MakeLower();
    // Runs before the length test, so a keyword that is too short still ends the previous search
    // and clears its results.
    Cancel();
    if (keyword.GetLength() < 2) return false;
    m_chain.Start(int(m_linearIdrefs.size()));
    return true;
}

void CSearchWalk::Cancel() {
    m_chain.Cancel();
    m_items.clear();
    m_results.clear();
}

bool CSearchWalk::LoadItem(int index) {
    const CString& idref = m_linearIdrefs[size_t(index)];
    if (structPageItem* shown = m_bFixedLayout ? nullptr : m_loader.FindLoadedItem(idref)) {
        CollectHits(shown);
        return false;
    }
    std::unique_ptr<structPageItem> item = m_loader.MakeHiddenItem(idref);
    item->m_pView->m_bSearchView = 1;
    item->m_pView->m_nSearchIndex = index;
    // Stored before the load starts, because ViewLoaded recognises the view as the last one in
    // m_items.
    m_items.push_back(std::move(item));
    return m_loader.LoadHiddenItem(*m_items.back());
}

void CSearchWalk::CollectHits(structPageItem* item) {
    CString text;
    pagemath::HtmlToPlainText(item->m_pView->GetHTMLSource(), text, true);
    for (const searchtext::Hit& hit : searchtext::FindHits(text, m_strKeyword)) {
        auto result = std::make_unique<structSearchResult>();
        result->m_pPageItem = item;
        result->m_strKeyword = m_strKeyword;
        result->m_strContext = hit.context;
        result->m_strIdref = item->m_strIdref;
        result->m_nOccurrence = result->m_nOccurrenceCopy = hit.occurrence;
        // Now, while the page is loaded: a page of the book may be released before the search ends.
        result->m_nColumn = m_steps.column(*item->m_pView, m_strKeyword, hit.occurrence) + 1;
        m_results.push_back(std::move(result));
    }
}

void CSearchWalk::ViewLoaded(CWebViewWnd* view) {
    const int run = m_chain.GetRun();
    if (!m_chain.IsCurrent(run, view->m_nSearchIndex) || m_items.empty() ||
        m_items.back()->m_pView.get() != view)
        return;
    structPageItem* item = m_items.back().get();
    if (m_bFixedLayout) m_loader.ReadItemViewport(item);
    // A view reported without a loaded page gives no hits, but the chain still moves on to the
    // next item.
    if (view->IsLoaded()) CollectHits(item);
    m_chain.ItemLoaded(run, view->m_nSearchIndex);
}
