/*
 * Keeps the track, the two heights and the grab of one scroll bar, and works out positions for the
 * page that owns it. Place has to run before the other calls and again when the layout changes. A
 * drag goes from Press, which stores the grab, through Drag to Release.
 */
#include "PageScrollBar.h"

#include <algorithm>

#include "CoverGridLayout.h"
#include "LibrarySkin.h"

namespace {
int TrackHeight(const RECT& track) {
    return track.bottom - track.top;
}
}  // namespace

void CPageScrollBar::Place(const RECT& track, int viewHeight, int contentHeight) {
    m_track = track;
    m_nView = viewHeight;
    m_nContent = contentHeight;
    // A bar that vanishes during a drag lets go of its thumb, or Held would stay true.
    if (!Shown()) m_nGrab = -1;
}

bool CPageScrollBar::Shown() const {
    return TrackHeight(m_track) > 0 && m_track.right > m_track.left && m_nContent > m_nView;
}

int CPageScrollBar::MaxPosition() const {
    return std::max(0, m_nContent - m_nView);
}

int CPageScrollBar::Clamp(int position) const {
    return std::clamp(position, 0, MaxPosition());
}

// The track stands for the part shown, so the thumb travels the track less its own height over the range.
RECT CPageScrollBar::Thumb(int position) const {
    if (!Shown()) return RECT{};
    const int track = TrackHeight(m_track);
    // Track plus MaxPosition keeps the range right when the track and the view differ in height:
    // track 380, view 400 and content 1000 give 980, a range of 600.
    const RECT thumb =
        covergrid::ScrollThumbRect(track, track + MaxPosition(), Clamp(position), m_track.right);
    if (thumb.bottom <= 0) return RECT{};
    return RECT{m_track.left, m_track.top + thumb.top, m_track.right, m_track.top + thumb.bottom};
}

bool CPageScrollBar::Contains(POINT point) const {
    return Shown() && covergrid::PtInRect(m_track, point);
}

bool CPageScrollBar::Press(POINT point, int& position) {
    if (!Contains(point)) return false;
    const RECT thumb = Thumb(position);
    // A press 12 pixels below the thumb's top stores 12 and leaves the position alone. Beside the
    // thumb a view of 400 moves position 300 up to 0, not to -100.
    if (point.y >= thumb.top && point.y < thumb.bottom)
        m_nGrab = point.y - thumb.top;
    else
        position = Clamp(position + (point.y < thumb.top ? -m_nView : m_nView));
    return true;
}

bool CPageScrollBar::Drag(POINT point, int& position) const {
    if (!Held() || !Shown()) return false;
    const int track = TrackHeight(m_track);
    position = covergrid::PositionForThumbTop(point.y - m_track.top - m_nGrab, track, track + MaxPosition());
    return true;
}

bool CPageScrollBar::Release() {
    const bool held = Held();
    m_nGrab = -1;
    return held;
}

void CPageScrollBar::Draw(HDC dc, int position) const {
    if (!Shown()) return;
    DrawPageScrollBar(dc, m_track, Thumb(position), Held());
}
