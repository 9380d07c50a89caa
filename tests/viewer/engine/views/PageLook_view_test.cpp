// Pages that look as their books ask, checked on the pixels of the book view: SVG items scaled to the view,
// right-to-left page order with the text's own direction, upright CJK in vertical lines, hyphenation.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "Bitmap.h"
#include "BitmapFile.h"
#include "MessageLoop.h"
#include "PrintCString.h"
#include "ReadingFixture.h"
#include "RunLoop.h"

namespace {

const std::string kOpf = "OEBPS/content.opf";
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

// One picture of the book view, released at the end of its scope.
class Picture {
public:
    explicit Picture(HBITMAP bitmap) : m_bitmap(bitmap) {}
    ~Picture() { DeleteObject(m_bitmap); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    COLORREF At(int x, int y) const { return GetBitmapPixel(m_bitmap, x, y); }
    // Pixels of the rectangle that pass the test.
    int Count(const RECT& area, const std::function<bool(COLORREF)>& test) const {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) count += test(At(x, y)) ? 1 : 0;
        return count;
    }
    int CountColor(const RECT& area, COLORREF color) const {
        return Count(area, [color](COLORREF pixel) { return pixel == color; });
    }
    int CountInk(const RECT& area) const {
        return Count(area, [](COLORREF pixel) { return pixel != kWhite; });
    }
    // Whether (x, y) lies inside the area and is not white.
    bool IsInk(const RECT& area, int x, int y) const {
        return x >= area.left && x < area.right && y >= area.top && y < area.bottom && At(x, y) != kWhite;
    }
    // The smallest rectangle inside the area that holds all its pixels that are not white.
    RECT InkBounds(const RECT& area) const {
        RECT ink{area.right, area.bottom, area.left, area.top};
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (At(x, y) == kWhite) continue;
                ink = RECT{std::min(ink.left, LONG(x)), std::min(ink.top, LONG(y)),
                           std::max(ink.right, LONG(x + 1)), std::max(ink.bottom, LONG(y + 1))};
            }
        }
        return ink;
    }

private:
    HBITMAP m_bitmap;
};

// Pages paint a little after they are laid out: the view is read again until it shows what is wanted
// (the last picture when the patience runs out).
std::unique_ptr<Picture> ScreenshotShowing(CPageLayoutHost& host,
                                           const std::function<bool(const Picture&)>& wanted) {
    std::unique_ptr<Picture> picture;
    RunLoopUntil([&] {
        picture = std::make_unique<Picture>(host.TakeScreenshot());
        return wanted(*picture);
    });
    return picture;
}

std::string Page(const std::string& body, const std::string& head = "",
                 const std::string& htmlAttributes = "") {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"" +
           htmlAttributes + "><head><title>t</title>" + head + "</head><body>" + body + "</body></html>";
}

// A reflowable book of one chapter; language and page progression as given.
EpubMembers OneChapterBook(const std::string& chapter, const std::string& language,
                           const std::string& progression = "") {
    const std::string opf =
        Package({"<item id=\"c0\" href=\"c0.xhtml\" media-type=\"application/xhtml+xml\"/>"},
                {"<itemref idref=\"c0\"/>"}, "<dc:language>" + language + "</dc:language>",
                progression.empty() ? "" : " page-progression-direction=\"" + progression + "\"");
    return EpubWithPackage(kOpf, opf, {{"OEBPS/c0.xhtml", chapter}});
}

}  // namespace

class PageLook : public ReadingTest {
protected:
    Picture Screenshot() { return Picture(m_host->TakeScreenshot()); }
};

TEST_F(PageLook, SvgItemsOfAReflowableBookAreScaledIntoTheView) {
    struct Case {
        const char* svgAttributes;  // beside its viewBox
        int boxWidth, boxHeight;
        POINT red, blue, white;  // where the scaled drawing shows each colour in the 1000 by 700 view
    };
    // A red box with a blue top-left quarter; at 1:1 the quarter alone would fill the view.
    const Case cases[] = {
        {"width=\"100%\" height=\"100%\"", 2000, 1400, {750, 525}, {250, 175}, {-1, -1}},
        {"width=\"2000\" height=\"1400\"", 2000, 1400, {750, 525}, {250, 175}, {-1, -1}},
        {"", 2000, 1400, {750, 525}, {250, 175}, {-1, -1}},
        // A square keeps its shape: 700 by 700 in the middle, white beside it.
        {"", 1400, 1400, {700, 500}, {300, 200}, {100, 350}},
    };
    for (const Case& c : cases) {
        const std::string w = std::to_string(c.boxWidth), h = std::to_string(c.boxHeight);
        const std::string svg =
            "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" " +
            std::string(c.svgAttributes) + " viewBox=\"0 0 " + w + " " + h + "\"><rect width=\"" + w +
            "\" height=\"" + h + "\" fill=\"#ff0000\"/><rect width=\"" + std::to_string(c.boxWidth / 2) +
            "\" height=\"" + std::to_string(c.boxHeight / 2) + "\" fill=\"#0000ff\"/></svg>";
        const std::string opf = Package({"<item id=\"s\" href=\"s.svg\" media-type=\"image/svg+xml\"/>"},
                                        {"<itemref idref=\"s\"/>"});
        ASSERT_TRUE(Open(Import(EpubWithPackage(kOpf, opf, {{"OEBPS/s.svg", svg}})))) << c.svgAttributes;
        const Picture picture = Screenshot();
        EXPECT_EQ(picture.At(c.red.x, c.red.y), kRed) << c.svgAttributes << " " << w << "x" << h;
        EXPECT_EQ(picture.At(c.blue.x, c.blue.y), kBlue) << c.svgAttributes << " " << w << "x" << h;
        if (c.white.x >= 0) EXPECT_EQ(picture.At(c.white.x, c.white.y), kWhite) << w << "x" << h;
    }
}

// Pictures never run past a column nor split across two: scaled down to the column with their shape kept, a
// picture that does not fit below the text moves whole to the next column.
TEST_F(PageLook, PicturesFitOneColumnWholeWithTheirShapeKept) {
    const std::string tallSvg =
        "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"2000\">"
        "<rect width=\"100\" height=\"2000\" fill=\"#ff0000\"/></svg>";
    const std::string wideSvg =
        "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"3000\" height=\"300\">"
        "<rect width=\"3000\" height=\"300\" fill=\"#ff0000\"/></svg>";
    struct Case {
        const char* what;
        std::string picture;
        double shape;  // width by height
    };
    const Case cases[] = {
        {"a tall image", "<img src=\"tall.svg\" alt=\"\"/>", 100.0 / 2000},
        {"a wide image", "<img src=\"wide.svg\" alt=\"\"/>", 3000.0 / 300},
        {"a tall inline drawing",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"2000\" viewBox=\"0 0 100 2000\">"
         "<rect width=\"100\" height=\"2000\" fill=\"#ff0000\"/></svg>",
         100.0 / 2000},
    };
    for (const Case& c : cases) {
        // Text fills the top of the first column: the picture does not fit below it.
        const std::string chapter =
            Page("<div style=\"height:400px;background:#0000ff\"></div><p>" + c.picture + "</p>");
        const std::string opf =
            Package({"<item id=\"c0\" href=\"c0.xhtml\" media-type=\"application/xhtml+xml\"/>",
                     "<item id=\"t\" href=\"tall.svg\" media-type=\"image/svg+xml\"/>",
                     "<item id=\"w\" href=\"wide.svg\" media-type=\"image/svg+xml\"/>"},
                    {"<itemref idref=\"c0\"/>"});
        ASSERT_TRUE(Open(Import(EpubWithPackage(
            kOpf, opf,
            {{"OEBPS/c0.xhtml", chapter}, {"OEBPS/tall.svg", tallSvg}, {"OEBPS/wide.svg", wideSvg}}))))
            << c.what;
        m_engine->GoToPage(0, nullptr);
        const auto picture = ScreenshotShowing(*m_host, [](const Picture& p) {
            return p.CountColor(RECT{0, 0, 1000, 700}, kRed) > 1000;
        });
        const RECT left{0, 0, 450, 700}, right{550, 0, 1000, 700};
        const bool inLeft = picture->CountColor(left, kRed) > 0,
                   inRight = picture->CountColor(right, kRed) > 0;
        EXPECT_NE(inLeft, inRight) << c.what << ": in one column, whole";
        const RECT column = inLeft ? left : right;
        RECT red{column.right, column.bottom, column.left, column.top};
        for (int y = column.top; y < column.bottom; ++y)
            for (int x = column.left; x < column.right; ++x)
                if (picture->At(x, y) == kRed)
                    red = RECT{std::min(red.left, LONG(x)), std::min(red.top, LONG(y)),
                               std::max(red.right, LONG(x + 1)), std::max(red.bottom, LONG(y + 1))};
        const int width = red.right - red.left, height = red.bottom - red.top;
        EXPECT_GT(height, 0) << c.what;
        EXPECT_LE(width, 450) << c.what;
        EXPECT_LE(height, 700) << c.what;
        EXPECT_NEAR(double(width) / std::max(height, 1), c.shape, c.shape * 0.1) << c.what;
        EXPECT_TRUE(width >= 440 || height >= 600) << c.what << ": as large as the column lets it be";
    }
}

// Two blocks in each paragraph, red then blue, show where a line starts and which way it runs.
TEST_F(PageLook, RightToLeftPageOrderKeepsTheTextsOwnDirection) {
    const std::string blocks =
        "<span style=\"display:inline-block;width:60px;height:40px;background:#ff0000\"></span>"
        "<span style=\"display:inline-block;width:60px;height:40px;background:#0000ff\"></span>";
    const std::string body = "<p style=\"margin:0;height:100px\">" + blocks +
                             "</p><p dir=\"rtl\" style=\"margin:0;height:100px\">" + blocks +
                             "</p><div><p style=\"margin:0;height:100px\">" + blocks + "</p></div>";
    ASSERT_TRUE(Open(Import(OneChapterBook(Page(body), "en", "rtl"))));
    ASSERT_FALSE(m_engine->IsLeftToRight());
    m_engine->GoToPage(0, nullptr);
    const Picture picture = Screenshot();
    // The first page is the right one: its column spans 550 to 1000.
    struct Row {
        int y;
        const char* what;
        COLORREF nearLeft, nearRight;  // at 580 and 970
    };
    for (const Row& row : {Row{20, "a paragraph without dir", kRed, kWhite},
                           Row{120, "a paragraph with dir=rtl", kWhite, kRed},
                           Row{220, "a paragraph inside a div", kRed, kWhite}}) {
        EXPECT_EQ(picture.At(580, row.y), row.nearLeft) << row.what;
        EXPECT_EQ(picture.At(970, row.y), row.nearRight) << row.what;
    }
    EXPECT_EQ(picture.At(640, 20), kBlue) << "red then blue, left to right";
    EXPECT_EQ(picture.At(910, 120), kBlue) << "red then blue, right to left";
    // The page order itself still runs from the right: the left page of the first spread is empty.
    EXPECT_EQ(picture.CountInk(RECT{0, 0, 450, 700}), 0);
}

TEST_F(PageLook, RightToLeftDocumentsStayRightToLeft) {
    const std::string blocks =
        "<span style=\"display:inline-block;width:60px;height:40px;background:#ff0000\"></span>";
    struct Case {
        const char* what;
        const char* htmlAttributes;
        const char* head;
    };
    const Case cases[] = {
        {"dir on html", " dir=\"rtl\"", ""},
        {"dir and language on html", " xml:lang=\"he\" dir=\"rtl\"", ""},
        {"a style sheet alone", "", "<style type=\"text/css\">body {direction: rtl}</style>"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Open(Import(OneChapterBook(
            Page("<p style=\"margin:0\">" + blocks + "</p>", c.head, c.htmlAttributes), "he", "rtl"))));
        m_engine->GoToPage(0, nullptr);
        const Picture picture = Screenshot();
        EXPECT_EQ(picture.At(970, 20), kRed) << c.what;
        EXPECT_EQ(picture.At(580, 20), kWhite) << c.what;
    }
}

// A right-to-left book of three blocks, one column each (red, green, blue), the first with a yellow and a
// black mark at the start of its first line. Whatever the book's language, the columns run from the right and
// the lines run as the document writes them: across, or down.
TEST_F(PageLook, TheDocumentsOwnWritingModeDecides) {
    const COLORREF yellow = RGB(255, 255, 0), black = RGB(0, 0, 0), green = RGB(0, 255, 0);
    const std::string vertical =
        "<style type=\"text/css\">html {-webkit-writing-mode:vertical-rl; "
        "writing-mode:vertical-rl;}</style>";
    struct Case {
        const char* what;
        const char* language;
        bool vertical;
        POINT first, second;  // the marks: side by side in horizontal lines, one under the other in vertical
    };
    const Case cases[] = {
        {"a horizontal Japanese book", "ja", false, {580, 20}, {640, 20}},
        {"a horizontal Chinese book", "zh-TW", false, {580, 20}, {640, 20}},
        {"a vertical Japanese book", "ja", true, {970, 20}, {970, 60}},
        {"a vertical book of another language", "en", true, {970, 20}, {970, 60}},
    };
    for (const Case& c : cases) {
        const std::string size = c.vertical ? "width:450px;height:100%" : "height:700px";
        std::string blocks;
        for (const char* color : {"#ff0000", "#00ff00", "#0000ff"}) {
            std::string marks;
            if (blocks.empty()) {
                for (const char* mark : {"#ffff00", "#000000"})
                    marks +=
                        "<span style=\"display:inline-block;vertical-align:top;width:60px;height:40px;"
                        "background:" +
                        std::string(mark) + "\"></span>";
            }
            blocks +=
                "<div style=\"margin:0;padding:0;" + size + ";background:" + color + "\">" + marks + "</div>";
        }
        ASSERT_TRUE(Open(Import(OneChapterBook(Page(blocks, c.vertical ? vertical : ""), c.language, "rtl"))))
            << c.what;
        EXPECT_EQ(m_engine->GetTotalPageCount(), 4) << c.what;
        m_engine->GoToPage(0, nullptr);
        const Picture first = Screenshot();
        EXPECT_EQ(first.At(c.first.x, c.first.y), yellow) << c.what;
        EXPECT_EQ(first.At(c.second.x, c.second.y), black) << c.what;
        EXPECT_EQ(first.At(750, 500), kRed) << c.what << ": the first column on the right";
        EXPECT_EQ(first.At(250, 500), green) << c.what << ": the second on the left";
        ASSERT_TRUE(m_host->Turn(true));
        EXPECT_EQ(Screenshot().At(750, 500), kBlue) << c.what << ": the third on the next spread";
    }
}

// The same character, alone in one vertical line and beside Latin letters in another, is drawn the same way:
// upright in both. The sideways reference shows that the comparison sees a turned glyph.
TEST_F(PageLook, VerticalLinesKeepCjkUprightBesideLatinRuns) {
    const std::string style =
        "<style type=\"text/css\">html {-webkit-writing-mode:vertical-rl; writing-mode:vertical-rl;} "
        "p {font-size:48px; margin:0 0 0 40px; text-align:start}</style>";
    const std::string body =
        "<p>語の文章</p><p>語とLatinの文章</p>"
        "<p style=\"-webkit-text-orientation:sideways;text-orientation:sideways\">語の文章</p>";
    ASSERT_TRUE(Open(Import(OneChapterBook(Page(body, style, " xml:lang=\"ja\""), "ja", "rtl"))));
    m_engine->GoToPage(0, nullptr);
    const Picture picture = Screenshot();
    // The first characters stand in the top 48 rows; the lines, from the right, are 40 pixels apart or more.
    std::vector<RECT> glyphs;
    for (int x = 999; x >= 0; --x) {
        if (picture.CountInk(RECT{x, 0, x + 1, 48}) == 0) continue;
        if (glyphs.empty() || glyphs.back().left - x > 20) glyphs.push_back(RECT{x, 0, x + 1, 48});
        glyphs.back().left = x;
    }
    ASSERT_GE(glyphs.size(), 3u);
    const RECT alone = picture.InkBounds(glyphs[0]), mixed = picture.InkBounds(glyphs[1]),
               sideways = picture.InkBounds(glyphs[2]);
    // Pixels where two glyphs differ, laid over each other at the top-left corners of their ink.
    const auto difference = [&picture](const RECT& a, const RECT& b) {
        int differing = 0;
        for (int y = 0; y < std::max(a.bottom - a.top, b.bottom - b.top); ++y)
            for (int x = 0; x < std::max(a.right - a.left, b.right - b.left); ++x)
                differing +=
                    picture.IsInk(a, a.left + x, a.top + y) != picture.IsInk(b, b.left + x, b.top + y);
        return differing;
    };
    const int ink = picture.CountInk(alone);
    ASSERT_GT(ink, 100);
    EXPECT_LT(difference(alone, mixed), ink / 10);
    EXPECT_GT(difference(alone, sideways), ink / 3);
}

TEST_F(PageLook, HyphensAutoSplitsLongWordsOfTheBooksLanguages) {
    struct Case {
        const char* language;
        const char* word;
    };
    const Case cases[] = {{"en", "internationalization"},
                          {"fr", "anticonstitutionnellement"},
                          {"de", "Donaudampfschifffahrtsgesellschaft"},
                          {"es", "electroencefalografista"},
                          {"it", "precipitevolissimevolmente"}};
    // Each word in a band of its own, in a box 150 pixels wide; the last one may not be hyphenated.
    std::string body;
    const auto paragraph = [](const std::string& language, const std::string& word, const char* hyphens) {
        return "<div style=\"height:110px;margin:0;overflow:visible\"><p lang=\"" + language +
               "\" xml:lang=\"" + language +
               "\" style=\"margin:0;width:150px;font-size:22px;line-height:26px;text-align:left;" +
               "-webkit-hyphens:" + hyphens + ";hyphens:" + hyphens + "\">" + word + "</p></div>";
    };
    for (const Case& c : cases) body += paragraph(c.language, c.word, "auto");
    body += paragraph("en", "internationalization", "manual");
    ASSERT_TRUE(Open(Import(OneChapterBook(Page(body), "en"))));
    m_engine->GoToPage(0, nullptr);
    // Painted once the last word, never hyphenated, runs out of its box.
    const int last = int(std::size(cases)) * 110;
    const std::unique_ptr<Picture> shown = ScreenshotShowing(*m_host, [&](const Picture& p) {
        return p.CountInk(RECT{165, last, 450, last + 105}) > 20;
    });
    const Picture& picture = *shown;
    for (size_t i = 0; i <= std::size(cases); ++i) {
        const int top = int(i) * 110;
        const int beyond = picture.CountInk(RECT{165, top, 450, top + 105});
        const int secondLine = picture.CountInk(RECT{0, top + 28, 150, top + 52});
        if (i < std::size(cases)) {
            EXPECT_EQ(beyond, 0) << cases[i].language << ": the word runs out of its box";
            EXPECT_GT(secondLine, 20) << cases[i].language << ": the word was not split";
        } else {
            EXPECT_GT(beyond, 20) << "without hyphens the word runs out of its box";
        }
    }
}

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kYellow = RGB(255, 255, 0);

// A fixed-layout page of width by height pixels in one colour, a black square in its bottom-right corner
// and yellow blocks just outside its declared size, which must never show.
std::string SizedPage(int width, int height, const std::string& color) {
    const std::string w = std::to_string(width), h = std::to_string(height);
    const auto block = [](const std::string& left, const std::string& top, int size,
                          const std::string& fill) {
        const std::string side = std::to_string(size);
        return "<div style=\"position:absolute;left:" + left + "px;top:" + top + "px;width:" + side +
               "px;height:" + side + "px;background:" + fill + "\"></div>";
    };
    return Page(block(std::to_string(width - 100), std::to_string(height - 100), 100, "#000000") +
                    block(w, "0", 400, "#ffff00") + block("0", h, 400, "#ffff00"),
                "<meta name=\"viewport\" content=\"width=" + w + ", height=" + h +
                    "\"/><style type=\"text/css\">body {margin:0; background:" + color + "}</style>");
}

struct SizedItem {
    int width, height;
    const char* color;
    const char* properties;  // of the itemref
};

EpubMembers SizedPagesBook(const std::vector<SizedItem>& items, const std::string& metadata,
                           const std::string& progression = "ltr") {
    std::vector<std::string> manifest, spine;
    EpubMembers pages;
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string id = "p" + std::to_string(i);
        manifest.push_back("<item id=\"" + id + "\" href=\"" + id +
                           ".xhtml\" media-type=\"application/xhtml+xml\"/>");
        spine.push_back(
            "<itemref idref=\"" + id + "\"" +
            (*items[i].properties ? " properties=\"" + std::string(items[i].properties) + "\"" : "") + "/>");
        pages.push_back(
            {"OEBPS/" + id + ".xhtml", SizedPage(items[i].width, items[i].height, items[i].color)});
    }
    return EpubWithPackage(
        kOpf, Package(manifest, spine, metadata, " page-progression-direction=\"" + progression + "\""),
        pages);
}

const char* kPrePaginated = "<meta property=\"rendition:layout\">pre-paginated</meta>";

struct Probe {
    int x, y;
    COLORREF color;
    const char* what;
};

void ExpectProbes(CPageLayoutHost& host, const std::vector<Probe>& probes, const std::string& book) {
    const RECT view{0, 0, 1000, 700};
    const auto holds = [&](const Picture& picture) {
        for (const Probe& probe : probes)
            if (picture.At(probe.x, probe.y) != probe.color) return false;
        return picture.CountColor(view, kYellow) == 0;
    };
    const std::unique_ptr<Picture> picture = ScreenshotShowing(host, holds);
    for (const Probe& probe : probes)
        EXPECT_EQ(picture->At(probe.x, probe.y), probe.color) << book << ": " << probe.what;
    EXPECT_EQ(picture->CountColor(view, kYellow), 0) << book << ": drawn outside its page";
}

}  // namespace

// The book view is 1000 by 700; a spread is fitted to its first page, each page to its own slot.
TEST_F(PageLook, FixedLayoutPagesFitTheirSlotsWhole) {
    const std::string spread = std::string(kPrePaginated) + "<meta property=\"rendition:spread\">auto</meta>";
    const std::string single = std::string(kPrePaginated) + "<meta property=\"rendition:spread\">none</meta>";
    struct Case {
        const char* what;
        EpubMembers book;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        // Slots of 500 by 411 from y 144: the large page fills the left one, the small one keeps its shape
        // (294 by 411) against the middle.
        {"a spread of a large and a small page",
         SizedPagesBook(
             {{1674, 1378, "#ff0000", "page-spread-left"}, {500, 700, "#00ff00", "page-spread-right"}},
             spread),
         {{250, 300, kRed, "left page"},
          {480, 540, kBlack, "left page's corner"},
          {250, 130, kWhite, "above the spread"},
          {600, 300, RGB(0, 255, 0), "right page"},
          {785, 545, kBlack, "right page's corner"},
          {850, 300, kWhite, "beside the small page"}}},
        // The same, right to left: the first page is on the right, the second keeps to the middle.
        {"a right-to-left spread",
         SizedPagesBook(
             {{1674, 1378, "#ff0000", "page-spread-right"}, {500, 700, "#00ff00", "page-spread-left"}},
             spread, "rtl"),
         {{750, 300, kRed, "right page"},
          {980, 540, kBlack, "right page's corner"},
          {400, 300, RGB(0, 255, 0), "left page"},
          {485, 545, kBlack, "left page's corner"},
          {150, 300, kWhite, "beside the small page"}}},
        // A lone first page on the right keeps its 600 by 800 shape: 500 by 666 from y 17.
        {"a lone first page",
         SizedPagesBook({{600, 800, "#0000ff", "page-spread-right"}}, spread),
         {{505, 25, kBlue, "its top-left"},
          {990, 670, kBlack, "its corner"},
          {750, 8, kWhite, "above it"},
          {250, 350, kWhite, "the blank left page"}}},
        // A centred page of 600 by 800: 525 by 700 in the middle.
        {"a centred page",
         SizedPagesBook({{600, 800, "#0000ff", "rendition:page-spread-center"}}, spread),
         {{245, 10, kBlue, "its top-left"},
          {750, 690, kBlack, "its corner"},
          {200, 350, kWhite, "left of it"},
          {800, 350, kWhite, "right of it"}}},
        // One page at a time: 850 by 700, centred.
        {"a single large page",
         SizedPagesBook({{1674, 1378, "#ff0000", ""}}, single),
         {{80, 10, kRed, "its top-left"}, {915, 690, kBlack, "its corner"}, {50, 350, kWhite, "beside it"}}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Open(Import(c.book))) << c.what;
        ExpectProbes(*m_host, c.probes, c.what);
    }
}

TEST_F(PageLook, APrePaginatedPageOfAReflowableBookFillsTheView) {
    // 1024 by 697 shown at 1000 by 681, from y 9.
    const EpubMembers book = SizedPagesBook({{1024, 697, "#ff0000", "rendition:layout-pre-paginated"}},
                                            "<dc:language>en</dc:language>");
    ASSERT_TRUE(Open(Import(book)));
    ASSERT_FALSE(m_engine->IsFixedLayout());
    m_engine->GoToPage(0, nullptr);
    ExpectProbes(
        *m_host,
        {{5, 15, kRed, "its top-left"}, {990, 680, kBlack, "its corner"}, {500, 4, kWhite, "above it"}},
        "pre-paginated page");
}

TEST_F(PageLook, TurnedSpreadsOfLargePagesFitToo) {
    const std::string spread = std::string(kPrePaginated) + "<meta property=\"rendition:spread\">auto</meta>";
    ASSERT_TRUE(Open(Import(SizedPagesBook({{1674, 1378, "#ff0000", "page-spread-left"},
                                            {1674, 1378, "#00ff00", "page-spread-right"},
                                            {1674, 1378, "#0000ff", "page-spread-left"},
                                            {1674, 1378, "#00ffff", "page-spread-right"}},
                                           spread))));
    ASSERT_TRUE(m_host->Turn(true));
    ExpectProbes(*m_host,
                 {{250, 300, kBlue, "left page"},
                  {480, 540, kBlack, "left page's corner"},
                  {750, 300, RGB(0, 255, 255), "right page"},
                  {980, 540, kBlack, "right page's corner"}},
                 "the second spread");
    ASSERT_TRUE(m_host->Turn(false));
    ExpectProbes(*m_host, {{250, 300, kRed, "left page"}, {980, 540, kBlack, "right page's corner"}},
                 "back to the first spread");
}

// A page shrunk by a factor that leaves a fraction of a pixel shows nothing of what lies beyond its declared
// size: the columns at its edges are the page's own colour, with no tint of the yellow beyond.
TEST_F(PageLook, AShrunkPageEndsAtItsOwnEdge) {
    const std::string single = std::string(kPrePaginated) + "<meta property=\"rendition:spread\">none</meta>";
    const std::string spread = std::string(kPrePaginated) + "<meta property=\"rendition:spread\">auto</meta>";
    struct Case {
        const char* what;
        EpubMembers book;
        int y;  // the row along which the edges are found
    };
    const Case cases[] = {
        {"a single page of 527.625 pixels", SizedPagesBook({{603, 800, "#0000ff", ""}}, single), 350},
        {"a spread of pages of 499.7 pixels",
         SizedPagesBook(
             {{603, 800, "#0000ff", "page-spread-left"}, {603, 800, "#0000ff", "page-spread-right"}}, spread),
         300},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Open(Import(c.book))) << c.what;
        // Every pixel of the row is white (beside the pages) or the pages' blue.
        const auto foreign = [&](const Picture& picture) {
            int count = 0;
            for (int x = 0; x < 1000; ++x) {
                const COLORREF pixel = picture.At(x, c.y);
                count += pixel != kWhite && pixel != kBlue ? 1 : 0;
            }
            return count;
        };
        const std::unique_ptr<Picture> picture = ScreenshotShowing(
            *m_host, [&](const Picture& p) { return p.At(300, c.y) == kBlue && foreign(p) == 0; });
        EXPECT_EQ(picture->At(300, c.y), kBlue) << c.what;
        EXPECT_EQ(foreign(*picture), 0) << c.what;
    }
}

// The spreads either side of the one on show are held loaded: a turn shows their views, and only the spreads
// next to the one on show stay held.
TEST_F(PageLook, TurnsShowTheHeldNeighbouringSpreads) {
    const std::string spread = std::string(kPrePaginated) + "<meta property=\"rendition:spread\">auto</meta>";
    const char* colors[] = {"#ff0000", "#00ff00", "#0000ff", "#00ffff",
                            "#ff00ff", "#ff8000", "#008000", "#800000"};
    std::vector<SizedItem> items;
    for (size_t i = 0; i < std::size(colors); ++i)
        items.push_back({1674, 1378, colors[i], i % 2 ? "page-spread-right" : "page-spread-left"});
    ASSERT_TRUE(Open(Import(SizedPagesBook(items, spread))));
    const auto heldIndexes = [&] {
        std::vector<int> indexes;
        for (const structHeldSpread& held : m_engine->GetHeldSpreads()) {
            bool loaded = true;
            for (const auto& item : held.m_arrItems)
                loaded = loaded && item->m_bLoaded && item->m_pView->IsLoaded();
            if (loaded) indexes.push_back(held.m_nIndex);
        }
        std::sort(indexes.begin(), indexes.end());
        return indexes;
    };
    const auto waitForHeld = [&](const std::vector<int>& wanted) {
        return RunMessageLoopUntil([&] { return heldIndexes() == wanted; }, 60 * 1000);
    };
    const auto expectSpread = [&](int first, const char* what) {
        ExpectProbes(*m_host,
                     {{250, 300, Color(colors[first]), "left page"},
                      {750, 300, Color(colors[first + 1]), "right page"}},
                     what);
    };
    const auto heldView = [&](int index) -> const CWebViewWnd* {
        for (const structHeldSpread& held : m_engine->GetHeldSpreads())
            if (held.m_nIndex == index) return held.m_arrItems[0]->m_pView.get();
        return nullptr;
    };
    ASSERT_TRUE(waitForHeld({2})) << "the next spread is held";
    for (const int first : {2, 4, 6}) {
        const CWebViewWnd* heldLeft = heldView(first);
        ASSERT_TRUE(m_host->Turn(true));
        EXPECT_EQ(ViewOf(0), heldLeft) << "spread " << first << " shows the held view";
        expectSpread(first, "a turn forwards");
        // The one left and the next; the last spread has nothing after it.
        ASSERT_TRUE(waitForHeld(first == 6 ? std::vector<int>{4} : std::vector<int>{first - 2, first + 2}))
            << first;
    }
    const CWebViewWnd* heldLeft = heldView(4);
    ASSERT_TRUE(m_host->Turn(false));
    EXPECT_EQ(ViewOf(0), heldLeft);
    expectSpread(4, "a turn back");
    // A jump lands on a spread that was not held: its pages load afresh and show alike.
    ASSERT_TRUE(m_host->GoToPage(0));
    expectSpread(0, "a jump");
    EXPECT_TRUE(waitForHeld({2}));
}

// Thumbnails are the pages fitted whole, as the book view shows them: one page a screen, 1000 by 700.
TEST_F(PageLook, ThumbnailsShowFixedLayoutPagesWhole) {
    const std::string single = std::string(kPrePaginated) + "<meta property=\"rendition:spread\">none</meta>";
    ASSERT_TRUE(
        Open(Import(SizedPagesBook({{1674, 1378, "#ff0000", ""}, {600, 800, "#0000ff", ""}}, single))));
    ASSERT_TRUE(RunMessageLoopUntil(
        [&] {
            if (m_engine->GetThumbnailItemCount() < 2) return false;
            HBITMAP last = m_engine->GetThumbnailBitmap(1);
            DeleteObject(last);
            return last != nullptr;
        },
        60 * 1000));
    struct Case {
        int index;
        SIZE size;  // the page scaled to fit 1000 by 700
        COLORREF color;
    };
    for (const Case& c : {Case{0, {850, 700}, kRed}, Case{1, {525, 700}, kBlue}}) {
        HBITMAP bitmap = m_engine->GetThumbnailBitmap(c.index);
        ASSERT_NE(bitmap, nullptr) << c.index;
        const SIZE size = GetBitmapSize(bitmap);
        const Picture picture(bitmap);
        EXPECT_NEAR(size.cx, c.size.cx, 2) << c.index;
        EXPECT_NEAR(size.cy, c.size.cy, 2) << c.index;
        EXPECT_EQ(picture.At(5, 5), c.color) << c.index << ": its top-left";
        EXPECT_EQ(picture.At(size.cx - 5, size.cy - 5), kBlack) << c.index << ": its bottom-right corner";
        EXPECT_EQ(picture.CountColor(RECT{0, 0, size.cx, size.cy}, kYellow), 0)
            << c.index << ": beyond the page";
    }
}
