// Spell checking with enchant, the checker WebKitGTK uses: the user's languages, the words of a text and
// the search for the next misspelled one.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace spell {

// The languages to check, in the user's order (GLib's language names): the ones the checker has a
// dictionary for, without codeset or modifier. A user without any (the C locale) gets English.
std::vector<std::string> Languages(const char* const* names,
                                   const std::function<bool(const std::string&)>& has);

// The next word of text at or after from, as [start, end) in UTF-16 units: letters with apostrophes
// between them. Words with digits in them are passed over. false when there is none.
bool NextWord(std::u16string_view text, size_t from, size_t* start, size_t* end);

// Whether the user's dictionaries know the word; true when there is no dictionary to ask.
bool IsKnown(std::u16string_view word);

// The user's languages that have dictionaries.
const std::vector<std::string>& UserLanguages();

}  // namespace spell
