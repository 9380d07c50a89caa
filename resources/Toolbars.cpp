// The accelerator table and the toolbars. A toolbar's button images come from the bitmap of its id.
#include "CommandIds.h"
#include "ResourceData.h"

namespace {

using resfmt::Accelerator;
// Part of each entry below, so keys are given as virtual-key codes. For a letter that code is its
// capital in ASCII: 'C' is 0x43, while 'c' would be 0x63, a different key.
constexpr uint16_t kVirt = resfmt::kAccelVirtKey | resfmt::kAccelNoInvert;
// This and the next two constants add one modifier each to the common flags.
constexpr uint16_t kCtrl = kVirt | resfmt::kAccelControl;
constexpr uint16_t kShift = kVirt | resfmt::kAccelShift;
constexpr uint16_t kAlt = kVirt | resfmt::kAccelAlt;

// Virtual-key codes.
constexpr uint16_t kVkBack = 0x08, kVkInsert = 0x2D, kVkDelete = 0x2E, kVkF6 = 0x75;

// A command may have several rows, as Ctrl+C and Ctrl+Insert both copy, but a key with its
// modifier should stand once: Insert copies with Ctrl and pastes with Shift.
constexpr Accelerator kAccel101[] = {
    {kCtrl, 'C', ID_EDIT_COPY},       {kCtrl, kVkInsert, ID_EDIT_COPY},   {kCtrl, 'X', ID_EDIT_CUT},
    {kShift, kVkDelete, ID_EDIT_CUT}, {kShift, kVkInsert, ID_EDIT_PASTE}, {kCtrl, 'Z', ID_EDIT_UNDO},
    {kAlt, kVkBack, ID_EDIT_UNDO},    {kCtrl, 'N', ID_FILE_NEW},          {kCtrl, 'O', ID_FILE_OPEN},
    {kCtrl, 'P', ID_FILE_PRINT},      {kVirt, kVkF6, ID_NEXT_PANE},       {kShift, kVkF6, ID_PREV_PANE},
};

// The zeros are no commands and take no image: 18 entries less 2 zeros leave 16 commands, which
// matches bitmap 101, 256 pixels wide with 16 for each image. Images go by position, so a command
// added or moved here needs the same change in the bitmap.
constexpr uint32_t kBar101[] = {ID_FILE_OPEN,
                                0,
                                ID_CREATE_NEW_BOOKCASE,
                                ID_VIEW_BOOK_INFO,
                                0,
                                ID_FILE_PRINT,
                                ID_READ_NOW,
                                ID_ADD_BOOKMARK,
                                ID_MEMO,
                                ID_HIGHLIGHT_RED,
                                ID_HIGHLIGHT_GREEN,
                                ID_HIGHLIGHT_YELLOW,
                                ID_HIGHLIGHT_PURPLE,
                                ID_HIGHLIGHT_UNDERLINE,
                                ID_HUB_ADD,
                                ID_HUB_CREATE_FAVORITE_FOLDER,
                                ID_HELP_CONTENTS,
                                ID_SETTINGS};
// The one bar with 32-pixel images: bitmap 103 is 96 wide, enough for its three commands.
constexpr uint32_t kBar103[] = {ID_ICON_VIEW, ID_LIST_VIEW, 0, ID_FIND};
constexpr uint32_t kBar227[] = {ID_SHELF_READ_NOW, ID_SHELF_BOOK_INFO};
constexpr uint32_t kBar230[] = {ID_IMPORT_EBOOK, ID_CREATE_BOOKCASE};
// Eight commands for the 128 pixels of bitmap 248; kBar257 has the same ones and a ninth,
// strikethrough, for 144.
constexpr uint32_t kBar248[] = {ID_BOOKMARK_ADD,     ID_SELECTION_MEMO,     ID_HIGHLIGHT_RED,
                                ID_HIGHLIGHT_GREEN,  ID_HIGHLIGHT_BLUE,     ID_HIGHLIGHT_YELLOW,
                                ID_HIGHLIGHT_PURPLE, ID_HIGHLIGHT_UNDERLINE};
constexpr uint32_t kBar249[] = {ID_HUB_BOOK_INFO, ID_HUB_BOOK_DOWNLOAD};
constexpr uint32_t kBar252[] = {ID_BOOKMARK_REMOVE};
constexpr uint32_t kBar255[] = {ID_BOOKMARK_ADD};
// The order of kBar257, but colours and lines send the ID_MARK commands, as in kMenu256; bookmark
// and memo stay common to both.
constexpr uint32_t kBar256[] = {ID_BOOKMARK_ADD, ID_SELECTION_MEMO, ID_MARK_RED,
                                ID_MARK_GREEN,   ID_MARK_BLUE,      ID_MARK_YELLOW,
                                ID_MARK_PURPLE,  ID_MARK_UNDERLINE, ID_MARK_STRIKETHROUGH};
constexpr uint32_t kBar257[] = {ID_BOOKMARK_ADD,     ID_SELECTION_MEMO,      ID_HIGHLIGHT_RED,
                                ID_HIGHLIGHT_GREEN,  ID_HIGHLIGHT_BLUE,      ID_HIGHLIGHT_YELLOW,
                                ID_HIGHLIGHT_PURPLE, ID_HIGHLIGHT_UNDERLINE, ID_HIGHLIGHT_STRIKETHROUGH};

// N includes the zeros, so it can exceed the number of images: 18 against 16 for kBar101.
template <size_t N>
constexpr resfmt::Toolbar Bar(uint32_t id, uint16_t size, const uint32_t (&commands)[N]) {
    return {id, size, size, commands, uint32_t(N)};
}

}  // namespace

const resfmt::AcceleratorTable kAcceleratorTables[] = {{101, kAccel101, uint32_t(std::size(kAccel101))}};
const uint32_t kAcceleratorTableCount = uint32_t(std::size(kAcceleratorTables));

// Each id here also needs a row in kBitmaps whose width is the image size times the number of
// nonzero commands.
const resfmt::Toolbar kToolbars[] = {
    Bar(101, 16, kBar101), Bar(103, 32, kBar103), Bar(227, 16, kBar227), Bar(230, 16, kBar230),
    Bar(248, 16, kBar248), Bar(249, 16, kBar249), Bar(252, 16, kBar252), Bar(255, 16, kBar255),
    Bar(256, 16, kBar256), Bar(257, 16, kBar257),
};
const uint32_t kToolbarCount = uint32_t(std::size(kToolbars));
