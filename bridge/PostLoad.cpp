/*
 * Prepares a freshly loaded document and handles clicks on mail links. Run first deletes empty
 * place-holders in editing views, then applies the viewport size, and finally clears the reloading
 * mark. The size comes from a small scanner that looks for the words width and height and takes
 * the digits after each. OpenMailLink works apart from loading and acts only in views not opened
 * for editing.
 */
#include "PostLoad.h"

#include <gio/gio.h>

#include <climits>
#include <cstdint>

#include "Engine.h"
#include "Handles.h"

namespace postload {
namespace {

constexpr size_t kMaxDigits = 19;

bool StartsWith(const std::u16string& text, size_t at, std::u16string_view word) {
    return text.compare(at, word.size(), word) == 0;
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Skips to the first run of digits from at and returns its value (its first 19 digits); at ends after it.
std::int64_t DigitRun(const std::u16string& text, size_t& at, bool* found) {
    while (at < text.size() && !IsDigit(text[at])) ++at;
    std::int64_t value = 0;
    size_t digits = 0;
    *found = false;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        if (digits++ < kMaxDigits) value = value * 10 + (text[at] - u'0');
        *found = true;
    }
    return value;
}

LONG Clamped(std::int64_t value) {
    // 3000000000 becomes 2147483647. The lower bound is the caller's task; ViewportSizeOf has
    // refused values below 1 by then.
    return value > INT32_MAX ? INT32_MAX : LONG(value);
}

void RemoveEmptyPlaceholders(_client_info* client) {
    _NODELIST_HANDLE* list = lwfGetElementByTagName(HandleOf(client), u"QuorPlaceHolder");
    // Runs from the last index to the first, so a deletion does not shift the nodes still to be
    // visited. The test comes before the decrement, so an empty list skips the body.
    for (unsigned i = lwfGetNodeListLength(list); i-- > 0;) {
        _DOMNODE_HANDLE* node = lwfGetNodeByIndex(list, i);
        _DOMNODE_HANDLE* child = lwfGetFirstChildNode(node);
        // Deleting hands back a node handle that needs its own release, apart from the one for
        // node below.
        if (!child) lwfReleaseNode(lwfDeleteNode(node));
        lwfReleaseNode(child);
        lwfReleaseNode(node);
    }
    lwfReleaseNodeList(list);
}

// From the metas the page sent with its load, else asked for now.
void ApplyViewportMeta(_client_info* client) {
    // Content sent with the load is used even when it is empty; the page is asked only when none
    // was sent.
    const CString content = client->m_viewportContent ? *client->m_viewportContent
                                                      : ViewportContent(engine::Call(client, "metas"));
    SIZE size;
    // ViewportSizeOf matches lower-case words only, so it gets a lowered copy.
    if (!content.IsEmpty() && ViewportSizeOf(CString(content).MakeLower(), &size))
        lwfSetEpubViewportSize(HandleOf(client), size);
}

}  // namespace

void Run(_client_info* client) {
    if (client->m_edit) RemoveEmptyPlaceholders(client);
    ApplyViewportMeta(client);
    client->m_reloading = 0;
}

CString ViewportContent(const engine::JsValue& metas) {
    for (int i = 0; i < metas.Length(); ++i) {
        CString name = metas.At(i).At(0).Text(), content = metas.At(i).At(1).Text();
        // A viewport meta with empty content is passed over, so a later one can still count.
        if (name.MakeLower() == CString(u"viewport") && !content.IsEmpty()) return content;
    }
    return CString();
}

bool ViewportSizeOf(const CString& content, SIZE* size) {
    const std::u16string& text = content.Str();
    std::int64_t width = 0, height = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        bool found;
        if (StartsWith(text, at, u"width")) {
            // For "width=600, height=800", at moves from 0 to 5, DigitRun skips the equals sign,
            // returns 600 and stops at the comma, index 9. The loop then finds height at 11.
            at += 5;
            width = DigitRun(text, at, &found);
        }
        // Tested in the same pass, so "width=600height=800" works too: at already stands on the h,
        // which the loop's increment would skip.
        if (StartsWith(text, at, u"height")) {
            at += 6;
            height = DigitRun(text, at, &found);
        }
        if (at >= text.size()) break;
    }
    if (width < 1 || height < 1) return false;
    size->cx = Clamped(width);
    size->cy = Clamped(height);
    return true;
}

CString MailtoTarget(const CString& href) {
    CString target = href;
    target.TrimLeft();
    // Only this copy is lowered; the returned address keeps its case and loses just its leading
    // white space.
    CString scheme = target.Left(6);
    return scheme.MakeLower() == CString(u"mailto") ? target : CString();
}

bool OpenMailLink(_client_info* client, _DOMNODE_HANDLE* node) {
    if (!client || client->m_edit || !node) return false;
    _DOMNODE_HANDLE* link = lwfGetParentNode(node);
    // Climbs to the nearest enclosing a element, in either case. Each parent is fetched before its
    // child is released, so one handle is held at a time.
    while (link && lwfGetNodeName(link).CompareNoCase(u"a") != 0) {
        _DOMNODE_HANDLE* parent = lwfGetParentNode(link);
        lwfReleaseNode(link);
        link = parent;
    }
    if (!link) return false;
    // The address is copied out before the link's handle is released.
    const CString target = MailtoTarget(lwfGetAttribute(link, u"href"));
    lwfReleaseNode(link);
    if (target.IsEmpty()) return false;
    // The click is the library's once it asked the desktop to open the address, whatever became of that.
    GError* error = nullptr;
    if (!g_app_info_launch_default_for_uri(target.ToUtf8().c_str(), nullptr, &error))
        g_message("loomwork: no program opens %s", target.ToUtf8().c_str());
    if (error) g_error_free(error);
    return true;
}

}  // namespace postload
