/*
 * Runs the memo popup from its mouse events: painting sets the button rectangles, a move turns the
 * pointer position into a hot zone, and a press acts on that zone or starts a drag that lasts
 * until the button is released. Saving hands the text to the owner first; saving and cancelling
 * both end in Close, which hides the window and posts the notice to the owner. Create must come
 * before these, as it sets the owner.
 */
#include "MemoDlg.h"

#include <algorithm>
#include <ctime>

#include "Dispatcher.h"
#include "Keyboard.h"
#include "ReadingPaint.h"
#include "SkinImageId.h"
#include "StringFormat.h"

namespace {
bool Contains(const RECT& r, POINT p) {
    // Right and bottom edges lie outside, and an empty rectangle, as before the first paint, holds
    // no point.
    return r.right > r.left && p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
}  // namespace

CMemoDlg::CMemoDlg() = default;

CMemoDlg::~CMemoDlg() {
    DestroyWindow();
}

bool CMemoDlg::Create(CWnd& page, CMemoOwner& owner) {
    m_pOwner = &owner;
    if (!CWnd::Create(&page, RECT{0, 0, kWidth, kHeight}, 0, false)) return false;
    return m_edit.Create(*this, RECT{10, 30, kWidth - 15, kHeight - 20});
}

void CMemoDlg::OnDestroy() {
    m_edit.Detach();
    // Drops the posts tagged with this popup, such as the one Close queues with a raw pointer to
    // it.
    ui::CancelPosts(this);
}

void CMemoDlg::ShowAt(int x, int y) {
    const RECT client = GetClientRect();
    // Keeps the present size, so a popup resized earlier only moves; the default size stands in
    // for a zero extent.
    MoveWindow(x, y, client.right > 0 ? client.right : kWidth, client.bottom > 0 ? client.bottom : kHeight);
    ShowWindow(SW_SHOW);
    BringToTop();
    m_edit.SetFocus();
}

void CMemoDlg::SetMemoText(const CString& text) {
    m_edit.SetText(text);
}

CString CMemoDlg::FormatToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 5 March 2024 gives "2024.3.5".
    return strfmt::Format(u"%d.%d.%d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

SIZE CMemoDlg::ResizedTo(int x, int y) {
    // The pointer position becomes the new width and height, within limits: a drag to 500, 100
    // gives 475 x 239.
    return SIZE{std::clamp(x, 239, 475), std::clamp(y, 239, 592)};
}

void CMemoDlg::OnSize(int width, int height) {
    m_BackBuffer.Drop();
    m_edit.MoveWindow(RECT{10, 30, width - 15, height - 20});
}

bool CMemoDlg::OnPaint(HDC dc) {
    const RECT client = GetClientRect();
    const int w = client.right, h = client.bottom;
    HDC buffer = m_BackBuffer.Prepare(w, h);
    if (!buffer || !m_pOwner) return true;
    DrawSkin(buffer, SkinImageId("Memo_bg"), 0, 0, w, h);
    // The hit rectangles are set beside the drawing of their pictures and so follow a resize; at w
    // = 243 the save button spans 186 to 202.
    m_rcResize = RECT{w - 19, h - 19, w - 3, h - 3};
    DrawSkin(buffer, SkinImageId("Memo_Resize"), w - 19, h - 19, 16, 16);
    m_rcSave = RECT{w - 57, 6, w - 41, 22};
    DrawSkin(buffer, SkinImageId("Memo_Check"), w - 57, 6, 16, 16);
    m_rcCancel = RECT{w - 35, 6, w - 19, 22};
    DrawSkin(buffer, SkinImageId("Memo_Cancel"), w - 35, 6, 16, 16);
    // At w = 243 this draws 26 dashes, the last from x 231 to 237.
    for (int i = 0; i < (w - 9) / 9; ++i) DrawSkin(buffer, SkinImageId("Memo_Line"), 6 + 9 * i, 24, 6, 1);
    DrawTextInBox(buffer, FormatToday(), LabelFont(12, true),
                  TextBox{{16, 6, 96, 22}, TextAlign::kLeft, true}, RGB(218, 194, 46));
    m_BackBuffer.CopyTo(dc);
    // The edit paints over the picture.
    return false;
}

void CMemoDlg::OnMouseMove(UINT, POINT point) {
    if (m_bResizing) {
        const SIZE size = ResizedTo(point.x, point.y);
        const POINT at = GetOffsetIn(*GetParent());
        MoveWindow(at.x, at.y, size.cx, size.cy);
        Invalidate();
        return;
    }
    if (m_bMoving) {
        const POINT at = GetOffsetIn(*GetParent());
        const RECT client = GetClientRect();
        // The point is relative to the popup, which moves along, so m_ptPress stays fixed during
        // the drag: pressed at x 10 and now at 14, the popup goes 4 to the right.
        MoveWindow(at.x + point.x - m_ptPress.x, at.y + point.y - m_ptPress.y, client.right, client.bottom);
        return;
    }
    m_nHotZone = Contains(m_rcSave, point)     ? 1
                 : Contains(m_rcCancel, point) ? 2
                 : Contains(m_rcResize, point) ? 3
                                               : 0;
}

void CMemoDlg::OnLButtonDown(UINT, POINT point) {
    // Brings the hot zone up to date for this very point, so the press does not act on an older
    // position.
    OnMouseMove(0, point);
    m_ptPress = point;
    switch (m_nHotZone) {
        case 1:
            SaveMemo();
            return;
        case 2:
            CancelMemo();
            return;
        case 3:
            m_bResizing = true;
            return;
        default:
            // The top band, left of the buttons, moves the popup.
            m_bMoving = point.y < 20 && point.x < GetClientRect().right - 54;
            return;
    }
}

void CMemoDlg::OnLButtonUp(UINT, POINT) {
    m_bResizing = m_bMoving = false;
}

BOOL CMemoDlg::PreTranslateMessage(MSG* msg) {
    // Escape leaves the popup open.
    return msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE;
}

void CMemoDlg::SaveMemo() {
    // The closing flag stops a second save while the popup waits to be deleted, which would hand
    // over the memo twice.
    if (m_bClosing || !m_pOwner) return;
    const CString text = m_edit.GetText();
    if (m_bEditExisting)
        m_pOwner->UpdateMemo(text);
    else
        m_pOwner->AddMemo(text);
    Close();
}

void CMemoDlg::CancelMemo() {
    if (!m_bClosing) Close();
}

// Hidden at once; the owner deletes the popup only after the handler that closed it has returned.
void CMemoDlg::Close() {
    m_bClosing = true;
    ShowWindow(SW_HIDE);
    CMemoOwner* owner = m_pOwner;
    ui::Post([owner, this] { owner->OnMemoClosed(this); }, this);
}
