/*
 * Checks the text that the pagetext functions produce, mostly as exact strings. Markup passes
 * through InjectHeadStyle and then PreparePageHtml, which takes the PageStyle; drawings and images
 * get whole documents built around them by WrapFixedLayoutPage and BuildImagePage. The remaining
 * tests cover wrapper file names, path resolution and URLs. Many checks use Find as an offset:
 * zero or more means the text is present, a negative value means it is absent, and an exact number
 * fixes its place. The tests share only a style factory and a constant page, so they can run in
 * any order.
 */
#include "PageText.h"

#include <gtest/gtest.h>

#include "PrintCString.h"

using namespace pagetext;

namespace {

// Two 450px columns and the 100px gap add up to the 1000px page width. The style is returned by
// value, so a test can change its copy without affecting the others.
PageStyle Style1000x700() {
    PageStyle style;
    style.pageWidth = 1000;
    style.pageHeight = 700;
    style.gap = 100;
    style.columnWidth = 450;
    return style;
}

// The two opening tags take 6 characters each, so offset 12 is the position right after the head
// start tag. The font test relies on that number.
const CString kPage = u"<html><head><title>t</title></head><body><p>x</p></body></html>";

}  // namespace

TEST(PageText, FindsTagTexts) {
    struct Case {
        const char16_t* html;
        const char16_t* start;
        const char16_t* found;
    };
    // The search is case-sensitive and returns the whole tag up to its closing bracket, attributes
    // and inner spaces included. A tag that is never closed yields an empty string, just like one
    // that is not found.
    const Case cases[] = {
        {u"<a><head id=\"h\">x</head>", u"<head", u"<head id=\"h\">"},
        {u"<HEAD>", u"<head", u""},
        {u"<head", u"<head", u""},
        {u"</head >", u"</head", u"</head >"},
    };
    for (const Case& c : cases) EXPECT_EQ(FindTagText(c.html, c.start), c.found) << CString(c.html).ToUtf8();
}

TEST(PageText, ReflowablePageGetsColumnsInItsHeadStyle) {
    const CString page = PreparePageHtml(InjectHeadStyle(kPage), Style1000x700());
    // The style lands directly before the head's end tag. 665px is 95 percent of the 700px page
    // height. 900px equals both twice the column width and the page width less the gap, so this
    // style cannot tell those two formulas apart.
    const CString expected =
        u"<html><head><title>t</title><style type=\"text/css\">body { text-align:justify; width:450px; "
        u"height:700px; padding:0px;    margin:0;\t\t\t\t\t\t\t -webkit-touch-callout: none; "
        u"-webkit-column-width:900px; -webkit-column-gap:100px; column-fill:auto;  } \t\t\t\t\t\t\t a "
        u"{text-decoration: none;} "
        u"img, video {width:auto; height:auto;} img, svg, video {max-height:665px !important; "
        u"max-width:100% !important; object-fit:contain; break-inside:avoid; "
        u"-webkit-column-break-inside:avoid;} "
        u"</style></head><body><p>x</p></body></html>";
    // The whole page is compared, so even the runs of spaces and tabs between declarations are
    // part of the expectation.
    EXPECT_EQ(page, expected);
    // Without an end tag of the head (or with it in capitals) nothing is inserted at all.
    for (const CString& html : {CString(u"<html><body/></html>"), CString(u"<HTML><HEAD></HEAD></HTML>")})
        EXPECT_EQ(PreparePageHtml(InjectHeadStyle(html), Style1000x700()), html);
    // A style element of the book's own that starts like the injected one keeps its rules.
    const CString own =
        u"<html><head><style type=\"text/css\">body {direction: rtl}</style></head><body/></html>";
    // The needle spans both style elements, so a match at 12 proves that the book's rules are
    // intact and that the injected style follows them immediately, where it comes later in the
    // cascade.
    const CString prepared = PreparePageHtml(InjectHeadStyle(own), Style1000x700());
    EXPECT_EQ(
        prepared.Find(u"<style type=\"text/css\">body {direction: rtl}</style><style type=\"text/css\">body "
                      u"{ text-align:justify;"),
        12)
        << prepared.ToUtf8();
}

TEST(PageText, RightToLeftBooksTurnTheirColumnsAround) {
    PageStyle style = Style1000x700();
    style.leftToRight = false;
    const CString columns = BuildPaginationCss(style);
    EXPECT_GE(
        columns.Find(
            u"-webkit-column-gap:100px; column-fill:auto; direction:rtl; -webkit-column-axis:horizontal; }"),
        0);
    // A :where() selector has zero specificity, so a direction rule of the document with an
    // ordinary selector still wins over the ltr rule.
    EXPECT_GE(columns.Find(u"html {direction:rtl;} :where(body > :dir(ltr)) {direction:ltr;}"), 0);
    // The writing mode is left to the document, whatever its language.
    for (const char16_t* language : {u"ja", u"zh", u"he"}) {
        // The style keeps its right-to-left setting from above; only the language changes on each
        // pass.
        style.language = language;
        EXPECT_LT(BuildPaginationCss(style).Find(u"writing-mode"), 0) << CString(language).ToUtf8();
    }
}

TEST(PageText, FontValuesAreQuotedEscapedAndOnlyWrittenWhenSet) {
    struct Case {
        const char16_t* family;
        int size;
        double line;
        const char16_t* override;  // the declarations of each selector; null: no override style
        const char16_t* columns;   // the font part of the body rule
    };
    // The family is written twice with different quotes: the override escapes the double quote and
    // leaves the apostrophe, the body rule does the reverse. The space after each hex escape ends
    // it; without it, \22 followed by B would read as the single code point 22B. Zero or negative
    // numbers and an empty family count as unset, and the spaces around the missing declarations
    // remain in the body rule.
    const Case cases[] = {
        {u"", 0, 0.0, nullptr, u"   margin:0;"},
        {u"", 18, 0.0, u" font-size:18px !important;", u" font-size:18px;  margin:0;"},
        {u"", 0, 1.5, u" line-height:1.500000 !important;", u"  line-height:1.500000; margin:0;"},
        {u"Noto Serif", 0, 0.0, u" font-family: \"Noto Serif\" !important;",
         u"font-family:'Noto Serif';   margin:0;"},
        {u"A\"B'C\\</style><p>&", 0, 0.0,
         u" font-family: \"A\\22 B'C\\5C \\3C /style\\3E \\3C p\\3E \\26 \" !important;",
         u"font-family:'A\"B\\27 C\\5C \\3C /style\\3E \\3C p\\3E \\26 ';   margin:0;"},
        {u"", 0, -1.0, nullptr, u"   margin:0;"},
    };
    for (const Case& c : cases) {
        PageStyle style = Style1000x700();
        style.fontFamily = c.family;
        style.fontSize = c.size;
        style.lineHeight = c.line;
        const CString page = PreparePageHtml(InjectHeadStyle(kPage), style);
        SCOPED_TRACE(CString(c.family).ToUtf8());
        EXPECT_GE(page.Find(c.columns), 0) << page.ToUtf8();
        if (!c.override) {
            // The line break after the start tag is what tells the override style from the column
            // style, whose tag is followed directly by its body rule.
            EXPECT_LT(page.Find(u"<style type=\"text/css\">\n"), 0);
            continue;
        }
        const CString rules = CString(u"<style type=\"text/css\">\nbody {") + c.override + u"}\ndiv {" +
                              c.override + u"}\np {" + c.override + u"}\nspan {" + c.override +
                              u"}\n</style>\n";
        // The override style goes right after the head start tag, ahead of the title, while the
        // column style sits at the end of the head.
        EXPECT_EQ(page.Find(rules), 12) << page.ToUtf8();
        // The first end tag in the page must be the one followed by a line break, which is the
        // override's own. An unescaped end tag in the family name would come earlier and make the
        // offsets differ.
        EXPECT_EQ(page.Find(u"</style>"), page.Find(u"</style>\n"));  // no early end of the style element
    }
}

TEST(PageText, JapaneseRightToLeftBooksGetAVerticalFont) {
    PageStyle style = Style1000x700();
    style.leftToRight = false;
    style.language = u"ja";
    // The page has not been through InjectHeadStyle here, so the font override does not depend on
    // the injected style. With no family set, a default face is used; on Windows a leading @
    // selects a font's vertical variant.
    EXPECT_GE(PreparePageHtml(kPage, style).Find(u"font-family: \"@MS UI Gothic\" !important;"), 0);
    style.fontFamily = u"Noto Serif CJK JP";
    EXPECT_GE(PreparePageHtml(kPage, style).Find(u"font-family: \"@Noto Serif CJK JP\" !important;"), 0);
    style.language = u"ja-JP";  // compared exactly
    EXPECT_GE(PreparePageHtml(kPage, style).Find(u"font-family: \"Noto Serif CJK JP\""), 0);
}

TEST(PageText, SvgDocumentsAreWrappedAtTheirViewBoxSize) {
    const CString svg =
        u"<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 600.5 "
        u"800\"><rect/></svg>";
    // The last argument tells whether the book is reflowable. When it is false, the size comes
    // from the view box with fractions cut off, so 600.5 becomes 600, and not from the 1000 by 700
    // passed in.
    const CString page = WrapFixedLayoutPage(svg, 1000, 700, false);
    // The XML declaration is moved ahead of the new html element, because XML allows it only at
    // the very start of a document.
    EXPECT_EQ(page.Find(u"<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\" "
                        u"xmlns:epub=\"http://www.idpf.org/2007/ops\"><head>"),
              0);
    EXPECT_GE(page.Find(u"<meta name=\"viewport\" content=\"width=600, height=800\"/><style "
                        u"type=\"text/css\">body > div > svg {width:100%; height:100%;}</style></head><body "
                        u"style=\"margin:0px; padding:0px\"><div style=\"position:absolute; margin:0; "
                        u"padding:0; overflow:hidden; width: 600px; height: 800px;\"><svg "
                        u"xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 600.5 800\"><rect/>"),
              0);
    // The four closing tags have 6, 6, 7 and 7 characters, 26 in total.
    EXPECT_EQ(page.Right(26), u"</svg></div></body></html>");
    // In a reflowable book the drawing fills the view.
    EXPECT_GE(WrapFixedLayoutPage(svg, 1000, 700, true)
                  .Find(u"overflow:hidden; left:0; top:0; width:100%; height:100%;\"><svg"),
              0);
}

TEST(PageText, ViewBoxesAreReadWhateverSeparatesTheirNumbers) {
    struct Case {
        const char16_t* svg;
        const char16_t* viewport;
    };
    // Commas, spaces, tabs and line breaks all separate numbers, and the attribute name matches in
    // any case. Fractions are cut, not rounded: 841.89 gives 841. Too few numbers, a negative
    // width, text or no view box at all fall back to the size passed in.
    const Case cases[] = {
        {u"<svg viewBox=\"0 0 1571 2068\">", u"width=1571, height=2068"},
        {u"<svg\n   viewBox=\"0,0,1240,1612\">", u"width=1240, height=1612"},
        {u"<svg VIEWBOX=\"  0  0\n\t595.28   841.89 \">", u"width=595, height=841"},
        {u"<svg viewBox=\"0 0 1240\">", u"width=1000, height=700"},
        {u"<svg viewBox=\"0 0 -5 800\">", u"width=1000, height=700"},
        {u"<svg viewBox=\"a b c d\">", u"width=1000, height=700"},
        {u"<svg>", u"width=1000, height=700"},
    };
    for (const Case& c : cases) {
        const CString page = WrapFixedLayoutPage(CString(c.svg) + u"<g/></svg>", 1000, 700, false);
        EXPECT_GE(page.Find(CString(u"content=\"") + c.viewport + u"\""), 0) << CString(c.svg).ToUtf8();
    }
}

TEST(PageText, ImagePageQuotesItsSource) {
    // The quote and the ampersand must become entities, or the quote would end the src attribute
    // early.
    const CString page = BuildImagePage(u"img/a\"b&c.jpg", 640, 480);
    EXPECT_GE(
        page.Find(
            u"<meta name=\"viewport\" content=\"width=640, height=480\"/><style type=\"text/css\">html, body "
            u"{height:100%; margin:0; padding:0;} img {display:block; "
            u"object-fit:contain;}</style></head><body>"
            u"<img width=\"100%\" height=\"100%\" src=\"img/a&quot;b&amp;c.jpg\"  ></img></body></html>"),
        0);
}

TEST(PageText, EveryWrapperHasAFileOfItsOwn) {
    struct Case {
        PageKind kind;
        const char16_t* href;
        int position;
        bool thumbnail;
        const char16_t* name;
    };
    // Image wrappers are named by position, so two pages showing the same picture get separate
    // files. Drawings keep their path and swap the svg extension, in any case, for xhtml, or gain
    // it if they have none. Thumbnails add a suffix so they do not overwrite the full page.
    const Case cases[] = {
        {PageKind::Markup, u"Text/ch1.xhtml", 3, false, u"Text/ch1.xhtml"},
        {PageKind::Image, u"img/p1.jpg", 3, false, u"temp_3.xhtml"},
        {PageKind::Image, u"img/p2.jpg", 4, false, u"temp_4.xhtml"},
        {PageKind::Image, u"img/p2.jpg", 4, true, u"temp_4Thumb.xhtml"},
        {PageKind::Svg, u"svg/p1.svg", 0, false, u"svg/p1.xhtml"},
        {PageKind::Svg, u"svg/p1.SVG", 0, true, u"svg/p1Thumb.xhtml"},
        {PageKind::Svg, u"svg/p1", 0, false, u"svg/p1.xhtml"},
    };
    for (const Case& c : cases) EXPECT_EQ(PageFileName(c.kind, c.href, c.position, c.thumbnail), c.name);
    // Media types are matched without regard to case, and a type that is not handled, here GIF,
    // gives None.
    EXPECT_EQ(PageKindOf(u"Application/XHTML+xml"), PageKind::Markup);
    EXPECT_EQ(PageKindOf(u"image/gif"), PageKind::None);
}

TEST(PageText, BookPathsStayInsideTheirFolder) {
    struct Case {
        const char16_t* relative;
        const char16_t* path;  // null: refused
    };
    // Percent escapes are decoded before the dots are judged, so %2e%2e counts as a parent step.
    // Climbing above the folder is refused even when the rest of the path would lead back in, as
    // with ../OEBPS/x.xhtml.
    const Case cases[] = {
        {u"Text/ch1.xhtml", u"/b/OEBPS/Text/ch1.xhtml"},
        {u"./Text/../ch%201.xhtml", u"/b/OEBPS/ch 1.xhtml"},
        {u"%E6%BC%A2.xhtml", u"/b/OEBPS/\u6F22.xhtml"},
        {u"../OEBPS/x.xhtml", nullptr},
        {u"Text/../../x.xhtml", nullptr},
        {u"%2e%2e/x.xhtml", nullptr},
        {u"Text\\..\\..\\x.xhtml", nullptr},
        {u"/etc/passwd", nullptr},
        {u"a%00b", nullptr},
        {u"", nullptr},
    };
    for (const Case& c : cases) {
        CString path;
        EXPECT_EQ(ResolveInsideFolder(u"/b/OEBPS", c.relative, path), c.path != nullptr)
            << CString(c.relative).ToUtf8();
        // The output path is compared only on success; its content after a refusal is left open.
        if (c.path) {
            EXPECT_EQ(path, c.path);
        }
    }
    CString member;
    ASSERT_TRUE(NormalizeBookPath(u"OEBPS/./Text/../Text/a%20b.xhtml", member));
    EXPECT_EQ(member, u"OEBPS/Text/a b.xhtml");
    EXPECT_FALSE(NormalizeBookPath(u"OEBPS/../../x", member));
    // Slashes stay as separators, while the space, the non-ASCII letter (as its UTF-8 bytes) and #
    // are escaped; a bare # would start a fragment.
    EXPECT_EQ(FileUrl(u"/b/Book One/\u6F22#1.xhtml"), u"file:///b/Book%20One/%E6%BC%A2%231.xhtml");
}

// The host part is the folder's UTF-8 bytes in hex, so /b/Bk becomes 2f622f426b, with or without a
// trailing slash. The folder must match up to a separator, which is why /b/Bkx is not inside
// /b/Bk. A relative or empty folder, or a path that names no file below it, gives an empty string.
TEST(PageTextTest, BookAddressesNameTheFolderAndAFileInsideIt) {
    const struct {
        const char16_t* folder;
        const char16_t* path;
        const char16_t* url;  // null: no address
    } kCases[] = {
        {u"/b/Bk", u"/b/Bk/OEBPS/Text/c 1#.xhtml", u"lwbook://2f622f426b/OEBPS/Text/c%201%23.xhtml"},
        {u"/b/Bk/", u"/b/Bk/a.xhtml", u"lwbook://2f622f426b/a.xhtml"},
        {u"/b/\u6F22", u"/b/\u6F22/\u6F22.xhtml", u"lwbook://2f622fe6bca2/%E6%BC%A2.xhtml"},
        {u"/b/Bk", u"/b/Bk", nullptr},
        {u"/b/Bk", u"/b/Bk/", nullptr},
        {u"/b/Bk", u"/b/Bkx/a.xhtml", nullptr},
        {u"/b/Bk", u"/b/a.xhtml", nullptr},
        {u"b/Bk", u"b/Bk/a.xhtml", nullptr},
        {u"", u"/a.xhtml", nullptr},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(BookUrl(c.folder, c.path), c.url ? CString(c.url) : CString()) << CString(c.path).ToUtf8();
}
