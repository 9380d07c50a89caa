#include "QuorToolBarPage.h"

#include "App.h"

CQuorToolBarPage::CQuorToolBarPage() = default;

CQuorToolBarPage::~CQuorToolBarPage() {
    DestroyWindow();
}

BOOL CQuorToolBarPage::CreatePage(CWnd* parent, const RECT& rect) {
    return CreatePageWindow(parent, rect);
}

void CQuorToolBarPage::RecalcLayout() {}

void CQuorToolBarPage::OnMyLibrary() {}

void CQuorToolBarPage::OnReadBook() {}

void CQuorToolBarPage::OnAbout() {
    theApp.OnAppAbout();
}

void CQuorToolBarPage::OnHelp() {
    theApp.OpenHelp();
}

void CQuorToolBarPage::OnSetting() {}

void CQuorToolBarPage::OnViewThumbnail() {}

void CQuorToolBarPage::OnViewList() {}

bool CQuorToolBarPage::OnPaint(HDC dc) {
    PaintBuffered(dc, RGB(0x3C, 0x46, 0x57));
    return false;
}

void CQuorToolBarPage::DrawContents(HDC, int, int, int, int) {}

void CQuorToolBarPage::DrawAltContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

void CQuorToolBarPage::DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}
