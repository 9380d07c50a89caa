#include "QuorBasePage.h"

#include <gtest/gtest.h>

namespace {

// A page with nothing to paint: what the base gives every page.
class CPlainPage : public CQuorBasePage {
public:
    void DrawContents(HDC, int, int, int, int) override {}
    void DrawAltContents(HDC g, int x, int y, int cx, int cy) override { EmptyPageSlot(g, x, y, cx, cy); }
    void DrawExtraContents(HDC g, int x, int y, int cx, int cy) override { EmptyPageSlot(g, x, y, cx, cy); }
};

// Measured with a pango layout: no window, no bitmap. The numbers depend on the installed fonts, so the
// cases compare measurements with each other.
TEST(QuorBasePage, MeasuresTextAsItsLinesLieAndAddsOnePixel) {
    const CPlainPage page;
    const SIZE empty = page.MeasureWrappedText(u"", u"ignored", 12, 0, 0, 0);
    EXPECT_EQ(empty.cx, 1);
    EXPECT_GT(empty.cy, 1);
    const SIZE word = page.MeasureWrappedText(u"Velmark", u"ignored", 12, 0, 0, 0);
    const SIZE words = page.MeasureWrappedText(u"Velmark Viewer", u"ignored", 12, 0, 0, 0);
    EXPECT_GT(word.cx, 1);
    EXPECT_GT(words.cx, word.cx);
    EXPECT_EQ(words.cy, word.cy);  // one line: no wrapping at any width
    const SIZE twoLines = page.MeasureWrappedText(u"Velmark\nViewer", u"ignored", 12, 0, 0, 0);
    EXPECT_EQ(twoLines.cy - 1, 2 * (word.cy - 1));
    EXPECT_LT(twoLines.cx, words.cx);
    EXPECT_GT(page.MeasureWrappedText(u"Velmark", u"ignored", 24, 0, 0, 0).cy, word.cy);
    // The face argument is not used: every caller measures in the one face.
    EXPECT_EQ(page.MeasureWrappedText(u"Velmark", u"Other Face", 12, 0, 0, 0), word);
}

TEST(QuorBasePage, PageTextIsTheThirdTextAndAPageWithoutWindowIsHarmless) {
    CPlainPage page;
    page.SetPageText(u"heading");
    EXPECT_EQ(page.m_strText3, u"heading");
    EXPECT_TRUE(page.m_strText1.IsEmpty());
    page.SetToolTipText(u"two\nwords");
    page.HideToolTip();
    EXPECT_EQ(page.m_pOwnerView, nullptr);
}

}  // namespace

namespace {

// The measuring font keeps only the plain styles: a combination with underline is measured plain.
TEST(QuorBasePage, MakeHFontMeasuresInTheFontTheStyleBitsGive) {
    struct Case {
        int style;
        bool bold, italic, underline;
    };
    const Case cases[] = {{0, false, false, false}, {1, true, false, false}, {2, false, true, false},
                          {3, true, true, false},   {4, false, false, true}, {5, false, false, false},
                          {6, false, false, false}, {8, false, false, false}};
    for (const Case& c : cases) {
        const TextFont font = MakeMeasuringFont(StyledFont{u"Sans", 12.9f, c.style});
        EXPECT_EQ(font.bold, c.bold) << c.style;
        EXPECT_EQ(font.italic, c.italic) << c.style;
        EXPECT_EQ(font.underline, c.underline) << c.style;
        EXPECT_EQ(font.pixels, 12.0) << c.style;
        EXPECT_EQ(font.face, u"Sans");
    }
    const SIZE plain = CQuorBasePage::MakeHFont(u"Velmark", StyledFont{u"Sans", 12, 0}, nullptr);
    const SIZE larger = CQuorBasePage::MakeHFont(u"Velmark", StyledFont{u"Sans", 24, 0}, nullptr);
    EXPECT_GT(plain.cx, 0);
    EXPECT_GT(larger.cx, plain.cx);
    EXPECT_GT(larger.cy, plain.cy);
    EXPECT_EQ(CQuorBasePage::MakeHFont(u"Velmark", StyledFont{u"Sans", 12, 5}, nullptr), plain);
}

}  // namespace
