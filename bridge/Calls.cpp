/*
 * Turns a handle and the name of a page function into a plain result: find the client, run the
 * function through engine::Call, convert the JsValue. OnObject and OnClient do the first two steps
 * and hand the client back through an out parameter, because the node and list wrappers need it to
 * make a new handle from the answer. The wrappers differ in which of the two they use and in the
 * conversion.
 */
#include "Calls.h"

namespace calls {

// Both out parameters are written even on failure, so callers may leave them uninitialised; the
// client alone decides the result.
bool Resolve(const void* handle, PageObjectKind kind, PageObject** object, _client_info** client) {
    *object = handles::Known(handle, kind);
    *client = handles::ClientOf(*object);
    return *client != nullptr;
}

JsValue OnObject(const void* handle, PageObjectKind kind, const char* op, const JsArgs& more,
                 _client_info** client) {
    PageObject* object;
    if (!Resolve(handle, kind, &object, client)) return JsValue();
    JsArgs args;
    args << object;
    // The further arguments are text already and are spliced in behind the object; an empty list
    // adds nothing.
    if (!more.Text().empty()) args.Raw(more.Text());
    return engine::Call(*client, op, args);
}

JsValue OnClient(_CLIENT_HANDLE* handle, const char* op, const JsArgs& args, _client_info** client) {
    *client = ClientFromHandle(handle);
    return *client ? engine::Call(*client, op, args) : JsValue();
}

_DOMNODE_HANDLE* NodeOf(const void* node, const char* op, const JsArgs& more) {
    _client_info* client;
    const JsValue value = OnObject(node, PageObjectKind::Node, op, more, &client);
    return Node(client, value);
}

_NODELIST_HANDLE* ListOf(const void* node, const char* op, const JsArgs& more) {
    _client_info* client;
    const JsValue value = OnObject(node, PageObjectKind::Node, op, more, &client);
    return List(client, value);
}

CString TextOf(const void* node, const char* op, const JsArgs& more) {
    _client_info* client;
    return OnObject(node, PageObjectKind::Node, op, more, &client).Text();
}

int IntOf(const void* node, const char* op, const JsArgs& more, int failure) {
    _client_info* client;
    const JsValue value = OnObject(node, PageObjectKind::Node, op, more, &client);
    // The failure value also goes to Int() as its fallback, besides covering a call that did not
    // succeed.
    return value.Ok() ? value.Int(failure) : failure;
}

_DOMNODE_HANDLE* ClientNode(_CLIENT_HANDLE* handle, const char* op, const JsArgs& args) {
    _client_info* client;
    const JsValue value = OnClient(handle, op, args, &client);
    return Node(client, value);
}

_NODELIST_HANDLE* ClientList(_CLIENT_HANDLE* handle, const char* op, const JsArgs& args) {
    _client_info* client;
    const JsValue value = OnClient(handle, op, args, &client);
    return List(client, value);
}

CString ClientText(_CLIENT_HANDLE* handle, const char* op, const JsArgs& args) {
    _client_info* client;
    return OnClient(handle, op, args, &client).Text();
}

int ClientInt(_CLIENT_HANDLE* handle, const char* op, const JsArgs& args, int failure) {
    _client_info* client;
    const JsValue value = OnClient(handle, op, args, &client);
    return value.Ok() ? value.Int(failure) : failure;
}

bool SameDocument(_client_info* client, const void* node) {
    PageObject* object = handles::Known(node, PageObjectKind::Node);
    // The object is tested first so that an unknown node cannot match a null client.
    return object && handles::ClientOf(object) == client;
}

}  // namespace calls
