#include "TocItems.h"

namespace {

struct TocNode {
    const CTocNavItem* item;
    std::vector<TocNode> children;
};

void AppendInReadingOrder(const TocNode& node, std::vector<const CTocNavItem*>& out) {
    out.push_back(node.item);
    for (const auto& child : node.children) AppendInReadingOrder(child, out);
}

}  // namespace

// Entries are stored after their descendants, so every finished subtree waits on a stack until an entry of
// lower depth arrives and adopts the deeper ones before it.
std::vector<const CTocNavItem*> TocInReadingOrder(const TocNavList& items) {
    std::vector<TocNode> pending;
    for (const auto& item : items) {
        TocNode node{item.get(), {}};
        auto firstChild = pending.end();
        while (firstChild != pending.begin() && (firstChild - 1)->item->m_nDepth > item->m_nDepth)
            --firstChild;
        node.children.assign(std::make_move_iterator(firstChild), std::make_move_iterator(pending.end()));
        pending.erase(firstChild, pending.end());
        pending.push_back(std::move(node));
    }
    std::vector<const CTocNavItem*> ordered;
    for (const auto& node : pending) AppendInReadingOrder(node, ordered);
    return ordered;
}
