// Menus of the main program, in display order. Depth 0 items of a context menu are its one top-level
// popup; the program shows that popup's items.
#include "ResourceData.h"

namespace {

using resfmt::MenuItem;
constexpr uint16_t P = resfmt::kMenuPopup;
constexpr MenuItem Sep(uint16_t depth) {
    return {depth, resfmt::kMenuSeparator, 0, nullptr};
}

constexpr MenuItem kMenu101[] = {
    {0, P, 0, u"&File"},
    {1, 0, 57601, u"&Open Ebook...\tCtrl+O"},
    {1, 0, 32851, u"Create New Bookcase"},
    Sep(1),
    {1, 0, 32852, u"Read now"},
    Sep(1),
    {1, 0, 32853, u"View Ebook Informatino"},
    {1, 0, 32925, u"View Review"},
    Sep(1),
    {1, 0, 32905, u"Reference"},
    Sep(1),
    {1, 0, 57665, u"End"},
    {0, P, 0, u"&Edit"},
    {1, 0, 32857, u"Add Bookmark"},
    {1, 0, 32858, u"Memo"},
    {1, P, 0, u"Highlight"},
    {2, 0, 32796, u"Red"},
    {2, 0, 32798, u"Green"},
    {2, 0, 32799, u"Blue"},
    {2, 0, 32800, u"Yellow"},
    {2, 0, 32801, u"Purple"},
    Sep(2),
    {2, 0, 32928, u"Remove"},
    Sep(1),
    {1, 0, 32861, u"Rename"},
    {1, 0, 32860, u"Delete"},
    {0, P, 0, u"&View"},
    {1, 0, 32864, u"Previous Page"},
    {1, 0, 32865, u"Next Page"},
    Sep(1),
    {1, P, 0, u"Open New Window"},
    {2, 0, 32868, u"Table of Content"},
    {2, 0, 32867, u"Bookmark"},
    {2, 0, 32869, u"Memo"},
    Sep(1),
    {1, P, 0, u"Read Theme"},
    {2, 0, 32870, u"Ebook appearance"},
    {2, 0, 32871, u"Note shape"},
    {1, 0, 32927, u"View Full Screen"},
    Sep(1),
    {1, P, 0, u"View Library"},
    {2, 0, 32874, u"Go to List"},
    {2, 0, 32875, u"Grid"},
    {0, P, 0, u"Ebook Hub"},
    {1, P, 0, u"Move Page"},
    {2, 0, 32877, u"Back"},
    {2, 0, 32876, u"Forward"},
    Sep(2),
    {2, 0, 32878, u"Homepage"},
    {1, 0, 32879, u"Refresh"},
    Sep(1),
    {1, 0, 32933, u"Set default ebook hub"},
    Sep(1),
    {1, 0, 32880, u"Manually add ebook hub"},
    {1, 0, 32917, u"Suggested ebook hub"},
    {1, 0, 32918, u"Manage Ebook Hub"},
    Sep(1),
    {1, 0, 32881, u"Add Favorites"},
    {1, 0, 32882, u"Create Favorite Folder"},
    Sep(1),
    {1, 0, 32883, u"Ebook hub information"},
    {0, P, 0, u"&Help"},
    {1, 0, 32884, u"Quor VelmarkViewer Help"},
    {1, 0, 32885, u"Check for new update"},
    Sep(1),
    {1, 0, 57664, u"Quor VelmarkViewer Information"},
};

// A book on the shelf.
constexpr MenuItem kMenu227[] = {
    {0, P, 0, u"Menu"},       {1, 0, 32782, u"Read now"}, Sep(1), {1, 0, 32783, u"Ebook information"}, Sep(1),
    {1, 0, 32787, u"Delete"},
};

// The library pane, by what is under the pointer.
constexpr MenuItem kMenu230[] = {
    {0, P, 0, u"Menu"},       {1, 0, 32886, u"Import ebook"}, {1, 0, 32784, u"Create New Bookcase"}, Sep(1),
    {1, 0, 32789, u"Rename"}, {1, 0, 32785, u"Delete"},
};
constexpr MenuItem kMenu253[] = {
    {0, P, 0, u"Menu"},       {1, 0, 32886, u"Import ebook"}, {1, 0, 32784, u"Create New Bookcase"}, Sep(1),
    {1, 0, 32789, u"Rename"},
};
constexpr MenuItem kMenu254[] = {
    {0, P, 0, u"Menu"},
    {1, 0, 32886, u"Import ebook"},
    {1, 0, 32784, u"Create New Bookcase"},
};

constexpr MenuItem kMenu248[] = {
    {0, P, 0, u"menu"},       {1, P, 0, u"Highlight"},
    {2, 0, 32796, u"Red"},    {2, 0, 32798, u"Green"},
    {2, 0, 32799, u"Blue"},   {2, 0, 32800, u"Yellow"},
    {2, 0, 32801, u"Purple"}, {2, 0, 32944, u"Remove Highlight"},
    {1, 0, 32795, u"Memo"},
};
constexpr MenuItem kMenu251[] = {
    {0, P, 0, u"Menu"},
    {1, 0, 32932, u"Save in my library"},
    Sep(1),
    {1, 0, 32783, u"Ebook information"},
    Sep(1),
    {1, 0, 32787, u"Delete"},
};

// Bookmark menus of the reading pages.
constexpr MenuItem kMenu252[] = {{0, P, 0, u"menu"}, {1, 0, 32933, u"Remove bookmark"}};
constexpr MenuItem kMenu255[] = {{0, P, 0, u"menu"}, {1, 0, 32803, u"Add Bookmark"}};

// A highlight clicked in a fixed-layout page.
constexpr MenuItem kMenu256[] = {
    {0, P, 0, u"menu"},          {1, P, 0, u"Highlight"},
    {2, 0, 32948, u"Red"},       {2, 0, 32949, u"Green"},
    {2, 0, 32950, u"Blue"},      {2, 0, 32951, u"Yellow"},
    {2, 0, 32952, u"Purple"},    Sep(2),
    {2, 0, 32955, u"Underline"}, {2, 0, 32960, u"Strikethrough"},
    {1, 0, 32953, u"Memo"},      Sep(1),
    {1, 0, 32928, u"Delete"},
};

// The text selection of a reading page.
constexpr MenuItem kMenu257[] = {
    {0, P, 0, u"menu"},          {1, P, 0, u"Highlight"},
    {2, 0, 32796, u"Red"},       {2, 0, 32798, u"Green"},
    {2, 0, 32799, u"Blue"},      {2, 0, 32800, u"Yellow"},
    {2, 0, 32801, u"Purple"},    Sep(2),
    {2, 0, 32802, u"Underline"}, {2, 0, 32959, u"Strikethrough"},
    {1, 0, 32795, u"Memo"},
};

template <size_t N>
constexpr resfmt::Menu MakeMenu(uint32_t id, const MenuItem (&items)[N]) {
    return {id, items, uint32_t(N)};
}

}  // namespace

const resfmt::Menu kMenus[] = {
    MakeMenu(101, kMenu101), MakeMenu(227, kMenu227), MakeMenu(230, kMenu230), MakeMenu(248, kMenu248),
    MakeMenu(251, kMenu251), MakeMenu(252, kMenu252), MakeMenu(253, kMenu253), MakeMenu(254, kMenu254),
    MakeMenu(255, kMenu255), MakeMenu(256, kMenu256), MakeMenu(257, kMenu257),
};
const uint32_t kMenuCount = uint32_t(std::size(kMenus));
