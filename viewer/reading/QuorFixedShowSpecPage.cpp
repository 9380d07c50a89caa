#include "QuorFixedShowSpecPage.h"

CQuorFixedShowSpecPage::CQuorFixedShowSpecPage() = default;

CQuorFixedShowSpecPage::~CQuorFixedShowSpecPage() {
    DestroyWindow();
}

BOOL CQuorFixedShowSpecPage::CreatePage(CWnd* parent, const RECT& rect) {
    return CreatePageWindow(parent, rect);
}

void CQuorFixedShowSpecPage::RecalcLayout() {
    const RECT client = GetClientRect();
    m_nClientHeight = client.bottom;
    m_nClientWidth = client.right;
}

bool CQuorFixedShowSpecPage::OnPaint(HDC dc) {
    PaintBuffered(dc, RGB(0xE4, 0xE7, 0xEC));
    return false;
}

void CQuorFixedShowSpecPage::DrawContents(HDC, int, int, int, int) {}

void CQuorFixedShowSpecPage::DrawAltContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

void CQuorFixedShowSpecPage::DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}
