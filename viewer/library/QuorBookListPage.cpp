#include "QuorBookListPage.h"

CQuorBookListPage::CQuorBookListPage() = default;

CQuorBookListPage::~CQuorBookListPage() {
    DestroyWindow();
}

BOOL CQuorBookListPage::CreatePage(CWnd* parent, const RECT& rect) {
    return CreatePageWindow(parent, rect);
}

void CQuorBookListPage::LoadBookItems(CBookItem*) {
    m_arrSelected.clear();
    Invalidate();
}

void CQuorBookListPage::MoveFocusUp() {}

void CQuorBookListPage::MoveFocusDown() {}

void CQuorBookListPage::ExtendSelectionUp() {}

void CQuorBookListPage::ExtendSelectionDown() {}

void CQuorBookListPage::SelectUp() {}

void CQuorBookListPage::SelectDown() {}

void CQuorBookListPage::AddFocusedToSelection() {}

void CQuorBookListPage::ScrollPageUp() {}

void CQuorBookListPage::ScrollPageDown() {}

void CQuorBookListPage::OnDeleteBook() {}

void CQuorBookListPage::ShowBookInfo() {}

void CQuorBookListPage::CutBooks() {}

void CQuorBookListPage::PasteBooks() {}

void CQuorBookListPage::ReadSelectedBook() {}

bool CQuorBookListPage::OnPaint(HDC dc) {
    PaintBuffered(dc, RGB(0xFF, 0xFF, 0xFF));
    return false;
}

void CQuorBookListPage::DrawContents(HDC, int, int, int, int) {}

void CQuorBookListPage::DrawAltContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

void CQuorBookListPage::DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}
