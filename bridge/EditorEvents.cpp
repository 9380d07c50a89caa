/*
 * Turns an editor event of a web view into a call on the host's event sink and reports whether it
 * was handled. DispatchEditorEvent looks for an open client, then for a loading one, which hears
 * of very little, and passes the event to one of two switches by its type. For views opened for
 * editing, the place-holder hooks can take certain events before the host sees them. Events that
 * change the document also go through MarkModified, which tells the host of the first change only.
 */
#include "EditorEvents.h"

#include <glib.h>

#include "Delegates.h"
#include "PlaceHolder.h"
#include "PostLoad.h"
#include "Ruler.h"

namespace {

bool IsIframeSrcChange(const EditorEventArgs& args) {
    if (!args.node) return false;
    // The names are lowered in local copies because the event's arguments are const and the
    // comparison must ignore case: "IFRAME" with "SRC" matches.
    CString name = lwfGetNodeName(reinterpret_cast<_DOMNODE_HANDLE*>(args.node));
    CString attribute = args.name;
    return name.MakeLower() == CString(u"iframe") && attribute.MakeLower() == CString(u"src");
}

// A loading view hears only of iframe sources, parsing and errors.
_client_info* LoadingClientFor(WebKitWebView* view, const EditorEventArgs& args, bool* finished) {
    *finished = false;
    _client_info* client = LoadingList().FindByView(view);
    if (!client) return nullptr;
    // Attribute changes end here whether or not they concern an iframe. The finished flag
    // separates this null from "no client", so the dispatcher answers Ok and not NoClient.
    if (args.type == EET_ATTRIBUTE_CHANGED) {
        if (client->m_sink && IsIframeSrcChange(args)) client->m_sink->lweOnResourceLoaded(args.value, 0);
        *finished = true;
        return nullptr;
    }
    // These two go on through the normal dispatch with the loading client. Other types fall
    // through to null, which the dispatcher reports as NoClient.
    if (args.type == EET_HTML_PARSED || args.type == EET_ERROR) return client;
    return nullptr;
}

SelectPositionType PositionType(LPARAM value) {
    // The value arrives as a plain number, so one outside the enum's range becomes SPT_NONE
    // instead of an invalid enum value.
    return value >= SPT_OFFSET && value <= SPT_AFTER_NODE ? SelectPositionType(value) : SPT_NONE;
}

int Handled(int result) {
    // Hosts may answer with any non-zero number; an answer of 5 becomes 1.
    return result ? 1 : 0;
}

// Events 1 to 24; returns the handled flag.
int DispatchFirst(_client_info* client, CLoomworkEvent* sink, const EditorEventArgs& a) {
    // Place-holder editing belongs to views opened for editing.
    const bool hooks = client->m_edit != 0 && !a.guarded;
    // A 0 means "not handled", also for events where the host was called but has no say in what
    // follows.
    switch (a.type) {
        case EET_INSERT_NODE:
            sink->lweOnInsertNode(a.node);
            // The host hears of the node itself first and of the modified document second; the
            // other changing events keep this order.
            MarkModified(client);
            return 0;
        case EET_REMOVE_NODE:
            sink->lweOnRemoveNode(a.node);
            MarkModified(client);
            return 0;
        case EET_SINGLE_SELECTED:
            sink->lweOnSingleSelected(a.node);
            return 0;
        case EET_MULTI_SELECTED:
            sink->lweOnMultiSelected(a.list);
            return 0;
        case EET_CARET_SELECTED:
            // When the hook takes the caret, the host is not told of it, yet the event still
            // counts as unhandled.
            if (!(hooks && placeholder::OnCaret(client, a.node)))
                sink->lweOnCaretSelected(a.node, PositionType(a.second), int(a.third));
            return 0;
        case EET_RANGE_SELECTED:
            if (!(hooks && placeholder::OnRange(client)))
                sink->lweOnRangeSelected(a.node, PositionType(a.second), int(a.third), a.endNode,
                                         PositionType(a.fourth), int(a.fifth));
            return 0;
        case EET_CLEAR_SELECTED:
            sink->lweOnClearSelected();
            return 0;
        case EET_LBUTTON_DOWN:
            // The host comes first: a mail link is opened only if its callback left the click
            // unhandled.
            if (sink->lweOnLeftMouseDown(a.node, a.x, a.y)) return 1;
            return Handled(postload::OpenMailLink(client, a.node));
        case EET_LBUTTON_DBLCLK:
            return Handled(sink->lweOnLeftMouseDoubleDown(a.node, a.x, a.y));
        case EET_LBUTTON_UP:
            return Handled(sink->lweOnLeftMouseUp(a.node, a.x, a.y));
        case EET_RBUTTON_DOWN:
            return Handled(sink->lweOnRightMouseDown(a.node, a.x, a.y));
        case EET_RBUTTON_DBLCLK:
            return Handled(sink->lweOnRightMouseDoubleDown(a.node, a.x, a.y));
        case EET_RBUTTON_UP:
            return Handled(sink->lweOnRightMouseUp(a.node, a.x, a.y));
        case EET_MOUSE_MOVE:
            // Done before the hook and the host, so the ruler follows the pointer even when one of
            // them takes the move.
            ruler::RefreshPointer(client);
            if (hooks && placeholder::OnMouseMove(client, a.node, a.first != 0)) return 1;
            return Handled(sink->lweOnMouseMove(a.node, a.x, a.y));
        case EET_MOUSE_WHEEL:
            return Handled(sink->lweOnMouseWheel(a.first, a.second, int(a.third)));
        case EET_KEY_DOWN:
            // A key taken by the place-holder hook is reported as handled and never reaches the
            // host's callback. EET_CHAR below works the same way.
            if (hooks && placeholder::OnKeyDown(client, unsigned(a.first), (a.modifiers & kModShift) != 0))
                return 1;
            return Handled(sink->lweOnKeyDown(a.first, a.second));
        case EET_KEY_UP:
            return Handled(sink->lweOnKeyUp(a.first, a.second));
        case EET_CHAR:
            if (hooks && placeholder::OnChar(client, unsigned(a.first))) return 1;
            return Handled(sink->lweOnKeyPress(a.first, a.second));
        case EET_IME_START_COMPOSITION:
            // Set before the hook and the host run, so both already see the composition as under
            // way; the end event clears it in the same order.
            client->m_composing = true;
            // There is no character yet, so 0 is passed. The result is ignored: the host is told
            // of the composition in either case.
            if (hooks) placeholder::OnChar(client, 0);
            sink->lweOnImeStartComposition();
            return 0;
        case EET_IME_COMPOSITION:
            sink->lweOnImeComposition(a.first, a.second);
            // Handled whatever the host does, since its callback has no answer that is used here.
            return 1;
        case EET_IME_END_COMPOSITION:
            client->m_composing = false;
            sink->lweOnImeEndComposition();
            return 0;
        case EET_ATTRIBUTE_CHANGED:
            sink->lweOnAttributeChanged(a.node, a.name, a.value);
            MarkModified(client);
            return 0;
        case EET_TEXT_CHANGED:
            sink->lweOnTextChanged(a.node, a.value);
            MarkModified(client);
            return 0;
        case EET_SPELL_CHECK:
            return Handled(sink->lweOnSpellCheck(a.value));
    }
    // A type without a case is left unhandled.
    return 0;
}

// Events 25 to 47; returns the handled flag.
int DispatchSecond(_client_info* client, CLoomworkEvent* sink, const EditorEventArgs& a) {
    // The same condition as in DispatchFirst. Here it only decides the two place-holder clicks,
    // which are not passed to the host.
    const bool hooks = client->m_edit != 0 && !a.guarded;
    switch (a.type) {
        case EET_CELL_SELECTED:
            sink->lweOnCellSelected();
            return 0;
        case EET_SET_FOCUS:
            sink->lweOnSetFocus(a.window);
            return 0;
        case EET_KILL_FOCUS:
            sink->lweOnKillFocus(a.window);
            return 0;
        case EET_HTML_PARSED:
            sink->lweOnHtmlParsed(int(a.first));
            return 0;
        case EET_START_DRAG_RECT:
            sink->lweOnStartDisplayDragRect(a.node, int(a.second), int(a.third));
            return 0;
        case EET_END_DRAG_RECT:
            // The host gets a corner and a size, not two corners: left 10 and right 110 give a
            // width of 100.
            sink->lweOnEndDisplayDragRect(a.node, a.rect.left, a.rect.top, a.rect.right - a.rect.left,
                                          a.rect.bottom - a.rect.top);
            return 0;
        case EET_REMOVE_NODE_AFTER_CHILDREN_CHANGED:
            sink->lweOnRemoveNodeAfterChildrenChanged(a.node);
            MarkModified(client);
            return 0;
        case EET_REMOVE_BEFORE_NODE:
            sink->lweOnRemoveBeforNode(a.node);
            MarkModified(client);
            return 0;
        case EET_ERROR:
            sink->lweOnError(LoomworkErrorCode(a.first), WPARAM(a.second), a.third);
            return 0;
        case EET_SET_RESIZE_TYPE:
            // The one answer that is not reduced to 0 or 1: the caller finds the host's value
            // itself in its handled variable.
            return int(sink->lweOnSetResizeType(a.node, ResizePosition(a.second)));
        case EET_BEFORE_USER_ACTION:
            sink->lweOnBeforUserAction(UINT(a.first), WPARAM(a.second), a.third);
            return 0;
        case EET_PLACEHOLDER_CLICK:
            return Handled(hooks && placeholder::OnClickSelect(client, a.x, a.y));
        case EET_PLACEHOLDER_CLICK_CONSUME:
            return Handled(hooks && placeholder::OnClickConsume(client));
        case EET_START_DRAG:
            // The effect is a pointer into the caller's data, so the host can change it during the
            // call. The drag-over handler, for one, reads it afterwards to choose the drag action.
            return Handled(sink->lweOnStartDrag(a.data, a.first, POINTL{a.x, a.y}, a.effect));
        case EET_DO_DROP:
            return Handled(sink->lweOnDoDrop(a.data, a.first, POINTL{a.x, a.y}, a.effect));
        case EET_START_DRAG_EX:
            return Handled(sink->lweOnStartDragEx(a.data, a.first, POINTL{a.x, a.y}, a.effect));
        case EET_DO_DROP_EX:
            return Handled(sink->lweOnDoDropEx(a.data, a.first, POINTL{a.x, a.y}, a.effect));
        case EET_DRAG_OVER:
            // Drag-over carries no data object to the host, unlike the start and drop events.
            return Handled(sink->lweOnDragOver(a.first, POINTL{a.x, a.y}, a.effect));
        case EET_NODE_RESIZED:
            sink->lweOnNodeResized();
            return 0;
        case EET_NODE_MOVED:
            sink->lweOnNodeMoved();
            return 0;
        case EET_CUSTOM_PAINT:
            sink->lweOnCustomPaint(a.paint, a.rect);
            return 0;
        case EET_IME_KEY_PRESS:
            return Handled(sink->lweOnImeKeyPress(a.first, a.second));
        case EET_AFTER_OPENED:
            sink->lweOnAfterOpened(HandleOf(client));
            return 0;
    }
    return 0;
}

}  // namespace

void MarkModified(_client_info* client) {
    if (client->m_modified) return;
    // Set before the callback, so a change that the host makes inside it returns early above and
    // does not report again. Without a sink the flag is still set.
    client->m_modified = 1;
    if (client->m_sink) client->m_sink->lweOnDocumentModified();
}

DispatchResult DispatchEditorEvent(WebKitWebView* view, const EditorEventArgs& args, int* handled) {
    *handled = 0;
    // Open clients are looked up first; the narrow rules for loading views apply only when none is
    // found.
    _client_info* client = OpenList().FindByView(view);
    if (!client) {
        bool finished;
        client = LoadingClientFor(view, args, &finished);
        if (finished) return DispatchResult::Ok;
    }
    // A client that is reloading is treated as absent, so none of its events reach the host or the
    // hooks.
    if (!client || client->m_reloading) return DispatchResult::NoClient;
    // Types outside the known range count as processed and unhandled.
    if (args.type < EET_INSERT_NODE || args.type > EET_AFTER_OPENED) return DispatchResult::Ok;
    // Without a sink, only the hooks of the library act.
    CLoomworkEvent fallback;
    CLoomworkEvent* sink = client->m_sink ? client->m_sink : &fallback;
    ClientGuard guard(client);
    // An exception from the host must not unwind into the C code of GLib and WebKit that may be
    // calling. The assignment is then skipped, so handled stays 0, and the result is still Ok.
    try {
        *handled = args.type <= EET_SPELL_CHECK ? DispatchFirst(client, sink, args)
                                                : DispatchSecond(client, sink, args);
    } catch (...) {
        g_warning("loomwork: a callback threw an exception");
    }
    return DispatchResult::Ok;
}
