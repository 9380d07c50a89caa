/*
 * Forwards editor events and place-holder queries to functions of the page script and turns the
 * answers into C++ results. The hooks share one convention: a nonzero answer from the page claims
 * the event. Place-holder state is not kept here, so each answer reflects the page at the time of
 * the call. Hooks that take a node first check that it belongs to the client's document.
 */
#include "PlaceHolder.h"

#include "Calls.h"

using calls::JsArgs;

namespace placeholder {
namespace {

bool Claimed(_client_info* client, const char* op, const JsArgs& args = JsArgs()) {
    return engine::Call(client, op, args).Int() != 0;
}

}  // namespace

bool OnClickSelect(_client_info* client, double x, double y) {
    // The designDetail option goes along with the point, so the page decides with the view's
    // current setting.
    return Claimed(client, "phClickSelect", JsArgs() << x << y << client->m_options.designDetail);
}

bool OnClickConsume(_client_info* client) {
    return Claimed(client, "phClickConsume");
}

bool OnCaret(_client_info* client, _DOMNODE_HANDLE* node) {
    // The document check comes first; a node of another document is declined without a call into
    // the page.
    return calls::SameDocument(client, node) &&
           Claimed(client, "phCaret", JsArgs() << handles::Known(node, PageObjectKind::Node));
}

bool OnRange(_client_info* client) {
    return Claimed(client, "phRange");
}

bool OnMouseMove(_client_info* client, _DOMNODE_HANDLE* node, bool leftButtonDown) {
    // Moves without the left button end here, which spares a page call for ordinary pointer
    // motion.
    return leftButtonDown && calls::SameDocument(client, node) &&
           Claimed(client, "phMouseMove", JsArgs() << handles::Known(node, PageObjectKind::Node));
}

bool OnKeyDown(_client_info* client, unsigned virtualKey, bool shift) {
    return Claimed(client, "phKeyDown", JsArgs() << virtualKey << shift);
}

bool OnChar(_client_info* client, unsigned character) {
    return Claimed(client, "phChar", JsArgs() << character);
}

}  // namespace placeholder

_DOMNODE_HANDLE* lwfGetNearestQuorPlaceHolderNode(_DOMNODE_HANDLE* node) {
    return calls::NodeOf(node, "phNearest");
}

QPHSelectType lwfGetQuorPlaceHolderSelectedType(_CLIENT_HANDLE* client) {
    const int kind = calls::ClientInt(client, "phKind");
    // The page's number is cast only when it lies between QPH_NONE and QPH_RANGE_ACROSS; anything
    // else is reported as QPH_NONE.
    return kind >= QPH_NONE && kind <= QPH_RANGE_ACROSS ? QPHSelectType(kind) : QPH_NONE;
}

_DOMNODE_HANDLE* lwfIsQuorPlaceHoloderSelected(_CLIENT_HANDLE* client) {
    return calls::ClientNode(client, "phSelected");
}

// The element is passed by address but only read: the caller's handle is not replaced. The result
// is the page's own number, or 0 without a page call when an argument is null or the element
// belongs to another document.
int lwfInsertElementToCurrentPosition(_CLIENT_HANDLE* handle, _DOMNODE_HANDLE** element) {
    _client_info* client = ClientFromHandle(handle);
    if (!client || !element || !calls::SameDocument(client, *element)) return 0;
    return engine::Call(client, "phInsert", JsArgs() << handles::Known(*element, PageObjectKind::Node)).Int();
}
