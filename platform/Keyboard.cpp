#include "Keyboard.h"

#include <gtk/gtk.h>

namespace {

// The modifiers as they were at the pointer event being handled, if it is one. The keymap is updated when
// events are read from the server, ahead of their handling: on a busy machine a double click can be handled
// after the keymap has seen Ctrl released.
bool PointerEventState(guint& state) {
    GdkEvent* event = gtk_get_current_event();
    if (!event) return false;
    const GdkEventType type = gdk_event_get_event_type(event);
    GdkModifierType modifiers{};
    const bool pointer = type == GDK_BUTTON_PRESS || type == GDK_2BUTTON_PRESS || type == GDK_3BUTTON_PRESS ||
                         type == GDK_BUTTON_RELEASE || type == GDK_MOTION_NOTIFY || type == GDK_SCROLL;
    const bool known = pointer && gdk_event_get_state(event, &modifiers);
    gdk_event_free(event);
    state = modifiers;
    return known;
}

}  // namespace

short GetKeyState(int virtualKey) {
    GdkDisplay* display = gdk_display_get_default();
    if (!display) return 0;
    guint state = 0;
    if (!PointerEventState(state)) state = gdk_keymap_get_modifier_state(gdk_keymap_get_for_display(display));
    const guint mask = virtualKey == VK_CONTROL ? GDK_CONTROL_MASK
                       : virtualKey == VK_SHIFT ? GDK_SHIFT_MASK
                       : virtualKey == VK_LMENU ? GDK_MOD1_MASK
                                                : 0;
    return (state & mask) ? short(-128) : short(0);
}
