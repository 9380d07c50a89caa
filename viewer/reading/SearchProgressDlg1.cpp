/*
 * Shows a search's progress in a child window that is made once and then only shown and hidden.
 * CreateOver has to succeed before Start has any effect; SetPercent stores the value and asks for
 * a repaint, and OnPaint draws the whole box from that value through a back buffer.
 */
#include "SearchProgressDlg1.h"

#include "ReadingMath.h"
#include "ReadingPaint.h"
#include "ResourceModule.h"
#include "SkinImageId.h"

namespace {
constexpr unsigned kStrSearching = 399;
}  // namespace

CSearchProgressDlg1::CSearchProgressDlg1() = default;

CSearchProgressDlg1::~CSearchProgressDlg1() {
    // Done here, while the back buffer and the other members still exist.
    DestroyWindow();
}

namespace {

RECT CentredOn(const CWnd& page) {
    const RECT client = page.GetClientRect();
    // The top 100 pixels are left out of the centring: a client area of 800 x 600 puts the box at
    // 274, 295.
    const int top = 100 + (client.bottom - 100 - CSearchProgressDlg1::kHeight) / 2;
    return RECT{(client.right - CSearchProgressDlg1::kWidth) / 2, top,
                (client.right + CSearchProgressDlg1::kWidth) / 2, top + CSearchProgressDlg1::kHeight};
}

}  // namespace

bool CSearchProgressDlg1::CreateOver(CWnd* page) {
    // A second call keeps the existing window.
    if (IsWindow()) return true;
    return Create(page, CentredOn(*page), 0, false);
}

void CSearchProgressDlg1::SetPercent(int percent) {
    m_nPercent = readingmath::ClampPercent(percent);
    Invalidate();
}

void CSearchProgressDlg1::Start() {
    if (!IsWindow()) return;
    // The page may have had another size when the box was made, at the book's opening.
    if (const CWnd* page = GetParent()) MoveWindow(CentredOn(*page));
    // Reset before the box is shown, since Finish left the value at 100.
    SetPercent(0);
    BringToTop();
    ShowWindow(SW_SHOW);
}

void CSearchProgressDlg1::Finish() {
    SetPercent(100);
    ShowWindow(SW_HIDE);
}

bool CSearchProgressDlg1::OnPaint(HDC dc) {
    const RECT client = GetClientRect();
    const int w = client.right, h = client.bottom;
    HDC buffer = m_BackBuffer.Prepare(w, h);
    if (!buffer) return true;
    FillSolidRect(buffer, client, RGB(245, 245, 245));
    const COLORREF border = RGB(74, 74, 74);
    FillSolidRect(buffer, RECT{2, 2, w - 2, 4}, border);
    FillSolidRect(buffer, RECT{2, h - 4, w - 2, h - 2}, border);
    FillSolidRect(buffer, RECT{2, 2, 4, h - 2}, border);
    FillSolidRect(buffer, RECT{w - 4, 2, w - 2, h - 2}, border);
    DrawTextInBox(buffer, LoadResString(kStrSearching), LabelFont(12),
                  TextBox{{w / 2 - 41, h / 2 - 20, w / 2 + 59, h / 2}, TextAlign::kCenter}, RGB(24, 24, 24));
    const int y = h / 2 + 15;
    DrawSkin(buffer, SkinImageId("progress_left"), w / 2 - 59, y, 10, 10);
    // One percent is one pixel: at 30 the filled part is 30 wide and the rest 70. The clamp in
    // SetPercent keeps both widths from going negative. The end pieces overlap the bar by a pixel.
    DrawSkin(buffer, SkinImageId("progress_center_on"), w / 2 - 50, y, m_nPercent, 10);
    DrawSkin(buffer, SkinImageId("progress_center_off"), w / 2 - 50 + m_nPercent, y, 100 - m_nPercent, 10);
    DrawSkin(buffer, SkinImageId("progress_right"), w / 2 + 49, y, 10, 10);
    m_BackBuffer.CopyTo(dc);
    return true;
}
