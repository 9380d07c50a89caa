/*
 * Builds a menu from resource items and checks the command categories and texts derived from it.
 * Each top-level popup gives one category, followed by one for all commands and one for the menus.
 */
#include "CustomizeSheet.h"

#include <gtest/gtest.h>

#include "CMenu.h"

namespace {

using resfmt::MenuItem;

// The first number is the nesting depth and the third the command id. Id 10 stands in both menus,
// so that All Commands can be seen to list it once.
constexpr MenuItem kItems[] = {
    {0, resfmt::kMenuPopup, 0, u"&File"},
    {1, 0, 10, u"&Open Ebook...\tCtrl+O"},
    {1, resfmt::kMenuSeparator, 0, nullptr},
    {1, 0, 11, u"Save && Close"},
    {0, resfmt::kMenuPopup, 0, u"&View"},
    {1, resfmt::kMenuPopup, 0, u"Library"},
    {2, 0, 20, u"Grid"},
    {1, 0, 10, u"&Open Ebook...\tCtrl+O"},
};

TEST(CustomizeSheet, CategoriesFollowTheMenuAndEndWithAllCommandsAndTheMenus) {
    const auto menu = CMenu::FromResource(resfmt::Menu{1, kItems, uint32_t(std::size(kItems))});
    ASSERT_NE(menu, nullptr);
    const std::vector<CommandCategory> categories = CommandCategories(*menu);
    ASSERT_EQ(categories.size(), 4u);
    EXPECT_EQ(categories[0].name, u"File");
    // The separator is left out, the shortcut after the tab is cut off, and "&&" becomes a single
    // "&".
    EXPECT_EQ(categories[0].commands, (std::vector<CString>{u"Open Ebook...", u"Save & Close"}));
    EXPECT_EQ(categories[1].name, u"View");
    // Grid lies one level deeper, in Library, yet is listed directly; the inner popup itself is
    // not.
    EXPECT_EQ(categories[1].commands, (std::vector<CString>{u"Grid", u"Open Ebook..."}));
    EXPECT_EQ(categories[2].name, u"All Commands");
    EXPECT_EQ(categories[2].commands, (std::vector<CString>{u"Grid", u"Open Ebook...", u"Save & Close"}));
    EXPECT_EQ(categories[3].name, u"Built-in Menus");
    EXPECT_EQ(categories[3].commands, (std::vector<CString>{u"File", u"View"}));

    EXPECT_EQ(CommandText(*menu, 20), u"Grid");
    EXPECT_EQ(CommandText(*menu, 10), u"Open Ebook...");
    EXPECT_TRUE(CommandText(*menu, 99).IsEmpty());
}

}  // namespace
