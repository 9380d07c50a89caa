// CQuorMyBooksPage: the library content beside the library pane: a heading and the books of the chosen
// bookcase, as the cover grid or the detail list.
#pragma once

#include "BookItem.h"
#include "QuorBasePage.h"
#include "QuorBookIconPage.h"
#include "QuorBookListPage.h"

class CQuorMyBooksPage : public CQuorBasePage {
public:
    CQuorMyBooksPage();
    ~CQuorMyBooksPage() override;

    // The page and its two book views.
    BOOL CreatePage(CWnd* parent, const RECT& rect);
    // Places the cover grid and the list for the client size.
    void RecalcLayout();
    // 1 shows the cover grid, 0 the list.
    void SetViewMode(BOOL thumbnails);
    // which: 0 the list, 1 the cover grid, 2 both; the books of the bookcase, or all for null.
    void ReloadBookPages(int unused, int which, CBookItem* folder);
    void SortByTitle();
    void SortByRegistrationDate();
    void SortByReadCount();
    void ZoomInThumbnails();
    void ZoomOutThumbnails();
    // The zoom read from Option.xml: the slider's thumb at its track's start plus the value.
    void ApplyThumbnailZoom(int thumbX);

    void DrawContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawAltContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) override;

    CQuorBookIconPage m_BookIconPage;
    CQuorBookListPage m_BookListPage;
    void EndBookDrag();
    // The selection of the view on show, which a book drag carries (library indices).
    const std::vector<int>& DraggedSelection() const;

    int m_bThumbnails = 1;
    int m_bWholeLibrary = 0;  // the last reload showed every book, not one bookcase
    int m_nSortState = 6;     // 5 by title, 6 by registration date, 7 by number of read
    int m_bTitleAscending = 1;
    int m_bDateAscending = 1;
    int m_bReadAscending = 1;
    int m_nThumbPos = 50;  // the zoom slider's thumb; one zoom step moves it by 10
    int m_nThumbTrackLeft = 0;
    int m_nStoredThumbX = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnPaint(HDC dc) override;
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnSize(int width, int height) override;

private:
    void Sort(int state, int& ascending);
    void ApplyZoom();
    RECT m_rcSortLabel[3]{};
};
