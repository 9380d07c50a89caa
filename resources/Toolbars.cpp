// The accelerator table and the toolbars. A toolbar's button images come from the bitmap of its id.
#include "ResourceData.h"

namespace {

using resfmt::Accelerator;
constexpr uint16_t kVirt = resfmt::kAccelVirtKey | resfmt::kAccelNoInvert;
constexpr uint16_t kCtrl = kVirt | resfmt::kAccelControl;
constexpr uint16_t kShift = kVirt | resfmt::kAccelShift;
constexpr uint16_t kAlt = kVirt | resfmt::kAccelAlt;

// Virtual-key codes.
constexpr uint16_t kVkBack = 0x08, kVkInsert = 0x2D, kVkDelete = 0x2E, kVkF6 = 0x75;

constexpr Accelerator kAccel101[] = {
    {kCtrl, 'C', 57634},        {kCtrl, kVkInsert, 57634}, {kCtrl, 'X', 57635},    {kShift, kVkDelete, 57635},
    {kShift, kVkInsert, 57637}, {kCtrl, 'Z', 57643},       {kAlt, kVkBack, 57643}, {kCtrl, 'N', 57600},
    {kCtrl, 'O', 57601},        {kCtrl, 'P', 57607},       {kVirt, kVkF6, 57680},  {kShift, kVkF6, 57681},
};

constexpr uint32_t kBar101[] = {57601, 0,     32851, 32853, 0,     57607, 32852, 32857, 32858,
                                32796, 32798, 32800, 32801, 32802, 32880, 32882, 32884, 32905};
constexpr uint32_t kBar103[] = {32790, 32791, 0, 32777};
constexpr uint32_t kBar227[] = {32782, 32783};
constexpr uint32_t kBar230[] = {32886, 32784};
constexpr uint32_t kBar248[] = {32803, 32795, 32796, 32798, 32799, 32800, 32801, 32802};
constexpr uint32_t kBar249[] = {32916, 32919};
constexpr uint32_t kBar252[] = {32933};
constexpr uint32_t kBar255[] = {32803};
constexpr uint32_t kBar256[] = {32803, 32795, 32948, 32949, 32950, 32951, 32952, 32955, 32960};
constexpr uint32_t kBar257[] = {32803, 32795, 32796, 32798, 32799, 32800, 32801, 32802, 32959};

template <size_t N>
constexpr resfmt::Toolbar Bar(uint32_t id, uint16_t size, const uint32_t (&commands)[N]) {
    return {id, size, size, commands, uint32_t(N)};
}

}  // namespace

const resfmt::AcceleratorTable kAcceleratorTables[] = {{101, kAccel101, uint32_t(std::size(kAccel101))}};
const uint32_t kAcceleratorTableCount = uint32_t(std::size(kAcceleratorTables));

const resfmt::Toolbar kToolbars[] = {
    Bar(101, 16, kBar101), Bar(103, 32, kBar103), Bar(227, 16, kBar227), Bar(230, 16, kBar230),
    Bar(248, 16, kBar248), Bar(249, 16, kBar249), Bar(252, 16, kBar252), Bar(255, 16, kBar255),
    Bar(256, 16, kBar256), Bar(257, 16, kBar257),
};
const uint32_t kToolbarCount = uint32_t(std::size(kToolbars));
