// What a page view paints over its page for the highlights of its item: the pieces of each highlight, the
// memo markers, their colours and opacities, and which piece a click lands on. Free of any display; the page
// view feeds it the rectangles the page reports and paints the shapes it returns.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "CString.h"
#include "EpubRecords.h"
#include "Rect.h"

// One painted piece of a highlight, in document coordinates.
struct structHighlightRect {
    CString m_strId;
    CRect m_rect;
    int m_nRed = 128;
    int m_nGreen = 128;
    int m_nBlue = 0;
    int m_nAlpha = 0x66;
    CString m_strStartCfi;
    float m_fOpacity = 1.0f;  // from the page: an element made transparent hides its highlights
    unsigned char m_bMemoMarker = 0;
    int m_nStyle = 0;  // 0 fill, 1 underline, 2 strikethrough
};

using HighlightRectList = std::vector<std::unique_ptr<structHighlightRect>>;

namespace overlay {

enum Style { kFill = 0, kUnderline = 1, kStrikethrough = 2 };

// Appends the pieces of one highlight: its memo marker first when it carries a memo, then one piece per
// line rectangle. A highlight whose position selects nothing (no rectangles) adds nothing.
void AddHighlightPieces(HighlightRectList& list, const structHighlightItem& highlight,
                        const std::vector<CRect>& lineRects, bool leftToRight);

// Asks the page for the opacity at each piece's start position, once per run of pieces that share one; an
// empty answer keeps the opacity before it.
void UpdateOpacities(HighlightRectList& list, const std::function<CString(const CString& startCfi)>& ask);

// A shape to fill: a rectangle, or a triangle given as a quadrilateral with its last corner repeated.
struct Shape {
    bool quad = false;
    CRect rect;
    int points[8] = {};
};
Shape ShapeOf(const structHighlightRect& piece, bool rightToLeft, bool verticalWriting);
// The alpha a piece is painted with.
unsigned char PaintAlpha(const structHighlightRect& piece);

// The piece under a document point, searched from the last painted to the first, ignoring transparent
// pieces; markersOnly restricts it to memo markers. Null when none.
const structHighlightRect* HitTest(const HighlightRectList& list, int x, int y, bool markersOnly);
// The first piece of a highlight that is not its memo marker; null when none.
const structHighlightRect* FindHighlightPiece(const HighlightRectList& list, const CString& id);

}  // namespace overlay
