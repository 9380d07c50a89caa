/*
 * Paints a row in two steps: DrawMarkRowFrame fills the background and returns whether the texts
 * go white, and that result feeds the white parameter of DrawSearchRow or DrawHighlightRow, which
 * draw over the fill. Both place their parts at fixed offsets from the row's top.
 */
#include "MarkRows.h"

#include "BackBuffer.h"
#include "ReadingPaint.h"
#include "SkinImageId.h"
#include "StringFormat.h"

namespace {
constexpr COLORREF kMainText = RGB(0x18, 0x18, 0x18);
constexpr COLORREF kSecondText = RGB(0x9C, 0x9C, 0x9C);
constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
}  // namespace

// Each character is replaced singly, so a carriage return with a line feed leaves two spaces.
CString OneLine(CString text) {
    text.Replace(u'\r', u' ');
    text.Replace(u'\n', u' ');
    return text;
}

bool DrawMarkRowFrame(HDC dc, int top, int height, int w, bool selected, bool hot) {
    // Selection wins over hover: a row that is both stays yellow with dark text.
    const bool white = hot && !selected;
    if (selected) FillSolidRect(dc, RECT{0, top, w - 8, top + height}, RGB(0xFF, 0xE0, 0x76));
    if (white) FillSolidRect(dc, RECT{0, top, w - 8, top + height}, RGB(0x7E, 0xB8, 0xE5));
    // Drawn last, over the fill's bottom pixel row: with top 100 and height 40 the fill covers 100
    // to 139 and the line lies on 139.
    FillSolidRect(dc, RECT{0, top + height - 1, w - 9, top + height}, RGB(0xC5, 0xC5, 0xC5));
    return white;
}

void DrawSearchRow(HDC dc, const structSearchResult& hit, int pageNumber, int top, int w, bool white) {
    DrawSkin(dc, SkinImageId("ShowSpec_Search"), 3, top + 6, 16, 16);
    DrawTextInBox(dc, hit.m_strContext, LabelFont(12), TextBox{{22, top + 3, w - 24, top + 19}},
                  white ? kWhite : kMainText);
    DrawTextInBox(dc, strfmt::Format(u"%d page", pageNumber), LabelFont(12),
                  TextBox{{0, top + 23, w - 27, top + 39}, TextAlign::kRight}, white ? kWhite : kSecondText);
}

void DrawHighlightRow(HDC dc, const structHighlightItem& mark, bool withMemo, int top, int w, bool white) {
    // The swatch shows the highlight as the page does: its colour at its own opacity, framed.
    const RECT square{3, top + 6, 19, top + 22};
    // m_color holds the opacity first, then red, green and blue; a first value of 128 gives an
    // opacity of about 0.5.
    FillSolidRect(dc, square, RGB(mark.m_color[1], mark.m_color[2], mark.m_color[3]),
                  mark.m_color[0] / 255.0);
    DrawRectOutline(dc, square, 0.5, RGB(0x4A, 0x4A, 0x4A));
    DrawTextInBox(dc, OneLine(mark.m_strText), LabelFont(12), TextBox{{22, top + 3, w - 24, top + 19}},
                  white ? kWhite : kMainText);
    if (withMemo)
        DrawTextInBox(dc, u"Memo : " + OneLine(mark.m_strMemo) + u" ", LabelFont(12, true),
                      TextBox{{22, top + 23, w - 24, top + 39}}, white ? kWhite : kSecondText);
}
