// The layout of the tables that a resource module hands to the program: menus, accelerators, toolbars,
// dialog templates, strings, bitmaps and icons, each found by its numeric id. Plain constant data with
// no constructors, so a module holds no code but its one entry point. Shared by the module and the loader.
#pragma once

#include <cstdint>

namespace resfmt {

// Raised whenever a struct below changes; the loader refuses a module of another version.
constexpr uint32_t kFormatVersion = 1;
constexpr const char* kEntryPoint = "VelmarkResourceTables";
constexpr uint16_t kLanguageEnglishUs = 1033;

// Menus are a flat list in display order; depth gives the nesting (0 = top level).
enum MenuItemFlags : uint16_t {
    kMenuPopup = 1,  // opens the items of depth + 1 that follow it
    kMenuSeparator = 2,
};

struct MenuItem {
    uint16_t depth;
    uint16_t flags;
    uint32_t command;      // 0 for popups and separators
    const char16_t* text;  // "&" marks the mnemonic, a tab starts the shortcut text; null for separators
};

struct Menu {
    uint32_t id;
    const MenuItem* items;
    uint32_t count;
};

// Accelerator flags, with the values of the original resource compiler.
enum AcceleratorFlags : uint16_t {
    kAccelVirtKey = 0x01,
    kAccelNoInvert = 0x02,
    kAccelShift = 0x04,
    kAccelControl = 0x08,
    kAccelAlt = 0x10,
};

struct Accelerator {
    uint16_t flags;
    uint16_t key;  // a virtual-key code
    uint32_t command;
};

struct AcceleratorTable {
    uint32_t id;
    const Accelerator* entries;
    uint32_t count;
};

// A toolbar's buttons take their images, side by side, from the bitmap of the same id.
struct Toolbar {
    uint32_t id;
    uint16_t buttonWidth;
    uint16_t buttonHeight;
    const uint32_t* commands;  // 0 = separator
    uint32_t count;
};

enum class DialogFrame : uint16_t {
    kModal,         // caption, system menu, modal frame
    kModalSetFont,  // the same without the fixed-system flag
    kBare,          // no caption, no border
    kBareCentred,   // the same, centred on the screen
    kBordered,      // thin border, no caption
};

enum DialogFlags : uint16_t {
    kDialogDisabled = 1,  // created disabled
};

enum class ControlKind : uint16_t {
    kPushButton,
    kCheckBox,
    kStatic,
    kPicture,  // a static showing a bitmap
    kEdit,
    kProgressBar,
    kIpAddress,
    kEtchedLine,  // horizontal etched rule
    kGroupBox,
    kComboBox,      // a drop-down list
    kFontComboBox,  // a drop-down list of the system's font faces, each drawn in its own face
    kTabControl,    // a row of tabs over a page area; made at run time only
};

enum ControlStyle : uint32_t {
    kStyleHidden = 1u << 0,  // created without the visible style
    kStyleDisabled = 1u << 1,
    kStyleNoTabStop = 1u << 2,
    kStyleGroup = 1u << 3,
    kStyleDefault = 1u << 4,  // the default push button
    kStyleCenter = 1u << 5,
    kStyleRight = 1u << 6,
    kStyleNoPrefix = 1u << 7,  // "&" is shown, not a mnemonic
    kStyleBorder = 1u << 8,
    kStyleAutoHScroll = 1u << 9,
    kStyleMultiline = 1u << 10,
    kStyleReadOnly = 1u << 11,
    kStyleVScroll = 1u << 12,
    kStylePassword = 1u << 13,
    kStyleNumber = 1u << 14,
};

struct DialogControl {
    int32_t id;  // -1 is the unnamed static
    ControlKind kind;
    uint32_t style;
    const char16_t* text;  // null when the control has none
    int16_t x, y, cx, cy;  // dialog units
    uint32_t bitmap;       // pictures: the bitmap shown, 0 when set at run time
};

struct DialogTemplate {
    uint32_t id;
    const char16_t* caption;  // null when the frame has no caption
    DialogFrame frame;
    uint16_t flags;
    int16_t cx, cy;  // dialog units
    const char16_t* fontFace;
    uint16_t pointSize;
    const DialogControl* controls;
    uint32_t count;
};

struct StringEntry {
    uint32_t id;
    const char16_t* text;
};

// PNG bytes of a bitmap or an icon image.
struct Blob {
    const unsigned char* data;
    uint32_t size;
};

constexpr uint32_t kNoMaskColour = 0xFFFFFFFFu;

struct Image {
    uint32_t id;  // bitmap id, or the square size within an icon group
    uint16_t width, height;
    uint16_t bitsPerPixel;
    uint32_t maskColour;  // 0xRRGGBB shown transparent, or kNoMaskColour
    const Blob* png;
};

struct IconGroup {
    uint32_t id;
    const Image* images;  // largest first
    uint32_t count;
};

struct VersionInfo {
    uint16_t fileVersion[4];
    uint16_t productVersion[4];
    const char16_t* internalName;
    const char16_t* originalFilename;
    const char16_t* companyName;
    const char16_t* fileDescription;
    const char16_t* legalCopyright;
    const char16_t* productName;
};

struct ResourceTables {
    uint32_t formatVersion;
    uint32_t structSize;
    uint16_t language;
    const VersionInfo* version;
    const Menu* menus;
    uint32_t menuCount;
    const AcceleratorTable* accelerators;
    uint32_t acceleratorCount;
    const Toolbar* toolbars;
    uint32_t toolbarCount;
    const DialogTemplate* dialogs;
    uint32_t dialogCount;
    const StringEntry* strings;  // ascending ids
    uint32_t stringCount;
    const Image* bitmaps;
    uint32_t bitmapCount;
    const IconGroup* icons;
    uint32_t iconCount;
};

using EntryPointFn = const ResourceTables* (*)();

}  // namespace resfmt
