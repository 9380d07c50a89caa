// Drag and drop of a view: the host hears of drags that start in it, pass over it and drop on it, and its
// answers can take them over (the engine then leaves them alone) or refuse them; a drag of an HTML
// fragment that the host starts.
#pragma once

#include "Clipboard.h"
#include "DragData.h"
#include "GObjectPtr.h"

class SignalHolder;
typedef struct _GdkDragContext GdkDragContext;
typedef struct _GtkWidget GtkWidget;
struct _client_info;

namespace drag {

constexpr unsigned long kEffectNone = 0, kEffectCopy = 1, kEffectMove = 2, kEffectLink = 4;

// The drop effects of GDK drag actions and back.
unsigned long EffectOf(unsigned actions);
unsigned ActionOf(unsigned long effect);

void Connect(_client_info* client, SignalHolder& signals);

// The data of a drag coming into a view, as its source answers the requests made when it came in.
struct Incoming {
    GRef<GdkDragContext> context;
    GtkWidget* receiver = nullptr;  // one reference
    DragData data;
    int pending = 0;  // requests not answered yet
    Incoming() = default;
    Incoming(const Incoming&) = delete;
    Incoming& operator=(const Incoming&) = delete;
    ~Incoming();
};

// Drags the offer from the press under way until the drag ends; false when no press is under way.
bool RunHtmlDrag(const clipboard::Offer& offer);

}  // namespace drag
