// The place-holder hooks of the editor-event dispatcher, for views opened for editing: each says whether it
// took the event, and the sink does not hear of an event a hook took.
#pragma once

#include "ClientInfo.h"

namespace placeholder {

bool OnClickSelect(_client_info* client, double x, double y);  // view coordinates of the press
bool OnClickConsume(_client_info* client);
bool OnCaret(_client_info* client, _DOMNODE_HANDLE* node);
bool OnRange(_client_info* client);
bool OnMouseMove(_client_info* client, _DOMNODE_HANDLE* node, bool leftButtonDown);
bool OnKeyDown(_client_info* client, unsigned virtualKey, bool shift);
bool OnChar(_client_info* client, unsigned character);

}  // namespace placeholder
