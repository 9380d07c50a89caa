// Rulers along the top and the left of a host window of a view opened for editing, with a pointer mark that
// follows the mouse; a click on a ruler adds a guide line there. Also places the view in its host, leaving
// room for the rulers.
#pragma once

#include <vector>

#include "ClientInfo.h"

typedef struct _GtkWidget GtkWidget;
typedef struct _cairo cairo_t;
typedef union _GdkEvent GdkEvent;
typedef struct _GdkEventMotion GdkEventMotion;
typedef struct _GdkEventButton GdkEventButton;

namespace ruler {

enum Unit { kNoUnit = 0, kPixel = 1, kCentimetre = 2, kInch = 3 };

// The unit named by the "ruler.type" text; kNoUnit paints nothing.
Unit UnitOf(const CString& type);

// Tick spacing in screen pixels and the label step of one long tick to the next.
struct Spacing {
    double pixels = 0;
    int step = 0;
};
// false when nothing can be drawn: no unit, or a zoom or resolution that gives no positive spacing.
bool TickSpacing(Unit unit, int zoomPercent, double dotsPerInch, Spacing* spacing);

struct Tick {
    int position = 0;  // along the strip
    int length = 0;    // across it
    bool labelled = false;
    int label = 0;
};
// The ticks of a strip of the given length and thickness scrolled by scroll pixels.
std::vector<Tick> Ticks(const Spacing& spacing, int scroll, int length, int thickness);

// A guide line to add: kind 1 a horizontal line at a document y, kind 0 a vertical one at a document x.
struct Guide {
    int kind = 0;
    int position = 0;
};
// The guide a click at (x, y) in host coordinates adds: the line that crosses the ruler where it was
// clicked, at the document position the ruler reads there. false off the rulers and in their corner.
bool GuideForClick(bool horizontal, bool vertical, int size, int x, int y, POINT scroll, int zoomPercent,
                   Guide* guide);

// The view's rectangle inside its host: the host's client area less the rulers.
RECT ViewRect(_client_info* client);
// Gives the view that rectangle, shown or not.
void PlaceView(_client_info* client);
// Asks a fixed host to lay the view out at that rectangle from its next layout on.
void RequestViewRect(_client_info* client);
void RefreshPointer(_client_info* client);
// Adds a guide line for a click at (x, y) in host coordinates; true when it did.
bool Click(_client_info* client, int x, int y);

// The host window's handlers (our hold on its window procedure).
int HostDrawCb(GtkWidget* host, cairo_t* cr, void* data);
int HostMotionCb(GtkWidget* host, GdkEventMotion* event, void* data);
int HostButtonCb(GtkWidget* host, GdkEventButton* event, void* data);

}  // namespace ruler
