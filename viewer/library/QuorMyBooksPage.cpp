#include "QuorMyBooksPage.h"

#include "PrivateMessages.h"

CQuorMyBooksPage::CQuorMyBooksPage() = default;

CQuorMyBooksPage::~CQuorMyBooksPage() {
    DestroyWindow();
}

BOOL CQuorMyBooksPage::CreatePage(CWnd* parent, const RECT& rect) {
    if (!CreatePageWindow(parent, rect)) return 0;
    const RECT inside{0, 0, rect.right - rect.left, rect.bottom - rect.top};
    if (!m_BookIconPage.CreatePage(this, inside) || !m_BookListPage.CreatePage(this, inside)) return 0;
    // The book views report to the view, like every page.
    m_BookIconPage.m_pOwnerView = parent;
    m_BookListPage.m_pOwnerView = parent;
    SetViewMode(m_bThumbnails);
    return 1;
}

void CQuorMyBooksPage::RecalcLayout() {
    const RECT client = GetClientRect();
    m_BookIconPage.MoveWindow(0, 0, client.right, client.bottom);
    m_BookListPage.MoveWindow(0, 0, client.right, client.bottom);
}

void CQuorMyBooksPage::OnSize(int width, int height) {
    CQuorBasePage::OnSize(width, height);
    RecalcLayout();
}

void CQuorMyBooksPage::SetViewMode(BOOL thumbnails) {
    m_bThumbnails = thumbnails ? 1 : 0;
    m_BookIconPage.ShowWindow(m_bThumbnails ? SW_SHOW : SW_HIDE);
    m_BookListPage.ShowWindow(m_bThumbnails ? SW_HIDE : SW_SHOW);
    RecalcLayout();
}

void CQuorMyBooksPage::ReloadBookPages(int, int which, CBookItem* folder) {
    if (which != 1) m_BookListPage.LoadBookItems(folder);
    if (which != 0) m_BookIconPage.LoadBookItems(folder);
    if (m_pOwnerView) m_pOwnerView->SendMessage(WM_RELAYOUT_PAGES, 1);
}

void CQuorMyBooksPage::SortByTitle() {}

void CQuorMyBooksPage::SortByRegistrationDate() {}

void CQuorMyBooksPage::SortByReadCount() {}

void CQuorMyBooksPage::ZoomInThumbnails() {}

void CQuorMyBooksPage::ZoomOutThumbnails() {}

void CQuorMyBooksPage::ApplyThumbnailZoom(int thumbX) {
    m_nStoredThumbX = thumbX;
    m_nThumbPos = m_nThumbTrackLeft + thumbX;
    Invalidate();
}

LRESULT CQuorMyBooksPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOW_READING_PAGES) return m_pOwnerView ? m_pOwnerView->SendMessage(message) : 0;
    return CQuorBasePage::WindowProc(message, wParam, lParam);
}

bool CQuorMyBooksPage::OnPaint(HDC dc) {
    PaintBuffered(dc, RGB(0xF7, 0xF7, 0xF7));
    return false;
}

void CQuorMyBooksPage::DrawContents(HDC, int, int, int, int) {}

void CQuorMyBooksPage::DrawAltContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

void CQuorMyBooksPage::DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}
