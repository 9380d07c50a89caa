// The undo history of one client. The page's journal registers each step it recorded (the step's id in the
// page) and, while a step is undone or redone, the inverse it recorded on the way.
#pragma once

#include <memory>
#include <vector>

#include "CString.h"

// What an undo step acts on: replays a step and lets it go.
class IUndoTarget {
public:
    virtual ~IUndoTarget() = default;
    // Replays the step; the target registers the inverse it records on the way.
    virtual void Invoke(const CString& name, double argument) = 0;
    virtual void ReleaseArgument(double argument) = 0;
};

struct CUndoAction {
    IUndoTarget* target = nullptr;  // not owned
    CString name;
    double argument = 0;  // one reference held, given back when the action is destroyed
    ~CUndoAction();
};

class CUndoStackManager {
public:
    CUndoStackManager() = default;
    CUndoStackManager(const CUndoStackManager&) = delete;
    CUndoStackManager& operator=(const CUndoStackManager&) = delete;

    void RegisterUndo(IUndoTarget* target, const CString& name, double argument);
    void RemoveAllActions();
    void Undo();
    void Redo();
    bool CanUndo() const { return !m_undoStack.empty(); }
    bool CanRedo() const { return !m_redoStack.empty(); }
    // The engine's form of the two questions: false for a null result.
    bool CanUndo(int* result) const;
    bool CanRedo(int* result) const;

    std::size_t UndoCount() const { return m_undoStack.size(); }
    std::size_t RedoCount() const { return m_redoStack.size(); }
    const CUndoAction* RedoTop() const { return m_redoStack.empty() ? nullptr : m_redoStack.back().get(); }

private:
    using Stack = std::vector<std::unique_ptr<CUndoAction>>;
    void Replay(Stack& stack, bool& flag);

    Stack m_redoStack;
    Stack m_undoStack;
    bool m_redoing = false;
    bool m_undoing = false;
};
