// The menus of the module, read back through CMenu as an outline: two spaces per level, "-" for a
// separator, the command id before each command's text, a tab written as \t.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "CMenu.h"
#include "ResourceTestSupport.h"

namespace {

// Appends to `out`, so callers start with an empty string. A submenu is looked for before the id
// is read, so a popup's own id never matters; of the remaining items, id 0 marks a separator. At
// depth 2 a line gets four spaces, as in "    32796 Red".
void Outline(const CMenu& menu, int depth, std::string& out) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        out += std::string(size_t(2 * depth), ' ');
        std::string text = menu.GetMenuString(i).ToUtf8();
        // The replacement is a backslash and a "t", with no tab in it, so the loop ends once the
        // last real tab is gone.
        for (size_t tab; (tab = text.find('\t')) != std::string::npos;) text.replace(tab, 1, "\\t");
        if (CMenu* popup = menu.GetSubMenu(i)) {
            out += text + "\n";
            Outline(*popup, depth + 1, out);
        } else if (menu.GetMenuItemID(i) == 0) {
            out += "-\n";
        } else {
            out += std::to_string(menu.GetMenuItemID(i)) + " " + text + "\n";
        }
    }
}

// An id with no menu gives an empty string, so a comparison fails with a readable difference
// instead of a crash.
std::string LoadOutline(unsigned id) {
    std::unique_ptr<CMenu> menu = CMenu::Load(id);
    std::string out;
    if (menu) Outline(*menu, 0, out);
    return out;
}

// In a raw string "\t" is two characters, which is what Outline writes for a tab. The "&" of
// mnemonics is kept, and spaces, line ends and the texts' own spelling all count in the
// comparison.
const char* const kMenu101 = R"(&File
  57601 &Open Ebook...\tCtrl+O
  32851 Create New Bookcase
  -
  32852 Read now
  -
  32853 View Ebook Informatino
  32925 View Review
  -
  32905 Reference
  -
  57665 End
&Edit
  32857 Add Bookmark
  32858 Memo
  Highlight
    32796 Red
    32798 Green
    32799 Blue
    32800 Yellow
    32801 Purple
    -
    32928 Remove
  -
  32861 Rename
  32860 Delete
&View
  32864 Previous Page
  32865 Next Page
  -
  Open New Window
    32868 Table of Content
    32867 Bookmark
    32869 Memo
  -
  Read Theme
    32870 Ebook appearance
    32871 Note shape
  32927 View Full Screen
  -
  View Library
    32874 Go to List
    32875 Grid
Ebook Hub
  Move Page
    32877 Back
    32876 Forward
    -
    32878 Homepage
  32879 Refresh
  -
  32933 Set default ebook hub
  -
  32880 Manually add ebook hub
  32917 Suggested ebook hub
  32918 Manage Ebook Hub
  -
  32881 Add Favorites
  32882 Create Favorite Folder
  -
  32883 Ebook hub information
&Help
  32884 Quor VelmarkViewer Help
  32885 Check for new update
  -
  57664 Quor VelmarkViewer Information
)";

// Each of these menus has a single top-level popup, spelled "Menu" or "menu", and the items lie
// one level below it. The tests that show or change such a menu therefore start from
// GetSubMenu(0).
const std::map<unsigned, std::string> kContextMenus = {
    {227, "Menu\n  32782 Read now\n  -\n  32783 Ebook information\n  -\n  32787 Delete\n"},
    {230, "Menu\n  32886 Import ebook\n  32784 Create New Bookcase\n  -\n  32789 Rename\n  32785 Delete\n"},
    {253, "Menu\n  32886 Import ebook\n  32784 Create New Bookcase\n  -\n  32789 Rename\n"},
    {254, "Menu\n  32886 Import ebook\n  32784 Create New Bookcase\n"},
    {248,
     "menu\n  Highlight\n    32796 Red\n    32798 Green\n    32799 Blue\n    32800 Yellow\n    32801 Purple\n"
     "    32944 Remove Highlight\n  32795 Memo\n"},
    {251, "Menu\n  32932 Save in my library\n  -\n  32783 Ebook information\n  -\n  32787 Delete\n"},
    {252, "menu\n  32933 Remove bookmark\n"},
    {255, "menu\n  32803 Add Bookmark\n"},
    {256,
     "menu\n  Highlight\n    32948 Red\n    32949 Green\n    32950 Blue\n    32951 Yellow\n    32952 Purple\n"
     "    -\n    32955 Underline\n    32960 Strikethrough\n  32953 Memo\n  -\n  32928 Delete\n"},
    {257,
     "menu\n  Highlight\n    32796 Red\n    32798 Green\n    32799 Blue\n    32800 Yellow\n    32801 Purple\n"
     "    -\n    32802 Underline\n    32959 Strikethrough\n  32795 Memo\n"},
};

TEST(Menus, EveryMenuHoldsItsItemsInOrder) {
    // The 1 is the main menu, 101, and the map adds ten, which makes 11. A menu added to the
    // module fails here until its outline is listed.
    EXPECT_EQ(restest::Module().Tables().menuCount, 1 + kContextMenus.size());
    EXPECT_EQ(LoadOutline(101), kMenu101);
    for (const auto& [id, outline] : kContextMenus) EXPECT_EQ(LoadOutline(id), outline) << "menu " << id;
}

// A command named in two loaded menus carries one text. Two keep different texts as given: 32928 reads
// "Remove" in the main menu's Highlight and "Delete" in the highlight menu (both delete the highlight),
// and 32933, whose main-menu item is never routed to the pages that remove bookmarks.
TEST(Menus, LoadedMenusAgreeOnTheTextOfEachCommand) {
    std::map<int, std::string> texts;
    // A std::function, because the lambda has to call itself for submenus. The text of a popup is
    // not collected, only the texts of commands.
    std::function<void(const CMenu&)> collect = [&](const CMenu& menu) {
        for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
            if (CMenu* popup = menu.GetSubMenu(i)) {
                collect(*popup);
                continue;
            }
            const int id = menu.GetMenuItemID(i);
            const std::string text = menu.GetMenuString(i).ToUtf8();
            // Id 0 is a separator and names no command; the other two are the exceptions described
            // above.
            if (id == 0 || id == 32928 || id == 32933) continue;
            // emplace leaves an existing entry alone, so the first text met for an id is the one
            // later menus are held to. "Red" for 32796 is stored from menu 101 and compared again
            // in 257.
            const auto [it, added] = texts.emplace(id, text);
            EXPECT_TRUE(added || it->second == text) << id << ": " << it->second << " / " << text;
        }
    };
    // The result of Load is dereferenced at once, so every id in this list must exist. The
    // temporary menu lives until its collect call returns.
    for (unsigned id : {101u, 227u, 230u, 252u, 253u, 254u, 255u, 256u, 257u}) collect(*CMenu::Load(id));
    // Shows that the walk really went down into the Highlight submenus; without it an empty map
    // would pass the comparison too.
    for (int colour : {32796, 32798, 32799, 32800, 32801}) EXPECT_TRUE(texts.count(colour));
    EXPECT_EQ(texts[32796], "Red");
    EXPECT_EQ(texts[32801], "Purple");
}

TEST(Menus, UnknownIdsAndPositionsGiveNothing) {
    // Ids are separate for each kind of resource: the module has an icon group 102 but no menu
    // 102.
    EXPECT_EQ(CMenu::Load(102), nullptr);
    std::unique_ptr<CMenu> menu = CMenu::Load(252);
    ASSERT_NE(menu, nullptr);
    // Menu 252 has one top-level item, at position 0. Positions outside the range, negative or too
    // large, give nullptr, 0 or an empty text and don't fail.
    EXPECT_EQ(menu->GetSubMenu(1), nullptr);
    EXPECT_EQ(menu->GetMenuItemID(-1), 0);
    EXPECT_TRUE(menu->GetMenuString(7).IsEmpty());
    EXPECT_EQ(menu->GetSubMenu(0)->GetMenuItemID(0), 32933);
}

}  // namespace

// A popup built in the program: items appended, then inserted by position into a menu of the module, or
// at its end for a position past the last item.
TEST(Menus, BuiltPopupInsertedByPosition) {
    std::unique_ptr<CMenu> menu = CMenu::Load(227);
    ASSERT_NE(menu, nullptr);
    // Borrowed from `menu`, which must stay alive as long as `shelf` is used.
    CMenu* shelf = menu->GetSubMenu(0);
    auto bookcases = std::make_unique<CMenu>();
    bookcases->AppendMenu(57000, u"Default Bookcase");
    bookcases->AppendMenu(57001, u"Poetry");
    // The popup of menu 227 holds five items at positions 0 to 4, so 5 puts "Move" right after
    // "Delete". Ownership of the new menu passes to `shelf`.
    shelf->InsertSubMenu(5, u"Move", std::move(bookcases));
    auto last = std::make_unique<CMenu>();
    last->AppendMenu(1, u"One");
    // There are six items by now, and 99 lies past them all, so "End" becomes the last one.
    shelf->InsertSubMenu(99, u"End", std::move(last));
    std::string out;
    Outline(*shelf, 0, out);
    EXPECT_EQ(out,
              "32782 Read now\n-\n32783 Ebook information\n-\n32787 Delete\nMove\n  57000 Default Bookcase\n"
              "  57001 Poetry\nEnd\n  1 One\n");
}
