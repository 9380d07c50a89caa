/*
 * Builds a flat list of rows in which the level alone expresses the tree: the title has level 0
 * and top entries have level 1.
 */
#include "TocTreeItems.h"

#include "App.h"
#include "ReadingMath.h"

std::vector<CQuorTreeCtrl::Item> TocTreeItems(const CBookItem* book) {
    std::vector<CQuorTreeCtrl::Item> items;
    if (!book) return items;
    items.push_back({book->GetTitle(), CString(), 0});
    TocNavList entries;
    theApp.m_EpubViewerController.GetTocItems(book->GetBookUUID(), entries);
    const std::vector<const CTocNavItem*> order = TocInReadingOrder(entries);
    const std::vector<int> parents = readingmath::TocParents(order);
    std::vector<int> levels(order.size(), 1);
    for (size_t i = 0; i < order.size(); ++i) {
        // Parents -1, 0, 1, -1 give levels 1, 2, 3, 1. This relies on a parent standing before its
        // children, so that its level is already final.
        if (parents[i] >= 0) levels[i] = levels[size_t(parents[i])] + 1;
        items.push_back({order[i]->m_strLabel, order[i]->m_strTarget, levels[i]});
    }
    return items;
}
