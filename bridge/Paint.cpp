/*
 * Collects the fills a sink makes during one paint callback and sends them to the page script as a
 * single list. Run puts a context on the stack, registers it as live, dispatches the paint event
 * and passes on the commands that the fill functions appended. Schedule folds repeated requests
 * into one posted Run. Contexts are valid only while registered, and each fill function checks
 * that first.
 */
#include "Paint.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <string>
#include <unordered_set>

#include "Delegates.h"
#include "Dispatcher.h"
#include "EditorEvents.h"
#include "Engine.h"

// A paint context, valid during one lweOnCustomPaint call.
struct _PAINT_HANDLE {
    _client_info* client = nullptr;
    // Opaque black until the sink sets a colour.
    int color[4] = {0, 0, 0, 255};
    std::string commands;  // JavaScript array elements: [kind, r, g, b, a, coordinates...]
};

namespace {

std::unordered_set<_PAINT_HANDLE*>& LivePaints() {
    static std::unordered_set<_PAINT_HANDLE*> live;
    return live;
}

_PAINT_HANDLE* Usable(_CLIENT_HANDLE* handle, _PAINT_HANDLE* paint) {
    // Membership is tested by address before the context is read, so a handle kept after its
    // callback is refused without being dereferenced.
    if (!handle || !paint || !LivePaints().count(paint)) return nullptr;
    return reinterpret_cast<_client_info*>(handle) == paint->client ? paint : nullptr;
}

// A rectangle in opaque red at 10, 20, sized 30 by 40, becomes "[0,255,0,0,255,10,20,30,40],".
// JavaScript allows the trailing comma in an array.
void Append(_PAINT_HANDLE* paint, int kind, std::initializer_list<long> coordinates) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "[%d,%d,%d,%d,%d", kind, paint->color[0], paint->color[1],
                  paint->color[2], paint->color[3]);
    std::string item = buffer;
    for (long value : coordinates) item += "," + std::to_string(value);
    item += "],";
    paint->commands += item;
}

}  // namespace

namespace paint {

void Run(_client_info* client) {
    // Cleared before the sink runs, so a request made while painting posts another run; it also
    // turns a run already posted into a no-op.
    client->m_paintPending = false;
    if (!OpenList().Contains(client) || !client->m_sink) return;
    // The sink may close the view during the callback, so the client is not touched afterwards
    // unless the guard finds it alive.
    ClientGuard guard(client);
    _PAINT_HANDLE context;
    context.client = client;
    LivePaints().insert(&context);
    EditorEventArgs args;
    args.type = EET_CUSTOM_PAINT;
    args.paint = &context;
    GtkAllocation allocation;
    gtk_widget_get_allocation(GTK_WIDGET(client->m_view), &allocation);
    // The visible part in document coordinates: scrolled to 0, 500, a view of 800 by 600 gives 0,
    // 500, 800, 1100.
    args.rect = {client->m_scroll.x, client->m_scroll.y, client->m_scroll.x + allocation.width,
                 client->m_scroll.y + allocation.height};
    int handled;
    DispatchEditorEvent(client->m_view, args, &handled);
    LivePaints().erase(&context);
    // An empty list is sent only after a painted one, to clear the overlay once.
    if (!guard.Alive() || (context.commands.empty() && !client->m_hasPainted)) return;
    client->m_hasPainted = !context.commands.empty();
    engine::Call(client, "paint", engine::JsArgs().Raw("[" + context.commands + "]"));
}

void Schedule(_client_info* client) {
    if (client->m_paintPending) return;
    client->m_paintPending = true;
    // The serial is captured instead of relying on the pointer, since the client may be gone when
    // the posted work runs.
    const std::uint64_t serial = client->m_serial;
    ui::Post(
        [serial] {
            _client_info* live = LiveClient(serial);
            if (live && live->m_paintPending) Run(live);
        },
        client);
}

}  // namespace paint

int lwfSetFillColor(_CLIENT_HANDLE* client, _PAINT_HANDLE* paint, unsigned char red, unsigned char green,
                    unsigned char blue, unsigned char alpha) {
    _PAINT_HANDLE* context = Usable(client, paint);
    if (!context) return 0;
    // The colour applies to later fills until it is set again; commands already appended keep
    // theirs.
    context->color[0] = red;
    context->color[1] = green;
    context->color[2] = blue;
    context->color[3] = alpha;
    return 1;
}

int lwfFillRect(_CLIENT_HANDLE* client, _PAINT_HANDLE* paint, RECT rect) {
    _PAINT_HANDLE* context = Usable(client, paint);
    if (!context) return 0;
    // Kind 0 carries left, top, width and height; kind 1, used for quadrilaterals, carries four
    // corner points in the order given.
    Append(context, 0, {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top});
    return 1;
}

int lwfFillQuad(_CLIENT_HANDLE* client, _PAINT_HANDLE* paint, LWQuad quad) {
    _PAINT_HANDLE* context = Usable(client, paint);
    if (!context) return 0;
    Append(context, 1, {quad.x1, quad.y1, quad.x2, quad.y2, quad.x3, quad.y3, quad.x4, quad.y4});
    return 1;
}
