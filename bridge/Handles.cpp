/*
 * Counts references to page objects for the host and tells whether a handle can still be used. Two
 * tables work together: Live holds the address of each object not yet freed, and a client's
 * m_objects maps page ids to the objects of its current document. Release puts an id no longer
 * needed into m_drops, and Intern takes it out if the page hands it over again first.
 */
#include "Handles.h"

#include <unordered_set>

namespace handles {
namespace {

std::unordered_set<PageObject*>& Live() {
    static std::unordered_set<PageObject*> live;
    return live;
}

PageObject* NewObject(PageObjectKind kind) {
    switch (kind) {
        case PageObjectKind::Node:
            return new _DOMNODE_HANDLE;
        case PageObjectKind::NodeList:
            return new _NODELIST_HANDLE;
        case PageObjectKind::CssValue:
            return new _CSSVALUE_HANDLE;
        case PageObjectKind::CssStyle:
            return new _CSSSTYLEDDECLARATION_HANDLE;
    }
    return nullptr;
}

// PageObject has no virtual destructor, so the delete must go through the same derived type that
// NewObject chose for this kind.
void Free(PageObject* object) {
    Live().erase(object);
    switch (object->kind) {
        case PageObjectKind::Node:
            delete static_cast<_DOMNODE_HANDLE*>(object);
            break;
        case PageObjectKind::NodeList:
            delete static_cast<_NODELIST_HANDLE*>(object);
            break;
        case PageObjectKind::CssValue:
            delete static_cast<_CSSVALUE_HANDLE*>(object);
            break;
        case PageObjectKind::CssStyle:
            delete static_cast<_CSSSTYLEDDECLARATION_HANDLE*>(object);
            break;
    }
}

bool Current(const PageObject* object, const _client_info* client) {
    return client && object->generation == client->m_generation;
}

}  // namespace

PageObject* Intern(_client_info* client, double id, PageObjectKind kind) {
    if (!client || id == 0) return nullptr;
    auto it = client->m_objects.find(id);
    if (it != client->m_objects.end() && it->second->kind == kind) {
        ++it->second->refs;
        return it->second;
    }
    // An id the host is about to give back is in use again: keep it in the page.
    std::erase(client->m_drops, id);
    PageObject* object = NewObject(kind);
    object->kind = kind;
    object->client = client->m_serial;
    object->generation = client->m_generation;
    object->id = id;
    Live().insert(object);
    client->m_objects[id] = object;
    return object;
}

// The address is looked up in Live before anything is read through it, so a handle already freed
// gives null without its memory being touched.
PageObject* Known(const void* handle, PageObjectKind kind) {
    auto* object = static_cast<PageObject*>(const_cast<void*>(handle));
    if (!object || !Live().count(object) || object->kind != kind) return nullptr;
    return object;
}

int AddRef(const void* handle, PageObjectKind kind) {
    PageObject* object = Known(handle, kind);
    if (!object) return 0;
    ++object->refs;
    return 1;
}

int Release(const void* handle, PageObjectKind kind) {
    PageObject* object = Known(handle, kind);
    if (!object) return 0;
    if (--object->refs > 0) return 1;
    _client_info* client = LiveClient(object->client);
    // A stale object leaves the client's tables alone: its id may by now name something else in
    // the new document.
    if (Current(object, client)) {
        client->m_objects.erase(object->id);
        client->m_drops.push_back(object->id);
    }
    Free(object);
    return 1;
}

_client_info* ClientOf(const PageObject* object) {
    if (!object) return nullptr;
    _client_info* client = LiveClient(object->client);
    if (!Current(object, client)) return nullptr;
    return client;
}

// The objects are not freed here, because the host still holds references to them. They stay in
// Live, fail the generation test from now on, and are freed by their last Release.
void ForgetDocument(_client_info* client) {
    ++client->m_generation;
    client->m_objects.clear();
    client->m_drops.clear();
}

std::size_t LiveCount() {
    return Live().size();
}

}  // namespace handles
