/*
 * Keeps highlights as a flat list of coloured pieces, one for each line rectangle and one more for
 * a memo marker. AddHighlightPieces fills the list, UpdateOpacities refreshes how visible each
 * piece is, and ShapeOf and PaintAlpha say how to draw it. Later pieces lie on top, so HitTest
 * walks from the back. The list owns its pieces, and the pointers that the two lookups return die
 * with them.
 */
#include "HighlightOverlay.h"

#include <algorithm>
#include <cstdlib>

namespace overlay {

namespace {

bool Contains(const CRect& rect, int x, int y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

std::unique_ptr<structHighlightRect> NewPiece(const structHighlightItem& highlight, const CRect& rect) {
    auto piece = std::make_unique<structHighlightRect>();
    piece->m_strId = highlight.m_strId;
    piece->m_strStartCfi = highlight.m_strStartCfi;
    piece->m_rect = rect;
    return piece;
}

// A small red triangle in the outer top corner of the first line: half as high as it is wide.
std::unique_ptr<structHighlightRect> NewMemoMarker(const structHighlightItem& highlight, const CRect& first,
                                                   bool leftToRight) {
    const int side = std::min(first.Width(), first.Height());
    const int width = side - side / 2;
    CRect rect{leftToRight ? first.left : first.right - width, first.top,
               leftToRight ? first.left + width : first.right, first.top + side / 2};
    auto marker = NewPiece(highlight, rect);
    marker->m_nRed = 255;
    marker->m_nGreen = 0;
    marker->m_nBlue = 0;
    marker->m_nAlpha = 255;
    marker->m_bMemoMarker = 1;
    return marker;
}

}  // namespace

void AddHighlightPieces(HighlightRectList& list, const structHighlightItem& highlight,
                        const std::vector<CRect>& lineRects, bool leftToRight) {
    if (lineRects.empty()) return;
    // The marker goes in ahead of the lines, so in its corner a plain HitTest meets the line piece
    // first, and markersOnly is needed to reach the marker.
    if (highlight.m_nNoMemo != 1) list.push_back(NewMemoMarker(highlight, lineRects.front(), leftToRight));
    for (const CRect& rect : lineRects) {
        auto piece = NewPiece(highlight, rect);
        // m_color holds alpha first, then red, green and blue.
        piece->m_nRed = highlight.m_color[1];
        piece->m_nGreen = highlight.m_color[2];
        piece->m_nBlue = highlight.m_color[3];
        piece->m_nStyle = highlight.m_nStyle;
        // Lines are thin: they are drawn opaque whatever the stored alpha.
        const bool line = highlight.m_nStyle == kUnderline || highlight.m_nStyle == kStrikethrough;
        piece->m_nAlpha = line ? 255 : highlight.m_color[0];
        list.push_back(std::move(piece));
    }
}

void UpdateOpacities(HighlightRectList& list, const std::function<CString(const CString& startCfi)>& ask) {
    CString lastCfi;
    float opacity = 1.0f;
    for (auto& piece : list) {
        // Pieces of one highlight stand together, so one answer serves the whole run; an empty
        // answer is not remembered, and the next piece asks again.
        if (piece->m_strStartCfi != lastCfi) {
            const CString answer = ask(piece->m_strStartCfi);
            if (!answer.IsEmpty()) {
                lastCfi = piece->m_strStartCfi;
                opacity = float(std::atof(answer.ToUtf8().c_str()));
            }
        }
        piece->m_fOpacity = opacity;
    }
}

Shape ShapeOf(const structHighlightRect& piece, bool rightToLeft, bool verticalWriting) {
    const CRect& r = piece.m_rect;
    Shape shape;
    if (piece.m_bMemoMarker) {
        const int x = rightToLeft ? r.right : r.left;
        // The last two corners are the same point, which turns the quad into a triangle with its
        // upright side at the outer edge.
        const int corners[8] = {r.left, r.top, r.right, r.top, x, r.bottom, x, r.bottom};
        shape.quad = true;
        std::copy(std::begin(corners), std::end(corners), shape.points);
        return shape;
    }
    const bool sideways = rightToLeft && verticalWriting;
    switch (piece.m_nStyle) {
        case kUnderline:
            shape.rect = sideways ? CRect{r.right - 2, r.top, r.right, r.bottom}
                                  : CRect{r.left, r.bottom - 2, r.right, r.bottom};
            break;
        case kStrikethrough: {
            const int midX = r.left + r.Width() / 2;
            const int midY = r.top + r.Height() / 2;
            shape.rect =
                sideways ? CRect{midX, r.top, midX + 1, r.bottom} : CRect{r.left, midY, r.right, midY + 1};
            break;
        }
        default:
            shape.rect = r;
    }
    return shape;
}

unsigned char PaintAlpha(const structHighlightRect& piece) {
    const float alpha = float(piece.m_nAlpha) * piece.m_fOpacity;
    // Clamped before the cast, since a larger value would wrap: alpha 255 at opacity 1.5 makes 382
    // and is painted as 255.
    return (unsigned char)std::clamp(int(alpha), 0, 255);
}

const structHighlightRect* HitTest(const HighlightRectList& list, int x, int y, bool markersOnly) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const structHighlightRect& piece = **it;
        if (piece.m_fOpacity <= 0.0f || (markersOnly && !piece.m_bMemoMarker)) continue;
        // The whole line rectangle counts, even for an underline that is drawn only 2 pixels
        // thick.
        if (Contains(piece.m_rect, x, y)) return &piece;
    }
    return nullptr;
}

const structHighlightRect* FindHighlightPiece(const HighlightRectList& list, const CString& id) {
    for (const auto& piece : list) {
        if (!piece->m_bMemoMarker && piece->m_strId == id) return piece.get();
    }
    return nullptr;
}

}  // namespace overlay
