#include "StaticBookPage.h"

CStaticBookPage::CStaticBookPage() = default;

CStaticBookPage::~CStaticBookPage() {
    DestroyWindow();
}

BOOL CStaticBookPage::CreatePage(CWnd* parent, const RECT& rect) {
    return CreatePageWindow(parent, rect);
}

void CStaticBookPage::DrawContents(HDC, int, int, int, int) {}

void CStaticBookPage::DrawAltContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

void CStaticBookPage::DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}
