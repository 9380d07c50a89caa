// Quoting text for a script: the one way the program puts outside text into JavaScript source.
#pragma once

#include <string>
#include <string_view>

// A double-quoted JavaScript string literal holding exactly these UTF-16 units. Only printable ASCII
// appears as itself; every other unit, the quote and the backslash are \u escapes, so that no text can end
// the literal or the line.
std::string ScriptStringLiteral(std::u16string_view text);
