// The editor-event dispatcher: turns the view's events (input, selection, document changes, painting) into
// the sink's callbacks, with the place-holder hooks in front and the modified bookkeeping behind.
#pragma once

#include "ClientInfo.h"

// One event. Node, list and paint handles are lent for the dispatch; numeric parameters are pointer-sized.
struct EditorEventArgs {
    int type = 0;
    _DOMNODE_HANDLE* node = nullptr;     // the node of the event (events 1-3, 5, 8-14, 22, 23, 29-32, 34)
    _DOMNODE_HANDLE* endNode = nullptr;  // range selection: the end
    _NODELIST_HANDLE* list = nullptr;    // event 4
    HWND window = nullptr;               // events 26, 27
    WPARAM first = 0;
    LPARAM second = 0;
    LPARAM third = 0;
    LPARAM fourth = 0;  // range selection: end position type
    LPARAM fifth = 0;   // range selection: end offset
    CString name;       // attribute name (22)
    CString value;      // attribute value (22), text (23), word (24), new iframe source (22 while loading)
    RECT rect;          // 30, 45
    _PAINT_HANDLE* paint = nullptr;   // 45
    int x = 0, y = 0;                 // mouse events: screen coordinates; 36: the press in view coordinates
    unsigned modifiers = 0;           // kModShift, kModControl: keys held during input events
    bool guarded = false;             // a selection a place-holder hook made: it passes the hooks
    unsigned long* effect = nullptr;  // drag events: the drop effect the sink may change; first: key state
    IDataObject* data = nullptr;      // drag events but 42: what the drag carries, lent
};

constexpr unsigned kModShift = 1;
constexpr unsigned kModControl = 2;

enum class DispatchResult { Ok, NoClient };

// Dispatches one event of the view's client. *handled is set to 0 first, then to 1 when the event was
// handled and the view must not act on it.
DispatchResult DispatchEditorEvent(WebKitWebView* view, const EditorEventArgs& args, int* handled);

// The first change of the document since the host cleared the flag reaches the sink once.
void MarkModified(_client_info* client);
