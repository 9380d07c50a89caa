/*
 * Draws measuring strips beside an editable view, turns a press on a strip into a guide line and
 * gives the view the space left over. The draw handler leads to PaintRulers, which takes a Spacing
 * from TickSpacing and has DrawStrip draw the marks that Ticks lists. Mouse motion only queues the
 * strips for repainting, and the pointer is queried again during the paint. Options are read anew
 * on each path, and painting, placing and hit testing agree because they use the same thickness.
 * The C functions at the end switch the design mode and pass guide line calls on to the page.
 */
#include "Ruler.h"

#include <gtk/gtk.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Calls.h"
#include "Options.h"
#include "Window.h"

namespace ruler {
namespace {

// In screen pixels. TickSpacing doubles the distance between ticks until it reaches this, so they
// stay apart at a low zoom.
constexpr double kMinSpacing = 5.0;

// Filled anew for each paint, placement or click and not cached, so a changed option counts from
// the next use.
struct Settings {
    bool horizontal = false;
    bool vertical = false;
    int size = 0;
};

Settings ReadSettings(_client_info* client) {
    Settings s;
    s.horizontal = options::Get(client, u"ruler.horz").AsBool();
    s.vertical = options::Get(client, u"ruler.vert").AsBool();
    s.size = int(options::Get(client, u"ruler.size").AsLong());
    // ViewRect adds the size to the view's left and top, so a negative one would push the view out
    // of its host.
    if (s.size < 0) s.size = 0;
    return s;
}

// Once this is true, callers use m_hostWindow without another check. ViewRect tests the two mode
// flags itself.
bool ShowsRulers(_client_info* client) {
    return client->m_edit && !client->m_simpleDesign && client->m_hostWindow;
}

// The user data is a number carried in a pointer. It is looked up with LiveClient and not
// dereferenced here, and the handlers must be ready for a null result.
_client_info* ClientOfData(void* data) {
    return LiveClient(reinterpret_cast<std::uintptr_t>(data));
}

void SetColor(cairo_t* cr, COLORREF color) {
    cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
}

// What both strips of one paint share. PaintRulers owns the font and frees it after the second
// strip; the drawing functions only borrow it.
struct Paint {
    Spacing spacing;
    int thickness = 0;
    COLORREF text = 0, line = 0, back = 0, pointer = 0;
    PangoFontDescription* font = nullptr;
};

// A horizontal label uses only x and a vertical one only y. DrawStrip passes the distance to the
// next labelled tick as clipLength, so a long number is cut off before it runs into its neighbour.
void DrawLabel(cairo_t* cr, const Paint& p, int value, double x, double y, bool vertical, double clipLength) {
    // The longest int, -2147483648, needs 11 characters and a terminator, so 16 is enough.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    pango_layout_set_font_description(layout, p.font);
    // A cairo clip can only be narrowed, so without this save and its restore the next tick would
    // be confined to this label's box.
    cairo_save(cr);
    if (vertical)
        cairo_rectangle(cr, 0, y, p.thickness, clipLength);
    else
        cairo_rectangle(cr, x, 0, clipLength, p.thickness);
    cairo_clip(cr);
    SetColor(cr, p.text);
    if (!vertical) {
        cairo_move_to(cr, x + 2, 0);
        pango_layout_set_text(layout, text, -1);
        pango_cairo_show_layout(cr, layout);
    } else {
        // One character under the other.
        double top = y;
        for (const char* c = text; *c; ++c) {
            // One byte is one character here, as the text holds only digits and perhaps a minus
            // sign.
            pango_layout_set_text(layout, c, 1);
            int w, h;
            pango_layout_get_pixel_size(layout, &w, &h);
            cairo_move_to(cr, 2, top);
            pango_cairo_show_layout(cr, layout);
            // Rows move closer by 3 pixels: a digit 15 pixels high puts the next one 12 lower.
            top += h - 3;
        }
    }
    cairo_restore(cr);
    g_object_unref(layout);
}

// Draws one strip at (originX, originY) of the given length; vertical strips run down the left edge.
void DrawStrip(cairo_t* cr, const Paint& p, double originX, double originY, int length, int scroll,
               bool vertical, int pointer) {
    // Coordinates are local to the strip from here on, with 0 at its start. The restore at the end
    // undoes translation and clip, so the second strip starts clean.
    cairo_save(cr);
    cairo_translate(cr, originX, originY);
    const int w = vertical ? p.thickness : length, h = vertical ? length : p.thickness;
    cairo_rectangle(cr, 0, 0, w, h);
    // Cuts off whatever reaches past the strip, including a pointer mark outside it, so callers
    // need not clamp the pointer.
    cairo_clip(cr);
    SetColor(cr, p.back);
    cairo_paint(cr);
    cairo_set_line_width(cr, 1);
    for (const Tick& tick : Ticks(p.spacing, scroll, length, p.thickness)) {
        SetColor(cr, p.line);
        // Cairo centres a line on its path. One pixel wide at 20.5, it covers pixel 20 exactly; at
        // 20 it would smear over two pixels.
        const double at = tick.position + 0.5;
        // Ticks start at the edge next to the view and grow outwards, so a tick as long as the
        // strip is thick crosses it completely.
        if (vertical) {
            cairo_move_to(cr, w, at);
            cairo_line_to(cr, w - tick.length, at);
        } else {
            cairo_move_to(cr, at, h);
            cairo_line_to(cr, at, h - tick.length);
        }
        cairo_stroke(cr);
        if (tick.labelled)
            DrawLabel(cr, p, tick.label, tick.position, tick.position, vertical, p.spacing.pixels * 10);
    }
    SetColor(cr, p.line);
    if (vertical) {
        cairo_move_to(cr, w - 0.5, 0);
        cairo_line_to(cr, w - 0.5, h);
    } else {
        cairo_move_to(cr, 0, h - 0.5);
        cairo_line_to(cr, w, h - 0.5);
    }
    cairo_stroke(cr);
    // Drawn last, so the pointer mark lies over ticks and labels.
    SetColor(cr, p.pointer);
    if (vertical) {
        cairo_move_to(cr, 0, pointer + 0.5);
        cairo_line_to(cr, w, pointer + 0.5);
    } else {
        cairo_move_to(cr, pointer + 0.5, 0);
        cairo_line_to(cr, pointer + 0.5, h);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void PaintRulers(_client_info* client, cairo_t* cr) {
    const Settings s = ReadSettings(client);
    if (!s.horizontal && !s.vertical) return;
    const Unit unit = UnitOf(options::Get(client, u"ruler.type").AsText());
    // GDK answers -1 when no resolution is set; 96 is used then.
    const double dpi = gdk_screen_get_resolution(gtk_widget_get_screen(client->m_hostWindow));
    Paint p;
    p.thickness = s.size;
    // This return must stay ahead of the font's creation, or the font would need freeing here too.
    if (!TickSpacing(unit, lwfGetPageZoom(HandleOf(client)), dpi > 0 ? dpi : 96.0, &p.spacing)) return;
    p.text = COLORREF(options::Get(client, u"ruler.text-color").AsLong());
    p.line = COLORREF(options::Get(client, u"ruler.line-color").AsLong());
    p.back = COLORREF(options::Get(client, u"ruler.back-color").AsLong());
    p.pointer = COLORREF(options::Get(client, u"ruler.pointer-color").AsLong());
    p.font = pango_font_description_from_string(
        options::Get(client, u"ruler.font-name").AsText().ToUtf8().c_str());
    // Absolute size is in device units, not points, so the option counts pixels and does not grow
    // with the resolution.
    pango_font_description_set_absolute_size(
        p.font, double(options::Get(client, u"ruler.font-size").AsLong()) * PANGO_SCALE);
    const SIZE scroll = lwfGetScrollPositon(HandleOf(client));
    const RECT client_rect = GetClientRect(client->m_hostWindow);
    int px = 0, py = 0;
    // An unrealized host has no GdkWindow, and the pointer then stays at 0, 0.
    if (GdkWindow* window = gtk_widget_get_window(client->m_hostWindow)) {
        GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(window));
        gdk_window_get_device_position(window, gdk_seat_get_pointer(seat), &px, &py, nullptr);
        GtkAllocation a;
        gtk_widget_get_allocation(client->m_hostWindow, &a);
        // A widget without its own window shares its parent's, so the position must be moved to
        // the widget's own corner.
        if (!gtk_widget_get_has_window(client->m_hostWindow)) px -= a.x, py -= a.y;
    }
    // Side of the corner square where two rulers meet, 0 with just one. With size 20 and a host
    // 300 wide, the top strip starts at 20, is 280 long and gets the pointer less 20.
    const int both = s.horizontal && s.vertical ? s.size : 0;
    if (both) {
        SetColor(cr, p.back);
        cairo_rectangle(cr, 0, 0, s.size, s.size);
        cairo_fill(cr);
    }
    if (s.horizontal) DrawStrip(cr, p, both, 0, client_rect.right - both, scroll.cx, false, px - both);
    if (s.vertical) DrawStrip(cr, p, 0, both, client_rect.bottom - both, scroll.cy, true, py - both);
    pango_font_description_free(p.font);
}

}  // namespace

Unit UnitOf(const CString& type) {
    if (type == u"pixel") return kPixel;
    if (type == u"cm") return kCentimetre;
    if (type == u"inch") return kInch;
    return kNoUnit;
}

// Computes the pixels between two ticks at this zoom and the label difference over ten of them.
// spacing is written only on success.
bool TickSpacing(Unit unit, int zoomPercent, double dotsPerInch, Spacing* spacing) {
    double s = 0;
    int step = 1;
    switch (unit) {
        case kPixel:
            // At 100 percent a tick is 5 pixels, so ten make the label step of 50.
            s = 5.0 * zoomPercent / 100.0;
            step = 50;
            break;
        case kCentimetre:
            // A tick is a millimetre: at 96 dots per inch and 100 percent about 3.78 pixels, which
            // the loop below doubles to 7.56 with labels 0, 2, 4.
            s = zoomPercent * (dotsPerInch / 2.54 / 10.0) / 100.0;
            break;
        case kInch:
            s = dotsPerInch / 10.0 * zoomPercent / 100.0;
            break;
        default:
            return false;
    }
    // A zoom or resolution of 0 (or a failed zoom query) would never reach a visible spacing.
    if (!(s > 0) || !std::isfinite(s)) return false;
    // Distance and step double together, so labels stay true to scale. Pixels at 50 percent go
    // from 2.5 with step 50 to 5 with step 100.
    while (s < kMinSpacing) {
        s *= 2;
        step *= 2;
    }
    spacing->pixels = s;
    spacing->step = step;
    return true;
}

// Walks from the document's origin, at -scroll on the strip, to the strip's end. Each run of ten
// ticks opens with a labelled one.
std::vector<Tick> Ticks(const Spacing& spacing, int scroll, int length, int thickness) {
    std::vector<Tick> ticks;
    if (!(spacing.pixels > 0) || length <= 0) return ticks;
    // Integer division: a thickness of 20 gives 6 and 10.
    const int shortTick = thickness / 3, middleTick = shortTick * 5 / 3;
    double x = -double(scroll);
    int label = 0;
    // Whole decades scrolled out of sight need not be walked.
    const double decade = spacing.pixels * 10;
    // With scroll 1234 and spacing 5, x is -1234 and a decade 50, so 23 decades are skipped: x
    // becomes -84 and the label advances by 23 steps. Skipping whole decades lets the counter
    // still start at 0.
    if (x < -decade) {
        const long skipped = long(-x / decade) - 1;
        x += double(skipped) * decade;
        label += int(skipped) * spacing.step;
    }
    // x stays fractional and only the stored position is rounded, so errors do not add up: a
    // spacing of 7.56 gives 0, 8, 15, 23.
    for (int counter = 0; x < length; x += spacing.pixels) {
        const int xi = int(x + 0.5);
        if (xi >= 0) {
            Tick tick;
            tick.position = xi;
            tick.length = counter == 0 ? thickness : counter == 5 ? middleTick : shortTick;
            tick.labelled = counter == 0;
            tick.label = label;
            ticks.push_back(tick);
        }
        // Ticks before the strip must be counted too, or the first visible one would get the wrong
        // length and label.
        if (++counter == 10) {
            counter = 0;
            label += spacing.step;
        }
    }
    return ticks;
}

namespace {

// The size a fixed host was given (its size request); false when it has none and its parent lays it out.
bool OwnSize(GtkWidget* host, SIZE& size) {
    // GTK reports -1 for a side that was not requested, so both must be set for the host to count
    // as sized.
    int width = -1, height = -1;
    if (GTK_IS_FIXED(host)) gtk_widget_get_size_request(host, &width, &height);
    size = SIZE{width, height};
    return width >= 0 && height >= 0;
}

// A fixed host sized by its request is that size, also while a layout still gives it the old one.
RECT HostRect(GtkWidget* host) {
    SIZE size;
    if (!OwnSize(host, size)) return GetClientRect(host);
    RECT rect;
    rect.right = size.cx;
    rect.bottom = size.cy;
    return rect;
}

// A fixed container lays each child out at its requested place and size whenever it is laid out itself,
// a move being enough. Without a request of its own the view would go to 1 by 1 pixels and back, and
// WebKit would show it black until its web process had painted it again.
void RequestRect(_client_info* client, const RECT& rect) {
    SIZE hostSize;
    // A host laid out by its parent would never shrink below a view that asks for its old size.
    if (!OwnSize(client->m_hostWindow, hostSize)) return;
    PlaceInFixed(GTK_WIDGET(client->m_view), rect.left, rect.top, std::max(1, int(rect.right - rect.left)),
                 std::max(1, int(rect.bottom - rect.top)));
}

}  // namespace

// Does not test m_hostWindow; RequestViewRect and PlaceView do so before calling.
RECT ViewRect(_client_info* client) {
    RECT rect = HostRect(client->m_hostWindow);
    if (!client->m_edit || client->m_simpleDesign) return rect;
    const Settings s = ReadSettings(client);
    if (s.horizontal) rect.top += s.size;
    if (s.vertical) rect.left += s.size;
    // A ruler thicker than the host leaves an empty view, not a negative one: height 10 with size
    // 20 puts top at 10.
    if (rect.top > rect.bottom) rect.top = rect.bottom;
    if (rect.left > rect.right) rect.left = rect.right;
    return rect;
}

void RequestViewRect(_client_info* client) {
    if (client->m_hostWindow && client->m_view) RequestRect(client, ViewRect(client));
}

void PlaceView(_client_info* client) {
    if (!client->m_hostWindow || !client->m_view) return;
    const RECT rect = ViewRect(client);
    GtkWidget* view = GTK_WIDGET(client->m_view);
    GtkWidget* host = client->m_hostWindow;
    // Comes before the mapped test, so a hidden host also has the right request for its next
    // layout.
    RequestRect(client, rect);
    if (!gtk_widget_get_mapped(host)) {
        engine::AllocateUnmapped(client->m_view, rect.right - rect.left, rect.bottom - rect.top);
        return;
    }
    GtkAllocation hostAllocation;
    gtk_widget_get_allocation(host, &hostAllocation);
    const bool ownWindow = gtk_widget_get_has_window(host);
    // A child's allocation counts from the window it is drawn in, so a host without its own window
    // adds its own offset.
    GtkAllocation allocation = {rect.left + (ownWindow ? 0 : hostAllocation.x),
                                rect.top + (ownWindow ? 0 : hostAllocation.y), rect.right - rect.left,
                                rect.bottom - rect.top};
    if (allocation.width < 1) allocation.width = 1;
    if (allocation.height < 1) allocation.height = 1;
    // The result is not needed, but GTK 3 warns when a widget is allocated without having been
    // measured.
    gtk_widget_get_preferred_size(view, nullptr, nullptr);
    gtk_widget_size_allocate(view, &allocation);
}

// Queues only the strips, so moving the mouse does not repaint the whole host. No position is
// passed on, since PaintRulers asks for it.
void RefreshPointer(_client_info* client) {
    if (!client || !ShowsRulers(client)) return;
    const Settings s = ReadSettings(client);
    if (!s.horizontal && !s.vertical) return;
    const RECT rect = GetClientRect(client->m_hostWindow);
    GtkAllocation a;
    gtk_widget_get_allocation(client->m_hostWindow, &a);
    const int ox = gtk_widget_get_has_window(client->m_hostWindow) ? 0 : a.x;
    const int oy = gtk_widget_get_has_window(client->m_hostWindow) ? 0 : a.y;
    if (s.horizontal) gtk_widget_queue_draw_area(client->m_hostWindow, ox, oy, rect.right, s.size);
    if (s.vertical) gtk_widget_queue_draw_area(client->m_hostWindow, ox, oy, s.size, rect.bottom);
}

bool GuideForClick(bool horizontal, bool vertical, int size, int x, int y, POINT scroll, int zoomPercent,
                   Guide* guide) {
    if (!horizontal && !vertical) return false;
    // The corner includes its far edge: with size 20, a click at (20, 20) adds nothing, while (21,
    // 20) is on the top ruler.
    if (horizontal && vertical && x <= size && y <= size) return false;
    const double scale = zoomPercent > 0 ? zoomPercent / 100.0 : 1.0;
    // The top ruler measures x from the view's left edge, the left ruler y from its top.
    if (horizontal && y <= size) {
        const int left = vertical ? size : 0;
        *guide = {0, int(std::lround((x - left) / scale)) + scroll.x};
        return x >= left;
    }
    if (vertical && x <= size) {
        const int top = horizontal ? size : 0;
        *guide = {1, int(std::lround((y - top) / scale)) + scroll.y};
        return y >= top;
    }
    return false;
}

// Expects a live client; HostButtonCb checks that and the edit mode. A negative scroll counts as
// 0.
bool Click(_client_info* client, int x, int y) {
    if (client->m_simpleDesign || !options::Get(client, u"guide-line.show").AsBool()) return false;
    const Settings s = ReadSettings(client);
    _CLIENT_HANDLE* handle = HandleOf(client);
    const SIZE scroll = lwfGetScrollPositon(handle);
    Guide guide;
    if (!GuideForClick(s.horizontal, s.vertical, s.size, x, y,
                       POINT{std::max(0, int(scroll.cx)), std::max(0, int(scroll.cy))},
                       lwfGetPageZoom(handle), &guide))
        return false;
    return lwfAddGuideLine(handle, guide.kind, guide.position) != 0;
}

// Returning FALSE lets GTK go on and draw the host's children.
int HostDrawCb(GtkWidget*, cairo_t* cr, void* data) {
    _client_info* client = ClientOfData(data);
    if (client && ShowsRulers(client)) PaintRulers(client, cr);
    return FALSE;
}

int HostMotionCb(GtkWidget*, GdkEventMotion*, void* data) {
    RefreshPointer(ClientOfData(data));
    return FALSE;
}

int HostButtonCb(GtkWidget*, GdkEventButton* event, void* data) {
    _client_info* client = ClientOfData(data);
    // GTK sends a separate event type for a double click besides the plain presses, and this test
    // keeps it from adding another guide.
    if (client && ShowsRulers(client) && event->button == 1 && event->type == GDK_BUTTON_PRESS)
        Click(client, int(event->x), int(event->y));
    return FALSE;
}

}  // namespace ruler

int lwfGetSimpleDesignMode(_CLIENT_HANDLE* handle) {
    _client_info* client = ClientFromHandle(handle);
    return client ? client->m_simpleDesign : 0;
}

int lwfSetSimpleDesignMode(_CLIENT_HANDLE* handle, int on) {
    _client_info* client = ClientFromHandle(handle);
    if (!client) return 0;
    // Compares on and off only, so another nonzero value on a mode already on succeeds without a
    // new layout.
    if ((on != 0) == (client->m_simpleDesign != 0)) return 1;
    // Must be stored before the layout call, since ViewRect reads it to decide whether rulers take
    // room.
    client->m_simpleDesign = on ? 1 : 0;
    lwfRulerLayoutChanged(handle);
    return 1;
}

void lwfRulerLayoutChanged(_CLIENT_HANDLE* handle) {
    if (!ClientFromHandle(handle)) return;
    lwfResizeWindow(handle);
    lwfUpdateWindow(handle, 1);
}

int lwfAddGuideLine(_CLIENT_HANDLE* client, int kind, int position) {
    return calls::ClientInt(client, "addGuide", calls::JsArgs() << kind << position);
}
int lwfRemoveGuideLine(_CLIENT_HANDLE* client, int kind, int position) {
    return calls::ClientInt(client, "removeGuide", calls::JsArgs() << kind << position);
}
int lwfClearGuideLine(_CLIENT_HANDLE* client) {
    return calls::ClientInt(client, "clearGuides");
}
// The -1 tells a missing answer from a count of 0.
int lwfGetGuideLineCount(_CLIENT_HANDLE* client, int kind) {
    return calls::ClientInt(client, "guideCount", calls::JsArgs() << kind, -1);
}
int lwfGetGuideLinePosition(_CLIENT_HANDLE* client, int kind, int index) {
    return calls::ClientInt(client, "guideAt", calls::JsArgs() << kind << index, -1);
}
