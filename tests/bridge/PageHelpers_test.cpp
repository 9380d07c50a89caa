// The page script's pure helpers, run in a bare JavaScript context.
#include <gtest/gtest.h>
#include <jsc/jsc.h>

#include <string>

#include "PageScript.h"

namespace {

class PageHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        m_context = jsc_context_new();
        Run(kPageHelpersScript);
        Run("var JSONof = function (v) { return JSON.stringify(v); };");
    }
    void TearDown() override { g_object_unref(m_context); }

    // The JSON text of an expression over the helpers (H).
    std::string Json(const std::string& expression) { return Run("JSONof(" + expression + ")"); }

    std::string Run(const std::string& code) {
        JSCValue* value = jsc_context_evaluate(m_context, code.c_str(), gssize(code.size()));
        JSCException* exception = jsc_context_get_exception(m_context);
        std::string text = exception ? std::string("exception: ") + jsc_exception_get_message(exception) : "";
        if (!exception && jsc_value_is_string(value)) {
            char* s = jsc_value_to_string(value);
            text = s;
            g_free(s);
        }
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
    EXPECT_EQ(Json("H.bounds([])"), "[0,0,0,0]");
}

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
    EXPECT_EQ(Json("H.polygon([10,20,40,20,10,50,10,50])"),
              "{\"box\":[10,20,40,50],\"clip\":\"polygon(0px 0px, 30px 0px, 0px 30px, 0px 30px)\"}");
}

}  // namespace
