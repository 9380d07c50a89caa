/*
 * Runs the scripts that the engine injects into book pages in a JavaScript context with a small
 * imitation document, built by Doc from E, T and C nodes. The library functions turn positions
 * into paths and back, select text by path and judge visibility; they must be loaded before a test
 * calls them. The page scripts are run whole and report through their result, while their effects
 * are read from the document afterwards. Run hands results back as text, so numbers and booleans
 * are compared as strings.
 */
#include "InjectedScripts.h"

#include <gtest/gtest.h>

#include "JsContext.h"
#include "PageEvents.h"
#include "ScriptString.h"

namespace {

// Runs the whole position-path library into the context, as the engine runs it into a page.
void LoadLibrary(JsContext& js) {
    // A function declaration yields no value, so a script that loads properly gives "undefined". A
    // failed ASSERT leaves this helper but not the test that called it.
    for (const CString& function : scripts::GetCfiLibraryScripts()) ASSERT_EQ(js.Run(function), "undefined");
}

// <html><head/>\n<body id="b"><p id="p1">One <em>two</em> three<!--c--> four</p>\n<p>five</p></body></html>
const char* kBook =
    "Doc(E('html', {}, [E('head'), T('\\n'), E('body', {id: 'b'}, ["
    "  E('p', {id: 'p1'}, [T('One '), E('em', {id: 'em'}, [T('two')]), T(' three'), C('c'), T(' four')]),"
    "  T('\\n'), E('p', {id: 'p2'}, [T('five')])])]));";

}  // namespace

TEST(CfiLibrary, HoldsTheEighteenFunctionsInInjectionOrder) {
    const char* names[] = {"indexParent",
                           "getCfiOfElement",
                           "wrappingCfi",
                           "breakingCfi",
                           "getElementAtIndex",
                           "getElementOfCfi",
                           "getElementOfStartCfi",
                           "getElementOfEndCfi",
                           "getCfiOfSelection",
                           "getCfiOfSelectionStart",
                           "getCfiOfSelectionEnd",
                           "selectElementContents",
                           "SetSelectionFromCFI",
                           "IsVisibleNode",
                           "IsVisibleCfi",
                           "IsVisibleSelection",
                           "getCfiNodeOpacityValue",
                           "SelectTextFromCfi"};
    const auto& library = scripts::GetCfiLibraryScripts();
    ASSERT_EQ(library.size(), std::size(names));
    for (size_t i = 0; i < library.size(); ++i) {
        // Position 0 means that the script begins with its function, so this fixes the order of
        // the list as well as its content.
        EXPECT_EQ(library[i].Find(CString::FromUtf8(std::string("function ") + names[i] + "(")), 0)
            << names[i];
    }
    // Equal addresses show that both calls return the same list.
    EXPECT_EQ(&library, &scripts::GetCfiLibraryScripts());  // built once
}

TEST(CfiLibrary, StepIndexCountsSiblingsByNodeKind) {
    struct Case {
        const char* children;  // the target is the child with id "x"
        int index;
    };
    // With nothing or a single text before it, the first element is 2, and an element directly
    // after another one is 4. Comments and divided text also affect the count: text, comment,
    // element gives 3, and two texts before the element give 4.
    const Case cases[] = {
        {"E('a', {id: 'x'})", 2},
        {"T(' '), E('a', {id: 'x'})", 2},
        {"T('a'), C('c'), E('a', {id: 'x'})", 3},
        {"T('a'), T('b'), E('a', {id: 'x'})", 4},
        {"E('a'), C('c'), E('b', {id: 'x'})", 4},
        {"E('a'), E('b', {id: 'x'})", 4},
        {"C('c'), E('a', {id: 'x'})", 1},
    };
    for (const Case& c : cases) {
        // A new context for each case keeps the id "x" and the document of the case before out of
        // the way.
        JsContext js;
        LoadLibrary(js);
        js.Run(std::string("Doc(E('html', {}, [E('body', {}, [") + c.children + "])]));");
        EXPECT_EQ(js.Run("indexParent($('x'))"), std::to_string(c.index)) << c.children;
    }
}

TEST(CfiLibrary, PathsOfPositionsAndBack) {
    JsContext js;
    LoadLibrary(js);
    js.Run(kBook);
    struct Case {
        const char* node;
        int offset;
        const char* path;
    };
    // Steps begin below html, where head is 2 and body is 4. In body, p1 is 2, the line break 3
    // and p2 4. In p1, "One " is 1, em is 2, " three" is 3 and " four" is 5. The number after the
    // colon is the offset, and an id in brackets follows the step of an element that has one.
    const Case cases[] = {
        {"$('p1').childNodes[2]", 3, "/4[b]/2[p1]/3:3"},  // text after the inline element
        {"$('p1').childNodes[4]", 1, "/4[b]/2[p1]/5:1"},  // after a comment
        {"$('em').firstChild", 2, "/4[b]/2[p1]/2[em]/1:2"},
        {"$('p2').firstChild", 0, "/4[b]/4[p2]/1:0"},
        {"$('p1')", 2, "/4[b]/2:2"},  // an element boundary counts child nodes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(js.Run(std::string("getCfiOfElement(") + c.node + ", " + std::to_string(c.offset) + ")"),
                  c.path);
        // The path is resolved back, and the node comparison and the offset are joined into one
        // string, so a wrong node and a wrong offset both show up.
        const std::string resolve = std::string("var r = getElementOfCfi('") + c.path + "'); ";
        EXPECT_EQ(js.Run(resolve + "(r.textNode === " + c.node + ") + ':' + r.textOffset"),
                  "true:" + std::to_string(c.offset))
            << c.path;
    }
    // Ids are assertions only: a path with stale ids still resolves by its steps.
    EXPECT_EQ(js.Run("getElementOfCfi('/4[old]/4[gone]/1:0').textNode === $('p2').firstChild"), "true");
    // Without an offset the result is the element itself, not an object with textNode and
    // textOffset.
    EXPECT_EQ(js.Run("getElementOfCfi('/4/4') === $('p2')"), "true");
    EXPECT_EQ(js.Run("breakingCfi(wrappingCfi('/4/2:1'))"), "/4/2:1");
    EXPECT_EQ(js.Run("wrappingCfi('/4/2:1')"), "epubcfi(/4/2:1)");
}

TEST(CfiLibrary, BadStepsFailWithoutAPosition) {
    JsContext js;
    LoadLibrary(js);
    js.Run(kBook);
    // A text node has no children to step into, so the answer is -1.
    EXPECT_EQ(js.Run("getElementAtIndex($('p2').firstChild, 1)"), "-1");
    // Step 1 of the second paragraph is its text, and the further step 2 fails there: the path
    // gives -1 and one alert.
    EXPECT_EQ(js.Run("getElementOfCfi('/4/4/1/2') + ':' + alerts.join()"), "-1:error");
    // The alerts are emptied first, so the joined text holds the messages of this call alone.
    EXPECT_EQ(js.Run("alerts = []; String(getElementAtIndex($('b'), 0)) + ':' + alerts.join()"),
              "undefined:error2");
    // The body has three children, so step 9 runs past the end and throws. Run reports that as
    // text beginning with "exception", and the alert raised on the way is checked next.
    EXPECT_EQ(js.Run("alerts = []; getElementAtIndex($('b'), 9)").rfind("exception", 0), 0u);
    EXPECT_EQ(js.Run("alerts.join()"), "error");
}

TEST(CfiLibrary, SelectionsBecomePathsAndPathsBecomeSelections) {
    JsContext js;
    LoadLibrary(js);
    js.Run(kBook);
    // The selection starts after the space in " three" and ends after the fourth letter of "five",
    // so it spans two paragraphs.
    EXPECT_EQ(js.Run("SelectTextFromCfi('/4/2/3:1', '/4/4/1:4')"), "success");
    // The paths went in without ids and come back with them, as they are built afresh from the
    // selection.
    EXPECT_EQ(js.Run("getCfiOfSelectionStart() + ' ' + getCfiOfSelectionEnd()"),
              "/4[b]/2[p1]/3:1 /4[b]/4[p2]/1:4");
    EXPECT_EQ(js.Run("getCfiOfSelection()"), "/4[b]/2[p1]/3:1");
    // A path that ends at an element selects around its contents.
    js.Run("SelectTextFromCfi('/4/2/2', '/4/2/2')");
    // The em element has one child, so around its contents means offsets 0 to 1.
    EXPECT_EQ(js.Run("[selectionRange.startContainer === $('em'), selectionRange.startOffset,"
                     " selectionRange.endOffset].join()"),
              "true,0,1");
    js.Run("SetSelectionFromCFI('/4/4/1:0')");
    // The && passes on the end offset if the container matches, so "4" confirms both. It is the
    // length of "five": a single position selects to the end of its text.
    EXPECT_EQ(js.Run("selectionRange.startContainer === $('p2').firstChild && selectionRange.endOffset"),
              "4");
}

TEST(CfiLibrary, VisibilityAndOpacityFollowInlineStyles) {
    JsContext js;
    LoadLibrary(js);
    js.Run(kBook);
    EXPECT_EQ(js.Run("IsVisibleCfi('/4/2/2/1:0')"), "true");
    EXPECT_EQ(js.Run("getCfiNodeOpacityValue('/4/2/2/1:0')"), "1");
    js.Run("$('p1').style.opacity = '0.4'; $('em').style.opacity = '1';");
    // The text lies in em, which has opacity 1, yet the answer is the 0.4 of the paragraph around
    // it.
    EXPECT_EQ(js.Run("getCfiNodeOpacityValue('/4/2/2/1:0')"), "0.4");
    js.Run("$('b').style.opacity = '0';");
    // The zero is on the body, three levels above the text, and still hides it.
    EXPECT_EQ(js.Run("IsVisibleCfi('/4/2/2/1:0')"), "false");
    // IsVisibleSelection takes no path and judges the current selection, so one has to be made
    // first.
    js.Run("SetSelectionFromCFI('/4/4/1:0')");
    EXPECT_EQ(js.Run("IsVisibleSelection()"), "false");
    js.Run("$('b').style.opacity = '0.0';");  // only exactly "0" hides
    EXPECT_EQ(js.Run("IsVisibleSelection()"), "true");
}

TEST(PageScripts, NoteHidingHidesOnlyFootnoteAsidesOfTheSameDocument) {
    JsContext js;
    js.Run(
        "Doc(E('html', {}, [E('body', {}, ["
        "  E('a', {'epub:type': 'noteref', href: '#n1'}), E('a', {'epub:type': 'NoteRef', href: '#n2'}),"
        "  E('a', {'epub:type': 'noteref', href: '#n3'}), E('a', {'epub:type': 'noteref', href: "
        "'x.xhtml#n4'}),"
        "  E('a', {href: '#n5'}), E('a', {'epub:type': 'noteref', href: '#missing'}),"
        "  E('aside', {id: 'n1', 'epub:type': 'footnote'}), E('aside', {id: 'n2', 'epub:type': 'FootNote'}),"
        "  E('div', {id: 'n3', 'epub:type': 'footnote'}), E('aside', {id: 'n4', 'epub:type': 'footnote'}),"
        "  E('aside', {id: 'n5', 'epub:type': 'footnote'})])]));");
    // The result is the number of asides hidden. Types match in any case, so n1 and n2 go. n3 is a
    // div, the link to n4 names another document, the link to n5 has no noteref type, and the last
    // link has no target.
    EXPECT_EQ(js.Run(scripts::BuildNoteHidingScript()), "2");
    EXPECT_EQ(
        js.Run("['n1','n2','n3','n4','n5'].map(function (i) { return $(i).style.display || '-'; }).join()"),
        "none,none,-,-,-");
    js.Run("Doc(E('html', {}, [E('body')]))");
    EXPECT_EQ(js.Run(scripts::BuildNoteHidingScript()), "0");
}

TEST(PageScripts, TriggersActOnTheClickedObserverOnly) {
    JsContext js;
    // The comma operator runs Doc first and passes on the script's result. A page without triggers
    // answers -1, not a count of 0.
    EXPECT_EQ((js.Run("Doc(E('html', {}, [E('body')]))"), js.Run(scripts::BuildTriggerScript(u"x"))), "-1");
    js.Run(
        "Doc(E('html', {}, [E('body', {}, ["
        "  E('epub:trigger', {'ev:observer': 'Btn', 'ev:event': 'click', action: 'hide', ref: 'pic'}),"
        "  E('epub:trigger', {'ev:observer': 'btn', 'ev:event': 'CLICK', action: 'mute', ref: 'vid'}),"
        "  E('epub:trigger', {'ev:observer': 'btn', 'ev:event': 'click', action: 'explode', ref: 'pic'}),"
        "  E('epub:trigger', {'ev:observer': 'btn', 'ev:event': 'mouseover', action: 'show', ref: 'pic'}),"
        "  E('epub:trigger', {'ev:observer': 'other', 'ev:event': 'click', action: 'show', ref: 'pic'}),"
        "  E('img', {id: 'pic'}), E('video', {id: 'vid'})])]));"
        "$('vid').muted = false;");
    // The observer, like the event name, matches in any case. Of five triggers two count: hide and
    // mute. The unknown action, the mouseover event and the other observer are passed over.
    EXPECT_EQ(js.Run(scripts::BuildTriggerScript(u"BTN")), "2");
    EXPECT_EQ(js.Run("$('pic').style.visibility + ',' + $('vid').muted"), "hidden,true");
}

TEST(PageScripts, ObjectsThatTakeEventsGetTheNamedOnes) {
    JsContext js;
    js.Run(
        "Doc(E('html', {}, [E('body', {}, ["
        "  E('epub:trigger', {'ev:observer': 'btn', 'ev:event': 'click', action: 'play', ref: 'obj'}),"
        "  E('epub:trigger', {'ev:observer': 'btn', 'ev:event': 'click', action: 'pause', ref: 'obj'}),"
        "  E('epub:trigger', {'ev:observer': 'btn', 'ev:event': 'click', action: 'mute', ref: 'obj'}),"
        "  E('object', {id: 'obj'})])]));"
        "var sent = []; $('obj').sendEvent = function (e, v) { sent.push(v === undefined ? e : e + '=' + v); "
        "};");
    // The result counts triggers, not events: three triggers send four events. Play sends stop and
    // then play, pause sends play with the value false, and mute sends its event without a value.
    EXPECT_EQ(js.Run(scripts::BuildTriggerScript(u"btn")), "3");
    EXPECT_EQ(js.Run("sent.join()"), std::string(pageevents::kStop) + "," + pageevents::kPlay + "," +
                                         pageevents::kPlay + "=false," + pageevents::kMute);
}

TEST(PageScripts, BackgroundMovesIntoAViewportLayer) {
    JsContext js;
    js.Run("Doc(E('html', {}, [E('body', {id: 'b'})]));");
    // Without a background image the script answers 0 and adds nothing to the body.
    EXPECT_EQ(js.Run(scripts::BuildBackgroundFixScript(600, 800)), "0");
    EXPECT_EQ(js.Run("$('b').childNodes.length"), "0");
    // The image is given in the computed style alone, so the script has to look there and not in
    // the inline style.
    js.Run("$('b').computed = {backgroundImage: 'url(p.jpg)', backgroundRepeat: 'no-repeat'};");
    EXPECT_EQ(js.Run(scripts::BuildBackgroundFixScript(600, 800)), "1");
    // The new layer is the first child of the body, has the size passed in and lies far below the
    // content. The body's own background is switched off, so the image now comes from the layer.
    EXPECT_EQ(js.Run("var d = $('b').firstChild; [d.style.width, d.style.height, d.style.zIndex, "
                     "d.style.backgroundImage, $('b').style.background].join()"),
              "600px,800px,-100000,url(p.jpg),none");
}

TEST(PageScripts, EscapedTextStaysOneStringLiteral) {
    const CString texts[] = {u"plain",     u"it's \"quoted\"", u"back\\slash\\",     u"line\nbreak\r",
                             u"\u2028sep", u"'); alert('x",    u"tab\t\u0001\u007f", u"\U0001F600 two units"};
    JsContext js;
    for (const CString& text : texts) {
        // Each text is made into a literal, run as a script and must come back unchanged. An
        // unescaped quote or line break would end the literal early, U+2028 also counted as a line
        // break in older JavaScript, and the emoji is two UTF-16 units that must stay together.
        EXPECT_EQ(js.Run(ScriptStringLiteral(text.Str())), text.ToUtf8());
    }
}

// -epub- properties that the web engine dropped get their plain and -webkit- forms beside them, wherever the
// page writes them: style elements, style attributes and linked sheets (a style element after the link).
TEST(PageScripts, EpubStylePropertiesGetTheirPlainForms) {
    JsContext js;
    js.Run(
        "Doc(E('html', {}, [E('head', {}, ["
        "  E('style', {id: 's'}, [T('p { -epub-text-align-last: right; -epub-text-combine: horizontal }')]),"
        "  E('link', {id: 'l', rel: 'stylesheet'}), E('link', {id: 'gone', rel: 'StyleSheet'})]),"
        "  E('body', {}, [E('span', {id: 'c', style: '-EPUB-text-combine-horizontal:all'}),"
        "                 E('span', {id: 'd', style: 'color: red'})])]));"
        "$('l').href = 'lwbook://b/a.css'; $('gone').href = 'lwbook://b/missing.css';"
        "sheets['lwbook://b/a.css'] = 'h1 { color: red } /* .x { -epub-text-align-last: left } */ "
        "@media all { .e, .f { -epub-text-emphasis-position: over right !important; } }';");
    // The result tells whether the page is vertical, hence false here; the styles are rewritten in
    // either case.
    EXPECT_EQ(js.Run(scripts::BuildPageStylesScript(u"Face")), "false");
    // The added forms go in front of the original declaration, which stays. The sheet's
    // -epub-text-combine gets no added form, unlike -epub-text-combine-horizontal in the attribute
    // below.
    EXPECT_EQ(js.Run("$('s').textContent"),
              "p { text-align-last:right; -webkit-text-align-last:right; -epub-text-align-last: right; "
              "-epub-text-combine: horizontal }");
    // The property name is matched in any case, and the value is translated where the forms
    // differ: all becomes horizontal for -webkit-text-combine.
    EXPECT_EQ(js.Run("$('c').getAttribute('style')"),
              "text-combine-upright:all; -webkit-text-combine:horizontal; -EPUB-text-combine-horizontal:all");
    EXPECT_EQ(js.Run("$('d').getAttribute('style')"), "color: red");
    // Only the rules with -epub- properties, right after their link; a sheet that cannot be read adds none.
    EXPECT_EQ(js.Run("var added = $('l').nextSibling; added.nodeName + ':' + added.textContent"),
              "style:.e, .f {text-emphasis-position:over right !important; "
              "-webkit-text-emphasis-position:over right !important; }\n");
    EXPECT_EQ(js.Run("$('gone').nextSibling"), "null");
}

// A vertical page names the CJK face after every font of the book's, keeping each one's priority, once; a
// horizontal page keeps its fonts.
TEST(PageScripts, VerticalPagesNameTheCjkFaceAfterTheBooksFonts) {
    JsContext js;
    // Kept as a string so that it can be run twice. One rule is nested in another to check that
    // the script descends, and the second sheet throws when its rules are read, which must not
    // stop the script.
    const std::string page =
        "Doc(E('html', {id: 'h'}, [E('body', {}, [E('span', {id: 'i'})])]));"
        "$('i').style.fontFamily = 'Latin Sans';"
        "var rule = {style: new FakeStyle()}; rule.style.setProperty('font-family', '@Book Mincho', "
        "'important');"
        "var nested = {style: new FakeStyle()}; nested.style.setProperty('font-family', 'serif', '');"
        "var plain = {style: new FakeStyle()};"
        "document.styleSheets = [{cssRules: [rule, plain, {cssRules: [nested]}]},"
        "                        {get cssRules() { throw new Error('other origin'); }}];"
        "$('h').computed = new FakeStyle({fontFamily: 'serif'});";
    js.Run(page);
    EXPECT_EQ(js.Run(scripts::BuildPageStylesScript(u"Face")), "false");
    EXPECT_EQ(js.Run("rule.style.fontFamily + '|' + $('i').style.fontFamily"), "@Book Mincho|Latin Sans");

    // Running the page again creates the rules anew, so the vertical case starts with the original
    // fonts.
    js.Run(page + "$('h').computed.writingMode = 'vertical-rl';");
    // The second run must find the face already named and add nothing.
    for (int run = 0; run < 2; ++run) EXPECT_EQ(js.Run(scripts::BuildPageStylesScript(u"Face")), "true");
    // The rule without a font stays without one, shown as "-". The html element had no font of its
    // own and gets its computed serif with the face after it.
    EXPECT_EQ(js.Run("[rule.style.fontFamily, rule.style.getPropertyPriority('font-family'), "
                     "nested.style.fontFamily, plain.style.fontFamily || '-', $('i').style.fontFamily, "
                     "$('h').style.fontFamily].join('|')"),
              "@Book Mincho, \"Face\"|important|serif, \"Face\"|-|Latin Sans, \"Face\"|serif, \"Face\"");
}
