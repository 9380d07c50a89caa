/*
 * Turns a view's display options into CSS text and installs it in WebKit as one user-level style
 * sheet. Three helpers append their rules to the same string in turn, and an option at its default
 * adds nothing. User-level !important rules win over the page's own, so the view can be restyled
 * without editing its document.
 */
#include "ViewStyle.h"

#include <webkit2/webkit2.h>

#include <cstdio>

namespace viewstyle {
namespace {

const char* const kAxisOverflow[2] = {"overflow-x", "overflow-y"};
const char* const kScrollbarPart[2] = {"horizontal", "vertical"};
const char* const kSymbolSelectors[4] = {"body style", "body script", "body link",
                                         "body noscript, body template, body meta, body input[type=hidden]"};
const char* const kSymbolColours[4] = {"#ffe9a8", "#c8e6ff", "#d8f5c8", "#e6e6e6"};

void ScrollBars(const ViewOptions& o, std::string& css) {
    for (int axis = 0; axis < 2; ++axis) {
        switch (o.scrollBars[axis]) {
            case SBM_ALWAYS_ON:
                css += std::string("html{") + kAxisOverflow[axis] + ":scroll !important}\n";
                break;
            case SBM_ALWAYS_OFF:
                css += std::string("html{") + kAxisOverflow[axis] + ":hidden !important}\n";
                break;
            case SBM_HIDDEN:
                css += std::string("html::-webkit-scrollbar:") + kScrollbarPart[axis] +
                       (axis == 0 ? "{height:0 !important}\n" : "{width:0 !important}\n");
                break;
            default:
                break;
        }
    }
    // scrollbar-width covers both axes at once, so it is set only when both are hidden; with one
    // hidden, it would take the other bar away too.
    if (o.scrollBars[0] == SBM_HIDDEN && o.scrollBars[1] == SBM_HIDDEN)
        css += "html{scrollbar-width:none !important}\n";
}

// The body prefix in the selectors leaves elements in the head undisplayed.
void Symbols(const ViewOptions& o, std::string& css) {
    for (int i = 0; i < 4; ++i) {
        if (!o.symbols[i]) continue;
        css +=
            std::string(kSymbolSelectors[i]) +
            "{display:inline-block !important;width:12px !important;height:12px !important;overflow:hidden "
            "!important;font-size:0 !important;border:1px solid #888 !important;background:" +
            kSymbolColours[i] + " !important;vertical-align:middle !important}\n";
    }
    if (o.paragraphMarks)
        css += "p::after{content:\"\\00B6\";color:#999;font-weight:normal;font-style:normal}\n";
}

// A vertical value other than 0 or 1 leaves the document's own writing mode in force.
void Layout(const ViewOptions& o, std::string& css) {
    if (o.vertical == 1) css += "html{writing-mode:vertical-rl !important}\n";
    if (o.vertical == 0) css += "html{writing-mode:horizontal-tb !important}\n";
    if (o.horizontalAlign == DHA_CENTER)
        css +=
            "body{width:fit-content !important;margin-left:auto !important;margin-right:auto !important}\n";
    if (o.horizontalAlign == DHA_RIGHT)
        css += "body{width:fit-content !important;margin-left:auto !important;margin-right:0 !important}\n";
    // Without a stored selection colour no rule is written. Alpha is scaled from 0-255 to 0-1, so
    // 128 gives 0.502; the longest rule is 48 characters and fits the buffer.
    auto it = o.themeColors.find(TC_SELECTION);
    if (it != o.themeColors.end()) {
        char rule[96];
        const COLORREF c = COLORREF(it->second.first);
        std::snprintf(rule, sizeof rule, "::selection{background:rgba(%d,%d,%d,%.3f)}\n", GetRValue(c),
                      GetGValue(c), GetBValue(c), it->second.second / 255.0);
        css += rule;
    }
}

}  // namespace

std::string StyleSheet(const ViewOptions& options) {
    std::string css;
    ScrollBars(options, css);
    Symbols(options, css);
    Layout(options, css);
    return css;
}

void Apply(_client_info* client) {
    if (!client || !client->m_view) return;
    WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(client->m_view);
    // Removal comes before the empty check, so that returning to the defaults also clears the
    // earlier sheet. It drops every style sheet on this content manager, not just the one added
    // here.
    webkit_user_content_manager_remove_all_style_sheets(content);
    const std::string css = StyleSheet(client->m_options);
    if (css.empty()) return;
    WebKitUserStyleSheet* sheet = webkit_user_style_sheet_new(
        css.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_STYLE_LEVEL_USER, nullptr, nullptr);
    webkit_user_content_manager_add_style_sheet(content, sheet);
    // The manager keeps its own reference, so the one from creation is released here.
    webkit_user_style_sheet_unref(sheet);
}

}  // namespace viewstyle
