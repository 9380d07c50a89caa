// CQuorFixedShowSpecPage: the side panel of the fixed-layout reading screen. Two groups of tabs, never on
// show together: the contents tree (1) and the page thumbnails (5); the search hits (3), the highlights
// without a memo (4) and the memos (2). Folded, it is an 8-pixel strip. The lists show the copies that
// CMarkLists keeps; the thumbnail grid shows the toolbar's thumbnails from their cache, and paints its own
// scroll bar as the cover grid does.
#pragma once

#include <vector>

#include "BookItem.h"
#include "MarkLists.h"
#include "PageScrollBar.h"
#include "QuorBasePage.h"
#include "QuorTreeCtrl.h"
#include "SearchResult.h"

class CQuorFixedShowSpecPage : public CQuorBasePage {
public:
    CQuorFixedShowSpecPage();
    ~CQuorFixedShowSpecPage() override;

    BOOL CreatePage(CWnd* parent, const RECT& rect);
    // Stores the client height and width.
    void RecalcLayout();
    // Shows the fixed-layout screen with the panel open on a tab.
    void ShowSpecPanel(int tab);
    // The toolbar's buttons: folds the panel when it shows that tab, else opens it there.
    void TogglePanel(int tab);
    // The hits of a search that ended: copied, and shown on the search tab.
    void SetSearchResults(const std::vector<structSearchResult*>& results);
    // The book's contents as a tree under its title; the last book's search hits are dropped.
    void FillTocTree(CBookItem* book);
    // The thumbnails are ready in the engine (m_nThumbnailCount set): they are taken or captured.
    void SaveThumbnail();
    // The toolbar's thumbnails changed.
    void OnThumbnailsChanged();
    // A bookmark, highlight or memo was added, changed or deleted.
    void OnMarksChanged();
    const CQuorTreeCtrl& GetTree() const { return m_tree; }

    void DrawContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawAltContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) override;

    int m_bOpen = 0;  // 1: 250 pixels wide with its contents; 0: folded to the strip
    int m_nTab = 1;
    int m_nClientHeight = 0;
    int m_nClientWidth = 0;
    int m_nThumbnailCount = 0;
    int m_bCalculating = 0;
    int m_nScrollPos = 0;

    enum Area {
        kNone,
        kFold,
        kDelete,
        kMemoRow,
        kBookmarkIcon,
        kDeleteAll,
        kSearchRow,
        kHighlightRow,
        kThumbRow
    };
    int m_nHotArea = kNone;
    int m_nHotRow = -1;
    int m_nHotTab = 0;
    int m_nClickedTab = 1;
    int m_nSelMemoRow = -1;
    int m_nSelSearchRow = -1;
    int m_nSelHighlightRow = -1;
    int m_bDeleteAllPressed = 0;

protected:
    bool OnPaint(HDC dc) override;
    void OnSize(int width, int height) override;
    void OnMouseMove(UINT flags, POINT point) override;
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnLButtonUp(UINT flags, POINT point) override;
    void OnLButtonDblClk(UINT flags, POINT point) override;
    void OnRButtonDown(UINT flags, POINT point) override;
    void OnMouseWheel(UINT flags, short delta, POINT point) override;

private:
    bool UpperGroup() const { return m_nTab == 1 || m_nTab == 5; }
    bool HasBottomBar() const { return m_nTab == 2 || m_nTab == 4; }
    int RowCount();
    const structHighlightItem* HighlightOfRow(int tab, int row);
    int ContentHeight();
    int VisibleHeight() const;
    // The list scroll bar placed for the tab shown.
    CPageScrollBar& ScrollBar();
    void ScrollTo(int position);
    bool PressScrollBar(POINT point);
    void DrawUpperGroup(HDC dc, int w, int h);
    void DrawLowerGroup(HDC dc, int w, int h);
    void DrawGrid(HDC dc);
    void DrawList(HDC dc, int w, int h);
    void DrawBottomBar(HDC dc, int w, int h);
    void DrawScrollBar(HDC dc);
    bool Bookmarked(int page);
    int HitArea(POINT point);
    // Moves are refused while the pages are counted.
    bool MayMove();
    void AfterMove();
    void ClickArea(POINT point, bool right);
    void FollowSearchHit(int row);
    void OpenThumbnailRow(int row);
    void RemoveRowBookmarks(int row);
    void DeleteSelected();
    void DeleteAll();
    void FollowTocItem(const CQuorTreeCtrl::Item& item);

    CQuorTreeCtrl m_tree;
    CMarkLists m_marks;
    RECT m_rcFold{};
    RECT m_rcTabs[6]{};
    std::vector<char> m_bookmarked;  // per page, read once after each change of the marks
    CPageScrollBar m_scrollBar;
};
