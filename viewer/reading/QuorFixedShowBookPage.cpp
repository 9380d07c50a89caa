#include "QuorFixedShowBookPage.h"

CQuorFixedShowBookPage::CQuorFixedShowBookPage() = default;

CQuorFixedShowBookPage::~CQuorFixedShowBookPage() {
    DestroyWindow();
}

BOOL CQuorFixedShowBookPage::CreatePage(CWnd* parent, const RECT& rect) {
    return CreatePageWindow(parent, rect);
}

void CQuorFixedShowBookPage::RelayoutBookView() {}

void CQuorFixedShowBookPage::LayoutPageItems() {}

void CQuorFixedShowBookPage::PrevPage() {}

void CQuorFixedShowBookPage::NextPage() {}

void CQuorFixedShowBookPage::RecalcLayout() {
    if (!m_bPendingReset) return;
    m_fZoom = 100.0f;
    LayoutPageItems();
    m_bPendingReset = 0;
}

bool CQuorFixedShowBookPage::OnPaint(HDC dc) {
    PaintBuffered(dc, RGB(0x5F, 0x5F, 0x5F));
    return false;
}

void CQuorFixedShowBookPage::DrawContents(HDC, int, int, int, int) {}

void CQuorFixedShowBookPage::DrawAltContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

void CQuorFixedShowBookPage::DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}
