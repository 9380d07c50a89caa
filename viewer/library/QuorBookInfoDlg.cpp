/*
 * Shows one book's details in a modal dialog with two tabs. The summary is a child window lying
 * over the frame's white panel, while the review is painted by the frame itself, so switching tabs
 * hides or shows the child and repaints the frame. The book's index travels through the library
 * object: Run stores it there and OnInitDialog reads it back. A hub record requested at that point
 * may arrive later, and its callback stores it and repaints.
 */
#include "QuorBookInfoDlg.h"

#include "App.h"
#include "BackBuffer.h"
#include "BookItemManager.h"
#include "CoverGridLayout.h"
#include "ResourceModule.h"
#include "TextDraw.h"

namespace {

constexpr unsigned kTemplate = 241;
constexpr UINT kIdFrame = 56139;
constexpr UINT kIdSheet = 56140;
constexpr unsigned kStrSummary = 260;     // "Summary"
constexpr unsigned kStrCaseFormat = 261;  // "%d case"
constexpr unsigned kStrEvaluate = 289;    // "Evaluate:"
constexpr unsigned kStrReview = 290;      // "Review:"
constexpr unsigned kStrCart = 291;        // "Add to cart:"
constexpr COLORREF kBackground = RGB(240, 240, 240);
constexpr COLORREF kBorder = RGB(132, 134, 138);
constexpr COLORREF kTextColor = RGB(24, 24, 24);
constexpr int kTabWidth = 100;
constexpr int kTabHeight = 20;
// The button row below the frame keeps the dialog's own background.
constexpr int kButtonRow = 40;

TextFont FrameFont() {
    TextFont font;
    font.face = u"Microsoft Sans Serif";
    font.pixels = 12;
    return font;
}

// "Review:" names the tab without its colon.
CString TabName(unsigned id) {
    CString text = LoadResString(id);
    text.Replace(u":", u"");
    return text;
}

}  // namespace

CQuorBookInfoDlg::CQuorBookInfoDlg() : CDialog(kTemplate) {}

// The request goes first because its callback captures this dialog and invalidates m_wndFrame. The
// windows then go from the innermost outwards: sheet, frame, dialog.
CQuorBookInfoDlg::~CQuorBookInfoDlg() {
    m_hubRequest.reset();
    m_wndInfoSheet.DestroyWindow();
    m_wndFrame.DestroyWindow();
    DestroyWindow();
}

// Returns false without opening anything when there is no library or no book at the index. Any tab
// value other than kReviewTab opens the summary.
bool CQuorBookInfoDlg::Run(GtkWindow* parent, int bookIndex, int tab) {
    CBookItemManager* library = theApp.m_pBookItemManager;
    if (!library || !library->GetBookAt(bookIndex)) return false;
    library->m_nInfoBookIndex = bookIndex;
    CQuorBookInfoDlg dialog;
    dialog.m_nTab = tab == kReviewTab ? kReviewTab : kSummaryTab;
    dialog.DoModal(parent);
    return true;
}

bool CQuorBookInfoDlg::OnInitDialog() {
    const int cx = GetClientWidth(), cy = GetClientHeight();
    m_wndFrame.Create(GetClientArea(), RECT{0, 0, cx, cy - kButtonRow}, kIdFrame, true);
    // The rectangle is in the frame's coordinates and starts at y 35, below the tabs, which the
    // frame must keep uncovered to paint them and receive their clicks.
    m_wndInfoSheet.Create(&m_wndFrame, RECT{15, 35, cx - 20, cy - 75}, kIdSheet, false);
    m_nBookIndex = theApp.m_pBookItemManager ? theApp.m_pBookItemManager->m_nInfoBookIndex : -1;
    CBookItem* book =
        theApp.m_pBookItemManager ? theApp.m_pBookItemManager->GetBookAt(m_nBookIndex) : nullptr;
    m_wndInfoSheet.ShowBook(book);
    if (book && book->m_nContentsSeq > 0)
        m_hubRequest =
            CJsonManager::RequestContent(book->GetBaseUrl(), book->m_nContentsSeq,
                                         [this](const structHubContent& record) { ShowHubContent(record); });
    // Comes after both windows are created, since it shows or hides the sheet and invalidates the
    // frame.
    SelectTab(m_nTab);
    return true;
}

void CQuorBookInfoDlg::ShowHubContent(const structHubContent& record) {
    m_hubRecord = record;
    m_wndFrame.Invalidate();
}

void CQuorBookInfoDlg::SelectTab(int tab) {
    m_nTab = tab;
    m_wndInfoSheet.ShowWindow(tab == kSummaryTab ? SW_SHOW : SW_HIDE);
    m_wndFrame.Invalidate();
}

bool CQuorBookInfoFrame::OnPaint(HDC dc) {
    const RECT client = GetClientRect();
    HDC buffer = m_BackBuffer.Prepare(client.right, client.bottom);
    if (!buffer) return false;
    // Adding the button row back gives the dialog's height, so the offsets match those in
    // OnInitDialog. For a dialog 400 high the frame is 360, cy is 400 again and the panel ends at
    // 355.
    const int cx = client.right, cy = client.bottom + kButtonRow;
    FillSolidRect(buffer, client, kBackground);
    const RECT panel{10, 30, cx - 10, cy - 45};
    FillSolidRect(buffer, panel, RGB(255, 255, 255));
    DrawRectOutline(buffer, RECT{10, 30, cx - 10, cy - 45}, 1, kBorder);
    // The tabs follow the panel's outline because the selected one paints over part of it.
    DrawTab(buffer, CQuorBookInfoDlg::kSummaryTab, LoadResString(kStrSummary));
    DrawTab(buffer, CQuorBookInfoDlg::kReviewTab, TabName(kStrReview));
    if (m_dialog.m_nTab == CQuorBookInfoDlg::kReviewTab) DrawReview(buffer, panel);
    m_BackBuffer.CopyTo(dc);
    return false;  // the sheet paints over it
}

// The selected tab is white and open to the panel below it; the other stays in the frame's grey.
void CQuorBookInfoFrame::DrawTab(HDC dc, int tab, const CString& text) {
    const int x = 10 + tab * kTabWidth;
    const RECT box{x, 10, x + kTabWidth, 10 + kTabHeight};
    const bool selected = m_dialog.m_nTab == tab;
    DrawRectOutline(dc, box, 1, kBorder);
    // A bottom of 31 also covers row 30, the panel's top border, which joins the selected tab to
    // the panel; 30 leaves that border standing.
    FillSolidRect(dc, RECT{x + 1, 11, x + kTabWidth, selected ? 31 : 30},
                  selected ? RGB(255, 255, 255) : kBackground);
    DrawTextInBox(dc, text, FrameFont(), TextBox{RECT{x, 13, x + kTabWidth, 30}, TextAlign::kCenter, true},
                  kTextColor);
    // OnLButtonDown tests clicks against these boxes, so they follow what was last painted.
    m_dialog.m_rcTabs[tab] = box;
}

void CQuorBookInfoFrame::DrawReview(HDC dc, const RECT& panel) {
    const CBookItem* book = m_dialog.m_wndInfoSheet.m_pBook;
    if (!book) return;
    const ReviewLabels labels{LoadResString(kStrEvaluate), LoadResString(kStrReview), LoadResString(kStrCart),
                              LoadResString(kStrCaseFormat)};
    // The hub pointer is null until ShowHubContent has stored a record.
    const ReviewSheet sheet =
        MakeReviewSheet(*book, m_dialog.m_hubRecord ? &*m_dialog.m_hubRecord : nullptr, labels);
    TextFont font = FrameFont();
    font.pixels = PointsToPixels(9);
    const int left = panel.left + 20, top = panel.top + 20;
    if (!sheet.message.IsEmpty())
        DrawTextInBox(
            dc, sheet.message, font,
            TextBox{RECT{left, top, panel.right - 20, top + 60}, TextAlign::kLeft, false, true, true},
            kTextColor);
    int y = top;
    for (const auto& [label, value] : sheet.rows) {
        DrawTextInBox(dc, label, font, TextBox{RECT{left, y, left + 120, y + 20}}, RGB(0, 0, 0));
        DrawTextInBox(dc, value, font, TextBox{RECT{left + 125, y, panel.right - 20, y + 20}}, RGB(0, 0, 0));
        y += 26;
    }
}

void CQuorBookInfoFrame::OnLButtonDown(UINT, POINT point) {
    for (int tab : {CQuorBookInfoDlg::kSummaryTab, CQuorBookInfoDlg::kReviewTab})
        if (covergrid::PtInRect(m_dialog.m_rcTabs[tab], point) && tab != m_dialog.m_nTab)
            m_dialog.SelectTab(tab);
}
