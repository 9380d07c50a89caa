/*
 * Draws the toolbar shown while a reflowable book is read and turns mouse input on it into page
 * jumps and commands. Painting also lays the bar out: DrawContents and DrawSlider store the
 * rectangles and track limits that the mouse handlers test, so a paint has to come before hit
 * testing can work. OnMouseMove records what lies under the pointer in m_nHotButton and
 * m_bThumbHot, and OnLButtonDown acts on that record. The slider, the track and the page counter
 * all move the book through GoToPageText of the reading page, using page numbers from 1 to
 * m_nTotalPage.
 */
#include "QuorShowBookToolbarPage.h"

#include <algorithm>

#include "App.h"
#include "FontOptionWnd.h"
#include "Pages.h"
#include "PrivateMessages.h"
#include "QuorBookInfoDlg.h"
#include "QuorShowBookPage.h"
#include "QuorShowSpecPage.h"
#include "ReadingMath.h"
#include "ReadingPaint.h"
#include "ResourceModule.h"
#include "SkinImageId.h"
#include "StringFormat.h"
#include "TopLevelWindow.h"

namespace {
constexpr unsigned kStrUnableToMove = 350;
// Replaces the tip of button 11 while m_bFullScreen is set, when that button leads back to the
// previous size.
constexpr unsigned kStrPreviousSize = 362;
// The tool tips of the buttons by index.
constexpr unsigned kButtonTips[CQuorShowBookToolbarPage::kButtonCount] = {150, 151, 152, 153, 154, 155,
                                                                          156, 157, 158, 159, 143, 160};
constexpr COLORREF kTextColor = RGB(0x4B, 0x4B, 0x4B);

// Only the left and top of area place the square; its right edge merely shows that the area has
// been laid out, so an empty rectangle never matches. The far edges are exclusive: size 32 at left
// 86 covers x from 86 to 117.
bool InSquare(const RECT& area, int size, POINT p) {
    return area.right > area.left && p.x >= area.left && p.x < area.left + size && p.y >= area.top &&
           p.y < area.top + size;
}

CPages& Pages() {
    return *theApp.m_pPageManager;
}
}  // namespace

CQuorShowBookToolbarPage::CQuorShowBookToolbarPage() = default;

CQuorShowBookToolbarPage::~CQuorShowBookToolbarPage() {
    DestroyWindow();
}

BOOL CQuorShowBookToolbarPage::CreatePage(CWnd* parent, const RECT& rect) {
    return CreatePageWindow(parent, rect);
}

// While the total is 0 there is no live page number to show, so the page stored in the book's
// library entry is given instead. With no current book the text is empty.
CString CQuorShowBookToolbarPage::GetCurrentPageText() const {
    CBookItem* book = theApp.m_pBookItemManager ? theApp.m_pBookItemManager->m_pCurrentBook : nullptr;
    if (!book) return CString();
    if (m_nTotalPage == 0) return book->GetRecentBookPage();
    return strfmt::Format(u"%d", m_nCurrentPage);
}

CString CQuorShowBookToolbarPage::GetTotalPageText() const {
    CBookItem* book = theApp.m_pBookItemManager ? theApp.m_pBookItemManager->m_pCurrentBook : nullptr;
    if (m_nTotalPage == 0) return book ? book->GetTotalPage() : CString();
    return strfmt::Format(u"%d", m_nTotalPage);
}

// Takes the page from the engine after a turn made elsewhere and moves the thumb to match. Without
// a total there is no scale to place the thumb on, so nothing changes.
void CQuorShowBookToolbarPage::UpdatePageCounter() {
    if (m_nTotalPage <= 0) return;
    m_nCurrentPage = theApp.m_EpubViewerController.GetCurrentPageNumber();
    PlaceThumbAtPage(m_nCurrentPage);
    Invalidate();
}

void CQuorShowBookToolbarPage::PlaceThumbAtPage(int page) {
    const int x = m_nTrackMin + readingmath::PageToThumbOffset(page, m_nTotalPage, m_nTrackMax - m_nTrackMin);
    // The right edge has to be set first, because the width is worked out from the old left edge.
    m_rcThumb.right = x + (m_rcThumb.right - m_rcThumb.left);
    m_rcThumb.left = x;
}

// The reverse of PlaceThumbAtPage. Callers cap the result at m_nTotalPage before they use it.
int CQuorShowBookToolbarPage::ThumbPage() const {
    return readingmath::ThumbToPage(m_nTotalPage, m_nTrackMax - m_nTrackMin, m_rcThumb.left - m_nTrackMin);
}

bool CQuorShowBookToolbarPage::OnPaint(HDC dc) {
    PaintBuffered(dc, RGB(0x50, 0x5A, 0x6B));
    return false;
}

// The book information button needs an open book.
bool CQuorShowBookToolbarPage::ButtonEnabled(int index) const {
    return index != kBookInfoButton || m_pBookItem != nullptr;
}

// Keeps the rectangle the button was drawn in, which OnMouseMove later tests.
void CQuorShowBookToolbarPage::DrawButton(HDC dc, int index, int imageId, int x) {
    m_rcButtons[index] = DrawReadingBarButton(dc, imageId, x, m_nHotButton == index, ButtonEnabled(index));
}

void CQuorShowBookToolbarPage::DrawContents(HDC dc, int, int, int cx, int cy) {
    DrawReadingBarBackground(dc, cx);
    DrawButton(dc, kBookInfoButton, SkinImageId("BookInfo"), 20);
    DrawSkin(dc, SkinImageId("Separator"), 67, 10, 5, 32);
    DrawButton(dc, 0, SkinImageId("TableList"), 86);
    DrawButton(dc, 4, SkinImageId("toolbar_Search"), 133);
    DrawSkin(dc, SkinImageId("Separator"), 180, 10, 5, 32);
    DrawButton(dc, 5, SkinImageId("Font"), 199);
    DrawButton(dc, 11, m_bFullScreen ? SkinImageId("ReturnScreen") : SkinImageId("FullScreen"), 246);
    const int x = cx - 186, b = (cy - 3) / 2;
    DrawSkin(dc, SkinImageId("loading_info"), x, b - 11, 156, 30);
    // One bar for each full ten percent, 7 pixels apart: 47 % gives four bars, at x + 43, 50, 57
    // and 64.
    for (int k = 0; k < m_nCalcPercent / 10; ++k)
        DrawSkin(dc, SkinImageId("loading_blue"), x + 43 + 7 * k, b - 1, 5, 10);
    DrawSkin(dc, SkinImageId("treebook"), x + 15, b - 4, 16, 16);
    DrawTextInBox(dc, strfmt::Format(u"%d%%", m_nCalcPercent), LabelFont(12),
                  TextBox{{x + 115, b - 4, x + 150, b + 12}, TextAlign::kCenter, true}, kTextColor);
    DrawSlider(dc, cx);
}

// Paints the track from the thumb's last position, then fits the thumb and the track limits to the
// current width. It also notes page changes for GoToPreviousPageNumber.
void CQuorShowBookToolbarPage::DrawSlider(HDC dc, int cx) {
    const int h = cx / 2;
    const int on = m_rcThumb.left - m_nTrackMin;
    // The filled and unfilled parts share 303 pixels. With the thumb 50 pixels along the track
    // they are 50 and 253 wide, so the right cap stays at h + 154 wherever the thumb is.
    const int off = 303 - std::max(on, 0);
    DrawSkin(dc, SkinImageId("progress_left"), h - 150, 23, 5, 5);
    DrawSkin(dc, SkinImageId("progress_center_on"), h - 145, 23, std::max(on, 0), 5);
    DrawSkin(dc, SkinImageId("progress_center_off"), h - 145 + on, 23, off, 5);
    const int rightCap = h - 145 + on + 299 - std::max(on, 0);
    DrawSkin(dc, SkinImageId("progress_right"), rightCap, 23, 5, 5);
    m_rcTrack = RECT{h - 150, 23, h - 150 + 5 + on + off + 5, 28};
    const int width = m_rcThumb.right - m_rcThumb.left;
    // A left edge of 0 means the thumb has not been placed yet; the clamp below then brings it to
    // the start of the track.
    if (m_rcThumb.left == 0) m_rcThumb.left = h - 155;
    // The thumb keeps its place on the track when the width changes.
    const int newMin = h - 150;
    // The track is 299 pixels long at any width, so shifting by the change of its start keeps the
    // page. When cx grows from 1000 to 1200 the start goes from 350 to 450, and a thumb at 400
    // moves to 500.
    if (m_nTrackMin != 0) m_rcThumb.left += newMin - m_nTrackMin;
    m_nTrackMin = newMin;
    m_nTrackMax = h + 149;
    m_rcThumb.top = 18;
    m_rcThumb.left = std::clamp(int(m_rcThumb.left), m_nTrackMin, m_nTrackMax);
    m_rcThumb.right = m_rcThumb.left + width;
    m_rcThumb.bottom = 24;
    DrawSkin(dc, (m_bDragging ? SkinImageId("ProgressKey_Down") : SkinImageId("ProgressKey_Up")),
             m_rcThumb.left, 18, 16, 16);
    m_rcCounter = RECT{h + 170, 18, h + 245, 33};
    // The page of the last paint becomes the one the counter returns to. After a jump from 5 to 12
    // it is 5; clicking the counter shows 5 and the next paint stores 12, so a second click goes
    // back again.
    if (m_nLastPage != m_nCurrentPage && m_nLastPage >= 1) m_nPrevPage = m_nLastPage;
    m_nLastPage = m_nCurrentPage;
    DrawTextInBox(dc, strfmt::Format(u"%d / %d", m_nCurrentPage, m_nTotalPage), LabelFont(12),
                  TextBox{m_rcCounter, TextAlign::kCenter, true}, kTextColor);
}

void CQuorShowBookToolbarPage::DrawAltContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

void CQuorShowBookToolbarPage::DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

// A drag takes every move until it ends. Otherwise the buttons are tested first, then the counter,
// then the thumb, and last the track.
void CQuorShowBookToolbarPage::OnMouseMove(UINT, POINT point) {
    if (m_bDragging) {
        DragThumb(point);
        return;
    }
    for (int i = 0; i < kButtonCount; ++i) {
        if (!InSquare(m_rcButtons[i], 32, point)) continue;
        m_nHotButton = i;
        const bool returnTip = i == 11 && m_bFullScreen;
        SetToolTipText(LoadResString(returnTip ? kStrPreviousSize : kButtonTips[i]));
        Invalidate();
        return;
    }
    if (InSquare(m_rcCounter, 32, point) && point.x < m_rcCounter.left + 64) {
        m_nHotButton = kHotCounter;
        SetToolTipText(u"Page Info");
        Invalidate();
        return;
    }
    HideToolTip();
    m_nHotButton = kHotNone;
    m_bThumbHot = InSquare(m_rcThumb, 16, point) ? 1 : 0;
    if (m_bThumbHot) m_nHotButton = kHotThumb;
    // The track is only 5 pixels high, so it reacts from 10 pixels above to 20 below, y 13 to 47.
    // The thumb lies on it and has to win, hence the m_bThumbHot test that follows.
    const bool onTrack = point.x >= m_rcTrack.left && point.x < m_rcTrack.right &&
                         point.y >= m_rcTrack.top - 10 && point.y < m_rcTrack.bottom + 20;
    if (!m_bThumbHot && onTrack) m_nHotButton = kHotTrack;
    Invalidate();
}

// Acts on what the last mouse move recorded; the point itself serves only to start a drag or place
// the thumb.
void CQuorShowBookToolbarPage::OnLButtonDown(UINT, POINT point) {
    SetFocus();
    if (m_bThumbHot) {
        BeginDrag(point);
        return;
    }
    switch (m_nHotButton) {
        case 0:
            ToggleSidePanel(1);
            break;
        case kBookInfoButton:
            OnBookInfoButton();
            break;
        case 4:
            ToggleSidePanel(4);
            break;
        case 5:
            OnFontButton();
            break;
        case 11:
            if (m_pOwnerView) m_pOwnerView->SendMessage(WM_FULLSCREEN_READING);
            Invalidate();
            break;
        case kHotTrack:
            OnTrackClick(point);
            break;
        case kHotCounter:
            GoToPreviousPageNumber();
            break;
        default:
            break;
    }
}

void CQuorShowBookToolbarPage::OnBookInfoButton() {
    if (m_pBookItem)
        CQuorBookInfoDlg::Run(TopLevelWindowOf(*this), m_pBookItem->m_nIndex, CQuorBookInfoDlg::kSummaryTab);
}

void CQuorShowBookToolbarPage::OnFontButton() {
    CFontOptionWnd dialog;
    dialog.DoModal(TopLevelWindowOf(*this));
}

void CQuorShowBookToolbarPage::OnLButtonUp(UINT, POINT) {
    if (m_bDragging) EndDrag();
}

// Stores the thumb's left edge and the pointer together, so DragThumb can add the distance moved
// to a fixed start instead of summing up single steps.
void CQuorShowBookToolbarPage::BeginDrag(POINT point) {
    m_nHotButton = kHotThumb;
    m_bThumbHot = 1;
    m_nThumbStartX = m_rcThumb.left;
    m_ptDragStart = point;
    m_bDragging = 1;
}

void CQuorShowBookToolbarPage::EndDrag() {
    m_bThumbHot = m_bDragging = 0;
    m_nHotButton = kHotNone;
    Invalidate();
}

// Turns the book during the drag, at each mouse move, not just on release.
void CQuorShowBookToolbarPage::DragThumb(POINT point) {
    const int width = m_rcThumb.right - m_rcThumb.left;
    int x = std::max(int(point.x - m_ptDragStart.x + m_nThumbStartX), m_nTrackMin);
    // Once the thumb's right edge would pass the end of the track, its left edge goes straight to
    // m_nTrackMax, the position of the last page.
    if (x + width > m_nTrackMax) x = m_nTrackMax;
    if (m_nTotalPage <= 0) {
        EndDrag();
        return;
    }
    CQuorShowBookPage& page = Pages().ShowBookPage();
    if (m_bCalculating || page.IsCounting()) {
        // The drag ends before the notice appears, so that later mouse moves do not carry it on.
        EndDrag();
        ShowStringBox(*this, kStrUnableToMove);
        return;
    }
    m_rcThumb.left = x;
    m_rcThumb.right = x + width;
    m_nCurrentPage = std::min(ThumbPage(), m_nTotalPage);
    page.GoToPageText(strfmt::Format(u"%d", m_nCurrentPage), nullptr);
    page.Invalidate();
    Invalidate();
}

void CQuorShowBookToolbarPage::OnTrackClick(POINT point) {
    if (m_nTotalPage <= 0) {
        m_bDragging = 0;
        m_nHotButton = kHotNone;
        return;
    }
    CQuorShowBookPage& page = Pages().ShowBookPage();
    if (m_bCalculating || page.IsCounting()) {
        ShowStringBox(*this, kStrUnableToMove);
        return;
    }
    const int width = m_rcThumb.right - m_rcThumb.left;
    // Subtracting 7 puts the middle of the 16-pixel thumb image under the pointer.
    m_rcThumb.left = std::clamp(int(point.x - 7), m_nTrackMin, m_nTrackMax);
    m_rcThumb.right = m_rcThumb.left + width;
    m_nCurrentPage = std::min(ThumbPage(), m_nTotalPage);
    page.GoToPageText(strfmt::Format(u"%d", m_nCurrentPage), nullptr);
    page.Invalidate();
    // Has to follow the move of the thumb, since it records the new left edge. Holding the button
    // then goes on as a drag: after a click at 407 the thumb is at 400, and moving to 417 takes it
    // to 410.
    BeginDrag(point);
    Invalidate();
}

void CQuorShowBookToolbarPage::GoToPreviousPageNumber() {
    // -1 means that no earlier page has been noted yet.
    if (m_nPrevPage == -1) return;
    m_nCurrentPage = m_nPrevPage;
    PlaceThumbAtPage(m_nCurrentPage);
    CQuorShowBookPage& page = Pages().ShowBookPage();
    page.GoToPageText(strfmt::Format(u"%d", m_nCurrentPage), nullptr);
    page.Invalidate();
    Invalidate();
}

// Closes the panel only when it is already open on this tab; when it shows another tab, the panel
// stays open and changes to this one.
void CQuorShowBookToolbarPage::ToggleSidePanel(int tab) {
    CQuorShowSpecPage& panel = Pages().ShowSpecPage();
    if (panel.m_bOpen && panel.m_nTab == tab) {
        panel.m_bOpen = 0;
        // The contents tree is a window of its own, so it is hidden explicitly before the owner is
        // told of the switch.
        panel.GetTocTree()->ShowWindow(SW_HIDE);
        if (panel.m_pOwnerView) panel.m_pOwnerView->SendMessage(WM_PAGE_SWITCHED);
    } else {
        panel.OpenOnTab(tab);
    }
    Invalidate();
}
