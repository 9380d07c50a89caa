/*
 * Tracks client records from construction to deletion and tears them down in a fixed order. The
 * registry holds a record by serial until its destructor runs, so it still contains closed ones,
 * while the loading and open lists decide which handles are accepted. DestroyClient marks the
 * record closed, unlinks it and releases what it holds. The record is deleted there if no
 * ClientGuard is active, otherwise by the guard that brings m_busy back to zero.
 */
#include "ClientInfo.h"

#include <webkit2/webkit2.h>

#include <algorithm>

#include "Delegates.h"
#include "Dispatcher.h"
#include "Handles.h"

namespace {

std::unordered_map<std::uint64_t, _client_info*>& Registry() {
    static std::unordered_map<std::uint64_t, _client_info*> registry;
    return registry;
}

// Serials count up and are not handed out again, so a kept serial cannot come to mean a later
// client, as a kept address could.
std::uint64_t g_nextSerial = 1;

void FreeRecord(_client_info* client) {
    delete client;
}

}  // namespace

_client_info::_client_info() : m_serial(g_nextSerial++) {
    Registry()[m_serial] = this;
}

_client_info::~_client_info() {
    Registry().erase(m_serial);
}

void ClientList::Add(_client_info* client) {
    if (!Contains(client)) m_items.push_back(client);
}

bool ClientList::Remove(_client_info* client) {
    auto it = std::find(m_items.begin(), m_items.end(), client);
    if (it == m_items.end()) return false;
    m_items.erase(it);
    return true;
}

bool ClientList::Contains(const _client_info* client) const {
    return std::find(m_items.begin(), m_items.end(), client) != m_items.end();
}

_client_info* ClientList::FindByView(const WebKitWebView* view) const {
    for (_client_info* client : m_items)
        if (client->m_view == view) return client;
    return nullptr;
}

_client_info* ClientList::FindByHost(HWND host) const {
    for (_client_info* client : m_items)
        if (client->m_hostWindow == host) return client;
    return nullptr;
}

ClientList& LoadingList() {
    static ClientList list;
    return list;
}

ClientList& OpenList() {
    static ClientList list;
    return list;
}

_client_info* ClientFromHandle(_CLIENT_HANDLE* handle) {
    if (!handle) return nullptr;
    auto* client = reinterpret_cast<_client_info*>(handle);
    // The handle is only compared as an address here, so a stale one is rejected without being
    // dereferenced.
    if (OpenList().Contains(client) || LoadingList().Contains(client)) return client;
    return nullptr;
}

_client_info* LiveClient(std::uint64_t serial) {
    auto it = Registry().find(serial);
    return it == Registry().end() || it->second->m_closed ? nullptr : it->second;
}

WebKitWebView* AnyLiveView(int processGroup) {
    for (auto& entry : Registry())
        if (!entry.second->m_closed && entry.second->m_view && entry.second->m_processGroup == processGroup)
            return entry.second->m_view;
    return nullptr;
}

ClientGuard::ClientGuard(_client_info* client) : m_client(client) {
    if (m_client) ++m_client->m_busy;
}

ClientGuard::~ClientGuard() {
    // With two nested guards m_busy is 2: a DestroyClient inside them frees nothing, the inner
    // guard leaves 1, and the outer one reaches 0 and frees the record.
    if (m_client && --m_client->m_busy == 0 && m_client->m_closed) FreeRecord(m_client);
}

void StopGiveUpTimer(_client_info* client) {
    if (client->m_giveUpTimer) g_source_remove(client->m_giveUpTimer);
    client->m_giveUpTimer = 0;
}

void DestroyClient(_client_info* client) {
    if (!client || client->m_closed) return;
    // Set before anything is released, so a nested call returns at once and LiveClient stops
    // finding the record.
    client->m_closed = true;
    LoadingList().Remove(client);
    OpenList().Remove(client);
    ui::CancelPosts(client);
    StopGiveUpTimer(client);
    if (client->m_hostWindow) {
        // The host window outlives this call, so its handlers have to be taken off one by one.
        for (unsigned long hook : client->m_hostHooks)
            g_signal_handler_disconnect(client->m_hostWindow, hook);
        if (client->m_hostDestroyHook)
            g_signal_handler_disconnect(client->m_hostWindow, client->m_hostDestroyHook);
    }
    client->m_hostHooks.clear();
    client->m_hostDestroyHook = 0;
    client->m_uiDelegate.reset();
    client->m_frameLoadDelegate.reset();
    client->m_resourceLoadDelegate.reset();
    if (client->m_view) {
        webkit_web_view_stop_loading(client->m_view);
        gtk_widget_destroy(GTK_WIDGET(client->m_view));
        // Our own reference keeps the view valid through gtk_widget_destroy and is dropped only
        // afterwards.
        g_object_unref(client->m_view);
        client->m_view = nullptr;
    }
    client->m_viewWindow = nullptr;
    handles::ForgetDocument(client);
    if (client->m_busy == 0) FreeRecord(client);
}
