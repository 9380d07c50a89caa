// The named options of a view: the rulers' and guide lines' settings, with the defaults this view supplies.
#pragma once

#include "ClientInfo.h"

namespace options {

// The option's value: the one set on the client, else the view's default, else an empty value.
CComVariant Get(_client_info* client, const CString& name);

}  // namespace options
