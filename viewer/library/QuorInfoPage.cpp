#include "QuorInfoPage.h"

#include "App.h"
#include "PageManager.h"
#include "PrivateMessages.h"

CQuorInfoPage::CQuorInfoPage() = default;

CQuorInfoPage::~CQuorInfoPage() {
    DestroyWindow();
}

BOOL CQuorInfoPage::CreatePage(CWnd* parent, const RECT& rect) {
    if (!CreatePageWindow(parent, rect)) return 0;
    RecalcLayout();
    return 1;
}

void CQuorInfoPage::RecalcLayout() {
    const RECT client = GetClientRect();
    m_nClientWidth = client.right;
    m_nClientHeight = client.bottom;
}

void CQuorInfoPage::RefreshLibrary() {
    Invalidate();
    if (!theApp.m_pPageManager) return;
    theApp.m_pPageManager->ShowPage(PAGE_KIND_LIBRARY);
    theApp.m_pPageManager->m_MyBooksPage.ReloadBookPages(0, 2, nullptr);
}

void CQuorInfoPage::ToggleFold() {
    m_bExpanded = m_bExpanded == 1 ? 0 : 1;
    if (m_pOwnerView) m_pOwnerView->SendMessage(WM_LIBRARY_PANE_FOLDED);
    Invalidate();
}

void CQuorInfoPage::SelectPrevBookcase() {}

void CQuorInfoPage::SelectNextBookcase() {}

void CQuorInfoPage::SelectBookcase(int folderIndex) {
    m_nSelectedFolder = folderIndex;
    Invalidate();
}

void CQuorInfoPage::OnDeleteBookcase() {}

void CQuorInfoPage::OnImportEbook() {}

bool CQuorInfoPage::OnPaint(HDC dc) {
    PaintBuffered(dc, RGB(0xE9, 0xEC, 0xF1));
    return false;
}

void CQuorInfoPage::DrawContents(HDC, int, int, int, int) {}

void CQuorInfoPage::DrawAltContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

void CQuorInfoPage::DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}
