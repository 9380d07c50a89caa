// The shapes of most exported functions: check the handle, call one function of the page script, turn its
// answer into the plain result. A null, closed or stale handle gives the failure value without a call.
#pragma once

#include "Engine.h"
#include "Handles.h"

namespace calls {

using engine::JsArgs;
using engine::JsValue;

// The page object and its client for a handle of the given kind; false when it gives nothing.
bool Resolve(const void* handle, PageObjectKind kind, PageObject** object, _client_info** client);

// op(object, more...) on the handle's page.
JsValue OnObject(const void* handle, PageObjectKind kind, const char* op, const JsArgs& more,
                 _client_info** client);
// op(args...) on the client's page.
JsValue OnClient(_CLIENT_HANDLE* handle, const char* op, const JsArgs& args, _client_info** client);

inline _DOMNODE_HANDLE* Node(_client_info* client, const JsValue& value) {
    return client ? handles::Make<_DOMNODE_HANDLE>(client, value.Number(), PageObjectKind::Node) : nullptr;
}
inline _NODELIST_HANDLE* List(_client_info* client, const JsValue& value) {
    return client ? handles::Make<_NODELIST_HANDLE>(client, value.Number(), PageObjectKind::NodeList)
                  : nullptr;
}

// Node handle in, result out.
_DOMNODE_HANDLE* NodeOf(const void* node, const char* op, const JsArgs& more = JsArgs());
_NODELIST_HANDLE* ListOf(const void* node, const char* op, const JsArgs& more = JsArgs());
CString TextOf(const void* node, const char* op, const JsArgs& more = JsArgs());
int IntOf(const void* node, const char* op, const JsArgs& more = JsArgs(), int failure = 0);

// Client handle in, result out.
_DOMNODE_HANDLE* ClientNode(_CLIENT_HANDLE* client, const char* op, const JsArgs& args = JsArgs());
_NODELIST_HANDLE* ClientList(_CLIENT_HANDLE* client, const char* op, const JsArgs& args = JsArgs());
CString ClientText(_CLIENT_HANDLE* client, const char* op, const JsArgs& args = JsArgs());
int ClientInt(_CLIENT_HANDLE* client, const char* op, const JsArgs& args = JsArgs(), int failure = 0);

// The node's page id when it belongs to the client's current document; false otherwise.
bool SameDocument(_client_info* client, const void* node);

}  // namespace calls
