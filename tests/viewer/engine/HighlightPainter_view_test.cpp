/*
 * Paints highlights into a live web view and reads the pixels back. HighlightOf selects text in
 * the page and turns the selection into a highlight, Refresh makes pieces of the highlights, and
 * the sink's onPaint callback passes the view's painting on to the painter. Refresh has to come
 * before lwfUpdateWindow, and that before lwfGetBitmapOfPage, so that the bitmap shows the current
 * pieces.
 */
#include <cairo.h>

#include <cstring>

#include "Bitmap.h"
#include "HighlightPainter.h"
#include "InjectedScripts.h"
#include "MarkMath.h"
#include "Pixels.h"
#include "ReadingMarks.h"
#include "ViewFixture.h"

namespace {

using HighlightPainterTest = ViewTest;

// White text on white: a highlight's colour shows unmixed with glyphs.
const char kStyle[] = "<style>body{margin:0;font:20px/30px sans-serif;color:#fff}p{margin:0}</style>";

// A highlight of the characters from..to of the first text of element id, positioned as the engine
// records a selection.
structHighlightItem HighlightOf(_CLIENT_HANDLE* client, const char* id, int from, int to,
                                const char16_t* color, int style, const CString& memo = CString()) {
    // The position functions must be in the page before they are called below. Loading them again
    // for a further highlight just defines the same functions anew.
    for (const CString& script : scripts::GetCfiLibraryScripts()) lwfExecuteScript(client, script);
    // Offsets count characters in the element's first child, which must therefore be a text node.
    // The end is exclusive: 2 to 12 selects ten characters. The selection is left in place because
    // the position functions read it.
    lwfExecuteScript(client,
                     CString::FromUtf8(std::string("var t=document.getElementById('") + id +
                                       "').firstChild,r=document.createRange();r.setStart(t," +
                                       std::to_string(from) + ");r.setEnd(t," + std::to_string(to) +
                                       ");getSelection().removeAllRanges();getSelection().addRange(r)"));
    // The element id doubles as the highlight id, which is how the tests find its pieces again.
    structHighlightItem item =
        marks::MakeHighlight(CString::FromUtf8(id), marks::CfiPrefix(2, u"c_0"),
                             lwfExecuteScript(client, u"getCfiOfSelectionStart()"),
                             lwfExecuteScript(client, u"getCfiOfSelectionEnd()"), u"", color, style);
    if (!memo.IsEmpty()) {
        item.m_nNoMemo = 0;
        item.m_strMemo = memo;
    }
    return item;
}

}  // namespace

TEST_F(HighlightPainterTest, HighlightsArePaintedOverThePageInTheirColourAndStyle) {
    CHighlightPainter painter;
    RecordingSink sink;
    RECT hit{};
    // The painter and hit are captured by reference, so a later change to either shows at the next
    // paint without setting the callback again.
    sink.onPaint = [&](_CLIENT_HANDLE* client, _PAINT_HANDLE* paint) {
        painter.Paint(client, paint, hit, false, false);
    };
    _CLIENT_HANDLE* client =
        Open(Write("c.xhtml", Page("<p id='a'>aaaaaaaaaaaaaaaaaaaa</p><p id='b'>"
                                   "bbbbbbbbbbbbbbbbbbbb</p><p id='c' style='opacity:0.5'>"
                                   "<span>cccccccccccccccccccc</span></p>",
                                   kStyle)),
             sink, false, 0, 600, 300);
    ASSERT_NE(client, nullptr);
    const structHighlightItem fill =
        HighlightOf(client, "a", 2, 12, u"RGB(255,0,0)", overlay::kFill, u"a memo");
    ASSERT_FALSE(fill.m_strStartCfi.IsEmpty());
    const structHighlightItem underline =
        HighlightOf(client, "b", 0, 10, u"RGB(0,0,255)", overlay::kUnderline);
    painter.Refresh(client, {fill, underline}, true);
    ASSERT_EQ(painter.GetPieces().size(), 3u);   // the memo marker and one line each
    EXPECT_EQ(lwfGetSelectedText(client), u"");  // the page's own selection is left empty

    // Find gives the line piece even where a memo marker exists, so the offsets below are measured
    // from the full line.
    const CRect line = painter.Find(u"a")->m_rect;
    const CRect under = painter.Find(u"b")->m_rect;
    // This point is near the bottom and away from the corner that holds the marker, so the line
    // itself answers.
    EXPECT_EQ(painter.HitTest(client, line.left + 12, line.bottom - 3, false)->m_strId, u"a");
    EXPECT_TRUE(painter.HitTest(client, line.left + 1, line.top + 1, true)->m_bMemoMarker);
    EXPECT_EQ(painter.HitTest(client, line.right + 50, line.top + 5, false), nullptr);

    // Set after the view was opened; the update that follows paints the search hit at this place.
    hit = RECT{400, 250, 420, 270};
    lwfUpdateWindow(client, 1);
    HBITMAP bitmap = lwfGetBitmapOfPage(client);
    ASSERT_NE(bitmap, nullptr);
    // 0x66 is 102, or 0.4 of 255, so green and blue keep 255 * 0.6 = 153, which is 0x99.
    EXPECT_EQ(PixelRgb(bitmap, line.left + 12, line.bottom - 3), 0xFF9999u);   // red at alpha 0x66 on white
    EXPECT_EQ(PixelRgb(bitmap, line.left + 1, line.top + 1), 0xFF0000u);       // the memo marker, opaque
    EXPECT_EQ(PixelRgb(bitmap, line.right + 20, line.top + 10), 0xFFFFFFu);    // beside the highlight
    EXPECT_EQ(PixelRgb(bitmap, under.left + 5, under.bottom - 1), 0x0000FFu);  // an opaque 2-pixel line
    EXPECT_EQ(PixelRgb(bitmap, under.left + 5, under.bottom - 6), 0xFFFFFFu);
    // 100 * 128 / 255 + 255 * 127 / 255 is about 177, which is 0xB1.
    EXPECT_EQ(PixelRgb(bitmap, 410, 260), 0xB1B1B1u);  // the grey search hit: 100 at alpha 128 on white
    DeleteObject(bitmap);
}

TEST_F(HighlightPainterTest, ATransparentElementFadesItsHighlights) {
    CHighlightPainter painter;
    RecordingSink sink;
    sink.onPaint = [&](_CLIENT_HANDLE* client, _PAINT_HANDLE* paint) {
        painter.Paint(client, paint, RECT{}, false, false);
    };
    _CLIENT_HANDLE* client =
        Open(Write("o.xhtml", Page("<div style='opacity:0.5'><p id='h'>hhhhhhhhhhhh</p></div>"
                                   "<div style='opacity:0'><p id='z'>zzzzzzzzzzzz</p></div>",
                                   kStyle)),
             sink, false, 0, 600, 300);
    ASSERT_NE(client, nullptr);
    // Elements in braces are evaluated left to right, so the positions of h are read before the
    // selection moves on to z, and h supplies the first piece.
    painter.Refresh(client,
                    {HighlightOf(client, "h", 0, 8, u"RGB(255,0,0)", overlay::kFill),
                     HighlightOf(client, "z", 0, 8, u"RGB(255,0,0)", overlay::kFill)},
                    true);
    // The fully transparent highlight keeps its piece in the list; it is neither painted nor hit.
    ASSERT_EQ(painter.GetPieces().size(), 2u);
    lwfUpdateWindow(client, 1);
    HBITMAP bitmap = lwfGetBitmapOfPage(client);
    ASSERT_NE(bitmap, nullptr);
    const CRect half = painter.Find(u"h")->m_rect;
    const CRect gone = painter.Find(u"z")->m_rect;
    // The opacity is set on the div around the paragraph, so it has to be picked up from an
    // ancestor of the text.
    EXPECT_EQ(painter.GetPieces()[0]->m_fOpacity, 0.5f);
    // 0x33 is 0.2 of 255, so green and blue keep 255 * 0.8 = 204, which is 0xCC.
    EXPECT_EQ(PixelRgb(bitmap, half.left + 5, half.bottom - 3), 0xFFCCCCu);  // alpha 0x33
    EXPECT_EQ(PixelRgb(bitmap, gone.left + 5, gone.bottom - 3), 0xFFFFFFu);
    EXPECT_EQ(painter.HitTest(client, gone.left + 5, gone.bottom - 3, false), nullptr);
    DeleteObject(bitmap);
}
