// The page's journal as the target of a client's undo steps.
#pragma once

#include <memory>

#include "ClientInfo.h"
#include "UndoStackManager.h"

std::unique_ptr<IUndoTarget> MakePageUndoTarget(_client_info* client);

namespace undo {

// The client's undo manager; null for a view without user interface.
CUndoStackManager* ManagerOf(_client_info* client);
// Registers the step a journal call answered with (its id, 0 for none).
void Register(_client_info* client, double step, const CString& name);
// Registers the step the page recorded and has not yet reported, so that it counts before an undo.
void Flush(_client_info* client);
// Opens (+1) or closes (-1) a group of changes that undo together.
void Group(_client_info* client, int delta, const CString& name);

}  // namespace undo
