// CQuorShowSpecPage: the side panel of the reflowable reading screen: the contents tree and the lists of
// bookmarks, memos, search results and highlights on five tabs in two strips. Folded, it is an 8-pixel
// strip.
#pragma once

#include <vector>

#include "BookItem.h"
#include "MarkLists.h"
#include "PageScrollBar.h"
#include "PrivateMessages.h"
#include "QuorBasePage.h"
#include "QuorTreeCtrl.h"
#include "SearchResult.h"

class CQuorShowSpecPage : public CQuorBasePage {
public:
    CQuorShowSpecPage();
    ~CQuorShowSpecPage() override;

    BOOL CreatePage(CWnd* parent, const RECT& rect);
    void NextTab();
    void PrevTab();
    // Flips the open flag.
    void ToggleFold();
    // Repaints after the tab fields were set and tells the owner view.
    void OnTabChanged();
    // Opens the panel on a tab: 1 contents, 2 bookmarks, 3 memos, 4 search results, 5 highlights.
    void OpenOnTab(int tab);
    void RecalcLayout();
    // The contents tree, hidden with its scroll bar.
    CWnd* GetTocTree() { return &m_TocTree; }
    const CQuorTreeCtrl& GetTree() const { return m_TocTree; }

    // The book's contents as a tree under its title; search results of the last book are dropped.
    void FillTocTree(CBookItem* book);
    void SetSearchResults(const std::vector<structSearchResult*>& results);
    // A bookmark, highlight or memo was added, changed or deleted: the lists are read again.
    void OnMarksChanged();

    void DrawContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawAltContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) override;

    int m_bOpen = 0;  // 1: 250 pixels wide with its contents; 0: folded to the strip
    int m_nClientHeight = 0;
    int m_nClientWidth = 0;
    int m_nTab = 1;  // the tab shown; both tab fields always hold the same value
    int m_nCurrentTab = 1;
    int m_nTotalPage = 0;
    int m_bCalculating = 0;
    CBookItem* m_pBookItem = nullptr;

    // Hover codes below the tab strip.
    enum Area { kNone, kFold, kDelete, kMemoRow, kBookmarkRow, kDeleteAll, kSearchRow, kHighlightRow };
    int m_nHotArea = kNone;
    int m_nHotRow = -1;
    int m_nSelBookmarkRow = -1;
    int m_nSelMemoRow = -1;
    int m_nSelSearchRow = -1;
    int m_nSelHighlightRow = -1;

protected:
    bool OnPaint(HDC dc) override;
    void OnSize(int width, int height) override;
    void OnMouseMove(UINT flags, POINT point) override;
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnLButtonUp(UINT flags, POINT point) override;
    void OnRButtonDown(UINT flags, POINT point) override;
    void OnLButtonDblClk(UINT flags, POINT point) override;
    void OnMouseWheel(UINT flags, short delta, POINT point) override;

private:
    void SetTab(int tab);
    int RowCount();
    int RowHeight() const { return m_nTab == 2 ? 46 : 44; }
    // Places the list scroll bar for the tab shown and keeps the position within its range.
    void PlaceScrollBar();
    int* SelectedRow();
    void DrawTabs(HDC dc, int w);
    void DrawList(HDC dc, int w, int h);
    void DrawRow(HDC dc, int row, int top, int w);
    void DrawFooter(HDC dc, int w, int h);
    // The engine moves; refused while pages are counted.
    bool MayMove();
    void FollowTocItem(const CQuorTreeCtrl::Item& item);
    void OpenSearchResult(int row);
    // What a click on the hot row does: select it, or open a search hit.
    void SelectHotRow();
    void GoToRow(int row);
    void DeleteSelectedItem();
    void DeleteAllItems();
    void AfterMove();

    CQuorTreeCtrl m_TocTree;
    CMarkLists m_marks;
    RECT m_rcFold{};
    RECT m_rcTabs[6]{};
    int m_nScrollPos = 0;
    CPageScrollBar m_scrollBar;
    bool m_bDeleteAllPressed = false;  // "Delete All" drawn pressed from the press to the release
};
