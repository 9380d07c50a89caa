// The view's display options as a user style sheet of its own (scroll bars, symbols for invisible elements,
// paragraph marks, writing direction, alignment, selection colour): the document itself is not touched.
#pragma once

#include <string>

#include "ClientInfo.h"

namespace viewstyle {

// The style sheet for the options; empty when every option is at its default.
std::string StyleSheet(const ViewOptions& options);
// Puts the options' style sheet on the view, replacing the previous one.
void Apply(_client_info* client);

}  // namespace viewstyle
