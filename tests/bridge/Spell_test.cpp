/*
 * Checks the choice of dictionary languages and the splitting of text into words, both without a
 * view or a real dictionary: the test passes in its own lookup.
 */
#include "Spell.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(SpellLanguages, TheUsersLanguagesThatHaveDictionariesInTheirOrder) {
    const std::set<std::string> dictionaries = {"de_DE", "en_US", "en", "fr"};
    const auto has = [&](const std::string& l) { return dictionaries.count(l) > 0; };
    const struct {
        // The list ends with a null pointer. Encodings are cut off and repeats dropped, so
        // "de_DE.UTF-8" and "de_DE" give one entry; "fr_CA" has no dictionary and falls back to
        // "fr".
        std::vector<const char*> names;
        std::vector<std::string> languages;
    } kCases[] = {
        {{"de_DE.UTF-8", "de_DE", "de", "C", nullptr}, {"de_DE"}},
        {{"fr_CA.UTF-8@euro", "fr_CA", "fr", "en_US", nullptr}, {"fr", "en_US"}},
        {{"ko_KR.UTF-8", "ko_KR", "ko", "C", nullptr}, {}},  // a user language without a dictionary
        {{"C", nullptr}, {"en_US"}},                         // the C locale speaks English
        {{"POSIX", nullptr}, {"en_US"}},
    };
    for (const auto& c : kCases) EXPECT_EQ(spell::Languages(c.names.data(), has), c.languages) << c.names[0];
    // Even the English default is left out when the lookup does not have it.
    EXPECT_EQ(spell::Languages((const char* const[]){"C", nullptr}, [](const std::string&) { return false; }),
              std::vector<std::string>{});
}

TEST(SpellWords, LettersWithApostrophesBetweenThemAndNoDigits) {
    const std::u16string text = u"  Don't  l\u2019homme, abc123 x-ray 'quoted' \U0001D400bc. end";
    std::vector<std::u16string> words;
    size_t start = 0, end = 0;
    // Each search resumes at the end of the last word. "abc123" is skipped whole, the hyphen
    // splits "x-ray", and outer quotes are dropped.
    for (size_t at = 0; spell::NextWord(text, at, &start, &end); at = end)
        words.push_back(text.substr(start, end - start));
    EXPECT_EQ(words, (std::vector<std::u16string>{u"Don't", u"l\u2019homme", u"x", u"ray", u"quoted",
                                                  u"\U0001D400bc", u"end"}));
    EXPECT_FALSE(spell::NextWord(u"  , 42 ", 0, &start, &end));
    EXPECT_FALSE(spell::NextWord(u"word", 4, &start, &end));
}

}  // namespace
