// CCommandTarget: what receives the command ids of menus, accelerators and dialog buttons. Commands are
// never broadcast: each menu, key binding or dialog reports to the one owner it was made for.
#pragma once

struct CommandState {
    bool enabled = true;
    int check = -1;  // -1 not a check item, 0 unchecked, 1 checked
};

class CCommandTarget {
public:
    virtual ~CCommandTarget() = default;
    virtual void OnCommand(unsigned id) = 0;
    // Asked before a menu shows a command; an owner that does not handle a command disables it here.
    virtual CommandState OnUpdateCommand(unsigned id) { return {}; }
};
