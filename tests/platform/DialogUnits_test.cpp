#include "DialogUnits.h"

#include <gtest/gtest.h>

#include "GtkText.h"

namespace {

// One scale for every template: a dialog unit is 1.5 pixels across and 1.625 down, rounded to the nearest
// pixel with halves away from zero.
TEST(DialogUnits, ConvertPositionsAndSizesOnOneScale) {
    const struct {
        int x, y, width, height;
        DialogRect expected;
    } cases[] = {
        {60, 11, 130, 12, {90, 18, 195, 20}},  // the bookcase name edit: 17.875 and 19.5 round up
        {2, 13, 55, 8, {3, 21, 83, 13}},       // its label: 21.125 and 82.5
        {0, 0, 471, 254, {0, 0, 707, 413}},    // the popup browser's frame: 706.5 and 412.75
        {274, 286, 1, 1, {411, 465, 2, 2}},    // a size of one unit still takes whole pixels
        {-3, -8, 0, 0, {-5, -13, 0, 0}},       // negative values round away from zero as well
    };
    for (const auto& c : cases) {
        const DialogRect r = MapDialogRect(c.x, c.y, c.width, c.height);
        EXPECT_EQ(r.x, c.expected.x) << c.x;
        EXPECT_EQ(r.y, c.expected.y) << c.y;
        EXPECT_EQ(r.width, c.expected.width) << c.width;
        EXPECT_EQ(r.height, c.expected.height) << c.height;
    }
}

TEST(GtkText, MnemonicsBecomeGtkUnderscores) {
    const struct {
        const char16_t* text;
        const char* expected;
    } cases[] = {
        {u"&File", "_File"},
        {u"&Open Ebook...", "_Open Ebook..."},
        {u"Save && quit", "Save & quit"},
        {u"snake_case", "snake__case"},
        {u"End", "End"},
        {u"trailing&", "trailing_"},
        {u"\u00A1&\u00A1", "\u00A1_\u00A1"},
    };
    for (const auto& c : cases) EXPECT_EQ(gtktext::Mnemonic(c.text), c.expected);
}

}  // namespace
