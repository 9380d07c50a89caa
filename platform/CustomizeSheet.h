// The command bars' customise sheet: which bars show, the commands of each category of the menu bar's
// menu and the keys bound to them. The bars here take no dragged commands and no new keys, so the sheet
// lets the user show and hide bars and otherwise shows what is there. UI thread only.
#pragma once

#include <gtk/gtk.h>

#include <optional>
#include <vector>

#include "CString.h"

class CMenu;
class CAcceleratorTable;

// The command id of the customise entry in the command bars' own menu.
inline constexpr unsigned kCustomizeCommand = 35001;

struct CommandCategory {
    CString name;
    std::vector<CString> commands;  // menu texts without mnemonic marks and shortcut texts
};

// One category per top-level menu, then "All Commands" (every command once, sorted) and "Built-in Menus"
// (the top-level menus themselves).
std::vector<CommandCategory> CommandCategories(const CMenu& menu);
// The menu text of a command, searched through every popup; empty when the menu has none.
CString CommandText(const CMenu& menu, unsigned command);

struct CustomizeBar {
    CString name;
    bool visible = false;
    bool fixed = false;  // always shown: its box cannot be cleared
};

// Runs the sheet modally; the bars as the user left them after OK, nothing after Cancel.
std::optional<std::vector<bool>> RunCustomizeSheet(GtkWindow* parent, const std::vector<CustomizeBar>& bars,
                                                   const CMenu& menu, const CAcceleratorTable* keys);
