/*
 * Connects the page's journal with the undo stacks: the page keeps the changes, the stacks keep
 * only step ids. Steps the page reports are registered with the client's manager, and replaying
 * one makes the page answer with the id of its inverse, which is registered in turn. Ids the
 * stacks let go are collected and sent with the next flush.
 */
#include "Undo.h"

#include <vector>

#include "Delegates.h"
#include "Engine.h"

using engine::JsArgs;

namespace {

// A step is a batch of recorded changes in the page, named by its id there.
class PageUndoTarget : public IUndoTarget {
public:
    explicit PageUndoTarget(_client_info* client) : m_client(client) {}

    void Invoke(const CString& name, double argument) override {
        // A closed client has no page to replay in, so the step is dropped without an inverse.
        if (m_client->m_closed) return;
        const double inverse = engine::Call(m_client, "undoApply", JsArgs() << argument).Number();
        undo::Register(m_client, inverse, name);
    }

    // Runs from the destructor of an undo action, so it only notes the id and makes no call into
    // the page.
    void ReleaseArgument(double argument) override { m_released.push_back(argument); }

    // The released steps, to be sent with the next journal call.
    std::string Released() {
        JsArgs ids;
        for (double id : m_released) ids << id;
        m_released.clear();
        return "[" + ids.Text() + "]";
    }

private:
    _client_info* m_client;
    std::vector<double> m_released;
};

}  // namespace

std::unique_ptr<IUndoTarget> MakePageUndoTarget(_client_info* client) {
    return std::make_unique<PageUndoTarget>(client);
}

namespace undo {

CUndoStackManager* ManagerOf(_client_info* client) {
    return client && client->m_uiDelegate ? &client->m_uiDelegate->UndoManager() : nullptr;
}

void Register(_client_info* client, double step, const CString& name) {
    CUndoStackManager* manager = ManagerOf(client);
    if (manager && step != 0) manager->RegisterUndo(client->m_uiDelegate->UndoTarget(), name, step);
}

void Flush(_client_info* client) {
    if (!ManagerOf(client)) return;
    // The cast holds because the delegate's target is the one MakePageUndoTarget makes. Taking the
    // released ids also empties the list, so each is sent once.
    auto* target = static_cast<PageUndoTarget*>(client->m_uiDelegate->UndoTarget());
    Register(client, engine::Call(client, "journalFlush", JsArgs().Raw(target->Released())).Number(),
             u"Edit");
}

void Group(_client_info* client, int delta, const CString& name) {
    const double step = engine::Call(client, "undoGroup", JsArgs() << delta << name).Number();
    // The page gets the name as given; only the registered step falls back to Edit.
    Register(client, step, name.IsEmpty() ? CString(u"Edit") : name);
}

}  // namespace undo
