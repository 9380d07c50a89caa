#include "DefaultApp.h"

#include <gtest/gtest.h>

// Only refusals are tested: a real address would start the user's browser.
TEST(DefaultApp, AddressesWithoutAHandlerAreRefused) {
    EXPECT_FALSE(defaultapp::OpenUri(u""));
    EXPECT_FALSE(defaultapp::OpenUri(u"velmark-no-such-scheme:test"));
    EXPECT_FALSE(defaultapp::OpenUri(CString(std::u16string(u"file:///a\0b", 11))));
}
