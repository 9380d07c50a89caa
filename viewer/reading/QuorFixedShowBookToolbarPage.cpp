#include "QuorFixedShowBookToolbarPage.h"

CQuorFixedShowBookToolbarPage::CQuorFixedShowBookToolbarPage() = default;

CQuorFixedShowBookToolbarPage::~CQuorFixedShowBookToolbarPage() {
    DestroyWindow();
}

BOOL CQuorFixedShowBookToolbarPage::CreatePage(CWnd* parent, const RECT& rect) {
    return CreatePageWindow(parent, rect);
}

bool CQuorFixedShowBookToolbarPage::OnPaint(HDC dc) {
    PaintBuffered(dc, RGB(0x50, 0x5A, 0x6B));
    return false;
}

void CQuorFixedShowBookToolbarPage::DrawContents(HDC, int, int, int, int) {}

void CQuorFixedShowBookToolbarPage::DrawAltContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

void CQuorFixedShowBookToolbarPage::DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}
