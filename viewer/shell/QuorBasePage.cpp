/*
 * Gives pages their shared window behaviour: tool tips, text measurement, creation as a hidden
 * child and flicker-free painting. CreatePageWindow must come before the first paint, since
 * PaintBuffered draws nothing until the owner view is set. The measuring methods each build a
 * TextFont and differ in how they choose it and round the result.
 */
#include "QuorBasePage.h"

#include "TextMeasure.h"

CQuorBasePage::CQuorBasePage() = default;

CQuorBasePage::~CQuorBasePage() {
    // Destroys the window while m_BackBuffer and the other members still exist. The derived page
    // is already gone, so virtual calls made now reach this class's versions.
    DestroyWindow();
}

// GTK shows tool tips from the pointer's own events, so nothing needs relaying.
BOOL CQuorBasePage::PreTranslateMessage(MSG* msg) {
    return CWnd::PreTranslateMessage(msg);
}

void CQuorBasePage::SetToolTipText(const CString& text, CWnd* window) {
    CString shown = text;
    // Line breaks are removed without a space in their place, so "a\r\nb" shows as "ab".
    shown.Replace(u"\r", u"");
    shown.Replace(u"\n", u"");
    // Remembered so that HideToolTip can clear it. Only the latest window is kept, and it must
    // still exist at that call.
    m_pToolTipWindow = window ? window : this;
    m_pToolTipWindow->SetToolTipText(shown);
}

void CQuorBasePage::HideToolTip() {
    if (m_pToolTipWindow) m_pToolTipWindow->SetToolTipText(CString());
}

void CQuorBasePage::SetPageText(const CString& text) {
    m_strText3 = text;
    Invalidate();
}

SIZE CQuorBasePage::MeasureText(const CString& text) const {
    TextFont font;
    font.face = kPageFontFace;
    font.pixels = PointsToPixels(16);
    double width = 0, height = 0;
    MeasureTextExtent(text, font, &width, &height);
    return SIZE{LONG(width), LONG(height)};
}

SIZE CQuorBasePage::MeasureWrappedText(const CString& text, const CString&, int size, BOOL bold,
                                       BOOL underline, BOOL italic) const {
    TextFont font;
    font.face = u"Microsoft Sans Serif";
    font.pixels = size;
    font.bold = bold;
    font.italic = italic;
    font.underline = underline;
    double width = 0, height = 0;
    MeasureTextExtent(text, font, &width, &height);
    // One is added before the cut, so 41.2 gives 42 and the box is never smaller than the text.
    return SIZE{LONG(width + 1), LONG(height + 1)};
}

TextFont MakeMeasuringFont(const StyledFont& font) {
    TextFont result;
    result.face = font.family;
    result.pixels = double(int(font.size));
    // Compares the whole value, not single bits: style 5, bold with underline, sets neither of
    // them.
    result.bold = font.style == 1 || font.style == 3;
    result.italic = font.style == 2 || font.style == 3;
    result.underline = font.style == 4;
    return result;
}

SIZE CQuorBasePage::MakeHFont(const CString& text, const StyledFont& font, CWnd*) {
    double width = 0, height = 0;
    MeasureTextExtent(text, MakeMeasuringFont(font), &width, &height);
    return SIZE{LONG(width), LONG(height)};
}

BOOL CQuorBasePage::CreatePageWindow(CWnd* parent, const RECT& rect) {
    // Set before Create, so a handler that runs during creation already finds the owner. It stays
    // set when Create fails.
    m_pOwnerView = parent;
    if (!Create(parent, rect, 0, false)) return 0;
    SetFocusable(true);
    return 1;
}

HDC CQuorBasePage::PrepareBackBuffer() {
    const RECT client = GetClientRect();
    return m_BackBuffer.Prepare(client.right, client.bottom);
}

void CQuorBasePage::PaintBuffered(HDC dc, COLORREF background) {
    if (!m_pOwnerView) return;
    const RECT client = GetClientRect();
    HDC buffer = m_BackBuffer.Prepare(client.right, client.bottom);
    if (!buffer) return;
    // Filled first, so whatever DrawContents leaves uncovered shows the background.
    FillSolidRect(buffer, client, background);
    DrawContents(buffer, 0, 0, client.right, client.bottom);
    m_BackBuffer.CopyTo(dc);
}

void EmptyPageSlot(HDC, int, int, int, int) {}
