/*
 * Runs two postload parsers over tables of cases without opening a view: one reads a size from a
 * viewport meta's content, the other takes the target out of a mail link.
 */
#include "PostLoad.h"

#include <gtest/gtest.h>

namespace {

TEST(ViewportMeta, WidthAndHeightAreReadFromTheContent) {
    const struct {
        const char16_t* content;
        // A zero width voids the pair even beside a good height, and a number too large for an int
        // is capped, not wrapped.
        bool set;
        int width, height;
    } kCases[] = {
        {u"width=600, height=800", true, 600, 800},
        {u"width=600,height=800", true, 600, 800},
        {u"height=600, width=800", true, 800, 600},
        {u"width=device-width, height=800", false, 0, 0},  // 800 is taken as the width
        {u"initial-scale=1", false, 0, 0},
        {u"width=0, height=800", false, 0, 0},
        {u"width=12345678901234567890123, height=9", true, INT32_MAX, 9},  // only 19 digits count
        {u"", false, 0, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(CString(c.content).ToUtf8());
        SIZE size{-1, -1};
        EXPECT_EQ(postload::ViewportSizeOf(c.content, &size), c.set);
        if (c.set) {
            EXPECT_EQ(size, (SIZE{c.width, c.height}));
        }
    }
}

TEST(MailLink, OnlyAnAddressThatBeginsWithMailtoIsOpened) {
    const struct {
        const char16_t* href;
        // Leading blanks are dropped and the scheme matches in either case, but its letters stay
        // as typed; an empty target means no mail link.
        const char16_t* target;
    } kCases[] = {
        {u"mailto:a@b.org", u"mailto:a@b.org"},
        {u"  \tMailTo:a@b.org", u"MailTo:a@b.org"},
        {u"http://x.org/?mailto:a@b.org", u""},
        {u"mail", u""},
        {u"", u""},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(postload::MailtoTarget(c.href), CString(c.target)) << CString(c.href).ToUtf8();
}

}  // namespace
