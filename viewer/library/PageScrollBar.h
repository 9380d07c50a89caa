// A page's own vertical scroll bar, painted and driven by the page that owns it: a track, a thumb sized by
// the share of the content shown, held and dragged, and the track clicked to move a page at a time. The
// page keeps its scroll position; the bar answers what the position becomes. The geometry is the cover
// grid's, the painting the library pages' (DrawPageScrollBar).
#pragma once

#include "WinTypes.h"

class CPageScrollBar {
public:
    // Where the track lies in the page, the height of the part shown and the whole content's height.
    void Place(const RECT& track, int viewHeight, int contentHeight);

    // The content is higher than the part shown (and the track has room).
    bool Shown() const;
    int MaxPosition() const;
    int Clamp(int position) const;
    // The thumb in page coordinates at a position; empty while the bar is not shown.
    RECT Thumb(int position) const;
    bool Contains(POINT point) const;

    // A press at a point: on the thumb it is held, above or below it the position moves by the part shown.
    // False when the point is not on a shown bar (nothing changes).
    bool Press(POINT point, int& position);
    // While the thumb is held: the position that keeps it under the pointer as it was taken.
    bool Drag(POINT point, int& position) const;
    // True when the thumb was held.
    bool Release();
    bool Held() const { return m_nGrab >= 0; }

    void Draw(HDC dc, int position) const;

private:
    RECT m_track{};
    int m_nView = 0;
    int m_nContent = 0;
    int m_nGrab = -1;  // the pointer's distance from the thumb's top while it is held
};
