// Texts of the resource module as GTK labels take them.
#pragma once

#include <string>
#include <string_view>

namespace gtktext {

// "&File" becomes "_File": "&" marks the mnemonic, "&&" is a plain "&" and a "_" of the text is doubled.
std::string Mnemonic(std::u16string_view text);

}  // namespace gtktext
