#include "QuorShowBookToolbarPage.h"

CQuorShowBookToolbarPage::CQuorShowBookToolbarPage() = default;

CQuorShowBookToolbarPage::~CQuorShowBookToolbarPage() {
    DestroyWindow();
}

BOOL CQuorShowBookToolbarPage::CreatePage(CWnd* parent, const RECT& rect) {
    return CreatePageWindow(parent, rect);
}

bool CQuorShowBookToolbarPage::OnPaint(HDC dc) {
    PaintBuffered(dc, RGB(0x50, 0x5A, 0x6B));
    return false;
}

void CQuorShowBookToolbarPage::DrawContents(HDC, int, int, int, int) {}

void CQuorShowBookToolbarPage::DrawAltContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

void CQuorShowBookToolbarPage::DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}
