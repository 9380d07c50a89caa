// The view's mouse, wheel, key and focus input as editor events: the node under the pointer, Windows
// virtual-key codes and modifier flags; a handled event does not reach the engine.
#pragma once

#include "ClientInfo.h"

class SignalHolder;

namespace input {

void Connect(_client_info* client, SignalHolder& signals);

// The Windows virtual-key code of a GDK key value (unshifted, as the keyboard's first level gives it);
// 0 for keys without one.
unsigned VirtualKeyOf(unsigned keyval);

// MK_ flags of a GDK modifier state.
unsigned MouseKeysOf(unsigned state);

// The wheel delta of a scroll (120 a notch, positive away from the user) and whether it is sideways.
int WheelDelta(int direction, double dx, double dy, bool* horizontal);

}  // namespace input
