// Node, node-list and CSS handles: host-side objects that name a page object by its id in the page's table.
// A handle belongs to one document of one client; it stays valid memory until its last reference is
// released, and gives failure values once its client closed or loaded another document.
#pragma once

#include <cstdint>

#include "ClientInfo.h"

enum class PageObjectKind { Node, NodeList, CssValue, CssStyle };

struct PageObject {
    PageObjectKind kind = PageObjectKind::Node;
    std::uint64_t client = 0;
    std::uint32_t generation = 0;
    double id = 0;
    int refs = 1;
};

struct _DOMNODE_HANDLE : PageObject {};
struct _NODELIST_HANDLE : PageObject {};
struct _CSSVALUE_HANDLE : PageObject {};
struct _CSSSTYLEDDECLARATION_HANDLE : PageObject {};

namespace handles {

// The handle of page object id with one more reference; null for id 0. The same page object always gives
// the same handle while it has references.
PageObject* Intern(_client_info* client, double id, PageObjectKind kind);
template <class H>
H* Make(_client_info* client, double id, PageObjectKind kind) {
    return static_cast<H*>(Intern(client, id, kind));
}

// A handle the library handed out and that still has references, of the given kind; else null.
PageObject* Known(const void* handle, PageObjectKind kind);
int AddRef(const void* handle, PageObjectKind kind);
int Release(const void* handle, PageObjectKind kind);

// The open client whose current document the object belongs to; null when stale.
_client_info* ClientOf(const PageObject* object);

// A new document replaces the page's table: the client's handles go stale.
void ForgetDocument(_client_info* client);

}  // namespace handles
