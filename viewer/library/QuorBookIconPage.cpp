#include "QuorBookIconPage.h"

#include "App.h"
#include "BookReading.h"

CQuorBookIconPage::CQuorBookIconPage() = default;

CQuorBookIconPage::~CQuorBookIconPage() {
    DestroyWindow();
}

BOOL CQuorBookIconPage::CreatePage(CWnd* parent, const RECT& rect) {
    return CreatePageWindow(parent, rect);
}

void CQuorBookIconPage::LoadBookItems(CBookItem*) {
    m_arrSelected.clear();
    Invalidate();
}

void CQuorBookIconPage::MoveFocusLeft() {}

void CQuorBookIconPage::MoveFocusRight() {}

void CQuorBookIconPage::ExtendSelectionLeft() {}

void CQuorBookIconPage::ExtendSelectionRight() {}

void CQuorBookIconPage::SelectLeft() {}

void CQuorBookIconPage::SelectRight() {}

void CQuorBookIconPage::MoveFocusUp() {}

void CQuorBookIconPage::MoveFocusDown() {}

void CQuorBookIconPage::ExtendSelectionUp() {}

void CQuorBookIconPage::ExtendSelectionDown() {}

void CQuorBookIconPage::SelectUp() {}

void CQuorBookIconPage::SelectDown() {}

void CQuorBookIconPage::AddFocusedToSelection() {}

void CQuorBookIconPage::ScrollPageUp() {}

void CQuorBookIconPage::ScrollPageDown() {}

void CQuorBookIconPage::OnDeleteBook() {}

void CQuorBookIconPage::ShowBookInfo() {}

void CQuorBookIconPage::CutBooks() {}

void CQuorBookIconPage::PasteBooks() {}

void CQuorBookIconPage::ReadSelectedBook() {
    if (!m_arrSelected.empty() && theApp.m_pBookItemManager)
        OpenBookForReading(theApp.m_pBookItemManager->GetBookAt(m_arrSelected.front()));
}

bool CQuorBookIconPage::OnPaint(HDC dc) {
    PaintBuffered(dc, RGB(0xFF, 0xFF, 0xFF));
    return false;
}

void CQuorBookIconPage::DrawContents(HDC, int, int, int, int) {}

void CQuorBookIconPage::DrawAltContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

void CQuorBookIconPage::DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}
