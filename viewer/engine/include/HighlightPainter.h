// The highlight overlay of one web view: rebuilds the painted pieces of its item's highlights from their
// stored positions (each selected in the page in turn, its line rectangles read back), paints them with the
// search hit in the bridge's custom paint, and finds the piece under a click. UI thread only.
#pragma once

#include <vector>

#include "HighlightOverlay.h"
#include "Loomwork.h"

class CHighlightPainter {
public:
    // Runs the position library into the page, then selects each highlight to read its rectangles; the
    // selection is cleared afterwards. Highlights whose positions select nothing add nothing.
    void Refresh(_CLIENT_HANDLE* client, const std::vector<structHighlightItem>& highlights,
                 bool leftToRight);
    // Search hit first (under the highlights), then every piece in order.
    void Paint(_CLIENT_HANDLE* client, _PAINT_HANDLE* paint, const RECT& searchHit, bool rightToLeft,
               bool verticalWriting);
    // The piece under a point in the view's client coordinates; the page's scroll position is added.
    const structHighlightRect* HitTest(_CLIENT_HANDLE* client, int x, int y, bool markersOnly) const;
    const structHighlightRect* Find(const CString& id) const {
        return overlay::FindHighlightPiece(m_pieces, id);
    }
    const HighlightRectList& GetPieces() const { return m_pieces; }

private:
    HighlightRectList m_pieces;
};
