// CQuorTreeCtrl: the contents tree of the side panel: the book's title as the root and every contents
// entry under its parent, all expanded, drawn as indented rows; the wheel and a scroll bar scroll it.
#pragma once

#include <functional>
#include <vector>

#include "BackBuffer.h"
#include "CString.h"
#include "PageScrollBar.h"
#include "Wnd.h"

class CQuorTreeCtrl : public CWnd {
public:
    struct Item {
        CString label;
        CString href;   // empty for the root
        int level = 0;  // 0 the root, 1 the top entries
    };

    CQuorTreeCtrl();
    ~CQuorTreeCtrl() override;

    // The items in display order, each after its parent.
    void SetItems(std::vector<Item> items);
    const std::vector<Item>& GetItems() const { return m_items; }
    int GetSelected() const { return m_nSelected; }
    // Called with an item that was clicked.
    std::function<void(const Item&)> m_onClick;

    static constexpr int kRowHeight = 20;

protected:
    bool OnPaint(HDC dc) override;
    void OnSize(int width, int height) override;
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnLButtonUp(UINT flags, POINT point) override;
    void OnMouseMove(UINT flags, POINT point) override;
    void OnMouseWheel(UINT flags, short delta, POINT point) override;

private:
    void ScrollBy(int pixels);
    // The scroll bar at the right edge, placed for the client size and the items.
    CPageScrollBar& ScrollBar();

    std::vector<Item> m_items;
    CBackBuffer m_BackBuffer;
    int m_nScroll = 0;
    CPageScrollBar m_scrollBar;
    int m_nSelected = -1;
};
