#include "Keyboard.h"

#include <gtk/gtk.h>

short GetKeyState(int virtualKey) {
    GdkDisplay* display = gdk_display_get_default();
    if (!display) return 0;
    const guint state = gdk_keymap_get_modifier_state(gdk_keymap_get_for_display(display));
    const guint mask = virtualKey == VK_CONTROL ? GDK_CONTROL_MASK
                       : virtualKey == VK_SHIFT ? GDK_SHIFT_MASK
                       : virtualKey == VK_LMENU ? GDK_MOD1_MASK
                                                : 0;
    return (state & mask) ? short(-128) : short(0);
}
