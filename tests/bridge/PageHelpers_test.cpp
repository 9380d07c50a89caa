// The page script's pure helpers, run in a bare JavaScript context.
#include <gtest/gtest.h>
#include <jsc/jsc.h>

#include <string>

#include "PageScript.h"

namespace {

// Gives each test a fresh context that holds the helpers and no document or window, so a helper
// that touches the page would fail here with an exception.
class PageHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        m_context = jsc_context_new();
        Run(kPageHelpersScript);
        // Turns every result into a string, the one kind of value that Run passes on.
        Run("var JSONof = function (v) { return JSON.stringify(v); };");
    }
    void TearDown() override { g_object_unref(m_context); }

    // The JSON text of an expression over the helpers (H).
    std::string Json(const std::string& expression) { return Run("JSONof(" + expression + ")"); }

    // Returns a string result as it is and a thrown exception as its message with a prefix, so a
    // failing helper shows up in the comparison. Any other value, such as undefined, gives an
    // empty text.
    std::string Run(const std::string& code) {
        JSCValue* value = jsc_context_evaluate(m_context, code.c_str(), gssize(code.size()));
        JSCException* exception = jsc_context_get_exception(m_context);
        std::string text = exception ? std::string("exception: ") + jsc_exception_get_message(exception) : "";
        if (!exception && jsc_value_is_string(value)) {
            char* s = jsc_value_to_string(value);
            text = s;
            g_free(s);
        }
        // The context keeps its exception until it is cleared, and would report it again on the
        // next Run. The message has been copied into text by now.
        jsc_context_clear_exception(m_context);
        g_object_unref(value);
        return text;
    }

    JSCContext* m_context = nullptr;
};

TEST_F(PageHelpers, FindAllGivesOccurrencesThatNeverOverlap) {
    const struct {
        const char* call;
        const char* hits;
    } kCases[] = {
        {"H.findAll('xabab', 'ab', false, false, 0)", "[1,3]"},
        {"H.findAll('aaaa', 'aa', false, false, 0)", "[0,2]"},
        {"H.findAll('Abc aBC', 'abc', false, false, 0)", "[0,4]"},
        {"H.findAll('Abc aBC', 'abc', true, false, 0)", "[]"},
        {"H.findAll('cat catalog cat', 'cat', false, true, 0)", "[0,12]"},
        {"H.findAll('ab ab ab', 'ab', false, false, 2)", "[0,3]"},
        {"H.findAll('abc', '', false, false, 0)", "[]"},
        // Lower-casing that changes a length (dotted I) must not shift the offsets.
        {"H.findAll('\\u0130x ix', 'x', false, false, 0)", "[1,4]"},
    };
    for (const auto& c : kCases) EXPECT_EQ(Json(c.call), c.hits) << c.call;
}

// Boxes are left, top, right, bottom. The first case joins tops 0 and 2 into one line, while the
// gap from 400 to 460 keeps two columns apart.
TEST_F(PageHelpers, LineBoxesMergeWithinALineButNotAcrossColumns) {
    const struct {
        const char* call;
        const char* lines;
    } kCases[] = {
        // Two fragments of one line.
        {"H.mergeLineRects([[10,0,50,20],[50,2,90,18]], false)", "[[10,0,90,20]]"},
        // Two lines of one column.
        {"H.mergeLineRects([[10,0,90,20],[10,20,60,40]], false)", "[[10,0,90,20],[10,20,60,40]]"},
        // The last line of one column and the first of the next share their top but not their column.
        {"H.mergeLineRects([[10,0,400,20],[460,0,700,20]], false)", "[[10,0,400,20],[460,0,700,20]]"},
        // Empty boxes are dropped.
        {"H.mergeLineRects([[10,0,10,20],[10,0,30,0],[5,5,9,9]], false)", "[[5,5,9,9]]"},
        // Vertical text runs its lines top to bottom.
        {"H.mergeLineRects([[0,10,20,50],[2,50,18,90]], true)", "[[0,10,20,90]]"},
    };
    for (const auto& c : kCases) EXPECT_EQ(Json(c.call), c.lines) << c.call;
    EXPECT_EQ(Json("H.bounds([[10,0,90,20],[10,20,60,40]])"), "[10,0,90,40]");
    // No boxes at all give zeros, not the infinities that a bare minimum and maximum would leave.
    EXPECT_EQ(Json("H.bounds([])"), "[0,0,0,0]");
}

// Spaces and commas make a list only outside brackets and quotes: "a, b" is kind 2, but rgb(1, 2,
// 3) and 'a b' are single values of kind 1. Empty text has its own kind, 3.
TEST_F(PageHelpers, CssValueKinds) {
    const struct {
        const char* text;
        int kind;
    } kCases[] = {{"inherit", 0}, {"10px", 1}, {"1px solid red", 2}, {"a, b", 2}, {"rgb(1, 2, 3)", 1},
                  {"'a b'", 1},   {"", 3}};
    for (const auto& c : kCases)
        EXPECT_EQ(Json(std::string("H.cssValueType(") + ("\"" + std::string(c.text) + "\"") + ")"),
                  std::to_string(c.kind))
            << c.text;
}

TEST_F(PageHelpers, QuadsBecomeClippedBoxes) {
    // The eight numbers are four corners. Their bounds make the box, and the clip counts from its
    // left top: corner 40,20 becomes 30px 0px and 10,50 becomes 0px 30px. The repeated last corner
    // makes this a triangle.
    EXPECT_EQ(Json("H.polygon([10,20,40,20,10,50,10,50])"),
              "{\"box\":[10,20,40,50],\"clip\":\"polygon(0px 0px, 30px 0px, 0px 30px, 0px 30px)\"}");
}

// An offset inside a word moves to that word's edge, and one already at an edge or outside stays
// put. From 7, in the middle of beta, the start is 6 and the end would be 10. Digits and the
// underscore belong to a word, so x1_y ends at 4.
TEST_F(PageHelpers, SelectionBoundariesSnapToWholeWords) {
    const struct {
        const char* call;
        const char* offset;
    } kCases[] = {
        {"H.wordStart('alpha beta', 7)", "6"}, {"H.wordStart('alpha beta', 6)", "6"},  // at a word's start
        {"H.wordStart('alpha beta', 5)", "5"},                                         // after a word
        {"H.wordStart('alpha', 0)", "0"},      {"H.wordEnd('alpha beta', 2)", "5"},
        {"H.wordEnd('alpha beta', 5)", "5"},   {"H.wordEnd('alpha beta', 6)", "6"},  // before a word
        {"H.wordEnd('alpha beta', 8)", "10"},  {"H.wordEnd('x1_y z', 1)", "4"},
    };
    for (const auto& c : kCases) EXPECT_EQ(Json(c.call), c.offset) << c.call;
}

// The flags say whether the point is over text and whether it is in a link. They count for 'auto'
// alone, where the link wins over the text; a cursor without a kind of its own, such as crosshair,
// gives 0, as does an unlisted action. In the last row spanRect puts the edges in order, so 30 and
// 10 become left 10 and right 30.
TEST_F(PageHelpers, CursorKindsAndUserActions) {
    const struct {
        const char* call;
        const char* value;
    } kCases[] = {
        {"H.cursorKind('auto', true, false)", "1"},    // text
        {"H.cursorKind('auto', false, false)", "0"},   // the background
        {"H.cursorKind('auto', true, true)", "2"},     // a link
        {"H.cursorKind('default', true, true)", "0"},  // the page says so
        {"H.cursorKind('pointer', false, false)", "2"},
        {"H.cursorKind('progress', false, false)", "3"},
        {"H.cursorKind('move', false, false)", "4"},
        {"H.cursorKind('none', true, false)", "37"},
        {"H.cursorKind('crosshair', true, false)", "0"},
        {"H.userAction('insertText')", "1"},
        {"H.userAction('deleteContentBackward')", "2"},
        {"H.userAction('insertFromPaste')", "3"},
        {"H.userAction('insertFromDrop')", "4"},
        {"H.userAction('deleteByCut')", "5"},
        {"H.userAction('formatBold')", "6"},
        {"H.userAction('insertParagraph')", "7"},
        {"H.userAction('historyUndo')", "0"},
        {"H.spanRect(30, 5, 10, 20)", "[10,5,30,20]"},
    };
    for (const auto& c : kCases) EXPECT_EQ(Json(c.call), c.value) << c.call;
}

}  // namespace
