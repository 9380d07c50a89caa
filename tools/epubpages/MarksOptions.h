// What epubpages shows of the reading marks: the hits of a search, the table of contents with the page each
// entry leads to, and the page thumbnails of a fixed-layout book. Each prints one JSON line.
#pragma once

#include <string>
#include <vector>

#include "PageLayoutHost.h"

// The book view, also hearing of searches and thumbnails.
class CMarksLayoutHost : public CPageLayoutHost {
public:
    using CPageLayoutHost::CPageLayoutHost;
    void OnSearchResult(int count) override { m_searchResults.push_back(count); }
    void OnThumbnailsReady(int count) override { m_thumbnailsReady.push_back(count); }

    std::vector<int> m_searchResults;
    std::vector<int> m_thumbnailsReady;
};

// {"search": [{"idref", "page" (from 1, as --page takes it), "context"}]}
bool PrintSearch(CEpubViewerController& engine, CMarksLayoutHost& host, const std::string& word,
                 std::string& reason);
// {"toc": [{"label", "target", "page"}]}: page (from 1) after following the entry, null when it led to no
// page.
bool PrintToc(CEpubViewerController& engine, CMarksLayoutHost& host, const CString& bookId,
              std::string& reason);
// Fixed-layout books: writes page-NNN.png per page position into folder, records the files and prints
// {"thumbnails": [paths]} ("" for a blank position).
bool WriteThumbnails(CEpubViewerController& engine, CMarksLayoutHost& host, const std::string& folder,
                     std::string& reason);
