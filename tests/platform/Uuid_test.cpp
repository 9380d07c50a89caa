/*
 * Generates two identifiers and checks that both are lower-case version 4 UUIDs in 8-4-4-4-12 form
 * and that they differ.
 */
#include "Uuid.h"

#include <gtest/gtest.h>

#include <regex>

TEST(Uuid, RandomLowerCaseAndDistinct) {
    const std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    const CString first = NewUuidText();
    const CString second = NewUuidText();
    EXPECT_TRUE(std::regex_match(first.ToUtf8(), shape)) << first.ToUtf8();
    EXPECT_TRUE(std::regex_match(second.ToUtf8(), shape)) << second.ToUtf8();
    EXPECT_NE(first, second);
}
