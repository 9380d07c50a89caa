/*
 * Works out page turns, slider positions, percentages and the contents tree from plain values,
 * without touching a window or the engine. Pages count from 1 and a spread begins on an odd page.
 * Where a total or width is a divisor, zero gets a fixed answer instead of a division.
 */
#include "ReadingMath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "StringFormat.h"

namespace readingmath {

Turn TurnTowards(bool rightHandSide, bool leftToRight, int cur, int total) {
    // Equal flags mean reading on: the right side of a left-to-right book or the left side of a
    // right-to-left one.
    const bool forward = rightHandSide == leftToRight;
    if (forward) return cur >= total - 2 ? Turn::kNoticeLast : Turn::kNext;
    return cur <= 1 ? Turn::kNoticeFirst : Turn::kPrev;
}

int ThumbToPage(int total, int trackWidth, int offset) {
    if (total <= 0 || trackWidth <= 0) return 1;
    // Single precision and the step to the nearest twentieth, as the slider has always rounded.
    const float p = float(total * 100) / float(trackWidth) * float(offset) / 100.0f;
    // Rounding before truncation saves a value just short of a page: 6.98 becomes 7, not 6.
    int page = int(std::floor(p * 20.0f + 0.5f) / 20.0f);
    if (page <= 0) page = 1;
    // Page 50 of 200 moves up to 51, but page 10 of 10 moves back to 9.
    if (page % 2 == 0) page = page >= total ? page - 1 : page + 1;
    return std::max(page, 1);
}

int PageToThumbOffset(int page, int total, int trackWidth) {
    if (total <= 0 || trackWidth <= 0) return 0;
    // The thumb moves in whole percents: on a 400 pixel track, pages 50 and 51 of 200 both give 25
    // and offset 100.
    const int percent = std::clamp(100 * page / total, 0, 100);
    return percent * trackWidth / 100;
}

int CountPercent(int counted, int items) {
    if (items <= 0 || counted < 0) return 0;
    // Widened before multiplying so that a large count cannot overflow.
    return std::min(100, int(static_cast<long long>(counted) * 100 / items));
}

int ClampPercent(int percent) {
    return std::clamp(percent, 0, 100);
}

int SpreadPageOfHit(int page, int total, int spreadMode) {
    if (spreadMode != 2) return page;
    if (page < total) return page < 1 ? 1 : (page % 2 == 0 ? page - 1 : page);
    return total % 2 == 1 ? total : total - 1;
}

SavedPosition PositionToSave(int cur, int total) {
    SavedPosition saved{cur, total, 0};
    // A spread at 9 of 10 is saved as page 10 and 100 percent.
    if (cur + 1 == total) saved.page = total;
    saved.percent = total > 0 ? saved.page * 100 / total : 0;
    if (saved.percent == 0) saved.percent = 1;
    return saved;
}

CString ToolTipOfText(const CString& text) {
    if (text.GetLength() < 201) return text;
    return text.Left(150) + u"...";
}

CString LocalTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return strfmt::Format(u"%04d.%02d.%02d / %d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                          local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

int PageOfText(const CString& text) {
    // strtol stops at the first character that is no digit, so "12 / 300" gives 12.
    return int(std::strtol(text.ToUtf8().c_str(), nullptr, 10));
}

std::vector<int> TocParents(const std::vector<const CTocNavItem*>& readingOrder) {
    std::vector<int> parents(readingOrder.size(), -1);
    // The last entry seen at each depth: the open branch of the tree so far.
    std::vector<int> lastAtDepth;
    for (int i = 0; i < int(readingOrder.size()); ++i) {
        const int depth = std::max(0, readingOrder[i]->m_nDepth);
        // A depth that skips levels hangs under the deepest open entry above it.
        const int parentDepth = std::min(depth, int(lastAtDepth.size())) - 1;
        parents[i] = parentDepth >= 0 ? lastAtDepth[parentDepth] : -1;
        // Cutting the deeper levels closes their branches. Depths 0, 1, 1, 0, 2 give the parents
        // -1, 0, 0, -1, 3.
        lastAtDepth.resize(parentDepth + 1);
        lastAtDepth.push_back(i);
    }
    return parents;
}

int WheelScroll(int position, int delta, int contentHeight, int visibleHeight) {
    constexpr int kWheelStep = 80;
    const int moved = delta < 0 ? position + kWheelStep : delta > 0 ? position - kWheelStep : position;
    return std::clamp(moved, 0, std::max(0, contentHeight - visibleHeight));
}

}  // namespace readingmath
