#include "QuorShowBookPage.h"

CQuorShowBookPage::CQuorShowBookPage() = default;

CQuorShowBookPage::~CQuorShowBookPage() {
    DestroyWindow();
}

BOOL CQuorShowBookPage::CreatePage(CWnd* parent, const RECT& rect) {
    return CreatePageWindow(parent, rect);
}

void CQuorShowBookPage::RelayoutBookView() {}

void CQuorShowBookPage::ApplyReadOptions() {}

void CQuorShowBookPage::SaveReadingPosition() {}

void CQuorShowBookPage::PrevPage() {}

void CQuorShowBookPage::NextPage() {}

void CQuorShowBookPage::OpenBook(CBookItem* book) {
    m_pCurrentBook = book;
    m_bFixedDecided = 0;
}

bool CQuorShowBookPage::OnPaint(HDC dc) {
    PaintBuffered(dc, RGB(0xF3, 0xEF, 0xE6));
    return false;
}

void CQuorShowBookPage::DrawContents(HDC, int, int, int, int) {}

void CQuorShowBookPage::DrawAltContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

void CQuorShowBookPage::DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}
