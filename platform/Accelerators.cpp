/*
 * Turns the resource module's accelerator tables into key bindings and matches key presses against
 * them. The constructor converts each entry's virtual key through VirtualKeyToKeyval and keeps the
 * result with its modifiers and command. From there a press reaches its command in one of two
 * ways: Translate looks it up for a caller, or AttachTo hands the bindings to GTK, which calls
 * back into the owner's OnCommand. KeyvalToVirtualKey goes the other way, from a key value to a
 * virtual key, and shares the kKeys table.
 */
#include "Accelerators.h"

#include "Dispatcher.h"
#include "ResourceModule.h"

namespace {

constexpr GdkModifierType kRelevant = GdkModifierType(GDK_SHIFT_MASK | GDK_CONTROL_MASK | GDK_MOD1_MASK);

struct KeyName {
    unsigned virtualKey;
    guint keyval;
};

// Keys other than letters, digits and F1-F24.
constexpr KeyName kKeys[] = {
    {0x08, GDK_KEY_BackSpace}, {0x09, GDK_KEY_Tab},         {0x0D, GDK_KEY_Return},
    {0x1B, GDK_KEY_Escape},    {0x20, GDK_KEY_space},       {0x21, GDK_KEY_Page_Up},
    {0x22, GDK_KEY_Page_Down}, {0x23, GDK_KEY_End},         {0x24, GDK_KEY_Home},
    {0x25, GDK_KEY_Left},      {0x26, GDK_KEY_Up},          {0x27, GDK_KEY_Right},
    {0x28, GDK_KEY_Down},      {0x2D, GDK_KEY_Insert},      {0x2E, GDK_KEY_Delete},
    {0x6B, GDK_KEY_KP_Add},    {0x6D, GDK_KEY_KP_Subtract}, {0xBB, GDK_KEY_plus},
    {0xBB, GDK_KEY_equal},     {0xBD, GDK_KEY_minus},       {0x10, GDK_KEY_Shift_L},
    {0x10, GDK_KEY_Shift_R},   {0x11, GDK_KEY_Control_L},   {0x11, GDK_KEY_Control_R},
    {0xA4, GDK_KEY_Alt_L},     {0xA5, GDK_KEY_Alt_R},       {0x09, GDK_KEY_ISO_Left_Tab},
    {0x0D, GDK_KEY_KP_Enter},
};

}  // namespace

// Letters give lower-case values, so 'C' becomes GDK_KEY_a + 2, which is GDK_KEY_c. When the
// result is false, keyval is left as it was.
bool VirtualKeyToKeyval(unsigned vk, guint* keyval) {
    if (vk >= 'A' && vk <= 'Z') {
        *keyval = GDK_KEY_a + (vk - 'A');
        return true;
    }
    if (vk >= '0' && vk <= '9') {
        *keyval = GDK_KEY_0 + (vk - '0');
        return true;
    }
    if (vk >= 0x70 && vk <= 0x87) {  // F1 to F24
        *keyval = GDK_KEY_F1 + (vk - 0x70);
        return true;
    }
    // The first row with the code wins: 0xBB gives plus, not equal, and 0x0D gives Return, not
    // KP_Enter. Later rows with a repeated code serve only the search by key value, so the order
    // of the rows matters.
    for (const KeyName& key : kKeys)
        if (key.virtualKey == vk) {
            *keyval = key.keyval;
            return true;
        }
    return false;
}

unsigned KeyvalToVirtualKey(guint keyval) {
    // Virtual-key codes of letters are the ASCII capitals, so a and A both give 0x41.
    const guint key = gdk_keyval_to_upper(keyval);
    if ((key >= GDK_KEY_A && key <= GDK_KEY_Z) || (key >= GDK_KEY_0 && key <= GDK_KEY_9)) return key;
    if (key >= GDK_KEY_F1 && key <= GDK_KEY_F24) return 0x70 + (key - GDK_KEY_F1);
    // The shifted digits of a US keyboard still name their digit key.
    static constexpr guint kShiftedDigits[] = {
        GDK_KEY_parenright, GDK_KEY_exclam,      GDK_KEY_at,        GDK_KEY_numbersign, GDK_KEY_dollar,
        GDK_KEY_percent,    GDK_KEY_asciicircum, GDK_KEY_ampersand, GDK_KEY_asterisk,   GDK_KEY_parenleft};
    // The index is the digit: percent stands at 5 and gives '5', 0x35.
    for (unsigned digit = 0; digit < 10; ++digit)
        if (kShiftedDigits[digit] == key) return '0' + digit;
    for (const KeyName& name : kKeys)
        if (name.keyval == keyval) return name.virtualKey;
    return 0;
}

std::unique_ptr<CAcceleratorTable> CAcceleratorTable::Load(unsigned id) {
    const CResourceModule* module = GetResourceModule();
    const resfmt::AcceleratorTable* table = module ? module->FindAccelerators(id) : nullptr;
    return table ? std::make_unique<CAcceleratorTable>(*table) : nullptr;
}

CAcceleratorTable::CAcceleratorTable(const resfmt::AcceleratorTable& table) {
    for (uint32_t i = 0; i < table.count; ++i) {
        const resfmt::Accelerator& a = table.entries[i];
        guint keyval = 0;
        // Character entries (without the virtual-key flag) are not used by the program's tables.
        if (!(a.flags & resfmt::kAccelVirtKey) || !VirtualKeyToKeyval(a.key, &keyval)) continue;
        int modifiers = 0;
        if (a.flags & resfmt::kAccelShift) modifiers |= GDK_SHIFT_MASK;
        if (a.flags & resfmt::kAccelControl) modifiers |= GDK_CONTROL_MASK;
        if (a.flags & resfmt::kAccelAlt) modifiers |= GDK_MOD1_MASK;
        m_bindings.push_back({keyval, GdkModifierType(modifiers), a.command});
    }
}

unsigned CAcceleratorTable::Translate(guint keyval, GdkModifierType state) const {
    // Shift delivers a capital, while bindings hold lower case: Ctrl+Shift+S arrives as S and is
    // looked up as s. Shift still counts through the modifiers, which must match exactly, so a
    // binding for Ctrl+S is not taken.
    const guint key = gdk_keyval_to_lower(keyval);
    const GdkModifierType modifiers = GdkModifierType(state & kRelevant);
    for (const Binding& b : m_bindings)
        if (b.keyval == key && b.modifiers == modifiers) return b.command;
    return 0;
}

namespace {

struct Activation {
    CCommandTarget* owner;
    unsigned command;
};

gboolean OnAcceleratorCb(GtkAccelGroup*, GObject*, guint, GdkModifierType, gpointer data) {
    const auto* activation = static_cast<const Activation*>(data);
    activation->owner->OnCommand(activation->command);
    // TRUE tells GTK that the press is handled.
    return TRUE;
}

}  // namespace

GtkAccelGroup* CAcceleratorTable::AttachTo(GtkWindow* window, CCommandTarget* owner) const {
    g_return_val_if_fail(ui::IsUiThread(), nullptr);
    GtkAccelGroup* group = gtk_accel_group_new();
    for (const Binding& b : m_bindings) {
        // Each closure owns its Activation, and the notifier deletes it when the closure is
        // finalized, so it lasts as long as the binding.
        GClosure* closure =
            g_cclosure_new(G_CALLBACK(OnAcceleratorCb), new Activation{owner, b.command},
                           [](gpointer data, GClosure*) { delete static_cast<Activation*>(data); });
        gtk_accel_group_connect(group, b.keyval, b.modifiers, GTK_ACCEL_VISIBLE, closure);
    }
    gtk_window_add_accel_group(window, group);
    g_object_unref(group);  // the window holds it
    // The caller gets no reference of its own; the pointer is good only while the window keeps the
    // group.
    return group;
}
