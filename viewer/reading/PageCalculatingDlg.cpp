/*
 * Creates the box at its first use and reuses the window afterwards. The blinking feeds itself:
 * each paint that gets a buffer arms the timer, and a tick flips the phase and asks for the next
 * paint. Destroying the window stops the timer and drops the back buffer.
 */
#include "PageCalculatingDlg.h"

#include "Dispatcher.h"
#include "ReadingPaint.h"
#include "ResourceModule.h"
#include "SkinImageId.h"

namespace {
constexpr unsigned kStrNumberingPage = 268;
constexpr unsigned kBlinkTimer = 0;
constexpr unsigned kBlinkMilliseconds = 200;
}  // namespace

CPageCalculatingDlg::CPageCalculatingDlg() = default;

CPageCalculatingDlg::~CPageCalculatingDlg() {
    DestroyWindow();
}

bool CPageCalculatingDlg::CreateOver(CWnd* page) {
    const RECT client = page->GetClientRect();
    // In a client area 1000 wide the box spans 398 to 602; a page smaller than the box gives a
    // negative left or top.
    const RECT rect{(client.right - kWidth) / 2, (client.bottom - kHeight) / 2, (client.right + kWidth) / 2,
                    (client.bottom + kHeight) / 2};
    if (!IsWindow()) {
        if (!Create(page, rect, 0, true)) return false;
        // Rounded once, at creation: the shape stays through hiding and showing.
        SetRoundedShape(kWidth + 1, kHeight + 1, 15);
    }
    // Needed for a window that already exists, as the page may have changed size since it was
    // placed.
    MoveWindow(rect);
    BringToTop();
    ShowWindow(SW_SHOW);
    return true;
}

void CPageCalculatingDlg::OnDestroy() {
    ui::KillTimer(this, kBlinkTimer);
    m_BackBuffer.Drop();
}

bool CPageCalculatingDlg::OnPaint(HDC dc) {
    const RECT client = GetClientRect();
    const int w = client.right, h = client.bottom;
    HDC buffer = m_BackBuffer.Prepare(w, h);
    if (!buffer) return true;
    DrawSkin(buffer, SkinImageId("loading_bg"), 0, 0, w, h);
    DrawTextInBox(buffer, LoadResString(kStrNumberingPage), LabelFont(12),
                  TextBox{{0, 27, w, 43}, TextAlign::kCenter}, RGB(24, 24, 24));
    DrawSkin(buffer,
             (m_nBlinkPhase ? SkinImageId("loading_progress_second") : SkinImageId("loading_progress_first")),
             w / 2 - 26, 57, 52, 5);
    m_BackBuffer.CopyTo(dc);
    // Each paint sets the timer anew, so the strip blinks for as long as the box is painted.
    ui::SetTimer(this, kBlinkTimer, kBlinkMilliseconds, [this] {
        // Flips between 0 and 1, which selects the strip's picture in the next paint.
        m_nBlinkPhase ^= 1;
        Invalidate();
    });
    return true;
}
