// CMenu: a menu of the resource module, shown with GTK as the window's menu bar or as a popup at the
// pointer. Chosen command ids go to the owner the menu was shown for, and only to it. Reading a menu works
// on any thread; its GTK widgets are made on the UI thread only.
#pragma once

#include <gtk/gtk.h>

#include <memory>
#include <vector>

#include "CString.h"
#include "CommandTarget.h"
#include "ResourceFormat.h"

class CMenu {
public:
    // The menu of that id in the process's resource module; null when there is none.
    static std::unique_ptr<CMenu> Load(unsigned id);
    static std::unique_ptr<CMenu> FromResource(const resfmt::Menu& menu);

    int GetMenuItemCount() const { return int(m_items.size()); }
    // The command at a position: 0 for a separator, -1 for a popup (as the original reports it).
    int GetMenuItemID(int position) const;
    CString GetMenuString(int position) const;
    // The popup at a position, owned by this menu; null when the item is not a popup.
    CMenu* GetSubMenu(int position) const;
    // A command item at the end (text with "&" for its mnemonic).
    void AppendMenu(unsigned command, const CString& text);
    // A popup item at a position (the end when it is past the last item); the menu owns the popup.
    void InsertSubMenu(int position, const CString& text, std::unique_ptr<CMenu> popup);

    // A GtkMenuBar of the top-level items, floating. Before a menu of the bar opens, the owner's
    // OnUpdateCommand enables and checks its commands.
    GtkWidget* CreateMenuBar(CCommandTarget* owner) const;
    // A GtkMenu of this menu's items, floating.
    GtkWidget* CreatePopup(CCommandTarget* owner) const;
    // Shows the items at the pointer and returns when the menu has closed; the chosen command (0 when
    // none was chosen) is then reported to the owner and returned. relativeTo, when given, is the
    // window the menu belongs to.
    unsigned TrackPopupMenu(CCommandTarget* owner, GtkWidget* relativeTo = nullptr) const;

private:
    struct Item {
        uint16_t flags = 0;
        unsigned command = 0;
        std::u16string text;
        std::unique_ptr<CMenu> popup;
    };
    struct Binding;

    GtkWidget* BuildMenu(Binding* binding) const;
    static GtkWidget* BuildItem(const Item& item, Binding* binding);
    static void KeepBinding(GtkWidget* top, Binding* binding);
    static void OnItemActivateCb(GtkMenuItem* item, gpointer data);
    static void OnMenuShowCb(GtkWidget* menu, gpointer data);
    static void OnPopupDeactivateCb(GtkMenuShell* shell, gpointer data);

    std::vector<Item> m_items;
};
