/*
 * Builds JavaScript calls as text by putting an argument list after the source of an embedded
 * function; running them is left to the caller. Larger scripts are put together from smaller ones:
 * the prepare script hides the notes and then normalises, and the normalise call contains the page
 * styles call. The one thing kept between calls is the split position library.
 */
#include "InjectedScripts.h"

#include "PageEvents.h"
#include "PageText.h"
#include "ScriptString.h"

namespace scripts::data {
extern const char kCfiLibrary[];
// An argument list is put straight after this text and those below, so each has to be an
// expression that can be called, with no closing semicolon.
extern const char kNoteHiding[];
extern const char kBackgroundFix[];
extern const char kTrigger[];
extern const char kNormalise[];
extern const char kPageStyles[];
extern const char kFillerPage[];
extern const char kFitPage[];
}  // namespace scripts::data

namespace scripts {

namespace {

CString Quoted(const char* text) {
    return CString::FromUtf8(ScriptStringLiteral(CString::FromUtf8(text).Str()));
}

// The event names as a script object, the last argument of every script that sends events.
CString EventNames() {
    return u"{stop: " + Quoted(pageevents::kStop) + u", play: " + Quoted(pageevents::kPlay) + u", mute: " +
           Quoted(pageevents::kMute) + u"}";
}

}  // namespace

CString BuildNoteHidingScript() {
    return CString::FromUtf8(data::kNoteHiding) + u"()";
}

CString BuildBackgroundFixScript(int width, int height) {
    CString call;
    call.Format("(%d, %d)", width, height);
    return CString::FromUtf8(data::kBackgroundFix) + call;
}

CString BuildPageStylesScript(const CString& cjkFace) {
    return CString::FromUtf8(data::kPageStyles) + u"(" +
           CString::FromUtf8(ScriptStringLiteral(cjkFace.Str())) + u")";
}

// The page's styles are prepared first: they decide the writing mode that the rest goes by.
CString BuildNormaliseScript(bool reflowable, int firstMediaId) {
    CString call;
    // With reflowable true and a first id of 7 this opens as "(1, 7, ". The styles call is the
    // last argument, and JavaScript evaluates arguments before the function body runs.
    call.Format("(%d, %d, ", reflowable ? 1 : 0, firstMediaId);
    return CString::FromUtf8(data::kNormalise) + call + EventNames() + u", " +
           BuildPageStylesScript(kCjkFace) + u")";
}

CString BuildPrepareScript(bool reflowable, int firstMediaId) {
    // A script's value is that of its last statement, so the normalise call has to stay last.
    return BuildNoteHidingScript() + u";\n" + BuildNormaliseScript(reflowable, firstMediaId);
}

CString BuildPrepareFunction(bool reflowable, int firstMediaId) {
    // The result is parsed so that scrollWidth alone can be replaced, then turned back into JSON.
    // Promise.allSettled also waits out faces that fail to load, where Promise.all would reject
    // and lose the result; a negative scrollWidth is left as it is.
    return BuildNoteHidingScript() + u";\nconst prepared = JSON.parse(" +
           BuildNormaliseScript(reflowable, firstMediaId) +
           u");\nawait Promise.allSettled(Array.from(document.fonts, (face) => face.load()));\n"
           u"if (prepared.scrollWidth >= 0 && document.body) prepared.scrollWidth = "
           u"document.body.scrollWidth;\n"
           u"return JSON.stringify(prepared);";
}

CString BuildFillerPageScript(int width, int height) {
    CString call;
    call.Format("(%d, %d)", width, height);
    return CString::FromUtf8(data::kFillerPage) + call;
}

CString BuildFitPageScript(double scale, int x, int y, int width, int height) {
    CString rest;
    rest.Format(", %d, %d, %d, %d)", x, y, width, height);
    return CString::FromUtf8(data::kFitPage) + u"(" + pagetext::FormatFixed(scale) + rest;
}

CString BuildTriggerScript(const CString& id) {
    return CString::FromUtf8(data::kTrigger) + u"(" + CString::FromUtf8(ScriptStringLiteral(id.Str())) +
           u", " + EventNames() + u")";
}

// The library file holds one top-level function per line that starts with "function "; whatever stands
// before the first one (its header comment) is not run.
static std::vector<CString> SplitLibrary(const CString& text) {
    std::vector<CString> functions;
    const std::u16string_view marker = u"\nfunction ";
    int start = text.Find(marker);
    while (start >= 0) {
        const int next = text.Find(marker, start + 1);
        // With markers at 7 and 22 this takes 14 characters from 8, without the line break at
        // either end; the last function runs to the end of the text.
        CString function = text.Mid(start + 1, (next < 0 ? text.GetLength() : next) - start - 1);
        functions.push_back(function.TrimRight());
        start = next;
    }
    return functions;
}

const std::vector<CString>& GetCfiLibraryScripts() {
    // Split on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<CString> library = SplitLibrary(CString::FromUtf8(data::kCfiLibrary));
    return library;
}

}  // namespace scripts
