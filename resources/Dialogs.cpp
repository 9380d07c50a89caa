// Dialog templates, in dialog units, with the 8-point "Microsoft Sans Serif" font. Windows without a
// caption are painted by their classes, so their templates carry only size and frame.
#include "ResourceData.h"

namespace {

using resfmt::ControlKind;
using resfmt::DialogControl;
using resfmt::DialogFrame;
namespace s = resfmt;

// The helpers fill DialogControl by position, so a change to the order of its fields must be
// carried through all of them. The last field is the bitmap, 0 for anything but a picture.
constexpr DialogControl Button(int32_t id, const char16_t* text, int16_t x, int16_t y, int16_t cx, int16_t cy,
                               uint32_t style = 0) {
    return {id, ControlKind::kPushButton, style, text, x, y, cx, cy, 0};
}
// Takes no further styles; a default button that needs another one, like OK in k237, goes through
// Button and names kStyleDefault itself.
constexpr DialogControl DefButton(int32_t id, const char16_t* text, int16_t x, int16_t y, int16_t cx,
                                  int16_t cy) {
    return Button(id, text, x, y, cx, cy, s::kStyleDefault);
}
// A null text leaves the label without wording in the template, as for 1048 to 1050 in k237.
constexpr DialogControl Static(int32_t id, const char16_t* text, int16_t x, int16_t y, int16_t cx, int16_t cy,
                               uint32_t style = 0) {
    return {id, ControlKind::kStatic, style, text, x, y, cx, cy, 0};
}
// The bitmap is given by resource id; 0, as in k237, names none in the template.
constexpr DialogControl Picture(int32_t id, uint32_t bitmap, int16_t x, int16_t y, int16_t cx, int16_t cy) {
    return {id, ControlKind::kPicture, 0, nullptr, x, y, cx, cy, bitmap};
}
// A style passed in replaces the default instead of adding to it. The port field in k232 therefore
// repeats the border and scroll styles beside kStyleNumber, and multi-line fields leave out the
// horizontal scrolling.
constexpr DialogControl Edit(int32_t id, int16_t x, int16_t y, int16_t cx, int16_t cy,
                             uint32_t style = s::kStyleBorder | s::kStyleAutoHScroll) {
    return {id, ControlKind::kEdit, style, nullptr, x, y, cx, cy, 0};
}
constexpr DialogControl Progress(int32_t id, int16_t x, int16_t y, int16_t cx, int16_t cy,
                                 uint32_t style = 0) {
    return {id, ControlKind::kProgressBar, style, nullptr, x, y, cx, cy, 0};
}
constexpr DialogControl Check(int32_t id, const char16_t* text, int16_t x, int16_t y, int16_t cx,
                              int16_t cy) {
    return {id, ControlKind::kCheckBox, 0, text, x, y, cx, cy, 0};
}
constexpr DialogControl IpAddress(int32_t id, int16_t x, int16_t y, int16_t cx, int16_t cy) {
    return {id, ControlKind::kIpAddress, 0, nullptr, x, y, cx, cy, 0};
}
// One unit high and kept out of the tab order. It shares the id -1 with plain labels, so it cannot
// be looked up by id.
constexpr DialogControl EtchedLine(int16_t x, int16_t y, int16_t cx) {
    return {-1, ControlKind::kEtchedLine, s::kStyleNoTabStop, nullptr, x, y, cx, 1, 0};
}

// The default style of Edit plus the password style, spelled out because an explicit style
// replaces the default.
constexpr uint32_t kPassword = s::kStyleBorder | s::kStyleAutoHScroll | s::kStylePassword;

// Used by the main program.
constexpr DialogControl k225[] = {
    DefButton(1032, u"OK", 105, 269, 50, 14),
    Button(2, u"Cancel", 160, 269, 50, 14),
    Button(1030, u"Apply", 215, 269, 50, 14),
    Button(3, u"Default Program Setting", 7, 269, 93, 14),
};
constexpr DialogControl k237[] = {
    Picture(1047, 0, 7, 7, 200, 105),
    Static(1048, nullptr, 7, 129, 200, 8),
    Static(1049, nullptr, 7, 146, 200, 8, s::kStyleNoPrefix),
    Static(1050, nullptr, 7, 163, 200, 60, s::kStyleNoPrefix),
    Button(1, u"OK", 82, 225, 50, 16, s::kStyleDefault | s::kStyleGroup),
};
// The label ends at 2 + 55 = 57 and is right-aligned, so its text stays 3 units from the field at
// 60.
constexpr DialogControl k240[] = {
    Static(1034, u"Bookcase Name:", 2, 13, 55, 8, s::kStyleRight),
    Edit(1010, 60, 11, 130, 12),
    DefButton(1, u"OK", 89, 36, 50, 13),
    Button(2, u"Cancel", 142, 36, 50, 13),
};
// Previous and Next start hidden and need to be shown by code. OK ends at 374 and 327 in a dialog
// of 381 x 334, which leaves 7 units on both sides.
constexpr DialogControl k241[] = {
    Button(1014, u"Previous", 7, 313, 50, 14, s::kStyleHidden),
    Button(1015, u"Next", 62, 313, 50, 14, s::kStyleHidden),
    DefButton(1, u"OK", 324, 313, 50, 14),
};
// Yes and No carry ids 1 and 2, the ids of OK and Cancel in other templates. The picture's 258 is
// a bitmap id and has nothing to do with dialog 258.
constexpr DialogControl k257[] = {
    Picture(1034, 258, 20, 18, 18, 15),
    Static(1037, nullptr, 49, 16, 147, 24, s::kStyleCenter),
    DefButton(1, u"Yes", 48, 60, 50, 14),
    Button(2, u"No", 105, 60, 50, 14),
};
constexpr DialogControl k259[] = {Static(1039, nullptr, 7, 22, 137, 8, s::kStyleCenter)};
// Cancel starts disabled, so it cannot be pressed until code enables it.
constexpr DialogControl k268[] = {
    Static(1043, u"Static", 7, 13, 209, 8, s::kStyleCenter),
    Progress(1042, 7, 27, 209, 14, s::kStyleBorder),
    Button(2, u"Cancel", 87, 47, 50, 14, s::kStyleDisabled),
};
// OK and Apply have the same ids, 1032 and 1030, as in k225. Control ids need to be unique only
// within one dialog: 1042 is a progress bar in k268 and an edit field in k261.
constexpr DialogControl k269[] = {
    DefButton(1032, u"OK", 76, 147, 50, 14),
    Button(2, u"Cancel", 130, 147, 50, 14),
    Button(1030, u"Apply", 184, 147, 50, 14),
};
constexpr DialogControl k272[] = {
    Static(-1, u"Downloading update files...", 7, 7, 117, 8),
    Progress(1044, 7, 18, 253, 13, s::kStyleBorder),
    Button(2, u"Cancel", 203, 39, 59, 13),
};
// The frame the popup browser's web view is placed in.
constexpr DialogControl k353[] = {Static(1053, u"Static", 0, 0, 471, 254)};

// Not used by the main program. Where a control's place or size is not known, it is laid out beside
// the control it labels and buttons take the usual 50 x 14.
constexpr DialogControl k232[] = {
    Static(-1, u"FTP", 21, 24, 90, 8),
    Static(-1, u"IP", 21, 46, 90, 8),
    Static(-1, u"Port", 21, 69, 90, 8),
    Static(-1, u"ID", 21, 91, 90, 8),
    Static(-1, u"Password", 21, 113, 90, 8),
    Edit(1002, 121, 21, 149, 14),
    IpAddress(1003, 121, 43, 149, 14),
    Edit(1004, 121, 66, 149, 14, s::kStyleBorder | s::kStyleAutoHScroll | s::kStyleNumber),
    Edit(1006, 121, 88, 149, 14),
    Edit(1008, 121, 110, 149, 14, kPassword),
    DefButton(1011, u"OK", 177, 134, 50, 14),
    Button(2, u"Cancel", 233, 134, 50, 14),
};
// Here the ID and password labels have ids of their own, 1009 and 1010, where k232 and k247 use
// -1.
constexpr DialogControl k236[] = {
    Edit(1005, 64, 15, 101, 14),
    Edit(1007, 64, 34, 101, 14, kPassword),
    DefButton(1, u"OK", 38, 65, 50, 14),
    Button(2, u"Cancel", 93, 65, 50, 14),
    Static(1009, u"ID", 18, 17, 40, 8),
    Static(1010, u"Password", 18, 36, 40, 8),
    Check(1051, u"Save ID", 65, 52, 99, 10),
};
// The lines at 43 and 82 divide the dialog into hub address, account and buttons. Each runs from 7
// to 230, which leaves 7 units on the right of the 237.
constexpr DialogControl k247[] = {
    Edit(1036, 45, 11, 180, 12),
    Edit(1011, 45, 25, 117, 12),
    Edit(1012, 184, 25, 41, 12),
    Edit(1013, 45, 50, 90, 12),
    Edit(1014, 45, 64, 90, 12, kPassword),
    Check(1035, u"Save Account information", 140, 66, 93, 10),
    DefButton(1, u"OK", 68, 90, 50, 13),
    Button(2, u"Cancel", 122, 90, 50, 13),
    Static(-1, u"Name:", 7, 13, 36, 8),
    Static(-1, u"Host:", 7, 27, 36, 8),
    Static(-1, u"Port:", 165, 27, 17, 8),
    Static(-1, u"ID:", 7, 52, 36, 8),
    Static(-1, u"Password:", 7, 66, 36, 8),
    EtchedLine(7, 43, 223),
    EtchedLine(7, 82, 223),
};
constexpr DialogControl k258[] = {Static(1038, u"Downloading...", 7, 22, 135, 8, s::kStyleCenter)};
// The field fills the dialog: its 211 x 65 repeats the size given for 260 in kDialogs, so both
// have to change together.
constexpr DialogControl k260[] = {
    Edit(1041, 0, 0, 211, 65, s::kStyleBorder | s::kStyleMultiline | s::kStyleReadOnly | s::kStyleVScroll),
};
constexpr DialogControl k261[] = {
    Static(-1, u"Rating: ", 7, 9, 30, 8),
    Static(-1, u"Review: ", 7, 27, 30, 8),
    Edit(1042, 40, 25, 180, 53, s::kStyleBorder | s::kStyleMultiline | s::kStyleDisabled),
    DefButton(1, u"OK", 117, 82, 50, 14),
    Button(2, u"Cancel", 170, 82, 50, 14),
};
// The OK button has id 2, which the other templates give to Cancel or No, so code that tests for
// id 1 does not see it.
constexpr DialogControl k266[] = {
    Button(2, u"OK", 295, 194, 41, 12),
    Button(104, u"Previous", 5, 194, 41, 12),
    Button(105, u"Next", 51, 194, 41, 12),
};
constexpr DialogControl k271[] = {Static(1038, u"Searching...", 7, 22, 135, 8, s::kStyleCenter)};
// Laid out like k268 but with other ids, a Cancel that starts enabled and an extra OK button under
// id 106.
constexpr DialogControl k273[] = {
    Static(1046, u"Static", 7, 13, 209, 8, s::kStyleCenter),
    Progress(1045, 7, 27, 209, 14),
    Button(2, u"Cancel", 119, 47, 50, 14),
    Button(106, u"OK", 65, 47, 50, 14),
};

constexpr const char16_t* kFont = u"Microsoft Sans Serif";

// For templates without controls: the pointer is null and the count 0. The size comes before the
// flags in the call but after them in the struct.
constexpr resfmt::DialogTemplate Dialog(uint32_t id, const char16_t* caption, DialogFrame frame, int16_t cx,
                                        int16_t cy, uint16_t flags = 0) {
    return {id, caption, frame, flags, cx, cy, kFont, 8, nullptr, 0};
}
// Takes the count from the array type, so k240 gives 4 and adding a control needs no second edit.
// The template keeps only a pointer, so the array must have static lifetime, as the ones above
// have.
template <size_t N>
constexpr resfmt::DialogTemplate Dialog(uint32_t id, const char16_t* caption, DialogFrame frame, int16_t cx,
                                        int16_t cy, const DialogControl (&controls)[N], uint16_t flags = 0) {
    return {id, caption, frame, flags, cx, cy, kFont, 8, controls, uint32_t(N)};
}

// Short names that keep the table rows narrow; kBareCentred is written in full in its single row.
constexpr DialogFrame kModal = DialogFrame::kModal;
constexpr DialogFrame kSetFont = DialogFrame::kModalSetFont;
constexpr DialogFrame kBare = DialogFrame::kBare;
constexpr DialogFrame kBordered = DialogFrame::kBordered;

}  // namespace

// The number in an array's name is the id of its dialog, and a row must pair the two correctly,
// since the compiler cannot check it. Rows with a caption use kModal or kSetFont; those without
// one use the bare or bordered frames. Sizes are in dialog units, like those of the controls.
const resfmt::DialogTemplate kDialogs[] = {
    Dialog(225, u"Setting", kModal, 274, 286, k225),
    Dialog(237, u"Program Information", kModal, 214, 248, k237),
    Dialog(240, u"Create New Bookcase", kSetFont, 195, 53, k240),
    Dialog(241, u"Ebook information", kModal, 381, 334, k241),
    Dialog(245, nullptr, kBare, 162, 145),
    Dialog(257, u"Delete", kSetFont, 203, 81, k257),
    Dialog(259, nullptr, kBordered, 151, 52, k259),
    Dialog(264, nullptr, kBare, 270, 168),
    Dialog(265, nullptr, kBare, 136, 57),
    Dialog(268, u"Open", kModal, 223, 68, k268),
    Dialog(269, u"Font", kModal, 240, 164, k269),
    Dialog(272, u"Download", kModal, 269, 59, k272),
    Dialog(353, u"Quor VelmarkViewer", kModal, 471, 254, k353),
    Dialog(354, nullptr, kBare, 167, 67),
    Dialog(355, nullptr, kBare, 167, 67),
    Dialog(356, nullptr, kBare, 270, 168),

    Dialog(130, u"Login", kModal, 241, 98),
    Dialog(232, u"FTP", kModal, 290, 155, k232),
    Dialog(236, u"Login informatino", kModal, 181, 86, k236),
    Dialog(247, u"Add Ebook hub", kSetFont, 237, 110, k247),
    Dialog(258, nullptr, kBordered, 149, 52, k258),
    Dialog(260, u"View More", kSetFont, 211, 65, k260),
    Dialog(261, u"Edit Review", kSetFont, 227, 103, k261, resfmt::kDialogDisabled),
    Dialog(266, u"Ebook hub information", kSetFont, 342, 211, k266),
    Dialog(270, nullptr, DialogFrame::kBareCentred, 660, 338),
    Dialog(271, nullptr, kBordered, 149, 52, k271),
    Dialog(273, u"Open", kModal, 223, 68, k273),
};
// Computed from the table, so a new row is counted without further change.
const uint32_t kDialogCount = uint32_t(std::size(kDialogs));
