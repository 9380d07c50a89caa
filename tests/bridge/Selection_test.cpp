/*
 * Checks selection, text search, scrolling, zoom and node marks through the lwf calls on pages
 * opened by the ViewTest fixture. A test puts the view into a state and reads it back through the
 * getters, so later steps often rest on the selection, zoom or marks left by earlier ones. The
 * layout tests name a fixed-width font and set the line height, which lets them work out
 * rectangles from character counts.
 */
#include "ViewFixture.h"

namespace {

using SelectionTest = ViewTest;

// A font the setup installs, named: "monospace" is whichever mono font happens to be installed.
const char* const kLineStyle =
    "<style>body { margin: 0; font: 16px/20px 'DejaVu Sans Mono', monospace } p { margin: 0 }</style>";

TEST_F(SelectionTest, SelectedTextAndOneRectanglePerLine) {
    RecordingSink sink;
    _CLIENT_HANDLE* client =
        Open(Write("a.xhtml", Page("<p id='p'>alpha <b>beta</b><br/>gamma<br/>delta</p>", kLineStyle)), sink);
    ASSERT_NE(client, nullptr);
    _DOMNODE_HANDLE* p = Keep(lwfGetElementById(client, u"p"));
    ASSERT_EQ(lwfSelectAllContentOfNode(client, p), 1);
    EXPECT_EQ(lwfGetSelectedType(client), NST_RANGE);
    EXPECT_EQ(Text(lwfGetSelectedText(client)), "alpha beta\ngamma\ndelta");
    // The bold word is a text run of its own on the first line, yet the line counts as one
    // rectangle: three lines, three rectangles.
    ASSERT_EQ(lwfGetSelectedRectCount(client, 1), 3);
    RECT rects[3];
    ASSERT_EQ(lwfGetAbsoluteSelectedRects(client, rects, 3, 1), 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(rects[i].top, 20 * i, 1) << i;  // the glyph boxes of 20-pixel lines
        EXPECT_EQ(rects[i].bottom - rects[i].top, rects[0].bottom - rects[0].top) << i;
        EXPECT_EQ(rects[i].left, 0) << i;
    }
    // With the line starting at 0, its right edge divided by five letters is one character's
    // advance; "alpha beta" has ten characters with the space.
    EXPECT_EQ(rects[0].right, 10 * (rects[1].right / 5));  // "alpha beta" is twice as long as "gamma"
    // The single rectangle encloses them all: from the first line's top to the last one's bottom,
    // as wide as the longest line.
    EXPECT_EQ(lwfGetAbsoluteSelectedRect(client), (RECT{0, rects[0].top, rects[0].right, rects[2].bottom}));

    // The offset counts characters inside the text node, so the caret stands after "al".
    ASSERT_EQ(lwfSelectCaret(client, Keep(lwfGetFirstChildNode(p)), SPT_OFFSET, 2), 1);
    EXPECT_EQ(lwfGetSelectedType(client), NST_CARET);
    EXPECT_EQ(Text(lwfGetSelectedText(client)), "");
    EXPECT_EQ(lwfGetSelectedPositionOffset(client, 1), 2);
    EXPECT_EQ(lwfSelectCaret(client, p, SelectPositionType(7), 0),
              0);  // an unknown position type counts as 0
    EXPECT_EQ(lwfClearSelection(client), 1);
    EXPECT_EQ(lwfGetSelectedType(client), NST_NONE);
    EXPECT_EQ(lwfGetSelectedRectCount(nullptr, 1), 0);
}

TEST_F(SelectionTest, LinesInColumnsGiveNoExtraBoxes) {
    RecordingSink sink;
    // Two lines per column by forced breaks: how many lines fit a column depends on the font's extent.
    const char* style =
        "<style>html, body { margin: 0; height: 60px } body { font: 16px/20px 'DejaVu Sans Mono', monospace;"
        " column-width: 200px; column-gap: 40px; column-fill: auto; width: 440px }"
        " p { margin: 0; break-after: column }</style>";
    _CLIENT_HANDLE* client = Open(
        Write("a.xhtml", Page("<div id='d'><p>l1<br/>l2</p><p>l3<br/>l4</p><p>l5<br/>l6</p></div>", style)),
        sink);
    ASSERT_NE(client, nullptr);
    lwfSelectAllContentOfNode(client, Keep(lwfGetElementById(client, u"d")));
    ASSERT_EQ(lwfGetSelectedRectCount(client, 1), 6);
    RECT rects[6];
    lwfGetAbsoluteSelectedRects(client, rects, 6, 1);
    // Lines that share a top in different columns stay apart; nothing else is added.
    for (int i = 0; i < 6; ++i) {
        // The rectangles come column by column, two lines in each: i / 2 is the column and i % 2
        // the line. A column and its gap take 200 + 40 = 240 pixels, so rectangle 5 is the second
        // line of the third column, at 480.
        EXPECT_NEAR(rects[i].top, rects[i % 2].top, 1) << i;
        EXPECT_EQ(rects[i].left, 240 * (i / 2)) << i;
        EXPECT_EQ(rects[i].right - rects[i].left, rects[0].right - rects[0].left) << i;
    }
    // The loop compares each top with its own line's, so it would also pass if both lines had the
    // same top; this rules that out.
    EXPECT_GT(rects[1].top, rects[0].top);
}

TEST_F(SelectionTest, FindSelectsTheNthOccurrenceOfTheRenderedText) {
    RecordingSink sink;
    _CLIENT_HANDLE* client =
        Open(Write("a.xhtml",
                   Page("<p id='p'>One two one three ONE</p><p>Hel<b>lo</b> <script>var one;</script></p>")),
             sink);
    ASSERT_NE(client, nullptr);
    // Occurrences count from 0 and case is ignored here, so number 2 is the third match, "ONE", at
    // offset 18.
    ASSERT_EQ(lwfFindNthString(client, u"one", 0, 0, 2, 1, 0), 1);
    EXPECT_EQ(Text(lwfGetSelectedText(client)), "ONE");
    EXPECT_EQ(lwfGetSelectedPositionOffset(client, 1), 18);
    EXPECT_EQ(lwfFindNthString(client, u"one", 0, 0, 3, 1, 0), 0);  // the script's text is not on the page
    EXPECT_EQ(lwfFindNthString(client, u"", 0, 0, 0, 1, 0), 0);
    // The match runs from plain text into the bold element, so words are found across element
    // borders.
    ASSERT_EQ(lwfFindNthString(client, u"hello", 0, 0, 0, 1, 0), 1);
    EXPECT_EQ(Text(lwfGetSelectedText(client)), "Hello");
    EXPECT_EQ(lwfMarkStringAll(client, u"one", 0, 0, 0), 3);
    // With this flag set the case must match, which leaves only the middle "one" of the three.
    EXPECT_EQ(lwfMarkStringAll(client, u"one", 1, 0, 0), 1);
    ASSERT_EQ(lwfSelectCaret(client, Keep(lwfGetFirstChildNode(Keep(lwfGetElementById(client, u"p")))),
                             SPT_OFFSET, 1),
              1);
    // The caret stands inside the first "One", which is therefore passed over; the next match
    // starts at offset 8.
    ASSERT_EQ(lwfFindString(client, u"one", 1, 0, 0, 0, 1, 0), 1);  // the next one after the caret
    EXPECT_EQ(lwfGetSelectedPositionOffset(client, 1), 8);
}

TEST_F(SelectionTest, ScrollPositionsAreTheDocumentsAndZoomIsClamped) {
    RecordingSink sink;
    // Shown: a hidden view renders no frames, and scroll events come with frames.
    _CLIENT_HANDLE* client =
        Open(Write("a.xhtml", Page("<div style='height:5000px;width:3000px'>x</div>")), sink, true);
    ASSERT_NE(client, nullptr);
    // A failure gives -1, since 0,0 is a real scroll position.
    EXPECT_EQ(lwfGetScrollPositon(nullptr), (SIZE{-1, -1}));
    EXPECT_EQ(lwfSetScrollPositon(client, 10, 300), 1);
    EXPECT_EQ(lwfGetScrollPositon(client), (SIZE{10, 300}));
    Script(client, "document.scrollingElement.scrollLeft = 40");
    // The script moved the page without the lwf call, so this shows that the getter asks the
    // document and does not repeat the last value set.
    EXPECT_EQ(lwfGetScrollPositon(client), (SIZE{40, 300}));
    EXPECT_TRUE(RunLoopUntil([&] { return sink.Heard("scroll 40,300"); }));
    // The browser's default body margin adds 8 pixels above and 8 below.
    EXPECT_EQ(lwfGetContentsSize(client).cy, 5000 + 16);

    // The rows build on each other: 1500 is capped at 1000, and the refused -5 and 0 leave the 150
    // set before them.
    const struct {
        int set;
        int result, zoom;
    } kPercent[] = {{1500, 1, 1000}, {150, 1, 150}, {-5, 0, 150}, {0, 0, 150}};
    for (const auto& c : kPercent) {
        EXPECT_EQ(lwfSetPageZoom(client, c.set), c.result) << c.set;
        EXPECT_EQ(lwfGetPageZoom(client), c.zoom) << c.set;
    }
    // The factor is read back as a rounded percentage: 12.5 goes up to 13, and 33.3 down to 33.
    const struct {
        float set;
        int zoom;
    } kFactor[] = {{0.125f, 13}, {0.333f, 33}, {1.0f, 100}};
    for (const auto& c : kFactor) {
        EXPECT_EQ(lwfSetPageZoomEx(client, c.set), 1);
        EXPECT_EQ(lwfGetPageZoom(client), c.zoom) << c.set;
    }
    EXPECT_EQ(lwfSetPageZoomEx(client, -2.0f), 0);
    EXPECT_EQ(lwfGetPageZoomEx(nullptr), -1.0f);
}

TEST_F(SelectionTest, NodeMarksKeepTheirOrder) {
    RecordingSink sink;
    _CLIENT_HANDLE* client = Open(Write("a.xhtml", Page("<p id='a'>a</p><p id='b'>b</p>")), sink);
    ASSERT_NE(client, nullptr);
    _DOMNODE_HANDLE* a = Keep(lwfGetElementById(client, u"a"));
    _DOMNODE_HANDLE* b = Keep(lwfGetElementById(client, u"b"));
    EXPECT_EQ(lwfAddNodeMark(client, a), 1);
    // Toggling a node without a mark adds one, behind the mark of the first node.
    EXPECT_EQ(lwfToggleNodeMark(client, b), 1);
    EXPECT_EQ(lwfGetNodeMarkCount(client), 2);
    // Adding marks makes none of them current; -1 says so until one is selected.
    EXPECT_EQ(lwfGetCurrentNodeMarkIndex(client), -1);
    EXPECT_EQ(lwfSelectNextNodeMark(client), client);
    EXPECT_EQ(lwfGetCurrentNodeMarkIndex(client), 0);
    // Going back from the first mark wraps round to the last, index 1.
    EXPECT_EQ(lwfSelectPrevNodeMark(client), client);
    EXPECT_EQ(lwfGetCurrentNodeMarkIndex(client), 1);
    EXPECT_EQ(lwfGetSelectedType(client), NST_SINGLE_NODE);
    EXPECT_EQ(lwfToggleNodeMark(client, a), 1);
    EXPECT_EQ(lwfIsNodeMarked(client, a), 0);
    // Only one mark is left, so index 5 is out of range and the result is null where success gives
    // the client.
    EXPECT_EQ(lwfSelectNodeMarkByIndex(client, 5), nullptr);
    EXPECT_EQ(lwfClearNodeMark(client), 1);
    EXPECT_EQ(lwfGetNodeMarkCount(client), 0);
}

}  // namespace
