// The scripts the engine runs inside loaded pages, built as text; they touch no page themselves.
// The JavaScript lives in scripts/*.js and is embedded at build time.
#pragma once

#include <vector>

#include "CString.h"

namespace scripts {

// Hides the footnote asides that note references point to; the script's result is the number hidden.
CString BuildNoteHidingScript();
// Moves a body background image into a layer of the viewport's size; result 0 or 1.
CString BuildBackgroundFixScript(int width, int height);
// Carries out the trigger elements that observe a click on the element with this id; result the count,
// -1 when the page has no triggers.
CString BuildTriggerScript(const CString& id);
// The CJK face installed with the program, which vertical pages name after the book's own fonts.
inline constexpr const char16_t* kCjkFace = u"Noto Serif CJK JP";
// Writes the plain and -webkit- forms beside the -epub- style properties that the web engine no longer
// knows, and in a vertical page names cjkFace after every font; the result is whether the page is vertical.
CString BuildPageStylesScript(const CString& cjkFace);
// Prepares a loaded page (styles, margins, switches, autostart media, writing mode, viewports) in one call
// and measures a reflowable one; the result is a JSON object {vertical, mediaIds, nextMediaId, viewports,
// scrollWidth}. Media ids that the page lacks are numbered from firstMediaId.
CString BuildNormaliseScript(bool reflowable, int firstMediaId);
// Hides a loaded page's notes and normalises it, in one call; its value is the normalise script's.
CString BuildPrepareScript(bool reflowable, int firstMediaId);
// The same as the body of an async function that measures a reflowable page again once every font the page
// declares has loaded: a page measured in a fallback font would count other pages, and a face the layout
// asks for starts loading only after the layout.
CString BuildPrepareFunction(bool reflowable, int firstMediaId);
// Appends an empty page of width by height pixels at the end of the body.
CString BuildFillerPageScript(int width, int height);
// Lays a fixed-layout page of width by height pixels out at that size, scaled by scale from its top-left
// corner and moved by x and y pixels.
CString BuildFitPageScript(double scale, int x, int y, int width, int height);
// The position-path library: one text per function, in the order in which they are run into a page.
const std::vector<CString>& GetCfiLibraryScripts();

}  // namespace scripts
