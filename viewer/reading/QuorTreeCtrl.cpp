/*
 * Draws the tree as a flat list of indented rows of one height, so a row's place follows from its
 * index and the scroll position alone. Painting, presses and the wheel go through ScrollBar, which
 * places the bar for the present client size and item count before it is used. A click on a row
 * selects it and passes its item to m_onClick.
 */
#include "QuorTreeCtrl.h"

#include <algorithm>

#include "ReadingPaint.h"
#include "ResourceImages.h"

namespace {
// The resource module's pictures of the tree: a book for the root, a page for an entry.
constexpr unsigned kRootBitmap = 246;
constexpr unsigned kEntryBitmap = 247;
}  // namespace

CQuorTreeCtrl::CQuorTreeCtrl() = default;

CQuorTreeCtrl::~CQuorTreeCtrl() {
    DestroyWindow();
}

// Scroll position and selection refer to the old items, so both start over.
void CQuorTreeCtrl::SetItems(std::vector<Item> items) {
    m_items = std::move(items);
    m_nScroll = 0;
    m_nSelected = -1;
    m_scrollBar.Release();
    Invalidate();
}

void CQuorTreeCtrl::OnSize(int, int) {
    m_BackBuffer.Drop();
}

bool CQuorTreeCtrl::OnPaint(HDC dc) {
    const RECT client = GetClientRect();
    HDC buffer = m_BackBuffer.Prepare(client.right, client.bottom);
    if (!buffer) return true;
    FillSolidRect(buffer, client, RGB(0xFF, 0xFF, 0xFF));
    m_nScroll = ScrollBar().Clamp(m_nScroll);
    // At m_nScroll 50 the first row is 50 / 20 = 2 and its top is 40 - 50 = -10, so it shows cut
    // at the upper edge.
    const int first = m_nScroll / kRowHeight;
    const int textRight = client.right - (m_scrollBar.Shown() ? 18 : 2);
    for (int i = first; i < int(m_items.size()); ++i) {
        const int top = i * kRowHeight - m_nScroll;
        if (top > client.bottom) break;
        // Level 2 gives 4 + 32 = 36, with its text from x 52.
        const int indent = 4 + 16 * m_items[i].level;
        if (i == m_nSelected)
            FillSolidRect(buffer, RECT{0, top, client.right, top + kRowHeight}, RGB(0xFF, 0xE0, 0x76));
        // The book's picture for the root, the entry's for each entry.
        DrawResBitmap(buffer, m_items[i].level == 0 ? kRootBitmap : kEntryBitmap, indent - 3, top + 2);
        DrawTextInBox(buffer, m_items[i].label, LabelFont(12),
                      TextBox{{indent + 16, top, textRight, top + kRowHeight}, TextAlign::kLeft, true},
                      RGB(0x18, 0x18, 0x18));
    }
    m_scrollBar.Draw(buffer, m_nScroll);
    m_BackBuffer.CopyTo(dc);
    return true;
}

void CQuorTreeCtrl::OnLButtonDown(UINT, POINT point) {
    if (ScrollBar().Press(point, m_nScroll)) {
        Invalidate();
        return;
    }
    const int row = (point.y + m_nScroll) / kRowHeight;
    if (row < 0 || row >= int(m_items.size())) return;
    m_nSelected = row;
    Invalidate();
    if (m_onClick) m_onClick(m_items[row]);
}

void CQuorTreeCtrl::OnMouseMove(UINT flags, POINT point) {
    if ((flags & MK_LBUTTON) && m_scrollBar.Drag(point, m_nScroll)) Invalidate();
}

void CQuorTreeCtrl::OnLButtonUp(UINT, POINT) {
    if (m_scrollBar.Release()) Invalidate();
}

void CQuorTreeCtrl::OnMouseWheel(UINT, short delta, POINT) {
    // One notch up, a delta of 120, gives -60 pixels, which is three rows towards the start.
    ScrollBy(-delta / 120 * 3 * kRowHeight);
}

void CQuorTreeCtrl::ScrollBy(int pixels) {
    m_nScroll = ScrollBar().Clamp(m_nScroll + pixels);
    Invalidate();
}

CPageScrollBar& CQuorTreeCtrl::ScrollBar() {
    const RECT client = GetClientRect();
    m_scrollBar.Place(RECT{client.right - 16, 0, client.right, client.bottom}, client.bottom,
                      int(m_items.size()) * kRowHeight);
    return m_scrollBar;
}
