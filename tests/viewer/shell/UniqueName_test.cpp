/*
 * Checks the shape of generated names for a fixed time and for the present one, and that the
 * random tail keeps two names apart.
 */
#include "UniqueName.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

TEST(UniqueName, TimeStampThenEightRandomCharacters) {
    const std::regex tail("[0-9A-Z]{8}");
    const CString first = MakeUniqueName({2014, 3, 5, 9, 7, 42});
    const CString second = MakeUniqueName({2014, 3, 5, 9, 7, 42});
    for (const CString& name : {first, second}) {
        SCOPED_TRACE(name.ToUtf8());
        // The six numbers are padded to 4, 2, 2, 2, 2 and 3 digits, 15 in all; underscore and tail
        // bring that to 24.
        ASSERT_EQ(name.GetLength(), 24);
        EXPECT_EQ(name.Left(16), u"201403050907042_");
        EXPECT_TRUE(std::regex_match(name.Mid(16).ToUtf8(), tail));
    }
    EXPECT_NE(first, second);  // the same millisecond still gives two names
}

TEST(UniqueName, NowHasTheSameShape) {
    const std::regex shape("20[0-9]{2}(0[1-9]|1[0-2])[0-3][0-9][0-2][0-9][0-5][0-9][0-9]{3}_[0-9A-Z]{8}");
    const CString name = MakeUniqueName();
    EXPECT_TRUE(std::regex_match(name.ToUtf8(), shape)) << name.ToUtf8();
}

}  // namespace
