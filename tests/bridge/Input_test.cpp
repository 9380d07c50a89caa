/*
 * Checks the input translations on their own, with no view or event: key values to virtual key
 * codes, scroll directions and deltas to wheel amounts, and modifier bits to mouse key flags.
 */
#include "Input.h"

#include <gtest/gtest.h>

namespace {

TEST(Keys, KeyValuesBecomeWindowsVirtualKeys) {
    // GDK key values (X keysyms) and the codes the callers decode.
    const struct {
        unsigned keyval, vk;
    } kCases[] = {
        {0x61, 'A'},    {0x5a, 'Z'},    {0x35, '5'},    {0xff55, 0x21}, {0xff56, 0x22}, {0xff51, 0x25},
        {0xff53, 0x27}, {0xff52, 0x26}, {0xff54, 0x28}, {0xff50, 0x24}, {0xff57, 0x23}, {0xff0d, 0x0D},
        {0xff8d, 0x0D}, {0xff08, 0x08}, {0xffff, 0x2E}, {0xffbe, 0x70}, {0xffc9, 0x7B}, {0xffb3, 0x63},
        {0xffe3, 0x11}, {0xffe1, 0x10}, {0x20, 0x20},   {0x2c, 0xBC},   {0x1234567, 0},
    };
    for (const auto& c : kCases) EXPECT_EQ(input::VirtualKeyOf(c.keyval), c.vk) << std::hex << c.keyval;
}

TEST(Keys, WheelDeltasAreNotchesOf120AwayFromTheUser) {
    bool horizontal = true;
    EXPECT_EQ(input::WheelDelta(0 /* up */, 0, 0, &horizontal), 120);
    EXPECT_FALSE(horizontal);
    EXPECT_EQ(input::WheelDelta(1 /* down */, 0, 0, &horizontal), -120);
    EXPECT_EQ(input::WheelDelta(2 /* left */, 0, 0, &horizontal), 120);
    EXPECT_TRUE(horizontal);
    // The delta of 1.5 is scaled by 120 and turned negative, giving -180. The flag is still true
    // from the row above, so the next check proves that a vertical scroll writes false rather than
    // leaving it alone.
    EXPECT_EQ(input::WheelDelta(4 /* smooth */, 0, 1.5, &horizontal), -180);
    EXPECT_FALSE(horizontal);
    EXPECT_EQ(input::MouseKeysOf((1 << 2) | (1 << 8) | (1 << 0)),
              0x8u | 0x1u | 0x4u);  // control, button 1, shift
}

}  // namespace
