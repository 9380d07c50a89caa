/*
 * Checks that the HTML clipboard block built from a UTF-16 fragment has header offsets that fit
 * its bytes, by reading the fields and then looking at fixed positions in the same block.
 */
#include "Clipboard.h"

#include <gtest/gtest.h>

namespace {

// Takes the eight characters after the name and its colon, or an empty string when the field is
// missing.
std::string Field(const std::string& block, const std::string& name) {
    const size_t at = block.find(name + ":");
    return at == std::string::npos ? "" : block.substr(at + name.size() + 1, 8);
}

TEST(ClipboardHtml, OffsetsCountUtf8BytesOfTheFragment) {
    // The second fragment is 4 UTF-16 units but 9 UTF-8 bytes, so its EndHTML must be 172 + 9 =
    // 181.
    const struct {
        const char16_t* fragment;
        size_t bytes;
    } kCases[] = {{u"<b>ab</b>x", 10}, {u"\u00e9\u4e00\U0001F600", 2 + 3 + 4}};
    for (const auto& c : kCases) {
        const std::string block = clipboard::HtmlFormatBlock(c.fragment);
        SCOPED_TRACE(block);
        EXPECT_EQ(Field(block, "StartHTML"), "00000097");
        EXPECT_EQ(std::stoul(Field(block, "EndHTML")), 172 + c.bytes);
        // The offset points at the opening marker comment; the fragment's own text starts at 134.
        EXPECT_EQ(Field(block, "StartFragment"), "00000111");
        EXPECT_EQ(std::stoul(Field(block, "EndFragment")), 136 + c.bytes);
        EXPECT_EQ(block.size(), 172 + c.bytes);
        EXPECT_EQ(block.compare(97, 6, "<html>"), 0);
        EXPECT_EQ(block.compare(111, 4, "<!--"), 0);
        EXPECT_EQ(block.compare(136 + c.bytes, 17, "<!--EndFragment--"), 0);
        EXPECT_EQ(block.substr(134, c.bytes), CString(c.fragment).ToUtf8());
    }
    EXPECT_EQ(Field(clipboard::HtmlFormatBlock(u"0123456789"), "EndHTML"), "00000182");
    EXPECT_EQ(Field(clipboard::HtmlFormatBlock(u"0123456789"), "EndFragment"), "00000146");
}

}  // namespace
