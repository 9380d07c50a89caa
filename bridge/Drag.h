// Drag and drop of a view: the host hears of drags that start in it, pass over it and drop on it, and its
// answers can take them over (the engine then leaves them alone) or refuse them; a drag of an HTML
// fragment that the host starts.
#pragma once

#include "Clipboard.h"

class SignalHolder;
struct _client_info;

namespace drag {

constexpr unsigned long kEffectNone = 0, kEffectCopy = 1, kEffectMove = 2, kEffectLink = 4;

// The drop effects of GDK drag actions and back.
unsigned long EffectOf(unsigned actions);
unsigned ActionOf(unsigned long effect);

void Connect(_client_info* client, SignalHolder& signals);

// Drags the offer from the press under way until the drag ends; false when no press is under way.
bool RunHtmlDrag(const clipboard::Offer& offer);

}  // namespace drag
