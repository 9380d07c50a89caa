// CAcceleratorTable: an accelerator table of the resource module as GTK key bindings. The table names
// virtual keys; each becomes a GDK key value with its modifiers.
#pragma once

#include <gtk/gtk.h>

#include <memory>
#include <vector>

#include "CommandTarget.h"
#include "ResourceFormat.h"

// The GDK key value of a virtual-key code; false for a key this platform has no value for.
bool VirtualKeyToKeyval(unsigned virtualKey, guint* keyval);
// The virtual-key code of a key press's key value; 0 for a key without one.
unsigned KeyvalToVirtualKey(guint keyval);

class CAcceleratorTable {
public:
    struct Binding {
        guint keyval;  // lower case for letters
        GdkModifierType modifiers;
        unsigned command;
    };

    // The table of that id in the process's resource module; null when there is none.
    static std::unique_ptr<CAcceleratorTable> Load(unsigned id);
    explicit CAcceleratorTable(const resfmt::AcceleratorTable& table);

    const std::vector<Binding>& Bindings() const { return m_bindings; }
    // The command a key press stands for, 0 when none. Modifiers other than Shift, Ctrl and Alt (such as
    // Num Lock) do not count.
    unsigned Translate(guint keyval, GdkModifierType state) const;
    // Binds every key on the window (UI thread only); a press reports its command to the owner. The group
    // holds the owner until it is removed from the window or the window is destroyed.
    GtkAccelGroup* AttachTo(GtkWindow* window, CCommandTarget* owner) const;

private:
    std::vector<Binding> m_bindings;
};
