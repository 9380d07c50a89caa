// Documents, nodes, attributes and styles.
#include "Calls.h"
#include "Delegates.h"

using calls::JsArgs;
using calls::JsValue;

namespace {

// Short names for the object kinds. Each is passed along with a handle to say what kind of object
// the handle must stand for.
constexpr auto kNode = PageObjectKind::Node;
constexpr auto kList = PageObjectKind::NodeList;
constexpr auto kStyle = PageObjectKind::CssStyle;
constexpr auto kValue = PageObjectKind::CssValue;

// Both nodes in the same current document; the client, or null.
_client_info* Pair(const void* a, const void* b, PageObject** first, PageObject** second) {
    _client_info *ca, *cb;
    // Evaluation stops at the first failure, so first and second may be used only when the result
    // is not null. Nodes of two different clients are refused even if both are valid.
    if (!calls::Resolve(a, kNode, first, &ca) || !calls::Resolve(b, kNode, second, &cb) || ca != cb)
        return nullptr;
    return ca;
}

// A client and one of its nodes.
_client_info* ClientAndNode(_CLIENT_HANDLE* handle, const void* node, PageObject** object) {
    _client_info* client = ClientFromHandle(handle);
    // The node must belong to this client's document. On failure object is left unset, so callers
    // test the client before using it.
    if (!client || !calls::SameDocument(client, node)) return nullptr;
    *object = handles::Known(node, kNode);
    return client;
}

CString StyleText(const void* style, const char* op, const JsArgs& more = JsArgs()) {
    // OnObject also reports the client it found, which is of no use here because plain text needs
    // no handle.
    _client_info* client;
    return calls::OnObject(style, kStyle, op, more, &client).Text();
}

// Runs a change inside an inner undo group of the node's client, so that it undoes as one step.
template <class Change>
auto InUndoGroup(_DOMNODE_HANDLE* node, Change change) {
    // The client is looked up once, before the change, so the start and end calls go to the same
    // client even if the change takes the node out of the document. Without a client the change
    // still runs, only ungrouped. The change must return a value.
    _CLIENT_HANDLE* client = lwfGetClient(node);
    if (client) lwfStartUndoGroupInside(client);
    auto result = change();
    // The group closes whatever became of the change: an open group would swallow later steps.
    if (client) lwfEndUndoGroupInside(client);
    return result;
}

}  // namespace

// The pattern of most calls here: the quoted name selects the operation, the arguments follow in
// the order they are streamed, and the helper's name tells the form of the answer, such as a node,
// a list, text or a number.
_DOMNODE_HANDLE* lwfGetElementById(_CLIENT_HANDLE* client, CString id) {
    return calls::ClientNode(client, "byId", JsArgs() << id);
}
_NODELIST_HANDLE* lwfGetElementByTagName(_CLIENT_HANDLE* client, CString tag) {
    return calls::ClientList(client, "byTag", JsArgs() << tag);
}
_DOMNODE_HANDLE* lwfCreateElement(_CLIENT_HANDLE* client, CString tag) {
    return calls::ClientNode(client, "create", JsArgs() << tag);
}
_DOMNODE_HANDLE* lwfCreateHTMLTagElement(_CLIENT_HANDLE* client, CString tag) {
    return calls::ClientNode(client, "createHtml", JsArgs() << tag);
}
// Answers with a list because markup can hold several nodes side by side, unlike the calls above
// that create one element from a tag.
_NODELIST_HANDLE* lwfCreateElementByMarkup(_CLIENT_HANDLE* client, CString markup) {
    return calls::ClientList(client, "byMarkup", JsArgs() << markup);
}
_DOMNODE_HANDLE* lwfCreateMathMLElement(_CLIENT_HANDLE* client, CString name) {
    return calls::ClientNode(client, "createMath", JsArgs() << name);
}
_DOMNODE_HANDLE* lwfCreateMathMLElementByMarkup(_CLIENT_HANDLE* client, CString markup) {
    return calls::ClientNode(client, "mathMarkup", JsArgs() << markup);
}
_NODELIST_HANDLE* lwfGetChildNodeListOfRoot(_CLIENT_HANDLE* client) {
    return calls::ClientList(client, "rootChildren");
}
CString lwfGetHTMLSource(_CLIENT_HANDLE* client) {
    return calls::ClientText(client, "source");
}

// Runs the host's own script instead of a named operation and waits for the result, which comes
// back as text. An unknown client gives an empty string, which looks the same as a script with an
// empty result.
CString lwfExecuteScript(_CLIENT_HANDLE* handle, CString script) {
    _client_info* client = ClientFromHandle(handle);
    return client ? engine::EvaluateMain(client, script).Text() : CString();
}

void lwfCallAsyncFunction(_CLIENT_HANDLE* handle, CString body, void (*done)(CString value, void* context),
                          void* context) {
    _client_info* client = ClientFromHandle(handle);
    // With an unknown client or no callback nothing is run, and done is not called.
    if (!client || !done) return;
    // The call returns before the body has answered, so context must stay valid until done runs.
    // If the client closes first, the deferred work is dropped and done is not called, so the host
    // cannot count on done to free context.
    engine::CallMainFunctionLater(client, body, [done, context](_client_info* live, const JsValue& value) {
        // The answer may come inside another call's wait, where the host must not be entered.
        RunOrDefer(live, [done, context, text = value.Text()](_client_info*) { done(text, context); });
    });
}

CString lwfGetCharset(_CLIENT_HANDLE* client) {
    return calls::ClientText(client, "charset");
}
CString lwfGetDebugString(_CLIENT_HANDLE* client) {
    return calls::ClientText(client, "debug");
}
CString lwfDecodeURL(_CLIENT_HANDLE* client, CString text) {
    return calls::ClientText(client, "decodeUrl", JsArgs() << text);
}

_DOMNODE_HANDLE* lwfGetParentNode(_DOMNODE_HANDLE* node) {
    return calls::NodeOf(node, "parent");
}
_DOMNODE_HANDLE* lwfGetFirstChildNode(_DOMNODE_HANDLE* node) {
    return calls::NodeOf(node, "first");
}
_DOMNODE_HANDLE* lwfGetLastChildNode(_DOMNODE_HANDLE* node) {
    return calls::NodeOf(node, "last");
}
_DOMNODE_HANDLE* lwfGetPrevSiblingNode(_DOMNODE_HANDLE* node) {
    return calls::NodeOf(node, "prev");
}
_DOMNODE_HANDLE* lwfGetNextSiblingNode(_DOMNODE_HANDLE* node) {
    return calls::NodeOf(node, "next");
}
// This and lwfGetNextNode use operations of their own, apart from the sibling steps prev and next.
_DOMNODE_HANDLE* lwfGetPrevNode(_DOMNODE_HANDLE* node) {
    return calls::NodeOf(node, "prevNode");
}
_DOMNODE_HANDLE* lwfGetNextNode(_DOMNODE_HANDLE* node) {
    return calls::NodeOf(node, "nextNode");
}
_NODELIST_HANDLE* lwfGetChildNodeList(_DOMNODE_HANDLE* node) {
    return calls::ListOf(node, "children");
}

unsigned lwfGetNodeListLength(_NODELIST_HANDLE* list) {
    _client_info* client;
    const JsValue value = calls::OnObject(list, kList, "length", JsArgs(), &client);
    // The 0 is the fallback when the answer holds no number, so an empty list and a missing answer
    // look alike to the caller.
    return unsigned(value.Number(0));
}

_DOMNODE_HANDLE* lwfGetNodeByIndex(_NODELIST_HANDLE* list, unsigned index) {
    _client_info* client;
    // Kept as a statement of its own because client is filled in by OnObject and must be set
    // before the node handle is made for it.
    const JsValue value = calls::OnObject(list, kList, "item", JsArgs() << index, &client);
    return calls::Node(client, value);
}

_DOMNODE_HANDLE* lwfGetNearestElementNode(_DOMNODE_HANDLE* node) {
    return calls::NodeOf(node, "nearestElement");
}

int lwfIsSameNode(_DOMNODE_HANDLE* a, _DOMNODE_HANDLE* b) {
    PageObject *first, *second;
    // The comparison is left to the page, not made on the handle pointers. The result 0 means
    // different nodes, but also a handle that does not resolve or nodes of two clients.
    _client_info* client = Pair(a, b, &first, &second);
    return client ? engine::Call(client, "same", JsArgs() << first << second).Int() : 0;
}

// The next four calls go both ways between an image and its map: from an area or a map to the
// image, and from the image to its areas or its map.
_DOMNODE_HANDLE* lwfGetBoundImgByArea(_DOMNODE_HANDLE* area) {
    return calls::NodeOf(area, "imgOfArea");
}
_DOMNODE_HANDLE* lwfGetBoundImgByMap(_DOMNODE_HANDLE* map) {
    return calls::NodeOf(map, "imgOfMap");
}
_NODELIST_HANDLE* lwfGetAreaListByBoundImg(_DOMNODE_HANDLE* image) {
    return calls::ListOf(image, "areasOfImg");
}
_DOMNODE_HANDLE* lwfGetMapByBoundImg(_DOMNODE_HANDLE* image) {
    return calls::NodeOf(image, "mapOfImg");
}

CString lwfGetNodeName(_DOMNODE_HANDLE* node) {
    return calls::TextOf(node, "name");
}
NodeType lwfGetNodeType(_DOMNODE_HANDLE* node) {
    // The number is cast without a check, so the values of NodeType must agree with those the type
    // operation returns.
    return NodeType(calls::IntOf(node, "type"));
}
CString lwfGetTextNodeValue(_DOMNODE_HANDLE* node) {
    return calls::TextOf(node, "value");
}
CString lwfGetMarkupString(_DOMNODE_HANDLE* node) {
    return calls::TextOf(node, "markup");
}
CString lwfGetIdName(_DOMNODE_HANDLE* node) {
    return calls::TextOf(node, "idName");
}

CString lwfGetPlainText(_CLIENT_HANDLE* handle, _DOMNODE_HANDLE* node) {
    PageObject* object;
    // Takes the client as well as the node, and gives an empty string when the node is not in that
    // client's document.
    _client_info* client = ClientAndNode(handle, node, &object);
    return client ? engine::Call(client, "plainText", JsArgs() << object).Text() : CString();
}

CString lwfBaseUrlToNode(_DOMNODE_HANDLE* node) {
    return calls::TextOf(node, "baseUrl");
}
CString lwfGetDefinedAttributes(_DOMNODE_HANDLE* node) {
    return calls::TextOf(node, "definedAttrs");
}
CString lwfGetComputedStyleStringAll(_DOMNODE_HANDLE* node) {
    return calls::TextOf(node, "computedAll");
}

RECT lwfGetAbsoluteNodeRect(_DOMNODE_HANDLE* node) {
    _client_info* client;
    return calls::OnObject(node, kNode, "absRect", JsArgs(), &client).Rect();
}

SIZE lwfGetOriginalImageSize(_CLIENT_HANDLE* handle, _DOMNODE_HANDLE* node) {
    // The answer whenever the size is not known, so a caller can tell it from a real size of 0.
    SIZE size{-1, -1};
    PageObject* object;
    _client_info* client = ClientAndNode(handle, node, &object);
    if (!client) return size;
    const JsValue value = engine::Call(client, "naturalSize", JsArgs() << object);
    // Only a pair is accepted: 640 and 480 give {640, 480}, while a single number leaves {-1, -1}.
    // A member that is not a number falls back to -1 on its own.
    if (value.Length() == 2) size = {value.At(0).Int(-1), value.At(1).Int(-1)};
    return size;
}

int lwfInsertChildElement(_DOMNODE_HANDLE* parent, _DOMNODE_HANDLE* child, _DOMNODE_HANDLE* before) {
    PageObject *p, *c;
    _client_info* client = Pair(parent, child, &p, &c);
    // A null before is allowed and goes on to the insertion. One that is given must be in the same
    // document as the other two, or nothing is inserted and the result is 0.
    if (!client || (before && !calls::SameDocument(client, before))) return 0;
    return engine::Call(client, "insertChild", JsArgs() << p << c << handles::Known(before, kNode)).Int();
}

_DOMNODE_HANDLE* lwfInsertBefore(_DOMNODE_HANDLE* node, CString tag) {
    return calls::NodeOf(node, "insertBefore", JsArgs() << tag);
}
_DOMNODE_HANDLE* lwfInsertNext(_DOMNODE_HANDLE* node, CString tag) {
    return calls::NodeOf(node, "insertNext", JsArgs() << tag);
}

_DOMNODE_HANDLE* lwfAppendNode(_DOMNODE_HANDLE* node, CString tag, unsigned where) {
    // Only 0 and 1 are valid positions. Larger values are refused here, without a call to the
    // page.
    if (where > 1) return nullptr;
    return calls::NodeOf(node, "appendNode", JsArgs() << tag << where);
}

// The last parameter is unnamed because it is accepted but has no effect: whatever the caller
// passes, the same operation runs.
_DOMNODE_HANDLE* lwfInsertNode(_DOMNODE_HANDLE* node, CString tag, unsigned) {
    return calls::NodeOf(node, "insertNode", JsArgs() << tag);
}

// The node becomes an element of the tag, with the node's attributes and children, where the node stood.
_DOMNODE_HANDLE* lwfModifyNode(_DOMNODE_HANDLE* node, CString tag) {
    // A handle without a client ends here, so no undo group is opened for a change that cannot
    // take place.
    if (!handles::ClientOf(handles::Known(node, kNode))) return nullptr;
    // The lambda captures by reference, which is sound because InUndoGroup runs it before
    // returning.
    return InUndoGroup(node, [&] { return calls::NodeOf(node, "modifyNode", JsArgs() << tag); });
}

_DOMNODE_HANDLE* lwfCopyNode(_DOMNODE_HANDLE* node, int deep) {
    return calls::NodeOf(node, "copy", JsArgs() << deep);
}
// Differs from lwfRemoveNode below in operation and in answer: del returns a node, removeSelf a
// number.
_DOMNODE_HANDLE* lwfDeleteNode(_DOMNODE_HANDLE* node) {
    return calls::NodeOf(node, "del");
}
int lwfRemoveNode(_DOMNODE_HANDLE* node) {
    return calls::IntOf(node, "removeSelf");
}
int lwfRemoveChildren(_DOMNODE_HANDLE* node) {
    return calls::IntOf(node, "removeChildren");
}

_DOMNODE_HANDLE* lwfRemoveNodeByEditor(_DOMNODE_HANDLE* node, _DOMNODE_HANDLE* other) {
    PageObject *a, *b;
    _client_info* client = Pair(node, other, &a, &b);
    // Both nodes must resolve in one client, otherwise the page is not asked and the result is
    // null.
    return client ? calls::Node(client, engine::Call(client, "removeByEditor", JsArgs() << a << b)) : nullptr;
}

int lwfReplaceChildNode(_DOMNODE_HANDLE* newNode, _DOMNODE_HANDLE* oldNode) {
    PageObject *a, *b;
    _client_info* client = Pair(newNode, oldNode, &a, &b);
    // The new node goes first and the old one second, as in the DOM's own replaceChild. Swapping
    // them would exchange their roles.
    return client ? engine::Call(client, "replaceChild", JsArgs() << a << b).Int() : 0;
}

_DOMNODE_HANDLE* lwfSplitNodes(_CLIENT_HANDLE* handle, _DOMNODE_HANDLE* first, _DOMNODE_HANDLE* second) {
    PageObject *a, *b;
    _client_info* client = Pair(first, second, &a, &b);
    // The nodes decide the client, and the handle must then name the same one. An unknown handle
    // fails too, since its null client cannot equal the one found.
    if (!client || client != ClientFromHandle(handle)) return nullptr;
    return calls::Node(client, engine::Call(client, "splitNodes", JsArgs() << a << b));
}

int lwfSetTextContent(_DOMNODE_HANDLE* node, CString text) {
    // The same early check as in lwfModifyNode: 0 is returned and no undo group is opened for an
    // unknown node.
    if (!handles::ClientOf(handles::Known(node, kNode))) return 0;
    return InUndoGroup(node, [&] { return calls::IntOf(node, "setText", JsArgs() << text); });
}

int lwfSetScriptData(_CLIENT_HANDLE* handle, _DOMNODE_HANDLE* script, CString code) {
    PageObject* object;
    _client_info* client = ClientAndNode(handle, script, &object);
    // The script element must belong to the client passed in. The code is handed over as text
    // here, and lwfRunScript is the separate call that runs the element.
    return client ? engine::Call(client, "setScript", JsArgs() << object << code).Int() : 0;
}

int lwfRunScript(_CLIENT_HANDLE* handle, _DOMNODE_HANDLE* script) {
    PageObject* object;
    _client_info* client = ClientAndNode(handle, script, &object);
    return client ? engine::Call(client, "runScript", JsArgs() << object).Int() : 0;
}

CString lwfGetAttribute(_DOMNODE_HANDLE* node, CString name) {
    // The attribute calls that take a name turn an empty one away before the page is asked, with
    // an empty string or 0 as the result.
    return name.IsEmpty() ? CString() : calls::TextOf(node, "getAttr", JsArgs() << name);
}
int lwfSetAttribute(_DOMNODE_HANDLE* node, CString name, CString value) {
    // Only the name is checked. An empty value is legitimate and is passed on, as for an attribute
    // that is present without content.
    return name.IsEmpty() ? 0 : calls::IntOf(node, "setAttr", JsArgs() << name << value);
}
int lwfRemoveAttribute(_DOMNODE_HANDLE* node, CString name) {
    return name.IsEmpty() ? 0 : calls::IntOf(node, "removeAttr", JsArgs() << name);
}
int lwfIsAttributeDefined(_DOMNODE_HANDLE* node, CString name) {
    return name.IsEmpty() ? 0 : calls::IntOf(node, "hasAttr", JsArgs() << name);
}
CString lwfGetAttributeNames(_DOMNODE_HANDLE* node) {
    return calls::TextOf(node, "attrNames");
}

_CSSSTYLEDDECLARATION_HANDLE* lwfGetCSSInlineStyleDeclaration(_DOMNODE_HANDLE* node) {
    _client_info* client;
    const JsValue value = calls::OnObject(node, kNode, "inlineStyle", JsArgs(), &client);
    // The handle is made for the caller, who gives it back with lwfReleaseCSSStyle.
    return client ? handles::Make<_CSSSTYLEDDECLARATION_HANDLE>(client, value.Number(), kStyle) : nullptr;
}

unsigned lwfGetCSSInlineLength(_CSSSTYLEDDECLARATION_HANDLE* style) {
    _client_info* client;
    // As with a node list, 0 is the fallback for an answer without a number. The result is the
    // upper bound for the index of lwfGetCSSInlineItem.
    return unsigned(calls::OnObject(style, kStyle, "styleLength", JsArgs(), &client).Number(0));
}

CString lwfGetCSSInlineItem(_CSSSTYLEDDECLARATION_HANDLE* style, unsigned index) {
    return StyleText(style, "styleItem", JsArgs() << index);
}

CString lwfGetInlineStyle(_DOMNODE_HANDLE* node, CString property) {
    return property.IsEmpty() ? CString() : calls::TextOf(node, "getInline", JsArgs() << property);
}
int lwfSetInlineStyle(_DOMNODE_HANDLE* node, CString property, CString value) {
    return property.IsEmpty() ? 0 : calls::IntOf(node, "setInline", JsArgs() << property << value);
}
int lwfRemoveInlineStyle(_DOMNODE_HANDLE* node, CString property) {
    // There is no removal operation of its own: setInline is sent with an empty value, the same
    // call lwfSetInlineStyle makes when its value is empty.
    return property.IsEmpty() ? 0 : calls::IntOf(node, "setInline", JsArgs() << property << CString());
}

_CSSSTYLEDDECLARATION_HANDLE* lwfGetComputedStyle(_CLIENT_HANDLE* handle, _DOMNODE_HANDLE* node) {
    PageObject* object;
    _client_info* client = ClientAndNode(handle, node, &object);
    if (!client) return nullptr;
    const JsValue value = engine::Call(client, "computed", JsArgs() << object);
    // Made with the same kind as an inline declaration, so the length, item and property calls
    // accept either. It too is given back with lwfReleaseCSSStyle.
    return handles::Make<_CSSSTYLEDDECLARATION_HANDLE>(client, value.Number(), kStyle);
}

// Reads one computed property directly from the node, which spares the caller a declaration handle
// to release.
CString lwfGetComputedCSSProperty(_DOMNODE_HANDLE* node, CString property) {
    return property.IsEmpty() ? CString() : calls::TextOf(node, "computedProp", JsArgs() << property);
}

_CSSVALUE_HANDLE* lwfGetPropertyCSSValue(_CSSSTYLEDDECLARATION_HANDLE* style, CString property) {
    if (property.IsEmpty()) return nullptr;
    _client_info* client;
    const JsValue value = calls::OnObject(style, kStyle, "propValue", JsArgs() << property, &client);
    // The value gets a handle of its own, separate from the declaration's, and is released with
    // lwfReleaseCSSValue.
    return client ? handles::Make<_CSSVALUE_HANDLE>(client, value.Number(), kValue) : nullptr;
}

unsigned short lwfGetCssValueType(_CSSVALUE_HANDLE* value) {
    _client_info* client;
    // The cast keeps the low 16 bits, so the operation's answer has to lie between 0 and 65535.
    return static_cast<unsigned short>(calls::OnObject(value, kValue, "cssType", JsArgs(), &client).Int());
}

CString lwfGetCssText(_CSSVALUE_HANDLE* value) {
    _client_info* client;
    return calls::OnObject(value, kValue, "cssText", JsArgs(), &client).Text();
}

int lwfIsShorthand(_CLIENT_HANDLE* client, CString property) {
    // Asked of the client and not of a node, because whether a property is a shorthand does not
    // depend on any element.
    return property.IsEmpty() ? 0 : calls::ClientInt(client, "isShorthand", JsArgs() << property);
}
// Styles are applied with the same properties as they are read: one set of shorthands serves both.
int lwfIsApplyShorthand(_CLIENT_HANDLE* client, CString property) {
    return lwfIsShorthand(client, property);
}
CString lwfGetLonghandProperties(_CLIENT_HANDLE* client, CString property) {
    return property.IsEmpty() ? CString() : calls::ClientText(client, "longhands", JsArgs() << property);
}
CString lwfGetApplyLonghandProperties(_CLIENT_HANDLE* client, CString property) {
    // Forwards for the same reason as lwfIsApplyShorthand, so the two pairs of calls cannot
    // disagree about a property.
    return lwfGetLonghandProperties(client, property);
}
// No node is passed here or in lwfRemoveClass: what the class applies to is settled on the page's
// side.
int lwfApplyClass(_CLIENT_HANDLE* client, CString className) {
    return className.IsEmpty() ? 0 : calls::ClientInt(client, "applyClass", JsArgs() << className);
}
int lwfRemoveClass(_CLIENT_HANDLE* client, CString className) {
    return className.IsEmpty() ? 0 : calls::ClientInt(client, "removeClass", JsArgs() << className);
}

// These last calls give each handle type its own entry to the shared counting in handles, with the
// kind supplied here so that callers cannot mix it up. A host that keeps a node from an editor
// event adds a reference during the event and releases it later, because the event's own handles
// are released right after the dispatch.
int lwfAddRefNode(_DOMNODE_HANDLE* node) {
    return handles::AddRef(node, kNode);
}
int lwfReleaseNode(_DOMNODE_HANDLE* node) {
    return handles::Release(node, kNode);
}
int lwfAddRefNodeList(_NODELIST_HANDLE* list) {
    return handles::AddRef(list, kList);
}
int lwfReleaseNodeList(_NODELIST_HANDLE* list) {
    return handles::Release(list, kList);
}
int lwfAddRefCSSValue(_CSSVALUE_HANDLE* value) {
    return handles::AddRef(value, kValue);
}
int lwfReleaseCSSValue(_CSSVALUE_HANDLE* value) {
    return handles::Release(value, kValue);
}
int lwfAddRefCSSStyle(_CSSSTYLEDDECLARATION_HANDLE* style) {
    return handles::AddRef(style, kStyle);
}
int lwfReleaseCSSStyle(_CSSSTYLEDDECLARATION_HANDLE* style) {
    return handles::Release(style, kStyle);
}
