/*
 * Paints the sheet from a copy of the book's texts. ShowBook takes that copy once and asks for a
 * repaint; each paint then draws the labels, and with a book set also the cover, the values and
 * the two grooves, into a back buffer that is copied to the window. The cover is read through the
 * book pointer while painting, so the book has to stay alive as long as the sheet shows it.
 * Pointer moves are matched against the path and description areas to choose the tool tip.
 */
#include "QuorBookInfoTabView.h"

#include "Bitmap.h"
#include "BitmapFile.h"
#include "CoverGridLayout.h"
#include "CoverThumbnail.h"
#include "ResourceModule.h"
#include "SkinPaint.h"
#include "TextDraw.h"
#include "Thumbnail.h"

namespace {

constexpr unsigned kStrUnknown = 262;     // "Unknown"
constexpr unsigned kStrPageFormat = 263;  // "%s / %s page"
constexpr char16_t kSheetFace[] = u"Microsoft Sans Serif";
constexpr COLORREF kTextColor = RGB(24, 24, 24);
constexpr COLORREF kShadeDark = RGB(160, 160, 160);
constexpr COLORREF kShadeLight = RGB(240, 240, 240);
constexpr RECT kCover{10, 10, 110, 155};  // 100 by 145
constexpr int kLabelX = 124;
constexpr int kValueX = 249;
constexpr int kValueWidth = 330;
constexpr int kRowHeight = 20;

// A row of the sheet: its label's string and place; rows without a value control paint their value
// elsewhere.
struct Row {
    unsigned label;
    int y;
    int labelWidth;
    CString BookInfoTexts::*value;  // null: painted into its own area
};

// The two null rows line up with rectangles in the header: y 140 is the top of m_rcDescriptionText
// and 244 lies one pixel below the top of m_rcPathText. Moving either row means moving its
// rectangle too.
constexpr Row kRows[] = {
    {283, 10, 85, &BookInfoTexts::title},
    {284, 36, 110, &BookInfoTexts::author},
    {285, 62, 110, &BookInfoTexts::publisher},
    {286, 88, 110, &BookInfoTexts::date},
    {287, 114, 110, &BookInfoTexts::capacity},
    {288, 140, 110, nullptr},
    {293, 244, 70, nullptr},
    {296, 270, 120, &BookInfoTexts::lastReadPage},
    {297, 296, 120, &BookInfoTexts::lastReadTime},
    {298, 322, 120, &BookInfoTexts::addDay},
};

TextFont SheetFont() {
    TextFont font;
    font.face = kSheetFace;
    font.pixels = PointsToPixels(9);
    return font;
}

// Joins the text around a break without a space, so "one\r\ntwo" becomes "onetwo".
CString WithoutLineFeeds(CString text) {
    text.Replace(u"\r", u"");
    text.Replace(u"\n", u"");
    return text;
}

}  // namespace

CQuorBookInfoTabView::CQuorBookInfoTabView() = default;

CQuorBookInfoTabView::~CQuorBookInfoTabView() {
    DestroyWindow();
}

// The texts are a snapshot: a later change to the book shows after the next call. Null empties
// them, so no value of the previous book remains.
void CQuorBookInfoTabView::ShowBook(CBookItem* book) {
    m_pBook = book;
    m_texts = book ? MakeBookInfoTexts(*book, LoadResString(kStrUnknown), LoadResString(kStrPageFormat))
                   : BookInfoTexts{};
    m_strDescription = m_texts.description;
    m_strPath = m_texts.path;
    Invalidate();
}

bool CQuorBookInfoTabView::OnPaint(HDC dc) {
    const RECT client = GetClientRect();
    HDC buffer = m_BackBuffer.Prepare(client.right, client.bottom);
    if (!buffer) return true;
    DrawContents(buffer, client.right, client.bottom);
    m_BackBuffer.CopyTo(dc);
    return true;
}

void CQuorBookInfoTabView::DrawContents(HDC dc, int cx, int) {
    // The height is a fixed 10000 because the client height is not passed on by name; what lies
    // below the buffer is clipped.
    FillSolidRect(dc, RECT{0, 0, cx, 10000}, RGB(255, 255, 255));
    for (const Row& row : kRows)
        DrawTextInBox(dc, LoadResString(row.label), SheetFont(),
                      TextBox{RECT{kLabelX, row.y, kLabelX + row.labelWidth, row.y + kRowHeight}},
                      RGB(0, 0, 0));
    // Labels need no book, but DrawCover dereferences the pointer, so an empty sheet ends here.
    if (!m_pBook) return;
    DrawCover(dc);
    DrawRows(dc);
    // A dark line with a light one directly below makes a groove. The half pixel centres a stroke
    // of width 1 on one pixel row: 223.5 covers 223 to 224.
    for (const int y : {223, 355}) {
        DrawLine(dc, kLabelX, y + 0.5, cx - 15, y + 0.5, 1, kShadeDark);
        DrawLine(dc, kLabelX, y + 1.5, cx - 15, y + 1.5, 1, kShadeLight);
    }
}

void CQuorBookInfoTabView::DrawRows(HDC dc) {
    for (const Row& row : kRows)
        if (row.value)
            DrawTextInBox(dc, m_texts.*row.value, SheetFont(),
                          TextBox{RECT{kValueX, row.y, kValueX + kValueWidth, row.y + kRowHeight}},
                          RGB(0, 0, 0));
    TextFont font = SheetFont();
    font.pixels = 12;
    DrawTextInBox(dc, m_strDescription, font,
                  TextBox{m_rcDescriptionText, TextAlign::kLeft, false, true, true}, kTextColor);
    DrawTextInBox(dc, m_strPath, font, TextBox{m_rcPathText}, kTextColor);
}

// The grid's thumbnail when it made one; else the cover file, and the skin's default cover when that cannot
// be read.
void CQuorBookInfoTabView::DrawCover(HDC dc) {
    const RECT& cover = kCover;
    DrawRectOutline(dc, cover, 1, kShadeDark);
    if (HBITMAP thumb = CoverThumbnailOf(*m_pBook)) {
        StretchBitmap(dc, thumb, cover);
    } else {
        // This branch reads the picture from disk on each paint and deletes it after drawing; the
        // thumbnail above was not made here and is left alone.
        HBITMAP picture =
            m_pBook->m_strCoverPath.IsEmpty() ? nullptr : LoadBitmapFromFile(m_pBook->m_strCoverPath);
        if (!picture) picture = LoadBitmapFromFile(DefaultCoverPath());
        if (picture) StretchBitmap(dc, picture, cover);
        DeleteObject(picture);
    }
    // Drawn last, as its box of 7 to 114 by 7 to 159 surrounds the cover's 10 to 110 by 10 to 155.
    DrawSkin(dc, "bookbg", 7, 7, 107, 152);
}

void CQuorBookInfoTabView::OnMouseMove(UINT, POINT point) {
    // Starting from the current tip makes a move outside both areas a no-op.
    CString tip = m_strToolTip;
    if (covergrid::PtInRect(m_rcPathText, point))
        tip = WithoutLineFeeds(m_strPath);
    else if (covergrid::PtInRect(m_rcDescriptionText, point))
        tip = WithoutLineFeeds(m_strDescription);
    if (tip == m_strToolTip) return;
    m_strToolTip = tip;
    SetToolTipText(tip);
}
