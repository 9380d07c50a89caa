/*
 * Gives the defaultapp functions addresses and an entry name that nothing on the desktop handles,
 * and checks that they report failure.
 */
#include "DefaultApp.h"

#include <gtest/gtest.h>

// Only refusals are tested: a real address would start the user's browser.
TEST(DefaultApp, AddressesWithoutAHandlerAreRefused) {
    EXPECT_FALSE(defaultapp::OpenUri(u""));
    EXPECT_FALSE(defaultapp::OpenUri(u"velmark-no-such-scheme:test"));
    // The explicit length keeps the zero unit inside the address: 9 units before it, the zero, and
    // "b" make 11.
    EXPECT_FALSE(defaultapp::OpenUri(CString(std::u16string(u"file:///a\0b", 11))));
}

TEST(DefaultApp, AnEntryTheDesktopDoesNotKnowBecomesNoDefault) {
    CString reason;
    EXPECT_FALSE(
        defaultapp::SetDefaultForType(u"velmark-no-such-entry.desktop", u"application/epub+zip", &reason));
    EXPECT_FALSE(reason.IsEmpty());
    EXPECT_NE(defaultapp::DefaultForType(u"application/epub+zip"), CString(u"velmark-no-such-entry.desktop"));
}
