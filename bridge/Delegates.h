// The engine's reports for one client: user interface (input, page events, undo), frame loading and
// resource loading. Each delegate connects its signals when made and disconnects them when destroyed.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ClientInfo.h"

typedef struct _GObject GObject;
class CUndoStackManager;
class IUndoTarget;

// Signal connections that end with their holder.
class SignalHolder {
public:
    SignalHolder() = default;
    SignalHolder(const SignalHolder&) = delete;
    SignalHolder& operator=(const SignalHolder&) = delete;
    ~SignalHolder();
    void Connect(void* instance, const char* signal, void (*callback)(), void* data, bool after = false);

private:
    std::vector<std::pair<GObject*, unsigned long>> m_connections;
};

class CWebUIDelegate {
public:
    explicit CWebUIDelegate(_client_info* client);
    ~CWebUIDelegate();
    CUndoStackManager& UndoManager() { return *m_undo; }
    IUndoTarget* UndoTarget() { return m_target.get(); }

private:
    static void ScriptMessageCb(void* manager, void* result, CWebUIDelegate* self);
    static int ContextMenuCb(void* view, void* menu, void* event, void* hit, CWebUIDelegate* self);
    void OnScriptMessage(void* value);

    _client_info* m_client;
    std::unique_ptr<IUndoTarget> m_target;  // the page's journal; outlives the undo stacks below
    std::unique_ptr<CUndoStackManager> m_undo;
    SignalHolder m_signals;
};

class CWebFrameLoadDelegate {
public:
    explicit CWebFrameLoadDelegate(_client_info* client);

private:
    static void LoadChangedCb(void* view, int event, CWebFrameLoadDelegate* self);
    static int LoadFailedCb(void* view, int event, const char* uri, void* error, CWebFrameLoadDelegate* self);
    static void TerminatedCb(void* view, int reason, CWebFrameLoadDelegate* self);
    void OnLoadChanged(int event);
    void OnLoadFailed(void* error);

    _client_info* m_client;
    SignalHolder m_signals;
};

class CWebResourceLoadDelegate {
public:
    explicit CWebResourceLoadDelegate(_client_info* client);

private:
    static void ResourceStartedCb(void* view, void* resource, void* request, CWebResourceLoadDelegate* self);

    _client_info* m_client;
    SignalHolder m_signals;
};

// One request the engine announced for any client.
struct _resource_info {
    int id = -1;
    CString url;
    int count = 0;
};
std::vector<_resource_info>& ResourceTable();

// Runs work for the client now or, while a synchronous wait runs or earlier work of the client still waits,
// after the outermost wait in order; skipped when the client is closed by then.
void RunOrDefer(_client_info* client, std::function<void(_client_info*)> work);

// Stops the client's first load and reports it failed when no answer came within the time.
void GiveUpLoadAfter(_client_info* client, unsigned milliseconds);

// The load completion: fix-ups, the open list, the host hooks, the size and lweOnOpened.
void CompleteLoad(_client_info* client);
