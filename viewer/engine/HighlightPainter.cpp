/*
 * Draws the highlights of a loaded page and finds the one under a point. Refresh measures each
 * highlight by selecting its range in the page and keeps the resulting pieces; Paint and HitTest
 * work from those, so Refresh has to run again when the highlights or the page's layout change.
 * HitTest also goes by the opacities that the latest Paint wrote.
 */
#include "HighlightPainter.h"

#include "InjectedScripts.h"
#include "ScriptString.h"

namespace {

CString Quoted(const CString& text) {
    return CString::FromUtf8(ScriptStringLiteral(text.Str()));
}

}  // namespace

void CHighlightPainter::Refresh(_CLIENT_HANDLE* client, const std::vector<structHighlightItem>& highlights,
                                bool leftToRight) {
    m_pieces.clear();
    // Most items hold no highlight: they need neither the position library nor a selection.
    if (!client || highlights.empty()) return;
    for (const CString& script : scripts::GetCfiLibraryScripts()) lwfExecuteScript(client, script);
    for (const structHighlightItem& highlight : highlights) {
        lwfExecuteScript(client, u"SelectTextFromCfi(" + Quoted(highlight.m_strStartCfi) + u", " +
                                     Quoted(highlight.m_strEndCfi) + u")");
        const int count = lwfGetSelectedRectCount(client, 1);
        if (count <= 0) continue;
        std::vector<RECT> rects(static_cast<size_t>(count));
        const int read = lwfGetAbsoluteSelectedRects(client, rects.data(), count, 1);
        std::vector<CRect> lines;
        // Bounded by both numbers, so that entries not filled in are left out: a count of 5 with 3
        // read gives 3 lines.
        for (int i = 0; i < read && i < count; ++i) {
            const RECT& r = rects[static_cast<size_t>(i)];
            lines.push_back({r.left, r.top, r.right, r.bottom});
        }
        overlay::AddHighlightPieces(m_pieces, highlight, lines, leftToRight);
    }
    // The selection served only to measure; left in place, it would stay in the page after the
    // last highlight.
    lwfClearSelection(client);
}

void CHighlightPainter::Paint(_CLIENT_HANDLE* client, _PAINT_HANDLE* paint, const RECT& searchHit,
                              bool rightToLeft, bool verticalWriting) {
    // Asked anew at every paint, since the page can change an element's opacity while it is on
    // show.
    overlay::UpdateOpacities(m_pieces, [client](const CString& cfi) {
        return lwfExecuteScript(client, u"getCfiNodeOpacityValue(" + Quoted(cfi) + u")");
    });
    // An empty rectangle means there is no hit to show. The hit is painted first, so highlights
    // lie over it.
    if (searchHit.right > searchHit.left && searchHit.bottom > searchHit.top) {
        lwfSetFillColor(client, paint, 100, 100, 100, 128);
        lwfFillRect(client, paint, searchHit);
    }
    for (const auto& piece : m_pieces) {
        lwfSetFillColor(client, paint, (unsigned char)piece->m_nRed, (unsigned char)piece->m_nGreen,
                        (unsigned char)piece->m_nBlue, overlay::PaintAlpha(*piece));
        const overlay::Shape shape = overlay::ShapeOf(*piece, rightToLeft, verticalWriting);
        if (shape.quad) {
            const int* p = shape.points;
            lwfFillQuad(client, paint, LWQuad{p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]});
        } else {
            lwfFillRect(client, paint,
                        RECT{shape.rect.left, shape.rect.top, shape.rect.right, shape.rect.bottom});
        }
    }
}

const structHighlightRect* CHighlightPainter::HitTest(_CLIENT_HANDLE* client, int x, int y,
                                                      bool markersOnly) const {
    // The pieces hold absolute coordinates, so x is moved by the scroll: 40 with a scroll of 800
    // is looked up at 840.
    const SIZE scroll = lwfGetScrollPositon(client);
    return overlay::HitTest(m_pieces, x + scroll.cx, y, markersOnly);
}
