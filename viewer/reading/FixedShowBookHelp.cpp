/*
 * Paints a help panel of three mouse gestures and closes it on a press. Painting also records the
 * rectangles of the close button and the "do not show" line, and the mouse handlers test points
 * against them, so both follow the layout last drawn. A press on either hides the panel at once
 * and leaves its destruction to a posted call.
 */
#include "FixedShowBookHelp.h"

#include "App.h"
#include "Dispatcher.h"
#include "ReadingPaint.h"
#include "ResourceModule.h"
#include "SkinImageId.h"

namespace {
constexpr unsigned kStrWheel = 250;
constexpr unsigned kStrNeverAgain = 256;
constexpr COLORREF kBackground = RGB(245, 245, 245);
constexpr COLORREF kGesture = RGB(1, 117, 252);
constexpr COLORREF kMeaning = RGB(24, 24, 24);
constexpr COLORREF kRule = RGB(201, 202, 201);
constexpr COLORREF kNeverAgain = RGB(132, 134, 138);

bool Contains(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

RECT Box(int x, int y, int w, int h) {
    return RECT{x, y, x + w, y + h};
}

// One gesture row: its two pictures, its name and what it does.
struct Row {
    int image, imageX, imageY, imageW, imageH;
    int hint, hintX, hintY, hintW, hintH;
    int textY;
};
// Positions are client pixels. The rows stand 60 apart, a spacing that the rules drawn between
// them in OnPaint repeat, so the two must change together.
constexpr Row kRows[] = {
    {SkinImageId("mouse_wheel"), 33, 53, 23, 32, SkinImageId("mouse_wheel_PM"), 68, 57, 9, 20, 59},
    {SkinImageId("mouse_lbtn"), 33, 113, 23, 32, SkinImageId("mouse_dblclk"), 66, 119, 18, 19, 119},
    {SkinImageId("mouse_lbtn"), 33, 173, 23, 32, SkinImageId("mouse_drag_mouseimg"), 63, 178, 23, 23, 181},
};
}  // namespace

CFixedShowBookHelp::CFixedShowBookHelp() = default;

CFixedShowBookHelp::~CFixedShowBookHelp() {
    // The post from CloseLater captures this object, so it has to be cancelled before the object
    // goes; otherwise it could run on freed memory.
    ui::CancelPosts(this);
    DestroyWindow();
}

bool CFixedShowBookHelp::Create(CWnd* page) {
    // A second call keeps the window that already exists and still counts as success.
    if (IsWindow()) return true;
    if (!CWnd::Create(page, Box(0, 0, kWidth, kHeight), 0, false)) return false;
    SetFocusable(false);
    return true;
}

bool CFixedShowBookHelp::OnPaint(HDC dc) {
    const RECT client = GetClientRect();
    const int w = client.right, h = client.bottom;
    HDC buffer = m_BackBuffer.Prepare(w, h);
    if (!buffer) return true;
    // The corners outside the round shape show the page behind, as a window region would.
    FillSolidRect(buffer, client, kBehind);
    FillRoundRect(buffer, RECT{0, 0, w, h}, 10, kRule);
    // The same shape one pixel smaller on each side, with its radius reduced to match, leaves a
    // one-pixel border of the rule colour.
    FillRoundRect(buffer, RECT{1, 1, w - 1, h - 1}, 9, kBackground);
    // Kept for the hit test. Until the first paint both rectangles are empty, so a press finds no
    // zone.
    m_rcClose = Box(w - 29, 16, 12, 12);
    DrawSkin(buffer, SkinImageId("help_close"), m_rcClose.left, m_rcClose.top, 12, 12);
    for (int i = 0; i < 3; ++i) {
        const Row& row = kRows[i];
        DrawSkin(buffer, row.image, row.imageX, row.imageY, row.imageW, row.imageH);
        DrawSkin(buffer, row.hint, row.hintX, row.hintY, row.hintW, row.hintH);
        // The strings alternate between gesture and meaning: row 0 takes 250 and 251, row 2 takes
        // 254 and 255, and the "do not show" line follows at 256.
        DrawTextInBox(buffer, LoadResString(kStrWheel + 2 * i), LabelFont(12, true),
                      TextBox{Box(92, row.textY, 130, 17), TextAlign::kLeft}, kGesture);
        DrawTextInBox(buffer, LoadResString(kStrWheel + 2 * i + 1), LabelFont(12),
                      TextBox{Box(222, row.textY, 200, 17), TextAlign::kLeft}, kMeaning);
        // Rules lie at y 99 and 159; the last row has none below it.
        if (i < 2) FillSolidRect(buffer, RECT{30, 99 + 60 * i, w - 30, 100 + 60 * i}, kRule);
    }
    // Starting at 20 with the full width, the box centres its text 20 pixels right of the middle.
    // It also encloses the tick box, so a press there counts as one on the line.
    m_rcNeverAgain = Box(20, h - 36, w, 17);
    DrawTextInBox(buffer, LoadResString(kStrNeverAgain), LabelFont(12),
                  TextBox{m_rcNeverAgain, TextAlign::kCenter}, kNeverAgain);
    const RECT tick = Box(105, h - 33, 10, 10);
    // Four one-pixel strips make the hollow square of the tick box.
    FillSolidRect(buffer, RECT{tick.left, tick.top, tick.right, tick.top + 1}, kRule);
    FillSolidRect(buffer, RECT{tick.left, tick.bottom - 1, tick.right, tick.bottom}, kRule);
    FillSolidRect(buffer, RECT{tick.left, tick.top, tick.left + 1, tick.bottom}, kRule);
    FillSolidRect(buffer, RECT{tick.right - 1, tick.top, tick.right, tick.bottom}, kRule);
    m_BackBuffer.CopyTo(dc);
    return true;
}

void CFixedShowBookHelp::OnMouseMove(UINT, POINT point) {
    m_nHotZone = Contains(m_rcClose, point) ? 1 : Contains(m_rcNeverAgain, point) ? 2 : 0;
}

void CFixedShowBookHelp::OnLButtonDown(UINT, POINT point) {
    // The zone is worked out again from the press itself, since the last mouse move may have left
    // an older one.
    OnMouseMove(0, point);
    if (m_nHotZone == 2 && theApp.m_pReadingOption) theApp.m_pReadingOption->m_bHelpDlgNeverClose = 1;
    if (m_nHotZone != 0) CloseLater();
}

void CFixedShowBookHelp::CloseLater() {
    ShowWindow(SW_HIDE);
    // Naming this object as the owner of the post is what lets the destructor cancel it.
    ui::Post([this] { DestroyWindow(); }, this);
}
