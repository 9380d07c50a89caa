// CSearchWalk: a search of the open book: the linear items are searched one after another, each hit kept
// with a little text around it, and its column found in its page. In a reflowable book the counted page of
// the item is searched (loaded again first when it was released); other items load into a hidden search
// view of their own, one at a time. UI thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "HiddenPageLoader.h"
#include "LoadChain.h"
#include "PageItem.h"
#include "SearchResult.h"

class CSearchWalk {
public:
    struct Steps {
        std::function<void(int percent)> progress;
        // The column of a hit in its item's page, from 0, found while the page is loaded.
        std::function<int(CWebViewWnd& view, const CString& keyword, int occurrence)> column;
        // Every item was searched: the owner places the hits on pages.
        std::function<void(int run)> finished;
    };
    // linearIdrefs: the linear items of the open book, kept by the owner.
    CSearchWalk(CHiddenPageLoader& loader, const std::vector<CString>& linearIdrefs, Steps steps);

    // A new search ends the one before and frees its views; false when there is nothing to search (a
    // keyword shorter than two characters).
    bool Start(const CString& keyword, bool fixedLayout);
    // Ends the search and drops its hits.
    void Cancel();
    // A search view loaded (or was given up).
    void ViewLoaded(CWebViewWnd* view);
    // The search views go; the hits stay.
    void ReleaseViews() { m_items.clear(); }
    bool IsRun(int run) const { return m_chain.GetRun() == run; }

    const std::vector<std::unique_ptr<structSearchResult>>& GetResults() const { return m_results; }

private:
    bool LoadItem(int index);
    void CollectHits(structPageItem* item);

    CHiddenPageLoader& m_loader;
    const std::vector<CString>& m_linearIdrefs;
    Steps m_steps;
    std::vector<std::unique_ptr<structPageItem>> m_items;
    std::vector<std::unique_ptr<structSearchResult>> m_results;
    CString m_strKeyword;
    bool m_bFixedLayout = false;
    CLoadChain m_chain{{[this](int, int index) { return LoadItem(index); },
                        [this](int, int index) {
                            if (!m_linearIdrefs.empty())
                                m_steps.progress(index * 100 / int(m_linearIdrefs.size()));
                        },
                        [this](int run) { m_steps.finished(run); }}};
};
