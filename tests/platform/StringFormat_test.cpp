#include "StringFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(Printf, FormatsTheProgramsCodes) {
    const CString page = u"12", total = u"240";
    const struct {
        CString got;
        const char16_t* expected;
    } cases[] = {
        {strfmt::Format(u"Number of ebooks%d, %0.2fMB", 3, 12.345), u"Number of ebooks3, 12.35MB"},
        {strfmt::Format(u"%s / %s page", page, total), u"12 / 240 page"},
        {strfmt::Format(u"Do you really want to delete the selected %debook?", 2),
         u"Do you really want to delete the selected 2ebook?"},
        {strfmt::Format(u"Quor VelmarkViewer, Version  %s", u" 1. 0. 4. 4 "),
         u"Quor VelmarkViewer, Version   1. 0. 4. 4 "},
        {strfmt::Format(u"Thumbnail%04d.png", 7), u"Thumbnail0007.png"},
        {strfmt::Format(u"%d%%", 39), u"39%"},
        {strfmt::Format(u"[%5s|%-5s|%.2s]", u"ab", u"cd", u"\u00A1xyz"), u"[   ab|cd   |\u00A1x]"},
        {strfmt::Format(u"%x %X %o %u", 255, 255, 8, 7u), u"ff FF 10 7"},
        {strfmt::Format(u"%ld %I64d %lld", 1L, 2LL, 3LL), u"1 2 3"},
        {strfmt::Format(u"%c%c", int(u'O'), int(u'K')), u"OK"},
        {strfmt::Format(u"%*d|%-*d|", 4, 7, 3, 8), u"   7|8  |"},
        {strfmt::Format(u"%+d % d %.3e", 5, 6, 1234.5), u"+5  6 1.234e+03"},
        // More codes than arguments: the missing ones print nothing; extra arguments are ignored.
        {strfmt::Format(u"%s and %s", u"one"), u"one and "},
        {strfmt::Format(u"%d", 1, 2, 3), u"1"},
        // A text where a number is asked for, and a number where a text is asked for.
        {strfmt::Format(u"%d / %s", u"7", 8), u"7 / 8"},
        // The %n code never writes anywhere; a format cut inside a code ends the text.
        {strfmt::Format(u"a%nb", 1), u"ab"},
        {strfmt::Format(u"abc%", 1), u"abc"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, CString(c.expected)) << c.got.ToUtf8();
}

TEST(Message, InsertsNumberedArgumentsAsTheMessageFormatterDoes) {
    const CString product = u"Quor VelmarkViewer", version = u"1.0.5.0";
    const struct {
        CString got;
        const char16_t* expected;
    } cases[] = {
        {strfmt::FormatMessage(u"New version %1(%2) \n is now available.\n Do you want to download it now?",
                               product, version),
         u"New version Quor VelmarkViewer(1.0.5.0) \n is now available.\n Do you want to download it now?"},
        {strfmt::FormatMessage(u"%2 before %1", u"a", u"b"), u"b before a"},
        {strfmt::FormatMessage(u"%1!d! pages, %2!04d!", 12, 5), u"12 pages, 0005"},
        {strfmt::FormatMessage(u"100%% done%n", 0), u"100% done\r\n"},
        {strfmt::FormatMessage(u"shown%0 hidden", 0), u"shown"},
        {strfmt::FormatMessage(u"%. %! %%", 0), u". ! %"},
        // An inserted text is not read for codes; a missing argument inserts nothing.
        {strfmt::FormatMessage(u"[%1] [%2]", u"%2 and %1"), u"[%2 and %1] []"},
        {strfmt::FormatMessage(u"%12|%1", u"x", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"twelve"),
         u"twelve|x"},
        {strfmt::FormatMessage(u"trailing %", 0), u"trailing %"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, CString(c.expected)) << c.got.ToUtf8();
}

}  // namespace
