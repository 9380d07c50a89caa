/*
 * Checks how highlights become rectangles on a page, what is painted for them and how a click
 * finds them, without a display. AddHighlightPieces turns a highlight and its line rectangles into
 * pieces, with a memo marker ahead of the lines. ShapeOf and PaintAlpha then tell what to draw,
 * and HitTest and FindHighlightPiece look pieces up. List order matters: later highlights lie on
 * top, and UpdateOpacities asks once for neighbours that share a start position.
 */
#include "HighlightOverlay.h"

#include <gtest/gtest.h>

#include <map>

#include "PrintCString.h"

using namespace overlay;

namespace {

structHighlightItem Highlight(const char16_t* id, int style, bool memo) {
    structHighlightItem item;
    item.m_strId = id;
    // The start position is built from the id, so the opacity test can give each highlight an
    // answer of its own.
    item.m_strStartCfi = CString(u"/4/2:") + id;
    item.m_nStyle = style;
    // The field is a negative: 0 means that there is a memo.
    item.m_nNoMemo = memo ? 0 : 1;
    item.m_color[1] = 10;
    item.m_color[2] = 20;
    item.m_color[3] = 30;
    return item;
}

const std::vector<CRect> kTwoLines = {{100, 50, 140, 67}, {0, 70, 300, 87}};

}  // namespace

TEST(HighlightOverlay, PiecesOfAHighlightAndItsMemoMarker) {
    HighlightRectList list;
    AddHighlightPieces(list, Highlight(u"a", kFill, false), kTwoLines, true);
    AddHighlightPieces(list, Highlight(u"b", kFill, true), kTwoLines, true);
    AddHighlightPieces(list, Highlight(u"c", kFill, true), {}, true);  // selects nothing: no marker either
    // Two lines for a, a marker and two lines for b, nothing for c: 2 + 3 + 0.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0]->m_nAlpha, 0x66);
    EXPECT_EQ(list[0]->m_nRed, 10);
    EXPECT_EQ(list[0]->m_nBlue, 30);
    const structHighlightRect& marker = *list[2];
    EXPECT_EQ(marker.m_strId, u"b");
    EXPECT_TRUE(marker.m_bMemoMarker);
    EXPECT_EQ(marker.m_rect, (CRect{100, 50, 109, 58}));  // 40 by 17 gives a marker 9 wide, 8 high
    EXPECT_EQ(marker.m_nAlpha, 255);
    EXPECT_EQ(marker.m_nRed, 255);
    EXPECT_EQ(list[3]->m_rect, kTwoLines[0]);

    HighlightRectList rtl;
    AddHighlightPieces(rtl, Highlight(u"b", kFill, true), kTwoLines, false);
    // Right to left, the marker moves to the right end of the first line: 140 - 9 = 131.
    EXPECT_EQ(rtl[0]->m_rect, (CRect{131, 50, 140, 58}));
    const Shape triangle = ShapeOf(*rtl[0], true, false);
    ASSERT_TRUE(triangle.quad);
    // The points are x, y pairs, and the last two coincide, which makes the four-point shape a
    // triangle. Its upright side lies on the outer edge, x = 140 here and x = 100 left to right.
    const int expected[8] = {131, 50, 140, 50, 140, 58, 140, 58};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(triangle.points[i], expected[i]) << i;
    const int ltr[8] = {100, 50, 109, 50, 100, 58, 100, 58};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(ShapeOf(marker, false, false).points[i], ltr[i]) << i;
}

TEST(HighlightOverlay, ShapesOfTheStyles) {
    struct Case {
        int style;
        bool rightToLeft;
        bool vertical;
        CRect shape;
    };
    // The line is 100 wide and 21 high. An underline takes the last two pixels, from 41 - 2 = 39,
    // or from 110 - 2 = 108 in vertical text. A strikethrough is one pixel at the middle: 20 + 21
    // / 2 = 30 in whole numbers, or 10 + 100 / 2 = 60.
    const CRect line{10, 20, 110, 41};
    const Case cases[] = {
        {kFill, false, false, line},
        {kUnderline, false, false, {10, 39, 110, 41}},
        {kUnderline, true, false, {10, 39, 110, 41}},  // right to left, written across
        {kUnderline, true, true, {108, 20, 110, 41}},  // a line down the right edge
        {kStrikethrough, false, false, {10, 30, 110, 31}},
        {kStrikethrough, true, true, {60, 20, 61, 41}},
    };
    for (const Case& c : cases) {
        HighlightRectList list;
        AddHighlightPieces(list, Highlight(u"x", c.style, false), {line}, !c.rightToLeft);
        const Shape shape = ShapeOf(*list[0], c.rightToLeft, c.vertical);
        EXPECT_FALSE(shape.quad);
        EXPECT_EQ(shape.rect, c.shape) << c.style << c.rightToLeft << c.vertical;
        // Lines are opaque whatever the stored colour byte says.
        EXPECT_EQ(PaintAlpha(*list[0]), c.style == kFill ? 0x66 : 255);
    }
}

TEST(HighlightOverlay, OpacityFromThePageHidesAndFades) {
    HighlightRectList list;
    AddHighlightPieces(list, Highlight(u"half", kFill, false), kTwoLines, true);
    AddHighlightPieces(list, Highlight(u"gone", kFill, true), {{500, 0, 600, 20}}, true);
    AddHighlightPieces(list, Highlight(u"odd", kFill, false), {{700, 0, 800, 20}}, true);
    std::map<CString, CString> answers = {{u"/4/2:half", u"0.5"}, {u"/4/2:gone", u"0"}, {u"/4/2:odd", u""}};
    int asked = 0;
    UpdateOpacities(list, [&](const CString& cfi) {
        ++asked;
        return answers[cfi];
    });
    EXPECT_EQ(asked, 3);  // once per run of pieces with one start position
    // Half of 0x66 (102) is 51, which is 0x33.
    EXPECT_EQ(PaintAlpha(*list[0]), 0x33);
    EXPECT_EQ(PaintAlpha(*list[2]), 0);          // the marker of a transparent highlight
    EXPECT_FLOAT_EQ(list[4]->m_fOpacity, 0.0f);  // an empty answer keeps the one before
    EXPECT_EQ(HitTest(list, 550, 10, false), nullptr);
    EXPECT_EQ(HitTest(list, 120, 55, false), list[0].get());
}

TEST(HighlightOverlay, ClicksFindTheTopmostPiece) {
    HighlightRectList list;
    AddHighlightPieces(list, Highlight(u"under", kFill, false), kTwoLines, true);
    AddHighlightPieces(list, Highlight(u"over", kFill, true), kTwoLines, true);
    EXPECT_EQ(HitTest(list, 120, 60, false)->m_strId, u"over");
    // Pieces 0 and 1 are the lines of "under", 2 is the marker of "over", and 3 and 4 are its
    // lines. With true as the last argument, markers alone are considered.
    EXPECT_EQ(HitTest(list, 101, 51, true), list[2].get());  // the marker
    EXPECT_EQ(HitTest(list, 130, 60, true), nullptr);        // on the line, beside the marker
    EXPECT_EQ(HitTest(list, 300, 80, false), nullptr);       // right and bottom edges are outside
    // The lookup by id passes over the marker at 2 and gives the first line piece.
    EXPECT_EQ(FindHighlightPiece(list, u"over"), list[3].get());
    EXPECT_EQ(FindHighlightPiece(list, u"none"), nullptr);
}
