#include "QuorShowSpecPage.h"

CQuorShowSpecPage::CQuorShowSpecPage() = default;

CQuorShowSpecPage::~CQuorShowSpecPage() {
    DestroyWindow();
}

BOOL CQuorShowSpecPage::CreatePage(CWnd* parent, const RECT& rect) {
    return CreatePageWindow(parent, rect);
}

void CQuorShowSpecPage::NextTab() {}

void CQuorShowSpecPage::PrevTab() {}

void CQuorShowSpecPage::ToggleFold() {}

void CQuorShowSpecPage::OnTabChanged() {
    Invalidate();
    if (m_pOwnerView) m_pOwnerView->SendMessage(WM_PAGE_SWITCHED);
}

void CQuorShowSpecPage::OpenOnTab(int tab) {
    m_bOpen = 1;
    m_nTab = m_nCurrentTab = tab;
    OnTabChanged();
}

void CQuorShowSpecPage::RecalcLayout() {
    const RECT client = GetClientRect();
    m_nClientHeight = client.bottom;
    m_nClientWidth = client.right;
}

bool CQuorShowSpecPage::OnPaint(HDC dc) {
    PaintBuffered(dc, RGB(0xE4, 0xE7, 0xEC));
    return false;
}

void CQuorShowSpecPage::DrawContents(HDC, int, int, int, int) {}

void CQuorShowSpecPage::DrawAltContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

void CQuorShowSpecPage::DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}
