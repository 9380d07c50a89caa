#include "MarkMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace marks {

namespace {

// Both the position of a spread and its normalised form go through this one computation, so that the
// stored value and the value looked up compare equal bit for bit.
float PercentOf(int page, int padded) {
    return float(double(page) / double(padded) * 100.0);
}

// Whole pages of a percentage of an item, the product taken in single precision before truncation.
int PagesOf(float percent, int padded) {
    const float pages = float(double(percent) * 0.01 * double(padded));
    if (!std::isfinite(pages)) return 0;
    return int(std::trunc(pages));
}

// Like atoi, wrapping instead of overflowing: only the low bits are kept anyway.
uint32_t LeadingNumber(const CString& field) {
    int i = 0;
    bool negative = false;
    if (i < field.GetLength() && (field[i] == u'-' || field[i] == u'+')) negative = field[i++] == u'-';
    uint32_t value = 0;
    for (; i < field.GetLength() && field[i] >= u'0' && field[i] <= u'9'; ++i)
        value = value * 10u + uint32_t(field[i] - u'0');
    return negative ? 0u - value : value;
}

}  // namespace

int PaddedCount(int columns) {
    return columns % 2 ? columns + 1 : columns;
}

float BookmarkPercent(int column, int columns) {
    const int padded = PaddedCount(columns);
    return padded > 0 ? PercentOf(column + 1, padded) : 0.0f;
}

int BookmarkPage(int base, int columns, float percent) {
    const int page = base + PagesOf(percent, PaddedCount(columns));
    return page % 2 == 0 ? page + 1 : page;
}

float NormalizedPercent(float percent, int columns) {
    const int padded = PaddedCount(columns);
    if (padded <= 0) return percent;
    int page = PagesOf(percent, padded);
    if (page % 2 == 0) ++page;
    return PercentOf(page, padded);
}

CString FormatAccessTime(const std::tm& local) {
    CString text;
    text.Format("%04d-%02d-%02d / %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

CString CurrentAccessTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return FormatAccessTime(local);
}

int CfiSpineStep(bool fixedLayout, int spineIndex) {
    return fixedLayout ? 2 : 2 * spineIndex + 2;
}

CString CfiPrefix(int spineStep, const CString& idref) {
    CString prefix;
    prefix.Format("6/4/%d[%s]!", spineStep, idref.ToUtf8().c_str());
    return prefix;
}

void ParseRgbString(const CString& text, unsigned char color[4]) {
    const int open = text.Find(u'(');
    const int first = open < 0 ? 0 : open + 1;
    const int close = text.Find(u')', first);
    const CString inner = close < 0 ? text.Mid(first) : text.Mid(first, close - first);
    color[0] = 0x66;
    int from = 0;
    for (int i = 1; i <= 3; ++i) {
        int comma = from <= inner.GetLength() ? inner.Find(u',', from) : -1;
        if (comma < 0) comma = inner.GetLength();
        CString field = from <= inner.GetLength() ? inner.Mid(from, comma - from) : CString();
        color[i] = (unsigned char)(LeadingNumber(field.Trim()) & 0xFF);
        from = comma + 1;
    }
}

CString FormatRgbString(const unsigned char color[4]) {
    CString text;
    text.Format("RGB(%d,%d,%d)", color[1], color[2], color[3]);
    return text;
}

int ColumnOfEdge(int x, int pitch, bool leftToRight) {
    if (pitch <= 0) return 0;
    if (leftToRight) return x >= 0 ? x / pitch : 0;
    // The first column lies right of x = pitch, the second from 0, each further one a pitch to the left.
    const long long step = pitch;
    const long long below = x >= 0 ? x / step : -((-static_cast<long long>(x) + step - 1) / step);
    return int(std::max(1 - below, 0LL));
}

int SpreadPage(int base, int column) {
    const int page = base + column;
    return page % 2 ? page - 1 : page;
}

}  // namespace marks
