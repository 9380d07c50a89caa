/*
 * Runs FindHits over small texts and compares the hits with tables of expected contexts. Each hit
 * must carry its context and a running number that starts at zero.
 */
#include "SearchText.h"

#include <gtest/gtest.h>

#include "PrintCString.h"

using searchtext::FindHits;

TEST(SearchText, HitsAndTheirContexts) {
    struct Case {
        const char16_t* text;
        const char16_t* keyword;
        std::vector<CString> contexts;
    };
    // In "xabab" the hits lie at 1 and 3: the first context runs on over the second hit, while the
    // second starts where the first hit ended. Contexts come back in lower case, each line break
    // character becomes one space, and white space at the ends is trimmed.
    const Case cases[] = {
        {u"xabab", u"ab", {u"xabab", u"ab"}},  // no overlap, context stops at the previous hit
        {u"aaaa", u"aa", {u"aaaa", u"aa"}},
        {u"The WHALE and the Whale", u"wHaLe", {u"the whale and the whale", u"and the whale"}},
        {u"line one\r\nwhale\nline two ", u"whale", {u"line one  whale line two"}},
        {u"nothing here", u"whale", {}},
        {u"anything", u"", {}},  // an empty keyword would match everywhere
        {u"", u"ab", {}},
    };
    for (const Case& c : cases) {
        const auto hits = FindHits(c.text, c.keyword);
        ASSERT_EQ(hits.size(), c.contexts.size()) << CString(c.text).ToUtf8();
        for (size_t i = 0; i < hits.size(); ++i) {
            EXPECT_EQ(hits[i].context, c.contexts[i]);
            EXPECT_EQ(hits[i].occurrence, int(i));
        }
    }
}

TEST(SearchText, ContextIsCutTwentyCharactersEachSide) {
    const CString before(u'b', 30);
    // The 30 characters before the hit are cut to 20, while the 5 after it fit whole.
    const auto hits = FindHits(before + u"whale" + u"12345", u"whale");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].context, CString(u'b', 20) + u"whale12345");
    const auto far = FindHits(u"whale" + CString(u'a', 40), u"whale");
    ASSERT_EQ(far.size(), 1u);
    EXPECT_EQ(far[0].context, u"whale" + CString(u'a', 20));
}
