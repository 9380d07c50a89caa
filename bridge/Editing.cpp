// Editing, undo and tables.
#include <webkit2/webkit2.h>

#include "Calls.h"
#include "Undo.h"

using calls::JsArgs;
using calls::JsValue;

namespace {

_client_info* Client(_CLIENT_HANDLE* handle) {
    return ClientFromHandle(handle);
}

// Hands a command to WebKit, which runs it without reporting back. The 1 therefore says that the
// client was found, not that the command changed something.
int EditingCommand(_CLIENT_HANDLE* handle, const char* command) {
    _client_info* client = Client(handle);
    if (!client) return 0;
    webkit_web_view_execute_editing_command(client->m_view, command);
    return 1;
}

// Group calls answer 1 for any client with a view, whatever the page made of them.
int GroupCall(_CLIENT_HANDLE* handle, int delta, const CString& name = CString()) {
    _client_info* client = Client(handle);
    if (!client) return 0;
    // The delta is +1 to open a group and -1 to close one; a name goes along only when a named
    // group is opened.
    undo::Group(client, delta, name);
    return 1;
}

// The table functions below differ only in the operation's name and its arguments. The operation
// names and number codes are a contract with the page's side, so change them on both sides
// together.
int TableCall(_CLIENT_HANDLE* client, const char* op, const JsArgs& args = JsArgs()) {
    return calls::ClientInt(client, op, args);
}

}  // namespace

int lwfGetDesignMode(_CLIENT_HANDLE* client) {
    return calls::ClientInt(client, "designMode");
}
int lwfSetDesignMode(_CLIENT_HANDLE* client, int on) {
    if (!Client(client)) return 0;
    // The answer tells whether the mode is now as asked, not what the mode is. With on = 5 the
    // page is sent 1 and an answer of 1 gives 1; with on = 0 an answer of 0 also gives 1.
    return calls::ClientInt(client, "designMode", JsArgs() << (on ? 1 : 0)) == (on ? 1 : 0) ? 1 : 0;
}

int lwfIsAreaEditable(_CLIENT_HANDLE* client) {
    return calls::ClientInt(client, "editable");
}

int lwfEnableAreaEditing(_CLIENT_HANDLE* handle, int enable) {
    _client_info* client = Client(handle);
    if (!client) return 0;
    // The option is stored before the call because the page gets both flags at once, copy and
    // paste first. Sending the stored copyPaste value along leaves that setting as it was.
    client->m_options.areaEditing = enable ? 1 : 0;
    return engine::Call(client, "flags",
                        JsArgs() << client->m_options.copyPaste << client->m_options.areaEditing)
        .Int();
}

int lwfExecCommand(_CLIENT_HANDLE* handle, CString command, CString value) {
    _client_info* client = Client(handle);
    if (!client || command.IsEmpty()) return 0;
    // A caret inside a text node is set again at the offset the view reports, as the editor expects.
    if (lwfGetSelectedType(handle) == NST_CARET) {
        // The node handle is taken for this step alone and must be released on both paths, whether
        // or not it is a text node.
        _DOMNODE_HANDLE* node = lwfGetSelectedNode(handle);
        if (lwfGetNodeType(node) == TEXT_NODE)
            lwfSelectCaret(handle, node, SPT_OFFSET, lwfGetSelectedPositionOffset(handle, 1));
        lwfReleaseNode(node);
    }
    // Runs after the caret has been set again, so that the command acts on the renewed position.
    // The result is the page's own answer.
    return engine::Call(client, "exec", JsArgs() << command << value).Int();
}

// Cut, copy and paste go to WebKit's own editing commands rather than the page's "exec", so the
// caret step of lwfExecCommand does not apply to them.
int lwfCut(_CLIENT_HANDLE* client) {
    return EditingCommand(client, WEBKIT_EDITING_COMMAND_CUT);
}
int lwfCopy(_CLIENT_HANDLE* client) {
    return EditingCommand(client, WEBKIT_EDITING_COMMAND_COPY);
}
int lwfPaste(_CLIENT_HANDLE* client) {
    return EditingCommand(client, WEBKIT_EDITING_COMMAND_PASTE);
}

int lwfDelete(_CLIENT_HANDLE* client) {
    if (!Client(client)) return 0;
    // The page's answer is dropped: a live client gets 1 even when there was nothing to delete.
    // This calls "exec" directly and so leaves out the caret step of lwfExecCommand.
    calls::ClientInt(client, "exec", JsArgs() << CString(u"delete") << CString());
    return 1;
}

_DOMNODE_HANDLE* lwfSeparateBody(_CLIENT_HANDLE* handle, _DOMNODE_HANDLE* node, SelectPositionType type,
                                 int offset) {
    // The node must belong to this client's document, and the type must lie between SPT_OFFSET and
    // SPT_AFTER_NODE. The check relies on the order of the enum's values, so a new position type
    // has to be placed with that in mind.
    _client_info* client = Client(handle);
    if (!client || !calls::SameDocument(client, node) || type < SPT_OFFSET || type > SPT_AFTER_NODE)
        return nullptr;
    const JsValue value =
        engine::Call(client, "separateBody",
                     JsArgs() << handles::Known(node, PageObjectKind::Node) << int(type) << offset);
    return calls::Node(client, value);
}

_DOMNODE_HANDLE* lwfSeparateParent(_CLIENT_HANDLE* handle, _DOMNODE_HANDLE* node) {
    _client_info* client = Client(handle);
    // The same document check as in lwfSeparateBody; a node of another document gives null before
    // the page is called.
    if (!client || !calls::SameDocument(client, node)) return nullptr;
    return calls::Node(client, engine::Call(client, "separateParent",
                                            JsArgs() << handles::Known(node, PageObjectKind::Node)));
}

int lwfIsListCommandAvailable(_CLIENT_HANDLE* client) {
    return calls::ClientInt(client, "listAvailable");
}

int lwfUndo(_CLIENT_HANDLE* handle) {
    _client_info* client = Client(handle);
    if (!client) return 0;
    if (CUndoStackManager* manager = undo::ManagerOf(client)) {
        // Flush comes before the manager is used in all four undo and redo functions. Keep that
        // order, so that the manager acts on the state that Flush leaves.
        undo::Flush(client);
        manager->Undo();
    }
    // Reached without a manager as well: 1 means that the client exists, not that a step was
    // undone.
    return 1;
}

int lwfRedo(_CLIENT_HANDLE* handle) {
    _client_info* client = Client(handle);
    if (!client) return 0;
    if (CUndoStackManager* manager = undo::ManagerOf(client)) {
        undo::Flush(client);
        // As in lwfUndo, the manager's outcome is not passed on.
        manager->Redo();
    }
    return 1;
}

int lwfCanUndo(_CLIENT_HANDLE* handle) {
    _client_info* client = Client(handle);
    CUndoStackManager* manager = undo::ManagerOf(client);
    // Unlike lwfUndo, a missing manager gives 0 here, since there is nothing that could be undone.
    if (!manager) return 0;
    undo::Flush(client);
    // The manager answers through the pointer; the 0 stands if it writes nothing.
    int result = 0;
    manager->CanUndo(&result);
    return result;
}

int lwfCanRedo(_CLIENT_HANDLE* handle) {
    _client_info* client = Client(handle);
    CUndoStackManager* manager = undo::ManagerOf(client);
    if (!manager) return 0;
    undo::Flush(client);
    int result = 0;
    manager->CanRedo(&result);
    return result;
}

// Starts and ends must be paired by the caller: each start passes +1 and each end -1, so two
// nested starts need two ends.
int lwfStartUndoGroup(_CLIENT_HANDLE* client) {
    return GroupCall(client, 1);
}
int lwfEndUndoGroup(_CLIENT_HANDLE* client) {
    return GroupCall(client, -1);
}
// The same call as lwfStartUndoGroup; the two share one way of counting, and so do their ends.
int lwfStartUndoGroupInside(_CLIENT_HANDLE* client) {
    return GroupCall(client, 1);
}
int lwfEndUndoGroupInside(_CLIENT_HANDLE* client) {
    return GroupCall(client, -1);
}
int lwfStartUndoIDGroup(_CLIENT_HANDLE* client, CString name) {
    return GroupCall(client, 1, name);
}
// The end takes no name, so it does the same as lwfEndUndoGroup and cannot tell which named group
// it closes.
int lwfEndUndoIDGroup(_CLIENT_HANDLE* client) {
    return GroupCall(client, -1);
}
int lwfStartUndoIDGroupByEditor(_CLIENT_HANDLE* client, CString name) {
    return GroupCall(client, 1, name);
}
int lwfEndUndoIDGroupByEditor(_CLIENT_HANDLE* client) {
    return GroupCall(client, -1);
}

int lwfIsTableSelected(_CLIENT_HANDLE* client) {
    return TableCall(client, "tableSelected");
}
int lwfIsTableCellSelected(_CLIENT_HANDLE* client) {
    return TableCall(client, "cellSelected");
}
int lwfIsAllTableCellSelected(_CLIENT_HANDLE* client) {
    return TableCall(client, "allCellsSelected");
}
_NODELIST_HANDLE* lwfGetSelectedTableCellList(_CLIENT_HANDLE* client) {
    return calls::ClientList(client, "cellList");
}
_DOMNODE_HANDLE* lwfGetSelectedRightBottomCell(_CLIENT_HANDLE* client) {
    return calls::ClientNode(client, "rightBottomCell");
}
// The number picks the extent of "selectCells": 0 for all cells, 1 for the current cell, 2 for its
// row block and 3 for its column block.
int lwfSelectAllCell(_CLIENT_HANDLE* client) {
    return TableCall(client, "selectCells", JsArgs() << 0);
}
int lwfSelectCurrentCell(_CLIENT_HANDLE* client) {
    return TableCall(client, "selectCells", JsArgs() << 1);
}
int lwfSelectCurrentRowBlock(_CLIENT_HANDLE* client) {
    return TableCall(client, "selectCells", JsArgs() << 2);
}
int lwfSelectCurrentColBlock(_CLIENT_HANDLE* client) {
    return TableCall(client, "selectCells", JsArgs() << 3);
}
// The first argument is the side, 0 before and 1 after the current row; the count follows and is
// passed on unchecked by this function.
int lwfInsertRowToTop(_CLIENT_HANDLE* client, int count) {
    return TableCall(client, "insertRows", JsArgs() << 0 << count);
}
int lwfInsertRowToBottom(_CLIENT_HANDLE* client, int count) {
    return TableCall(client, "insertRows", JsArgs() << 1 << count);
}
// The side is coded as for rows: 0 is left, 1 is right.
int lwfInsertColToLeft(_CLIENT_HANDLE* client, int count) {
    return TableCall(client, "insertColumns", JsArgs() << 0 << count);
}
int lwfInsertColToRight(_CLIENT_HANDLE* client, int count) {
    return TableCall(client, "insertColumns", JsArgs() << 1 << count);
}
int lwfRemoveCurrentRow(_CLIENT_HANDLE* client) {
    return TableCall(client, "removeRow");
}
int lwfRemoveCurrentCol(_CLIENT_HANDLE* client) {
    return TableCall(client, "removeColumn");
}
int lwfCanMergeCell(_CLIENT_HANDLE* client) {
    return TableCall(client, "canMerge");
}
int lwfCanSplitCell(_CLIENT_HANDLE* client) {
    return TableCall(client, "canSplit");
}
int lwfMergeCell(_CLIENT_HANDLE* client) {
    // The page is asked first whether the merge is possible, so a refused merge gives 0 without
    // "merge" being called.
    return lwfCanMergeCell(client) ? TableCall(client, "merge") : 0;
}
int lwfSplitCell(_CLIENT_HANDLE* client, int rows, int columns) {
    // Guarded like lwfMergeCell; rows go before columns.
    return lwfCanSplitCell(client) ? TableCall(client, "split", JsArgs() << rows << columns) : 0;
}
// The argument of "sameHeight" and "sameWidth" is the scope: 1 for all cells of the table, 0 for
// the selected ones.
int lwfMakeAllCellsSameHeight(_CLIENT_HANDLE* client) {
    return TableCall(client, "sameHeight", JsArgs() << 1);
}
int lwfMakeAllCellsSameWidth(_CLIENT_HANDLE* client) {
    return TableCall(client, "sameWidth", JsArgs() << 1);
}
int lwfMakeSelectedCellsSameHeight(_CLIENT_HANDLE* client) {
    return TableCall(client, "sameHeight", JsArgs() << 0);
}
int lwfMakeSelectedCellsSameWidth(_CLIENT_HANDLE* client) {
    return TableCall(client, "sameWidth", JsArgs() << 0);
}

int lwfRemoveHeightStyleOfTableCell(_CLIENT_HANDLE* client, int wholeTable) {
    // Without wholeTable the selected cells are the target, so no cell selection means nothing to
    // do. With wholeTable set, the selection is not looked at.
    if (!wholeTable && !lwfIsTableCellSelected(client)) return 0;
    // The first argument picks the dimension, 1 for height and 0 for width; wholeTable goes on as
    // the caller gave it.
    return TableCall(client, "removeSizeStyle", JsArgs() << 1 << wholeTable);
}

int lwfRemoveWidthStyleOfTableCell(_CLIENT_HANDLE* client, int wholeTable) {
    if (!wholeTable && !lwfIsTableCellSelected(client)) return 0;
    return TableCall(client, "removeSizeStyle", JsArgs() << 0 << wholeTable);
}
