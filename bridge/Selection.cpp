// Selection, its rectangles, find and replace, node marks.
#include <algorithm>

#include "Calls.h"

using calls::JsArgs;
using calls::JsValue;

namespace {

constexpr auto kNode = PageObjectKind::Node;

// Used in both directions, on types the page answers and on types callers pass in, so a value
// outside the range reaches neither side.
int PositionTypeOrZero(int type) {
    return type >= SPT_OFFSET && type <= SPT_AFTER_NODE ? type : SPT_NONE;
}

// op(node, more...) on the client's page when the node is one of its current document.
JsValue WithNode(_CLIENT_HANDLE* handle, _DOMNODE_HANDLE* node, const char* op, const JsArgs& more,
                 _client_info** out) {
    // Handed out before any check, so the caller's pointer is set, perhaps to null, even when the
    // call is refused.
    _client_info* client = ClientFromHandle(handle);
    *out = client;
    // A node left over from an earlier document is refused here and the page is not called.
    if (!client || !calls::SameDocument(client, node)) return JsValue();
    JsArgs args;
    args << handles::Known(node, kNode);
    // The node is the first argument in each such call and the others follow it. Arguments already
    // built are appended as they are, and an empty set is left out.
    if (!more.Text().empty()) args.Raw(more.Text());
    return engine::Call(client, op, args);
}

// For operations that answer with a number and have no use for the client.
int NodeInt(_CLIENT_HANDLE* handle, _DOMNODE_HANDLE* node, const char* op, const JsArgs& more = JsArgs()) {
    _client_info* client;
    return WithNode(handle, node, op, more, &client).Int();
}

// The selection's rectangles of the given kind, in document coordinates.
std::vector<RECT> SelectedRects(_CLIENT_HANDLE* handle, int kind) {
    // Filled because OnClient hands it out; the rectangles themselves do not need it.
    _client_info* client;
    const JsValue boxes = calls::OnClient(handle, "rects", JsArgs() << kind, &client);
    std::vector<RECT> rects;
    for (int i = 0; i < boxes.Length(); ++i) rects.push_back(boxes.At(i).Rect());
    return rects;
}

// Selecting a mark answers with the client that shows it: the one asked.
_CLIENT_HANDLE* MarkClient(_CLIENT_HANDLE* handle, int selected) {
    return selected ? handle : nullptr;
}

}  // namespace

// The page's number is cast only when it lies in the enum's range; another one becomes NST_NONE.
NodeSelectType lwfGetSelectedType(_CLIENT_HANDLE* client) {
    const int type = calls::ClientInt(client, "selectedType");
    return type >= NST_SINGLE_NODE && type <= NST_RANGE ? NodeSelectType(type) : NST_NONE;
}
_DOMNODE_HANDLE* lwfGetSelectedNode(_CLIENT_HANDLE* client) {
    return calls::ClientNode(client, "selectedNode");
}
_NODELIST_HANDLE* lwfGetSelectedNodeList(_CLIENT_HANDLE* client) {
    return calls::ClientList(client, "selectedList");
}
SelectPositionType lwfGetSelectedPositionType(_CLIENT_HANDLE* client, int selector) {
    return SelectPositionType(
        PositionTypeOrZero(calls::ClientInt(client, "positionType", JsArgs() << selector)));
}
// An offset of 0 is a real position, hence -1 for no answer.
int lwfGetSelectedPositionOffset(_CLIENT_HANDLE* client, int selector) {
    return calls::ClientInt(client, "positionOffset", JsArgs() << selector, -1);
}

// The last parameter is accepted but has no effect.
int lwfSelectNode(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node, int) {
    return NodeInt(client, node, "selectNode");
}

int lwfSelectCaret(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node, SelectPositionType type, int offset) {
    return NodeInt(client, node, "selectCaret", JsArgs() << PositionTypeOrZero(type) << offset);
}

int lwfSelectRange(_CLIENT_HANDLE* handle, _DOMNODE_HANDLE* start, SelectPositionType startType,
                   int startOffset, _DOMNODE_HANDLE* end, SelectPositionType endType, int endOffset) {
    // WithNode checks a single node, so this call does its own checks: both ends must belong to
    // the client's current document, or nothing is selected.
    _client_info* client = ClientFromHandle(handle);
    if (!client || !calls::SameDocument(client, start) || !calls::SameDocument(client, end)) return 0;
    return engine::Call(client, "selectRange",
                        JsArgs() << handles::Known(start, kNode) << PositionTypeOrZero(startType)
                                 << startOffset << handles::Known(end, kNode) << PositionTypeOrZero(endType)
                                 << endOffset)
        .Int();
}

// The page's answer is dropped: the result is 1 whenever the client exists, even if there was
// nothing to select.
int lwfSelectAll(_CLIENT_HANDLE* client) {
    if (!ClientFromHandle(client)) return 0;
    calls::ClientInt(client, "selectAll");
    return 1;
}
int lwfSelectAllContentOfNode(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node) {
    return NodeInt(client, node, "selectContents");
}
int lwfDeselectNode(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node) {
    return NodeInt(client, node, "deselectNode");
}
int lwfClearSelection(_CLIENT_HANDLE* client) {
    return calls::ClientInt(client, "clearSelection");
}
CString lwfGetSelectedText(_CLIENT_HANDLE* client) {
    return calls::ClientText(client, "selectedText");
}
_DOMNODE_HANDLE* lwfGetCurrentSelectableNode(_CLIENT_HANDLE* client) {
    return calls::ClientNode(client, "selectableNode");
}
// Left and right share one page operation, told apart by 0 and 1.
_DOMNODE_HANDLE* lwfGetCaretLeftNode(_CLIENT_HANDLE* client) {
    return calls::ClientNode(client, "caretSide", JsArgs() << 0);
}
_DOMNODE_HANDLE* lwfGetCaretRightNode(_CLIENT_HANDLE* client) {
    return calls::ClientNode(client, "caretSide", JsArgs() << 1);
}
int lwfIsSelectionByDragging(_CLIENT_HANDLE* client) {
    return calls::ClientInt(client, "byDragging");
}
int lwfIsNodeInNoSelectionArea(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node) {
    return NodeInt(client, node, "noSelectionArea");
}

// The list is made for the client that WithNode hands out. A refused or failed call gives null.
_NODELIST_HANDLE* lwfGetIntersectedElements(_CLIENT_HANDLE* handle, _DOMNODE_HANDLE* node) {
    _client_info* client;
    const JsValue value = WithNode(handle, node, "intersected", JsArgs(), &client);
    return value.Ok() ? calls::List(client, value) : nullptr;
}

int lwfGetPositionUnderMouseCursor(_CLIENT_HANDLE* handle, _DOMNODE_HANDLE** node, SelectPositionType* type,
                                   int* offset) {
    // The page answers with three items: node, position type and offset. With another length or a
    // null pointer from the caller, the outputs are left untouched.
    _client_info* client;
    const JsValue value = calls::OnClient(handle, "underMouse", JsArgs(), &client);
    if (!node || !type || !offset || value.Length() != 3) return 0;
    *node = calls::Node(client, value.At(0));
    *type = SelectPositionType(PositionTypeOrZero(value.At(1).Int()));
    *offset = value.At(2).Int(-1);
    // Type and offset have been written by now even if the node is null, so callers must go by the
    // result.
    return *node ? 1 : 0;
}

int lwfIsBaseFirst(_CLIENT_HANDLE* client) {
    return calls::ClientInt(client, "baseFirst");
}

// Answers from the stored option without asking the page.
int lwfGetEasySelectionMode(_CLIENT_HANDLE* handle) {
    _client_info* client = ClientFromHandle(handle);
    return client ? client->m_options.easySelection : 0;
}

// A mode other than 0 snaps the user's mouse selections to whole words.
int lwfSetEasySelectionMode(_CLIENT_HANDLE* handle, int mode) {
    _client_info* client = ClientFromHandle(handle);
    // The page goes first and the option is stored only after it accepts, so
    // lwfGetEasySelectionMode does not report a mode that was refused.
    if (!client || !engine::Call(client, "easySelection", JsArgs() << mode).Int()) return 0;
    client->m_options.easySelection = mode;
    return 1;
}

// Asks the page anew, as the functions that copy the rectangles do, so a selection changed between
// the calls can make the count stale.
int lwfGetSelectedRectCount(_CLIENT_HANDLE* client, int kind) {
    return int(SelectedRects(client, kind).size());
}

// The result tells that the request was valid, not how many were copied. With 5 rectangles and
// capacity 3, the first three are copied and 1 is returned; with none, it is still 1 and the array
// is unchanged. Callers need lwfGetSelectedRectCount to know how much was filled.
int lwfGetAbsoluteSelectedRects(_CLIENT_HANDLE* client, RECT* rects, int capacity, int kind) {
    if (!ClientFromHandle(client) || !rects || capacity <= 0) return 0;
    const std::vector<RECT> found = SelectedRects(client, kind);
    std::copy_n(found.begin(), std::min<size_t>(found.size(), size_t(capacity)), rects);
    return 1;
}

RECT lwfGetAbsoluteSelectedRect(_CLIENT_HANDLE* handle) {
    _client_info* client;
    return calls::OnClient(handle, "boundingRect", JsArgs(), &client).Rect();
}

int lwfGetAbsoluteSelectedQuads(_CLIENT_HANDLE* client, LWQuad* quads, int capacity, int kind) {
    if (!ClientFromHandle(client) || !quads || capacity <= 0) return 0;
    const std::vector<RECT> found = SelectedRects(client, kind);
    const size_t count = std::min<size_t>(found.size(), size_t(capacity));
    for (size_t i = 0; i < count; ++i) {
        const RECT& r = found[i];
        // Corners run clockwise from the top left: a rectangle from (10, 20) to (110, 40) becomes
        // 10, 20, 110, 20, 110, 40, 10, 40.
        quads[i] = {r.left, r.top, r.right, r.top, r.right, r.bottom, r.left, r.bottom};
    }
    return 1;
}

int lwfFindNthString(_CLIENT_HANDLE* client, CString text, int caseSensitive, int wholeWord, int nth, int,
                     int) {
    // A negative nth must not get through, because lwfFindString sends -1 in that place for a
    // search that is not by number.
    if (text.IsEmpty() || nth < 0) return 0;
    // Same operation and argument order as lwfFindString, with forward fixed at 1 and wrap at 0.
    // The two unnamed parameters are ignored.
    return calls::ClientInt(client, "find", JsArgs() << text << caseSensitive << 1 << 0 << wholeWord << nth);
}

int lwfFindString(_CLIENT_HANDLE* client, CString text, int forward, int caseSensitive, int wrap,
                  int wholeWord, int, int) {
    if (text.IsEmpty()) return 0;
    return calls::ClientInt(client, "find",
                            JsArgs() << text << caseSensitive << forward << wrap << wholeWord << -1);
}

int lwfMarkStringAll(_CLIENT_HANDLE* client, CString text, int caseSensitive, int wholeWord, int limit) {
    if (text.IsEmpty()) return 0;
    // The 1 before the limit sets this apart from lwfReplaceStringAll, which sends 0 and uses only
    // the count.
    return calls::ClientInt(client, "markAll", JsArgs() << text << caseSensitive << wholeWord << 1 << limit);
}

int lwfUnmarkStringAll(_CLIENT_HANDLE* client) {
    return calls::ClientInt(client, "unmarkAll");
}
int lwfResetFindStringArea(_CLIENT_HANDLE* client) {
    return calls::ClientInt(client, "resetFindArea");
}

// Unlike the searches, this does not refuse an empty text; the page gets it with a flag telling
// whether there is any text.
int lwfReplaceString(_CLIENT_HANDLE* client, CString text) {
    return calls::ClientInt(client, "replaceSelection", JsArgs() << text << !text.IsEmpty());
}

// Counts the matches first, then finds and replaces one at a time. A count of 0 is a success with
// nothing changed.
int lwfReplaceStringAll(_CLIENT_HANDLE* client, CString find, CString replace, int caseSensitive,
                        int wholeWord, int limit) {
    if (find.IsEmpty() || !ClientFromHandle(client)) return 0;
    const int count =
        calls::ClientInt(client, "markAll", JsArgs() << find << caseSensitive << wholeWord << 0 << limit);
    // The selection is cleared before the first find, as each replacement below acts on the
    // selection.
    lwfClearSelection(client);
    // The count taken beforehand ends the loop. The search wraps, so when "a" is replaced by "aa"
    // it could find its own output forever; with 3 matches it stops after three rounds.
    for (int i = 0; i < count; ++i) {
        // A find that fails early returns 0, but replacements already made stay. The last two
        // arguments land in parameters that lwfFindString ignores.
        if (!lwfFindString(client, find, 1, caseSensitive, 1, wholeWord, limit, 1)) return 0;
        // The find has to leave its match selected, because only the new text is passed here.
        lwfReplaceString(client, replace);
    }
    return 1;
}

int lwfAddNodeMark(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node) {
    return NodeInt(client, node, "addMark");
}
int lwfRemoveNodeMark(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node) {
    return NodeInt(client, node, "removeMark");
}
int lwfToggleNodeMark(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node) {
    return NodeInt(client, node, "toggleMark");
}
int lwfRemoveNodeMarkByIndex(_CLIENT_HANDLE* client, int index) {
    return calls::ClientInt(client, "removeMarkAt", JsArgs() << index);
}
int lwfClearNodeMark(_CLIENT_HANDLE* client) {
    return calls::ClientInt(client, "clearMarks");
}
int lwfIsNodeMarked(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node) {
    return NodeInt(client, node, "isMarked");
}
int lwfGetNodeMarkCount(_CLIENT_HANDLE* client) {
    return calls::ClientInt(client, "markCount");
}
// Index 0 is a real mark, so -1 stands for none.
int lwfGetCurrentNodeMarkIndex(_CLIENT_HANDLE* client) {
    return calls::ClientInt(client, "currentMark", JsArgs(), -1);
}
// The result is the handle passed in, or null when the page selected no mark; it is not a new
// handle to release.
_CLIENT_HANDLE* lwfSelectNodeMark(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node) {
    return MarkClient(client, NodeInt(client, node, "selectMark"));
}
_CLIENT_HANDLE* lwfSelectNodeMarkByIndex(_CLIENT_HANDLE* client, int index) {
    return MarkClient(client, calls::ClientInt(client, "selectMarkAt", JsArgs() << index));
}
// Next and previous are one page operation with a step of 1 or -1.
_CLIENT_HANDLE* lwfSelectNextNodeMark(_CLIENT_HANDLE* client) {
    return MarkClient(client, calls::ClientInt(client, "selectMarkStep", JsArgs() << 1));
}
_CLIENT_HANDLE* lwfSelectPrevNodeMark(_CLIENT_HANDLE* client) {
    return MarkClient(client, calls::ClientInt(client, "selectMarkStep", JsArgs() << -1));
}
