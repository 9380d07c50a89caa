/*
 * Keeps the undo and redo stacks of a client. Replaying a step makes its target register the
 * inverse, and the flag raised meanwhile decides which stack receives it. Destroying an action
 * hands its argument back to the target, so clearing a stack also releases its steps.
 */
#include "UndoStackManager.h"

CUndoAction::~CUndoAction() {
    if (target) target->ReleaseArgument(argument);
}

void CUndoStackManager::RegisterUndo(IUndoTarget* target, const CString& name, double argument) {
    if (!m_undoing && !m_redoing) m_redoStack.clear();  // a new edit of the user
    auto action = std::make_unique<CUndoAction>();
    action->target = target;
    action->name = name;
    action->argument = argument;
    // While undoing, the engine registers the inverse of the step: it is the step to redo.
    (m_undoing ? m_redoStack : m_undoStack).push_back(std::move(action));
}

void CUndoStackManager::RemoveAllActions() {
    m_undoStack.clear();
    m_redoStack.clear();
}

void CUndoStackManager::Replay(Stack& stack, bool& flag) {
    if (stack.empty()) return;
    flag = true;
    // Taken off the stack before the call, since Invoke may change both stacks. The action lives
    // until the replay is over, so its step is not released while in use.
    std::unique_ptr<CUndoAction> action = std::move(stack.back());
    stack.pop_back();
    if (action->target) action->target->Invoke(action->name, action->argument);
    action.reset();
    flag = false;
}

void CUndoStackManager::Undo() {
    Replay(m_undoStack, m_undoing);
}

void CUndoStackManager::Redo() {
    Replay(m_redoStack, m_redoing);
}

bool CUndoStackManager::CanUndo(int* result) const {
    if (!result) return false;
    *result = CanUndo() ? 1 : 0;
    return true;
}

bool CUndoStackManager::CanRedo(int* result) const {
    if (!result) return false;
    *result = CanRedo() ? 1 : 0;
    return true;
}
