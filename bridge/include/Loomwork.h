// Loomwork: web views of the web engine (WebKitGTK) inside a host's windows, driven through plain functions
// and reporting back through a sink object derived from CLoomworkEvent.
//
// Everything here runs on the UI thread. Texts cross as CString by value. Handles returned by lwf functions
// carry one reference that the caller releases; handles lent to callbacks are valid during the call only.
// Every function checks its handles first and returns its failure value (0, null, an empty text, -1, an
// all-zero or -1 rectangle or size) for a null, closed or stale handle.
#pragma once

#include <cstdint>

#include "CString.h"
#include "Variant.h"
#include "WinTypes.h"

#define LW_API __attribute__((visibility("default")))

struct _CLIENT_HANDLE;
// A DOM node. (libstdc++ takes the name _NODE_HANDLE for a header guard of its own.)
struct _DOMNODE_HANDLE;
struct _NODELIST_HANDLE;
struct _CSSVALUE_HANDLE;
struct _CSSSTYLEDDECLARATION_HANDLE;
struct _PAINT_HANDLE;

// What a drag carries, in the forms a host may ask for.
enum DragDataFormat : int {
    DDF_TEXT = 1,      // plain text
    DDF_HTML = 2,      // an HTML fragment
    DDF_URI_LIST = 3,  // addresses, one item each
    DDF_FILES = 4,     // the local files among the addresses, as paths
};

// The data of a drag, lent to the drag callbacks for the call; a host that needs it later copies what it
// needs. Formats the drag does not carry answer 0 and empty texts.
struct IDataObject {
    virtual int HasFormat(DragDataFormat format) const = 0;
    // The text of DDF_TEXT or DDF_HTML; the items of a list format one a line.
    virtual CString GetText(DragDataFormat format) const = 0;
    virtual int GetItemCount(DragDataFormat format) const = 0;
    virtual CString GetItem(DragDataFormat format, int index) const = 0;

protected:
    ~IDataObject() = default;
};

// Four corners of a quadrilateral.
struct LWQuad {
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
};

enum NodeType {
    NODE_NONE = 0,
    ELEMENT_NODE = 1,
    ATTRIBUTE_NODE = 2,
    TEXT_NODE = 3,
    CDATA_SECTION_NODE = 4,
    PROCESSING_INSTRUCTION_NODE = 7,
    COMMENT_NODE = 8,
    DOCUMENT_NODE = 9,
    DOCUMENT_TYPE_NODE = 10,
    DOCUMENT_FRAGMENT_NODE = 11,
};

// Where a selection end lies relative to its node.
enum SelectPositionType {
    SPT_NONE = 0,
    SPT_OFFSET = 1,            // at an offset inside the node
    SPT_START_OF_CONTENT = 2,  // offset -1 from here on
    SPT_END_OF_CONTENT = 3,
    SPT_BEFORE_NODE = 4,
    SPT_AFTER_NODE = 5,
};

enum NodeSelectType {
    NST_NONE = 0,
    NST_SINGLE_NODE = 1,  // a node selected as a whole (lwfSelectNode)
    NST_MULTI_NODE = 2,
    NST_CARET = 3,
    NST_RANGE = 4,
};

// How the selection relates to place-holders.
enum QPHSelectType {
    QPH_NONE = 0,
    QPH_CARET_AT_START = 1,
    QPH_CARET_AT_END = 2,
    QPH_RANGE_INSIDE = 3,
    QPH_RANGE_ACROSS = 4,
};

enum MouseCursorType {
    MCT_ARROW = 0,
    MCT_IBEAM = 1,
    MCT_HAND = 2,
    MCT_WAIT = 3,
    MCT_MOVE = 4,
    MCT_NONE = 37
};

// The first value of lweOnBeforUserAction: what the user's edit is about to do. The second value is the
// number of characters it inserts.
enum UserActionType {
    UAT_TYPING = 1,
    UAT_DELETE = 2,
    UAT_PASTE = 3,
    UAT_DROP = 4,
    UAT_CUT = 5,
    UAT_FORMAT = 6,
    UAT_OTHER_INSERT = 7
};

enum LoomworkErrorCode {
    LWE_LOAD_FAILED = 1,             // second value: the GLib error code
    LWE_WEB_PROCESS_TERMINATED = 2,  // second value: 0 crashed, 1 memory limit, 2 ended by the program
};

enum SetResizeType { SRT_NONE = 0, SRT_FREE = 1, SRT_KEEP_RATIO = 2 };
enum ResizePosition {
    RP_NONE = 0,
    RP_LEFT_TOP = 1,
    RP_TOP = 2,
    RP_RIGHT_TOP = 3,
    RP_RIGHT = 4,
    RP_RIGHT_BOTTOM = 5,
    RP_BOTTOM = 6,
    RP_LEFT_BOTTOM = 7,
    RP_LEFT = 8,
};

enum ScrollBarMode {
    SBM_AUTO = 0,        // shown when the contents overflow
    SBM_ALWAYS_ON = 1,   // always shown
    SBM_ALWAYS_OFF = 2,  // no bar and no scrolling by the user
    SBM_HIDDEN = 4,      // no bar; the contents still scroll
};

enum ThemeColor {
    TC_SELECTION = 0,
    TC_FIND_MARK = 1,
    TC_NODE_MARK = 2,
    TC_GUIDE_LINE = 3,
    TC_VIEWPORT_LINE = 4,
    TC_PLACEHOLDER = 5,
};

enum DocumentHorizontalAlign { DHA_LEFT = 0, DHA_CENTER = 1, DHA_RIGHT = 2 };
enum DesignDetailMode { DDM_NORMAL = 0, DDM_DETAIL = 1 };

// The editor events of the dispatcher, by their numbers.
enum EditorEventType {
    EET_INSERT_NODE = 1,
    EET_REMOVE_NODE = 2,
    EET_SINGLE_SELECTED = 3,
    EET_MULTI_SELECTED = 4,
    EET_CARET_SELECTED = 5,
    EET_RANGE_SELECTED = 6,
    EET_CLEAR_SELECTED = 7,
    EET_LBUTTON_DOWN = 8,
    EET_LBUTTON_DBLCLK = 9,
    EET_LBUTTON_UP = 10,
    EET_RBUTTON_DOWN = 11,
    EET_RBUTTON_DBLCLK = 12,
    EET_RBUTTON_UP = 13,
    EET_MOUSE_MOVE = 14,
    EET_MOUSE_WHEEL = 15,
    EET_KEY_DOWN = 16,
    EET_KEY_UP = 17,
    EET_CHAR = 18,
    EET_IME_START_COMPOSITION = 19,
    EET_IME_COMPOSITION = 20,
    EET_IME_END_COMPOSITION = 21,
    EET_ATTRIBUTE_CHANGED = 22,
    EET_TEXT_CHANGED = 23,
    EET_SPELL_CHECK = 24,
    EET_CELL_SELECTED = 25,
    EET_SET_FOCUS = 26,
    EET_KILL_FOCUS = 27,
    EET_HTML_PARSED = 28,
    EET_START_DRAG_RECT = 29,
    EET_END_DRAG_RECT = 30,
    EET_REMOVE_NODE_AFTER_CHILDREN_CHANGED = 31,
    EET_REMOVE_BEFORE_NODE = 32,
    EET_ERROR = 33,
    EET_SET_RESIZE_TYPE = 34,
    EET_BEFORE_USER_ACTION = 35,
    EET_PLACEHOLDER_CLICK = 36,
    EET_PLACEHOLDER_CLICK_CONSUME = 37,
    EET_START_DRAG = 38,
    EET_DO_DROP = 39,
    EET_START_DRAG_EX = 40,
    EET_DO_DROP_EX = 41,
    EET_DRAG_OVER = 42,
    EET_NODE_RESIZED = 43,
    EET_NODE_MOVED = 44,
    EET_CUSTOM_PAINT = 45,
    EET_IME_KEY_PRESS = 46,
    EET_AFTER_OPENED = 47,
};

// The host's event sink. Every callback has a default body; a host overrides what it needs. A callback that
// returns int reports with a non-zero value that it handled the event, and the view then does not act on it.
// Mouse positions are screen coordinates.
class LW_API CLoomworkEvent {
public:
    CLoomworkEvent();
    CLoomworkEvent(const CLoomworkEvent&);
    CLoomworkEvent& operator=(const CLoomworkEvent&);
    virtual ~CLoomworkEvent();

    virtual void lweOnHtmlParsed(int);
    virtual void lweOnHtmlLoaded(CString url, int byteCount);
    virtual void lweOnResourceLoaded(CString url, int byteCount);
    virtual void lweOnOpened(_CLIENT_HANDLE* client);
    virtual void lweOnInsertNode(_DOMNODE_HANDLE* node);
    virtual void lweOnRemoveNode(_DOMNODE_HANDLE* node);
    virtual void lweOnRemoveNodeAfterChildrenChanged(_DOMNODE_HANDLE* node);
    virtual void lweOnRemoveBeforNode(_DOMNODE_HANDLE* node);
    virtual void lweOnSingleSelected(_DOMNODE_HANDLE* node);
    virtual void lweOnMultiSelected(_NODELIST_HANDLE* nodes);
    virtual void lweOnCaretSelected(_DOMNODE_HANDLE* node, SelectPositionType type, int offset);
    virtual void lweOnRangeSelected(_DOMNODE_HANDLE* start, SelectPositionType startType, int startOffset,
                                    _DOMNODE_HANDLE* end, SelectPositionType endType, int endOffset);
    virtual void lweOnClearSelected();
    virtual void lweOnCellSelected();
    virtual int lweOnLeftMouseDown(_DOMNODE_HANDLE* node, int x, int y);
    virtual int lweOnLeftMouseDown2(_DOMNODE_HANDLE* node, int x, int y);
    virtual int lweOnLeftMouseDoubleDown(_DOMNODE_HANDLE* node, int x, int y);
    virtual int lweOnLeftMouseUp(_DOMNODE_HANDLE* node, int x, int y);
    virtual int lweOnLeftMouseUp2(_DOMNODE_HANDLE* node, int x, int y);
    virtual int lweOnRightMouseDown(_DOMNODE_HANDLE* node, int x, int y);
    virtual int lweOnRightMouseDoubleDown(_DOMNODE_HANDLE* node, int x, int y);
    virtual int lweOnRightMouseUp(_DOMNODE_HANDLE* node, int x, int y);
    virtual int lweOnMouseMove(_DOMNODE_HANDLE* node, int x, int y);
    virtual int lweOnSetCursor(_DOMNODE_HANDLE* node, MouseCursorType type, int);
    // keys: MK_ flags in the low word, the wheel delta (120 a notch, positive away from the user) in the
    // high word; point: screen position; horizontal: 1 for a sideways wheel.
    virtual int lweOnMouseWheel(WPARAM keys, LPARAM point, int horizontal);
    // Windows virtual-key codes; flags: repeat count in bits 0-15, hardware key code in 16-23.
    virtual int lweOnKeyDown(WPARAM keyCode, LPARAM flags);
    virtual int lweOnKeyUp(WPARAM keyCode, LPARAM flags);
    virtual int lweOnKeyPress(WPARAM character, LPARAM flags);
    virtual void lweOnImeStartComposition();
    virtual void lweOnImeComposition(WPARAM, LPARAM);
    virtual void lweOnImeEndComposition();
    virtual void lweOnAttributeChanged(_DOMNODE_HANDLE* node, CString name, CString value);
    virtual void lweOnScrollChanged(int x, int y);
    virtual void lweOnTextChanged(_DOMNODE_HANDLE* node, CString text);
    virtual int lweOnSpellCheck(CString word);
    virtual void lweOnDocumentModified();
    virtual void lweOnSetFocus(HWND window);
    virtual void lweOnKillFocus(HWND window);
    virtual void lweOnSetPrintMargin(RECT* margin);
    virtual int lweOnSetPrintHeaderHeight();
    virtual int lweOnSetPrintFooterHeight();
    virtual void lweOnPrintHeader(HDC dc, RECT* rect, int, int);
    virtual void lweOnPrintFooter(HDC dc, RECT* rect, int, int);
    virtual void lweOnStartDisplayDragRect(_DOMNODE_HANDLE* node, int, int);
    virtual void lweOnEndDisplayDragRect(_DOMNODE_HANDLE* node, int x, int y, int width, int height);
    virtual void lweOnError(LoomworkErrorCode code, WPARAM, LPARAM);
    virtual SetResizeType lweOnSetResizeType(_DOMNODE_HANDLE* node, ResizePosition position);
    virtual void lweOnFrameLoadComplete(_CLIENT_HANDLE* client);
    virtual void lweOnlinkLoadEvents(_CLIENT_HANDLE* client);
    virtual void lweOnBeforUserAction(UINT, WPARAM, LPARAM);
    virtual int lweOnStartDrag(IDataObject* data, unsigned long keyState, POINTL point,
                               unsigned long* effect);
    virtual int lweOnDoDrop(IDataObject* data, unsigned long keyState, POINTL point, unsigned long* effect);
    virtual int lweOnStartDragEx(IDataObject* data, unsigned long keyState, POINTL point,
                                 unsigned long* effect);
    virtual int lweOnDoDropEx(IDataObject* data, unsigned long keyState, POINTL point, unsigned long* effect);
    virtual int lweOnDragOver(unsigned long keyState, POINTL point, unsigned long* effect);
    virtual void lweOnNodeResized();
    virtual void lweOnNodeMoved();
    // Paints over the page: lwfSetFillColor, lwfFillRect and lwfFillQuad with this handle, in document
    // coordinates. rect is the part of the document on show.
    virtual void lweOnCustomPaint(_PAINT_HANDLE* paint, const RECT& rect);
    virtual void lweOnDebugLog(CString text);
    virtual int lweOnImeKeyPress(WPARAM, LPARAM);
    virtual void lweOnAfterOpened(_CLIENT_HANDLE* client);
};

// ---- Frame: library, opening, closing ----
LW_API void lwfInitialize(CString resourceConfig, CString optionConfig);
LW_API void lwfUninitialize();
// host is a GTK container; the view fills its client area. The client handle reaches the sink through
// lweOnOpened once the document has loaded. playerUrl: the media player page (kept; media play natively).
// A book address ("lwbook://" + the book folder's absolute UTF-8 path in hexadecimal + "/" + the file's
// path inside it, percent-encoded) confines the view to that folder's files: nothing else, no network.
LW_API int lwfOpen(CString url, HWND host, CLoomworkEvent* sink, int edit, CString playerUrl);
// 1 when book addresses open confined: the content filter that keeps their pages off the network is built
// (at the first call, in another of the user's folders when the temporary one cannot be written). 0 when it
// cannot be built anywhere: then no book address loads.
LW_API int lwfBookPagesConfined();
// Starts a web process, and builds the content filter, once the main loop has nothing else to do, so that
// the first page opened later does not wait for either: its view takes over that process. Once.
LW_API void lwfStartWebProcessAhead();
// Views take turns among this many web processes, each serving its loads and calls one after another: a
// call into a page waits behind every load queued before it in its process, so a caller that wants quick
// answers keeps no more pages than this loading at once.
constexpr int LW_WEB_PROCESSES = 5;
// As lwfOpen, but returns once the document has loaded and lweOnOpened has run; 0 when it could not load
// (nothing more reaches the sink from this open then).
LW_API int lwfOpenNow(CString url, HWND host, CLoomworkEvent* sink, int edit, CString playerUrl);
LW_API int lwfOpenByHtmlString(CString html, HWND host, CLoomworkEvent* sink, int edit);
LW_API int lwfOpenWithoutUI(CString url, CLoomworkEvent* sink);
LW_API int lwfOpenWithoutWindow(CString html, CLoomworkEvent* sink);
// Loads markup (first text) with a base URL (second text) and returns once it has loaded; null on failure.
LW_API _CLIENT_HANDLE* lwfOpenForDom(CString markup, CString baseUrl);
LW_API int lwfStopLoading(CString url);
LW_API int lwfClose(_CLIENT_HANDLE* client);
LW_API int lwfReload(_CLIENT_HANDLE* client);
LW_API void lwfResizeWindow(_CLIENT_HANDLE* client);
LW_API void lwfUpdateWindow(_CLIENT_HANDLE* client, int now);
LW_API _CLIENT_HANDLE* lwfGetClient(_DOMNODE_HANDLE* node);
LW_API HWND lwfGetHostWindow(_CLIENT_HANDLE* client);
LW_API HWND lwfGetWebViewWindow(_CLIENT_HANDLE* client);
LW_API int lwfIsDocumentModified(_CLIENT_HANDLE* client);
LW_API int lwfSetDocumentModifiedFlag(_CLIENT_HANDLE* client, int modified);

// ---- Documents, nodes, attributes, styles ----
LW_API _DOMNODE_HANDLE* lwfGetElementById(_CLIENT_HANDLE* client, CString id);
LW_API _NODELIST_HANDLE* lwfGetElementByTagName(_CLIENT_HANDLE* client, CString tag);
LW_API _DOMNODE_HANDLE* lwfCreateElement(_CLIENT_HANDLE* client, CString tag);
LW_API _DOMNODE_HANDLE* lwfCreateHTMLTagElement(_CLIENT_HANDLE* client, CString tag);
LW_API _NODELIST_HANDLE* lwfCreateElementByMarkup(_CLIENT_HANDLE* client, CString markup);
LW_API _DOMNODE_HANDLE* lwfCreateMathMLElement(_CLIENT_HANDLE* client, CString name);
LW_API _DOMNODE_HANDLE* lwfCreateMathMLElementByMarkup(_CLIENT_HANDLE* client, CString markup);
LW_API _NODELIST_HANDLE* lwfGetChildNodeListOfRoot(_CLIENT_HANDLE* client);
LW_API CString lwfGetHTMLSource(_CLIENT_HANDLE* client);
// Runs the script in the page and returns its value as text: strings as they are, numbers and booleans as
// JavaScript writes them, anything else (and a failing script) as an empty text.
LW_API CString lwfExecuteScript(_CLIENT_HANDLE* client, CString script);
// Runs body as the body of an async function in the page, without a wait: done gets the value it returns,
// once settled, as lwfExecuteScript gives it, later on the main loop, outside every call's wait, with the
// context; never once the view has closed.
LW_API void lwfCallAsyncFunction(_CLIENT_HANDLE* client, CString body,
                                 void (*done)(CString value, void* context), void* context);
LW_API CString lwfGetCharset(_CLIENT_HANDLE* client);
LW_API CString lwfGetDebugString(_CLIENT_HANDLE* client);
LW_API CString lwfDecodeURL(_CLIENT_HANDLE* client, CString text);

LW_API _DOMNODE_HANDLE* lwfGetParentNode(_DOMNODE_HANDLE* node);
LW_API _DOMNODE_HANDLE* lwfGetFirstChildNode(_DOMNODE_HANDLE* node);
LW_API _DOMNODE_HANDLE* lwfGetLastChildNode(_DOMNODE_HANDLE* node);
LW_API _DOMNODE_HANDLE* lwfGetPrevSiblingNode(_DOMNODE_HANDLE* node);
LW_API _DOMNODE_HANDLE* lwfGetNextSiblingNode(_DOMNODE_HANDLE* node);
LW_API _DOMNODE_HANDLE* lwfGetPrevNode(_DOMNODE_HANDLE* node);
LW_API _DOMNODE_HANDLE* lwfGetNextNode(_DOMNODE_HANDLE* node);
LW_API _NODELIST_HANDLE* lwfGetChildNodeList(_DOMNODE_HANDLE* node);
LW_API unsigned lwfGetNodeListLength(_NODELIST_HANDLE* list);
LW_API _DOMNODE_HANDLE* lwfGetNodeByIndex(_NODELIST_HANDLE* list, unsigned index);
LW_API _DOMNODE_HANDLE* lwfGetNearestElementNode(_DOMNODE_HANDLE* node);
LW_API int lwfIsSameNode(_DOMNODE_HANDLE* a, _DOMNODE_HANDLE* b);
LW_API _DOMNODE_HANDLE* lwfGetBoundImgByArea(_DOMNODE_HANDLE* area);
LW_API _DOMNODE_HANDLE* lwfGetBoundImgByMap(_DOMNODE_HANDLE* map);
LW_API _NODELIST_HANDLE* lwfGetAreaListByBoundImg(_DOMNODE_HANDLE* image);
LW_API _DOMNODE_HANDLE* lwfGetMapByBoundImg(_DOMNODE_HANDLE* image);

LW_API CString lwfGetNodeName(_DOMNODE_HANDLE* node);
LW_API NodeType lwfGetNodeType(_DOMNODE_HANDLE* node);
LW_API CString lwfGetTextNodeValue(_DOMNODE_HANDLE* node);
LW_API CString lwfGetMarkupString(_DOMNODE_HANDLE* node);
LW_API CString lwfGetIdName(_DOMNODE_HANDLE* node);
LW_API CString lwfGetPlainText(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node);
LW_API CString lwfBaseUrlToNode(_DOMNODE_HANDLE* node);
LW_API CString lwfGetDefinedAttributes(_DOMNODE_HANDLE* node);
LW_API CString lwfGetComputedStyleStringAll(_DOMNODE_HANDLE* node);
LW_API RECT lwfGetAbsoluteNodeRect(_DOMNODE_HANDLE* node);
LW_API SIZE lwfGetOriginalImageSize(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node);

LW_API int lwfInsertChildElement(_DOMNODE_HANDLE* parent, _DOMNODE_HANDLE* child, _DOMNODE_HANDLE* before);
LW_API _DOMNODE_HANDLE* lwfInsertBefore(_DOMNODE_HANDLE* node, CString tag);
LW_API _DOMNODE_HANDLE* lwfInsertNext(_DOMNODE_HANDLE* node, CString tag);
LW_API _DOMNODE_HANDLE* lwfAppendNode(_DOMNODE_HANDLE* node, CString tag, unsigned where);
LW_API _DOMNODE_HANDLE* lwfInsertNode(_DOMNODE_HANDLE* node, CString tag, unsigned);
LW_API _DOMNODE_HANDLE* lwfModifyNode(_DOMNODE_HANDLE* node, CString tag);
LW_API _DOMNODE_HANDLE* lwfCopyNode(_DOMNODE_HANDLE* node, int deep);
LW_API _DOMNODE_HANDLE* lwfDeleteNode(_DOMNODE_HANDLE* node);
LW_API int lwfRemoveNode(_DOMNODE_HANDLE* node);
LW_API int lwfRemoveChildren(_DOMNODE_HANDLE* node);
LW_API _DOMNODE_HANDLE* lwfRemoveNodeByEditor(_DOMNODE_HANDLE* node, _DOMNODE_HANDLE* other);
LW_API int lwfReplaceChildNode(_DOMNODE_HANDLE* newNode, _DOMNODE_HANDLE* oldNode);
LW_API _DOMNODE_HANDLE* lwfSplitNodes(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* first,
                                      _DOMNODE_HANDLE* second);
LW_API int lwfSetTextContent(_DOMNODE_HANDLE* node, CString text);
LW_API int lwfSetScriptData(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* script, CString code);
LW_API int lwfRunScript(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* script);

LW_API CString lwfGetAttribute(_DOMNODE_HANDLE* node, CString name);
LW_API int lwfSetAttribute(_DOMNODE_HANDLE* node, CString name, CString value);
LW_API int lwfRemoveAttribute(_DOMNODE_HANDLE* node, CString name);
LW_API int lwfIsAttributeDefined(_DOMNODE_HANDLE* node, CString name);
LW_API CString lwfGetAttributeNames(_DOMNODE_HANDLE* node);

LW_API _CSSSTYLEDDECLARATION_HANDLE* lwfGetCSSInlineStyleDeclaration(_DOMNODE_HANDLE* node);
LW_API unsigned lwfGetCSSInlineLength(_CSSSTYLEDDECLARATION_HANDLE* style);
LW_API CString lwfGetCSSInlineItem(_CSSSTYLEDDECLARATION_HANDLE* style, unsigned index);
LW_API CString lwfGetInlineStyle(_DOMNODE_HANDLE* node, CString property);
LW_API int lwfSetInlineStyle(_DOMNODE_HANDLE* node, CString property, CString value);
LW_API int lwfRemoveInlineStyle(_DOMNODE_HANDLE* node, CString property);
LW_API _CSSSTYLEDDECLARATION_HANDLE* lwfGetComputedStyle(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node);
LW_API CString lwfGetComputedCSSProperty(_DOMNODE_HANDLE* node, CString property);
LW_API _CSSVALUE_HANDLE* lwfGetPropertyCSSValue(_CSSSTYLEDDECLARATION_HANDLE* style, CString property);
LW_API unsigned short lwfGetCssValueType(_CSSVALUE_HANDLE* value);
LW_API CString lwfGetCssText(_CSSVALUE_HANDLE* value);
LW_API int lwfIsShorthand(_CLIENT_HANDLE* client, CString property);
LW_API int lwfIsApplyShorthand(_CLIENT_HANDLE* client, CString property);
LW_API CString lwfGetLonghandProperties(_CLIENT_HANDLE* client, CString property);
LW_API CString lwfGetApplyLonghandProperties(_CLIENT_HANDLE* client, CString property);
LW_API int lwfApplyClass(_CLIENT_HANDLE* client, CString className);
LW_API int lwfRemoveClass(_CLIENT_HANDLE* client, CString className);

LW_API int lwfAddRefNode(_DOMNODE_HANDLE* node);
LW_API int lwfReleaseNode(_DOMNODE_HANDLE* node);
LW_API int lwfAddRefNodeList(_NODELIST_HANDLE* list);
LW_API int lwfReleaseNodeList(_NODELIST_HANDLE* list);
LW_API int lwfAddRefCSSValue(_CSSVALUE_HANDLE* value);
LW_API int lwfReleaseCSSValue(_CSSVALUE_HANDLE* value);
LW_API int lwfAddRefCSSStyle(_CSSSTYLEDDECLARATION_HANDLE* style);
LW_API int lwfReleaseCSSStyle(_CSSSTYLEDDECLARATION_HANDLE* style);

// ---- Selection, find, marks, scrolling, zoom, painting, view options ----
// Selectors of a selection end: 1 the start, 0 the end.
LW_API NodeSelectType lwfGetSelectedType(_CLIENT_HANDLE* client);
LW_API _DOMNODE_HANDLE* lwfGetSelectedNode(_CLIENT_HANDLE* client);
LW_API _NODELIST_HANDLE* lwfGetSelectedNodeList(_CLIENT_HANDLE* client);
LW_API SelectPositionType lwfGetSelectedPositionType(_CLIENT_HANDLE* client, int selector);
LW_API int lwfGetSelectedPositionOffset(_CLIENT_HANDLE* client, int selector);
LW_API int lwfSelectNode(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node, int);
LW_API int lwfSelectCaret(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node, SelectPositionType type, int offset);
LW_API int lwfSelectRange(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* start, SelectPositionType startType,
                          int startOffset, _DOMNODE_HANDLE* end, SelectPositionType endType, int endOffset);
LW_API int lwfSelectAll(_CLIENT_HANDLE* client);
LW_API int lwfSelectAllContentOfNode(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node);
LW_API int lwfDeselectNode(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node);
LW_API int lwfClearSelection(_CLIENT_HANDLE* client);
LW_API CString lwfGetSelectedText(_CLIENT_HANDLE* client);
LW_API _DOMNODE_HANDLE* lwfGetCurrentSelectableNode(_CLIENT_HANDLE* client);
LW_API _DOMNODE_HANDLE* lwfGetCaretLeftNode(_CLIENT_HANDLE* client);
LW_API _DOMNODE_HANDLE* lwfGetCaretRightNode(_CLIENT_HANDLE* client);
LW_API int lwfIsSelectionByDragging(_CLIENT_HANDLE* client);
LW_API int lwfIsNodeInNoSelectionArea(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node);
LW_API _NODELIST_HANDLE* lwfGetIntersectedElements(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node);
LW_API int lwfGetPositionUnderMouseCursor(_CLIENT_HANDLE* client, _DOMNODE_HANDLE** node,
                                          SelectPositionType* type, int* offset);
LW_API int lwfGetDropTargetInfo(_CLIENT_HANDLE* client, _DOMNODE_HANDLE** node, int* value);
LW_API int lwfIsBaseFirst(_CLIENT_HANDLE* client);
LW_API int lwfGetEasySelectionMode(_CLIENT_HANDLE* client);
LW_API int lwfSetEasySelectionMode(_CLIENT_HANDLE* client, int mode);

// kind 1: one rectangle per line of the selection, in document coordinates.
LW_API int lwfGetSelectedRectCount(_CLIENT_HANDLE* client, int kind);
LW_API int lwfGetAbsoluteSelectedRects(_CLIENT_HANDLE* client, RECT* rects, int capacity, int kind);
LW_API RECT lwfGetAbsoluteSelectedRect(_CLIENT_HANDLE* client);
LW_API int lwfGetAbsoluteSelectedQuads(_CLIENT_HANDLE* client, LWQuad* quads, int capacity, int kind);

// Find (text, case sensitive, whole word, n, select, 0): the n-th occurrence (from 0, not overlapping) in the
// rendered text becomes the selection.
LW_API int lwfFindNthString(_CLIENT_HANDLE* client, CString text, int caseSensitive, int wholeWord, int nth,
                            int select, int);
// (forward, case sensitive, wrap, whole word, select, 0): the next occurrence after the selection.
LW_API int lwfFindString(_CLIENT_HANDLE* client, CString text, int forward, int caseSensitive, int wrap,
                         int wholeWord, int select, int);
// (case sensitive, whole word, limit of 0 for all): marks every occurrence and returns their number.
LW_API int lwfMarkStringAll(_CLIENT_HANDLE* client, CString text, int caseSensitive, int wholeWord,
                            int limit);
LW_API int lwfUnmarkStringAll(_CLIENT_HANDLE* client);
LW_API int lwfResetFindStringArea(_CLIENT_HANDLE* client);
LW_API int lwfReplaceString(_CLIENT_HANDLE* client, CString text);
LW_API int lwfReplaceStringAll(_CLIENT_HANDLE* client, CString find, CString replace, int caseSensitive,
                               int wholeWord, int limit);

LW_API int lwfAddNodeMark(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node);
LW_API int lwfRemoveNodeMark(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node);
LW_API int lwfToggleNodeMark(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node);
LW_API int lwfRemoveNodeMarkByIndex(_CLIENT_HANDLE* client, int index);
LW_API int lwfClearNodeMark(_CLIENT_HANDLE* client);
LW_API int lwfIsNodeMarked(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node);
LW_API int lwfGetNodeMarkCount(_CLIENT_HANDLE* client);
LW_API int lwfGetCurrentNodeMarkIndex(_CLIENT_HANDLE* client);
LW_API _CLIENT_HANDLE* lwfSelectNodeMark(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node);
LW_API _CLIENT_HANDLE* lwfSelectNodeMarkByIndex(_CLIENT_HANDLE* client, int index);
LW_API _CLIENT_HANDLE* lwfSelectNextNodeMark(_CLIENT_HANDLE* client);
LW_API _CLIENT_HANDLE* lwfSelectPrevNodeMark(_CLIENT_HANDLE* client);

LW_API SIZE lwfGetScrollPositon(_CLIENT_HANDLE* client);
LW_API int lwfSetScrollPositon(_CLIENT_HANDLE* client, int x, int y);
LW_API int lwfEnsureVisible(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node, int alignTop);
LW_API SIZE lwfGetContentsSize(_CLIENT_HANDLE* client);
// which: 0 the horizontal bar, 1 the vertical one.
LW_API int lwfIsScrollBarVisible(_CLIENT_HANDLE* client, int which);
LW_API int lwfSetScrollBarMode(_CLIENT_HANDLE* client, int which, ScrollBarMode mode);
LW_API void lwfUpdateLayout(_CLIENT_HANDLE* client);
LW_API void lwfInvalidateView(_CLIENT_HANDLE* client);
LW_API void lwfShowInspector(_CLIENT_HANDLE* client);

LW_API int lwfSetPageZoom(_CLIENT_HANDLE* client, int percent);
LW_API int lwfGetPageZoom(_CLIENT_HANDLE* client);
LW_API int lwfSetPageZoomEx(_CLIENT_HANDLE* client, float factor);
LW_API float lwfGetPageZoomEx(_CLIENT_HANDLE* client);

LW_API int lwfSetFillColor(_CLIENT_HANDLE* client, _PAINT_HANDLE* paint, unsigned char red,
                           unsigned char green, unsigned char blue, unsigned char alpha);
LW_API int lwfFillRect(_CLIENT_HANDLE* client, _PAINT_HANDLE* paint, RECT rect);
LW_API int lwfFillQuad(_CLIENT_HANDLE* client, _PAINT_HANDLE* paint, LWQuad quad);
// Bitmaps belong to the caller (DeleteObject).
LW_API HBITMAP lwfGetBitmapOfPage(_CLIENT_HANDLE* client);
// The same bitmap without a wait: done gets it later on the main loop with the context (null on failure or
// when the view went meanwhile), once in every case, and owns it.
LW_API void lwfRequestBitmapOfPage(_CLIENT_HANDLE* client, void (*done)(HBITMAP bitmap, void* context),
                                   void* context);
LW_API HBITMAP lwfGetBitmapOfRect(_CLIENT_HANDLE* client, int x, int y, int width, int height);
LW_API HBITMAP lwfGetBitmapOfNode(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node, int maxWidth, int maxHeight);
LW_API int lwfIsCaptureAvailable(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node);

LW_API int lwfGoBack(_CLIENT_HANDLE* client);
LW_API int lwfGoForward(_CLIENT_HANDLE* client);
LW_API int lwfCanGoBack(_CLIENT_HANDLE* client);
LW_API int lwfCanGoForward(_CLIENT_HANDLE* client);
LW_API int lwfClearCache(_CLIENT_HANDLE* client);
LW_API int lwfSetPrintMode(_CLIENT_HANDLE* client, HDC dc, int mode);
LW_API int lwfGetPrintPageCount(_CLIENT_HANDLE* client, HDC dc);
LW_API int lwfPrintPage(_CLIENT_HANDLE* client, HDC dc, HDC companion, int page);

LW_API int lwfIsStyleElementSymbolVisible(_CLIENT_HANDLE* client);
LW_API int lwfShowStyleElementSymbol(_CLIENT_HANDLE* client, int show);
LW_API int lwfIsScriptElementSymbolVisible(_CLIENT_HANDLE* client);
LW_API int lwfShowScriptElementSymbol(_CLIENT_HANDLE* client, int show);
LW_API int lwfIsLinkElementSymbolVisible(_CLIENT_HANDLE* client);
LW_API int lwfShowLinkElementSymbol(_CLIENT_HANDLE* client, int show);
LW_API int lwfIsCommonElementSymbolVisible(_CLIENT_HANDLE* client);
LW_API int lwfShowCommonElementSymbol(_CLIENT_HANDLE* client, int show);
LW_API int lwfIsParagraphMarkVisible(_CLIENT_HANDLE* client);
LW_API int lwfShowParagraphMark(_CLIENT_HANDLE* client, int show);
LW_API int lwfGetSpaceToDotFlag(_CLIENT_HANDLE* client);
LW_API int lwfSetSpaceToDotFlag(_CLIENT_HANDLE* client, int flag);
LW_API unsigned long lwfGetHtmlBackColorIfEmpty(_CLIENT_HANDLE* client);
LW_API int lwfSetHtmlBackColorIfEmpty(_CLIENT_HANDLE* client, unsigned long color);
LW_API int lwfIsEpubViewportLineVisible(_CLIENT_HANDLE* client);
LW_API int lwfShowEpubViewportLine(_CLIENT_HANDLE* client, int show);
LW_API SIZE lwfGetEpubViewportSize(_CLIENT_HANDLE* client);
LW_API int lwfSetEpubViewportSize(_CLIENT_HANDLE* client, SIZE size);
LW_API int lwfSetDocumentHorizontalAlign(_CLIENT_HANDLE* client, DocumentHorizontalAlign align);
LW_API void lwfApplyVertical(_CLIENT_HANDLE* client, int vertical);
LW_API unsigned long lwfGetThemeColor(_CLIENT_HANDLE* client, ThemeColor which);
LW_API int lwfSetThemeColor(_CLIENT_HANDLE* client, ThemeColor which, unsigned long color,
                            unsigned char alpha);
LW_API unsigned char lwfGetThemeColorAlpha(_CLIENT_HANDLE* client, ThemeColor which);
LW_API DesignDetailMode lwfGetDesignDetailMode(_CLIENT_HANDLE* client);
LW_API int lwfSetDesignDetailMode(_CLIENT_HANDLE* client, DesignDetailMode mode);
LW_API int lwfSetCopyPasteFlag(_CLIENT_HANDLE* client, int allow);
LW_API int lwfMediaPlay(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* media);
LW_API int lwfMediaPause(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* media);

// ---- Editing, tables, undo groups, clipboard, options ----
LW_API int lwfGetDesignMode(_CLIENT_HANDLE* client);
LW_API int lwfSetDesignMode(_CLIENT_HANDLE* client, int on);
LW_API int lwfIsAreaEditable(_CLIENT_HANDLE* client);
LW_API int lwfEnableAreaEditing(_CLIENT_HANDLE* client, int enable);
LW_API int lwfIsSpellCheckEnabled(_CLIENT_HANDLE* client);
LW_API int lwfEnableSpellCheck(_CLIENT_HANDLE* client, int enable);
LW_API int lwfSelectNextSpellError(_CLIENT_HANDLE* client, int);
LW_API int lwfExecCommand(_CLIENT_HANDLE* client, CString command, CString value);
LW_API int lwfCut(_CLIENT_HANDLE* client);
LW_API int lwfCopy(_CLIENT_HANDLE* client);
LW_API int lwfPaste(_CLIENT_HANDLE* client);
LW_API int lwfDelete(_CLIENT_HANDLE* client);
LW_API _DOMNODE_HANDLE* lwfSeparateBody(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node,
                                        SelectPositionType type, int offset);
LW_API _DOMNODE_HANDLE* lwfSeparateParent(_CLIENT_HANDLE* client, _DOMNODE_HANDLE* node);
LW_API int lwfIsListCommandAvailable(_CLIENT_HANDLE* client);

LW_API int lwfUndo(_CLIENT_HANDLE* client);
LW_API int lwfRedo(_CLIENT_HANDLE* client);
LW_API int lwfCanUndo(_CLIENT_HANDLE* client);
LW_API int lwfCanRedo(_CLIENT_HANDLE* client);
LW_API int lwfStartUndoGroup(_CLIENT_HANDLE* client);
LW_API int lwfEndUndoGroup(_CLIENT_HANDLE* client);
LW_API int lwfStartUndoGroupInside(_CLIENT_HANDLE* client);
LW_API int lwfEndUndoGroupInside(_CLIENT_HANDLE* client);
LW_API int lwfStartUndoIDGroup(_CLIENT_HANDLE* client, CString name);
LW_API int lwfEndUndoIDGroup(_CLIENT_HANDLE* client);
LW_API int lwfStartUndoIDGroupByEditor(_CLIENT_HANDLE* client, CString name);
LW_API int lwfEndUndoIDGroupByEditor(_CLIENT_HANDLE* client);

LW_API int lwfIsTableSelected(_CLIENT_HANDLE* client);
LW_API int lwfIsTableCellSelected(_CLIENT_HANDLE* client);
LW_API int lwfIsAllTableCellSelected(_CLIENT_HANDLE* client);
LW_API _NODELIST_HANDLE* lwfGetSelectedTableCellList(_CLIENT_HANDLE* client);
LW_API _DOMNODE_HANDLE* lwfGetSelectedRightBottomCell(_CLIENT_HANDLE* client);
LW_API int lwfSelectAllCell(_CLIENT_HANDLE* client);
LW_API int lwfSelectCurrentCell(_CLIENT_HANDLE* client);
LW_API int lwfSelectCurrentRowBlock(_CLIENT_HANDLE* client);
LW_API int lwfSelectCurrentColBlock(_CLIENT_HANDLE* client);
// count: how many rows or columns (at least 1).
LW_API int lwfInsertRowToTop(_CLIENT_HANDLE* client, int count);
LW_API int lwfInsertRowToBottom(_CLIENT_HANDLE* client, int count);
LW_API int lwfInsertColToLeft(_CLIENT_HANDLE* client, int count);
LW_API int lwfInsertColToRight(_CLIENT_HANDLE* client, int count);
LW_API int lwfRemoveCurrentRow(_CLIENT_HANDLE* client);
LW_API int lwfRemoveCurrentCol(_CLIENT_HANDLE* client);
LW_API int lwfCanMergeCell(_CLIENT_HANDLE* client);
LW_API int lwfCanSplitCell(_CLIENT_HANDLE* client);
LW_API int lwfMergeCell(_CLIENT_HANDLE* client);
// Splits the current merged cell back into rows x columns cells (0 takes its spans).
LW_API int lwfSplitCell(_CLIENT_HANDLE* client, int rows, int columns);
LW_API int lwfMakeAllCellsSameHeight(_CLIENT_HANDLE* client);
LW_API int lwfMakeAllCellsSameWidth(_CLIENT_HANDLE* client);
LW_API int lwfMakeSelectedCellsSameHeight(_CLIENT_HANDLE* client);
LW_API int lwfMakeSelectedCellsSameWidth(_CLIENT_HANDLE* client);
LW_API int lwfRemoveHeightStyleOfTableCell(_CLIENT_HANDLE* client, int wholeTable);
LW_API int lwfRemoveWidthStyleOfTableCell(_CLIENT_HANDLE* client, int wholeTable);

LW_API CComVariant lwfGetOptionValue(_CLIENT_HANDLE* client, CString name);
LW_API int lwfSetOptionValue(_CLIENT_HANDLE* client, CString name, const CComVariant* value, int);
// Puts the fragment on the clipboard as "HTML Format" and as text/html.
LW_API int lwfSetClipboardHTML(_CLIENT_HANDLE* client, CString html, int drag);

// ---- Rulers and guide lines ----
LW_API int lwfGetSimpleDesignMode(_CLIENT_HANDLE* client);
LW_API int lwfSetSimpleDesignMode(_CLIENT_HANDLE* client, int on);
LW_API void lwfRulerLayoutChanged(_CLIENT_HANDLE* client);
// kind: 1 horizontal, 0 vertical; positions in document pixels.
LW_API int lwfAddGuideLine(_CLIENT_HANDLE* client, int kind, int position);
LW_API int lwfRemoveGuideLine(_CLIENT_HANDLE* client, int kind, int position);
LW_API int lwfClearGuideLine(_CLIENT_HANDLE* client);
LW_API int lwfGetGuideLineCount(_CLIENT_HANDLE* client, int kind);
LW_API int lwfGetGuideLinePosition(_CLIENT_HANDLE* client, int kind, int index);

// ---- Place-holders ----
LW_API _DOMNODE_HANDLE* lwfGetNearestQuorPlaceHolderNode(_DOMNODE_HANDLE* node);
LW_API QPHSelectType lwfGetQuorPlaceHolderSelectedType(_CLIENT_HANDLE* client);
LW_API _DOMNODE_HANDLE* lwfIsQuorPlaceHoloderSelected(_CLIENT_HANDLE* client);
LW_API int lwfInsertElementToCurrentPosition(_CLIENT_HANDLE* client, _DOMNODE_HANDLE** element);
