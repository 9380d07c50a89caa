/*
 * Finds misspelled words in the text a page reports and has the page select the next one. Text is
 * cut into words by code point, each word goes to the user's dictionaries, and a word they reject
 * is put to the host, which may still accept it. The languages and dictionaries are loaded on
 * first use and shared by the whole program. The same languages drive WebKit's continuous
 * checking, which is switched for a whole web context from the settings of the open clients. A
 * host handler may close the client during a search, so the client is looked up again afterwards.
 */
#include "Spell.h"

#include <enchant.h>
#include <glib.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <memory>

#include "Calls.h"
#include "EditorEvents.h"

namespace spell {
namespace {

// Both the typewriter and the typographic form count, so don't is one word whichever way it was
// typed.
bool IsApostrophe(char16_t unit) {
    return unit == u'\'' || unit == u'\u2019';
}

// The code point at i and the units it takes.
gunichar CodePointAt(std::u16string_view text, size_t i, size_t* units) {
    // The caller keeps i below text.size(). A surrogate without its partner comes back as itself
    // with one unit; it is no word character, so it ends a word.
    const char16_t unit = text[i];
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] < 0xE000) {
        *units = 2;
        // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        return 0x10000 + ((gunichar(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
    }
    *units = 1;
    return unit;
}

// Combining marks count, so an e followed by a separate accent stays in one word. Digits count
// too, which lets NextWord see a word such as mp3 whole and pass over it.
bool IsWordCharacter(gunichar c) {
    return g_unichar_isalnum(c) || g_unichar_ismark(c);
}

struct Checker {
    EnchantBroker* broker = enchant_broker_init();
    std::vector<EnchantDict*> dicts;
    // The dictionaries belong to the broker that handed them out, so they go back before it is
    // freed.
    ~Checker() {
        for (EnchantDict* dict : dicts) enchant_broker_free_dict(broker, dict);
        enchant_broker_free(broker);
    }
};

// The dictionaries are requested once, on the first call, and stay until the program ends; a
// language list that changes later has no effect.
Checker& TheChecker() {
    static Checker checker;
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        for (const std::string& language : UserLanguages())
            if (EnchantDict* dict = enchant_broker_request_dict(checker.broker, language.c_str()))
                checker.dicts.push_back(dict);
    }
    return checker;
}

}  // namespace

std::vector<std::string> Languages(const char* const* names,
                                   const std::function<bool(const std::string&)>& has) {
    std::vector<std::string> languages;
    // Set as soon as the user names a real language, even one without a dictionary. Such a user
    // gets an empty list and not English, which would mark nearly every word as wrong.
    bool named = false;
    for (; names && *names; ++names) {
        std::string name = *names;
        // GLib lists variants of one locale: de_DE.UTF-8 and de_DE both become de_DE here, and the
        // second is dropped as seen.
        name = name.substr(0, name.find_first_of(".@"));
        if (name.empty() || name == "C" || name == "POSIX") continue;
        named = true;
        bool seen = false;
        for (const std::string& l : languages) seen = seen || l == name;
        if (!seen && has(name)) languages.push_back(name);
    }
    if (!named) {
        for (const char* english : {"en_US", "en"})
            if (has(english)) return {english};
    }
    return languages;
}

// With "a1 don't" and from 0, the run a1 is dropped for its digit and the result is [3, 8). start
// and end are written only when a word is found.
bool NextWord(std::u16string_view text, size_t from, size_t* start, size_t* end) {
    size_t i = from, units = 1;
    while (i < text.size()) {
        // Find the start of a run of word characters.
        while (i < text.size() && !IsWordCharacter(CodePointAt(text, i, &units))) i += units;
        if (i >= text.size()) return false;
        const size_t begin = i;
        bool digits = false;
        while (i < text.size()) {
            const gunichar c = CodePointAt(text, i, &units);
            if (IsWordCharacter(c)) {
                digits = digits || g_unichar_isdigit(c);
                i += units;
                continue;
            }
            // An apostrophe inside a word belongs to it (don't, l'homme).
            size_t next = 0;
            // A letter must follow, so the closing apostrophe of dogs' stays outside the word.
            if (IsApostrophe(text[i]) && i + 1 < text.size() &&
                IsWordCharacter(CodePointAt(text, i + 1, &next))) {
                i += 1;
                continue;
            }
            break;
        }
        if (!digits) {
            *start = begin;
            *end = i;
            return true;
        }
    }
    // Reached when the text ends with a word that has digits.
    return false;
}

const std::vector<std::string>& UserLanguages() {
    static const std::vector<std::string> languages = [] {
        // A broker of its own, used only to ask which dictionaries exist; TheChecker opens them
        // with another one.
        EnchantBroker* broker = enchant_broker_init();
        auto found = Languages(g_get_language_names(), [broker](const std::string& language) {
            return enchant_broker_dict_exists(broker, language.c_str()) != 0;
        });
        enchant_broker_free(broker);
        return found;
    }();
    return languages;
}

// One dictionary that accepts the word is enough, so a text may mix the user's languages. Enchant
// answers 0 for a correct word; a failed check counts as not known.
bool IsKnown(std::u16string_view word) {
    Checker& checker = TheChecker();
    if (checker.dicts.empty()) return true;
    const std::string utf8 = CString(std::u16string(word)).ToUtf8();
    for (EnchantDict* dict : checker.dicts)
        if (enchant_dict_check(dict, utf8.data(), ssize_t(utf8.size())) == 0) return true;
    return false;
}

}  // namespace spell

namespace {

// The host may take a word as right after all: a sink that does not handle the spell check accepts it.
bool HostCallsItAnError(_client_info* client, const CString& word) {
    EditorEventArgs args;
    args.type = EET_SPELL_CHECK;
    args.value = word;
    // Starts at 1, so the word stays an error unless the dispatch clears it.
    int handled = 1;
    DispatchEditorEvent(client->m_view, args, &handled);
    return handled != 0;
}

// The first misspelled word of the text in [from, to), as [start, end); false when there is none.
bool FindError(_client_info* client, const std::u16string& text, size_t from, size_t to, size_t* start,
               size_t* end) {
    // The host's handler runs inside the loop and may close the client, so the guard is asked
    // before the next word is put to it.
    ClientGuard guard(client);
    // Only the start of a word has to lie before to: with to at 10, a word at [8, 12) is still
    // checked.
    for (size_t at = from; spell::NextWord(text, at, start, end) && *start < to; at = *end) {
        const std::u16string_view word = std::u16string_view(text).substr(*start, *end - *start);
        if (spell::IsKnown(word)) continue;
        if (HostCallsItAnError(client, CString(std::u16string(word)))) return true;
        if (!guard.Alive()) return false;
    }
    return false;
}

// Continuous checking is a setting of the web context, which every view of the program shares.
void UpdateContext(WebKitWebContext* context) {
    // One client with the setting on keeps checking on for the context, even when another has just
    // turned it off.
    bool any = false;
    for (_client_info* client : OpenList().Items()) any = any || client->m_options.spellCheck;
    const auto& languages = spell::UserLanguages();
    std::vector<const char*> names;
    for (const std::string& language : languages) names.push_back(language.c_str());
    // WebKit reads the list up to a null pointer. The strings belong to the static language list
    // and outlive the call.
    names.push_back(nullptr);
    webkit_web_context_set_spell_checking_languages(context, names.data());
    webkit_web_context_set_spell_checking_enabled(context, any ? TRUE : FALSE);
}

}  // namespace

int lwfIsSpellCheckEnabled(_CLIENT_HANDLE* handle) {
    _client_info* client = ClientFromHandle(handle);
    return client && client->m_options.spellCheck ? 1 : 0;
}

int lwfEnableSpellCheck(_CLIENT_HANDLE* handle, int enable) {
    _client_info* client = ClientFromHandle(handle);
    if (!client) return 0;
    // Stored first, because UpdateContext reads the options of the open clients.
    client->m_options.spellCheck = enable != 0;
    UpdateContext(webkit_web_view_get_context(client->m_view));
    return 1;
}

// wrap: when no error follows the selection, go on from the start of the document.
int lwfSelectNextSpellError(_CLIENT_HANDLE* handle, int wrap) {
    _client_info* client = ClientFromHandle(handle);
    if (!client) return 0;
    const calls::JsValue page = engine::Call(client, "spellText");
    // The page answers with its text and the offset to search from; anything else means there is
    // nothing to search.
    if (page.Length() != 2) return 0;
    const std::u16string text = page.At(0).Text().Str();
    const size_t from = size_t(std::max(0, page.At(1).Int()));
    size_t start = 0, end = 0;
    bool found = FindError(client, text, from, text.size(), &start, &end);
    // From 0 the first search has already covered the whole text. The handle is looked up again
    // because the host may have closed the client meanwhile.
    if (!found && wrap && from > 0 && ClientFromHandle(handle))
        found = FindError(client, text, 0, from, &start, &end);
    if (!found || !ClientFromHandle(handle)) return 0;
    // The page takes a start and a length: an error at [2, 5) is sent as 2 and 3.
    return engine::Call(client, "selectRendered", calls::JsArgs() << int(start) << int(end - start)).Int();
}
