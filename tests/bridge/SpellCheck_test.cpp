#include <webkit2/webkit2.h>

#include "ViewFixture.h"

namespace {

// The tests check English, whatever the user's language is: the setup installs its dictionary.
class SpellCheckTest : public ViewTest {
protected:
    static void SetUpTestSuite() {
        g_setenv("LANGUAGE", "en_US", TRUE);
        ViewTest::SetUpTestSuite();
    }
};

// A host with a word list of its own: it takes those words as right.
struct WordListSink : RecordingSink {
    std::vector<std::string> accepted;
    std::vector<std::string> asked;
    int lweOnSpellCheck(CString word) override {
        asked.push_back(word.ToUtf8());
        for (const auto& w : accepted)
            if (w == word.ToUtf8()) return 0;
        return 1;
    }
};

TEST_F(SpellCheckTest, TheNextMisspelledWordAfterTheSelectionIsSelected) {
    WordListSink sink;
    sink.accepted = {"Velmark"};
    _CLIENT_HANDLE* client =
        Open(Write("a.xhtml", Page("<p id='p'>Thiss is <b>a</b> sentense.</p><script>var "
                                   "mispeled;</script><p>Velmark errros here</p>")),
             sink);
    ASSERT_NE(client, nullptr);
    const struct {
        int wrap;
        int result;
        const char* selected;
    } kSteps[] = {
        {0, 1, "Thiss"},  {0, 1, "sentense"}, {0, 1, "errros"},  // the script's text is not on the page
        {0, 0, "errros"},                                        // nothing after it: the selection stays
        {1, 1, "Thiss"},                                         // from the start again
    };
    for (const auto& step : kSteps) {
        EXPECT_EQ(lwfSelectNextSpellError(client, step.wrap), step.result) << step.selected;
        EXPECT_EQ(Text(lwfGetSelectedText(client)), step.selected);
    }
    EXPECT_EQ(sink.asked, (std::vector<std::string>{"Thiss", "sentense", "Velmark", "errros", "Thiss"}));
    EXPECT_EQ(lwfSelectNextSpellError(nullptr, 1), 0);
}

TEST_F(SpellCheckTest, ContinuousCheckingIsKeptPerView) {
    RecordingSink first, second;
    _CLIENT_HANDLE* a = Open(Write("a.xhtml", Page("<p>a</p>")), first);
    _CLIENT_HANDLE* b = Open(Write("b.xhtml", Page("<p>b</p>")), second);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(lwfEnableSpellCheck(a, 1), 1);
    EXPECT_EQ(lwfIsSpellCheckEnabled(a), 1);
    EXPECT_EQ(lwfIsSpellCheckEnabled(b), 0);
    // The engine's checking belongs to the web context that all views share: on while one view wants it.
    WebKitWebContext* context = webkit_web_context_get_default();
    EXPECT_TRUE(webkit_web_context_get_spell_checking_enabled(context));
    const char* const* languages = webkit_web_context_get_spell_checking_languages(context);
    ASSERT_NE(languages, nullptr);
    EXPECT_STREQ(languages[0], "en_US");
    EXPECT_EQ(lwfEnableSpellCheck(a, 0), 1);
    EXPECT_EQ(lwfIsSpellCheckEnabled(a), 0);
    EXPECT_FALSE(webkit_web_context_get_spell_checking_enabled(context));
    EXPECT_EQ(lwfEnableSpellCheck(nullptr, 1), 0);
}

}  // namespace
