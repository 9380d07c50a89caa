// Scrolling, zoom, bitmaps, navigation, printing and the view's display options.
#include <cairo.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Calls.h"
#include "ViewStyle.h"

using calls::JsArgs;
using calls::JsValue;

namespace {

// The limit for zoom given in percent, a factor of 10; lwfSetPageZoomEx does not apply it.
constexpr int kMaxZoomPercent = 1000;

// Gives null for a handle without a live client, which the functions below turn into their failure
// value.
_client_info* Client(_CLIENT_HANDLE* handle) {
    return ClientFromHandle(handle);
}

int SetZoomFactor(_client_info* client, double factor) {
    // A zoom of 0 (or less) would leave nothing to see and nothing to measure.
    if (!client || !(factor > 0) || !std::isfinite(factor)) return 0;
    webkit_web_view_set_zoom_level(client->m_view, factor);
    return 1;
}

// A part of a bitmap, at most maxWidth by maxHeight when those are positive (keeping its proportions).
HBITMAP Crop(HBITMAP source, double x, double y, double width, double height, int maxWidth, int maxHeight) {
    // The source is used up: it is destroyed on the empty path as well as after the copy, so the
    // caller must not touch it again. The result is a new surface that the receiver has to
    // destroy.
    if (!source) return nullptr;
    const int w = int(std::lround(width)), h = int(std::lround(height));
    if (w <= 0 || h <= 0) {
        cairo_surface_destroy(source);
        return nullptr;
    }
    // Starts at 1, so a bitmap is only ever made smaller. For 800 by 600 with limits of 200 and
    // 200 the width asks for 0.25 and the height for 0.33; the smaller wins and the result is 200
    // by 150.
    double scale = 1.0;
    if (maxWidth > 0 && w > maxWidth) scale = std::min(scale, double(maxWidth) / w);
    if (maxHeight > 0 && h > maxHeight) scale = std::min(scale, double(maxHeight) / h);
    // A thin strip keeps at least one pixel: 1000 by 2 limited to a width of 100 would otherwise
    // get a height of 0.
    const int outW = std::max(1, int(w * scale)), outH = std::max(1, int(h * scale));
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, outW, outH);
    cairo_t* cr = cairo_create(out);
    cairo_scale(cr, scale, scale);
    // The offset is in source pixels, because the scale set before applies to it as well.
    cairo_set_source_surface(cr, source, -x, -y);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(source);
    return out;
}

// A bitmap of a document rectangle: from the part on show when it lies there, else from the whole document.
HBITMAP BitmapOfRect(_client_info* client, RECT r, int maxWidth, int maxHeight) {
    // An empty or inverted rectangle gives null before a snapshot is taken.
    if (!client || r.right <= r.left || r.bottom <= r.top) return nullptr;
    const double zoom = webkit_web_view_get_zoom_level(client->m_view);
    const JsValue scroll = engine::Call(client, "scroll");
    const int sx = scroll.At(0).Int(), sy = scroll.At(1).Int();
    GtkAllocation a;
    gtk_widget_get_allocation(GTK_WIDGET(client->m_view), &a);
    // The rectangle and the scroll position are in document units, the allocation in widget
    // pixels, so distances are multiplied by the zoom before they are compared. A rectangle that
    // is only partly on show needs the whole document.
    const bool onShow =
        r.left >= sx && r.top >= sy && (r.right - sx) * zoom <= a.width && (r.bottom - sy) * zoom <= a.height;
    HBITMAP whole = engine::Snapshot(client, !onShow);
    // A snapshot of the visible part begins at the scroll position, one of the document at 0. At
    // zoom 2, scrolled to 100, a rectangle from 150 to 250 on show is cut at (150 - 100) * 2 = 100
    // with a width of 200.
    const double ox = onShow ? sx : 0, oy = onShow ? sy : 0;
    return Crop(whole, (r.left - ox) * zoom, (r.top - oy) * zoom, (r.right - r.left) * zoom,
                (r.bottom - r.top) * zoom, maxWidth, maxHeight);
}

// Reads one int option chosen by a pointer to member; 0 also stands for a dead handle.
int Flag(_CLIENT_HANDLE* handle, int ViewOptions::*member) {
    _client_info* client = Client(handle);
    return client ? client->m_options.*member : 0;
}

// The display marks a style sheet draws: 0-3 the symbols of style, script, link and other invisible
// elements, 4 paragraph marks.
int& StyleFlag(ViewOptions& options, int which) {
    // Returns a reference, so the getter and the setter share one mapping. The callers pass 0 to
    // 4; there is no check for other numbers.
    return which < 4 ? options.symbols[which] : options.paragraphMarks;
}

int GetStyleFlag(_CLIENT_HANDLE* handle, int which) {
    _client_info* client = Client(handle);
    return client ? StyleFlag(client->m_options, which) : 0;
}

// The value is stored before the style sheet is applied, since the sheet is made from the options.
int SetStyleFlag(_CLIENT_HANDLE* handle, int which, int value) {
    _client_info* client = Client(handle);
    if (!client) return 0;
    StyleFlag(client->m_options, which) = value ? 1 : 0;
    viewstyle::Apply(client);
    return 1;
}

// A hidden line is sent as a size of 0 by 0; the stored size stays untouched and comes back when
// the line is shown again.
void PushViewportLine(_client_info* client) {
    const SIZE& size = client->m_options.epubViewport;
    const bool show = client->m_options.epubViewportLine;
    engine::Call(client, "viewportLine", JsArgs() << (show ? int(size.cx) : 0) << (show ? int(size.cy) : 0));
}

// Both flags travel together in a fixed order, so a change of one has to send the current value of
// the other too.
void PushFlags(_client_info* client) {
    engine::Call(client, "flags", JsArgs() << client->m_options.copyPaste << client->m_options.areaEditing);
}

}  // namespace

SIZE lwfGetScrollPositon(_CLIENT_HANDLE* handle) {
    _client_info* client;
    const JsValue value = calls::OnClient(handle, "scroll", JsArgs(), &client);
    // An answer that is not a pair means failure. It gives -1, -1, because 0, 0 is the position of
    // an unscrolled page.
    if (value.Length() != 2) return SIZE{-1, -1};
    return SIZE{value.At(0).Int(), value.At(1).Int()};
}

int lwfSetScrollPositon(_CLIENT_HANDLE* client, int x, int y) {
    return calls::ClientInt(client, "setScroll", JsArgs() << x << y);
}

int lwfEnsureVisible(_CLIENT_HANDLE* handle, _DOMNODE_HANDLE* node, int alignTop) {
    _client_info* client = Client(handle);
    // A node of another document is refused, as its handle means nothing to this client's page.
    if (!client || !calls::SameDocument(client, node)) return 0;
    return engine::Call(client, "ensureVisible",
                        JsArgs() << handles::Known(node, PageObjectKind::Node) << alignTop)
        .Int();
}

SIZE lwfGetContentsSize(_CLIENT_HANDLE* handle) {
    _client_info* client;
    const JsValue value = calls::OnClient(handle, "contentsSize", JsArgs(), &client);
    return value.Length() == 2 ? SIZE{value.At(0).Int(), value.At(1).Int()} : SIZE{};
}

// Only the automatic mode has to ask the page whether its content overflows; the other modes are
// settled by the setting alone. which is an index into the two scroll bar modes, so it is checked
// first.
int lwfIsScrollBarVisible(_CLIENT_HANDLE* handle, int which) {
    _client_info* client = Client(handle);
    if (!client || (which != 0 && which != 1)) return 0;
    switch (client->m_options.scrollBars[which]) {
        case SBM_ALWAYS_ON:
            return 1;
        case SBM_AUTO:
            return calls::ClientInt(handle, "overflows", JsArgs() << which);
        default:
            return 0;
    }
}

int lwfSetScrollBarMode(_CLIENT_HANDLE* handle, int which, ScrollBarMode mode) {
    _client_info* client = Client(handle);
    // The mode comes from the host and may be any number cast to the enum, so it is compared with
    // the known values before it is stored.
    const bool known =
        mode == SBM_AUTO || mode == SBM_ALWAYS_ON || mode == SBM_ALWAYS_OFF || mode == SBM_HIDDEN;
    if (!client || (which != 0 && which != 1) || !known) return 0;
    client->m_options.scrollBars[which] = mode;
    viewstyle::Apply(client);
    return 1;
}

void lwfUpdateLayout(_CLIENT_HANDLE* client) {
    calls::ClientInt(client, "layout");
}
void lwfInvalidateView(_CLIENT_HANDLE* handle) {
    _client_info* client = Client(handle);
    if (!client) return;
    calls::ClientInt(handle, "invalidate");
    lwfUpdateWindow(handle, 0);
}

void lwfShowInspector(_CLIENT_HANDLE* handle) {
    _client_info* client = Client(handle);
    if (!client) return;
    // The inspector needs the developer extras, so they are turned on first; they stay on
    // afterwards.
    webkit_settings_set_enable_developer_extras(webkit_web_view_get_settings(client->m_view), TRUE);
    webkit_web_inspector_show(webkit_web_view_get_inspector(client->m_view));
}

// 150 becomes 1.5 and 2000 is cut to 1000, a factor of 10. A negative value becomes 0, which
// SetZoomFactor refuses, so the zoom stays as it was and the answer is 0.
int lwfSetPageZoom(_CLIENT_HANDLE* handle, int percent) {
    return SetZoomFactor(Client(handle), std::clamp(percent, 0, kMaxZoomPercent) / 100.0);
}

int lwfGetPageZoom(_CLIENT_HANDLE* handle) {
    _client_info* client = Client(handle);
    // Adding 0.5 rounds to the nearest percent: 0.29 * 100 comes out just below 29 as a double and
    // would otherwise be cut to 28.
    return client ? int(webkit_web_view_get_zoom_level(client->m_view) * 100.0 + 0.5) : -1;
}

int lwfSetPageZoomEx(_CLIENT_HANDLE* handle, float factor) {
    // A negative factor becomes 0 and is refused with it. NaN passes this test but fails the one
    // in SetZoomFactor.
    return SetZoomFactor(Client(handle), factor < 0 ? 0.0 : double(factor));
}

float lwfGetPageZoomEx(_CLIENT_HANDLE* handle) {
    _client_info* client = Client(handle);
    return client ? float(webkit_web_view_get_zoom_level(client->m_view)) : -1.0f;
}

HBITMAP lwfGetBitmapOfPage(_CLIENT_HANDLE* handle) {
    return engine::Snapshot(Client(handle), false);
}

void lwfRequestBitmapOfPage(_CLIENT_HANDLE* handle, void (*done)(HBITMAP bitmap, void* context),
                            void* context) {
    // Without a callback nobody could take the bitmap, so no snapshot is started. The context
    // pointer is handed on as it is and has to stay valid until done runs.
    if (!done) return;
    engine::SnapshotLater(Client(handle), [done, context](HBITMAP bitmap) { done(bitmap, context); });
}

HBITMAP lwfGetBitmapOfRect(_CLIENT_HANDLE* handle, int x, int y, int width, int height) {
    // A width or height of 0 or less makes an empty rectangle and so gives null. The two zeros
    // mean no size limit.
    return BitmapOfRect(Client(handle), RECT{x, y, x + width, y + height}, 0, 0);
}

HBITMAP lwfGetBitmapOfNode(_CLIENT_HANDLE* handle, _DOMNODE_HANDLE* node, int maxWidth, int maxHeight) {
    _client_info* client = Client(handle);
    if (!client || !calls::SameDocument(client, node)) return nullptr;
    // The limits apply to the bitmap after zoom: a node 100 wide at zoom 3 is 300 pixels wide and
    // is scaled down for a maxWidth of 200.
    return BitmapOfRect(client, lwfGetAbsoluteNodeRect(node), maxWidth, maxHeight);
}

int lwfIsCaptureAvailable(_CLIENT_HANDLE* handle, _DOMNODE_HANDLE* node) {
    _client_info* client = Client(handle);
    if (!client || !calls::SameDocument(client, node)) return 0;
    return engine::Call(client, "capturable", JsArgs() << handles::Known(node, PageObjectKind::Node)).Int();
}

// History is closed to a client in edit mode; lwfCanGoBack uses the same conditions, so the two
// agree.
int lwfGoBack(_CLIENT_HANDLE* handle) {
    _client_info* client = Client(handle);
    if (!client || client->m_edit || !webkit_web_view_can_go_back(client->m_view)) return 0;
    WebKitBackForwardListItem* item =
        webkit_back_forward_list_get_back_item(webkit_web_view_get_back_forward_list(client->m_view));
    // Set before the navigation starts, so that the client already holds the address it is going
    // to.
    client->m_hostUri = CString::FromUtf8(item ? webkit_back_forward_list_item_get_uri(item) : "");
    webkit_web_view_go_back(client->m_view);
    return 1;
}

int lwfGoForward(_CLIENT_HANDLE* handle) {
    _client_info* client = Client(handle);
    if (!client || client->m_edit || !webkit_web_view_can_go_forward(client->m_view)) return 0;
    WebKitBackForwardListItem* item =
        webkit_back_forward_list_get_forward_item(webkit_web_view_get_back_forward_list(client->m_view));
    // As in lwfGoBack, the target address is stored before WebKit is told to move.
    client->m_hostUri = CString::FromUtf8(item ? webkit_back_forward_list_item_get_uri(item) : "");
    webkit_web_view_go_forward(client->m_view);
    return 1;
}

int lwfCanGoBack(_CLIENT_HANDLE* handle) {
    _client_info* client = Client(handle);
    return client && !client->m_edit && webkit_web_view_can_go_back(client->m_view) ? 1 : 0;
}

int lwfCanGoForward(_CLIENT_HANDLE* handle) {
    _client_info* client = Client(handle);
    return client && !client->m_edit && webkit_web_view_can_go_forward(client->m_view) ? 1 : 0;
}

int lwfClearCache(_CLIENT_HANDLE* handle) {
    _client_info* client = Client(handle);
    if (!client) return 0;
    WebKitWebsiteDataManager* data = webkit_web_view_get_website_data_manager(client->m_view);
    // The time span of 0 means data of any age. Only the two caches are named, so cookies and
    // storage are kept. WebKit clears them asynchronously and no callback is given, so 1 means the
    // clearing was started.
    webkit_website_data_manager_clear(
        data, WebKitWebsiteDataTypes(WEBKIT_WEBSITE_DATA_MEMORY_CACHE | WEBKIT_WEBSITE_DATA_DISK_CACHE), 0,
        nullptr, nullptr, nullptr);
    return 1;
}

int lwfIsStyleElementSymbolVisible(_CLIENT_HANDLE* client) {
    return GetStyleFlag(client, 0);
}
int lwfShowStyleElementSymbol(_CLIENT_HANDLE* client, int show) {
    return SetStyleFlag(client, 0, show);
}
int lwfIsScriptElementSymbolVisible(_CLIENT_HANDLE* client) {
    return GetStyleFlag(client, 1);
}
int lwfShowScriptElementSymbol(_CLIENT_HANDLE* client, int show) {
    return SetStyleFlag(client, 1, show);
}
int lwfIsLinkElementSymbolVisible(_CLIENT_HANDLE* client) {
    return GetStyleFlag(client, 2);
}
int lwfShowLinkElementSymbol(_CLIENT_HANDLE* client, int show) {
    return SetStyleFlag(client, 2, show);
}
int lwfIsCommonElementSymbolVisible(_CLIENT_HANDLE* client) {
    return GetStyleFlag(client, 3);
}
int lwfShowCommonElementSymbol(_CLIENT_HANDLE* client, int show) {
    return SetStyleFlag(client, 3, show);
}
int lwfIsParagraphMarkVisible(_CLIENT_HANDLE* client) {
    return GetStyleFlag(client, 4);
}
int lwfShowParagraphMark(_CLIENT_HANDLE* client, int show) {
    return SetStyleFlag(client, 4, show);
}
int lwfGetSpaceToDotFlag(_CLIENT_HANDLE* handle) {
    return Flag(handle, &ViewOptions::spaceToDot);
}

// The dots are drawn over the page: the text itself keeps its spaces.
int lwfSetSpaceToDotFlag(_CLIENT_HANDLE* handle, int on) {
    _client_info* client = Client(handle);
    // The option changes only when the page confirms, so the getter keeps reporting what is really
    // drawn.
    if (!client || !engine::Call(client, "spaceDots", JsArgs() << (on ? 1 : 0)).Int()) return 0;
    client->m_options.spaceToDot = on ? 1 : 0;
    return 1;
}

unsigned long lwfGetHtmlBackColorIfEmpty(_CLIENT_HANDLE* handle) {
    _client_info* client = Client(handle);
    // Stored colors have 24 bits, so 0xFFFFFFFF cannot be mistaken for one; white is 0xFFFFFF.
    return client && client->m_options.backColorSet ? client->m_options.backColorIfEmpty : 0xFFFFFFFF;
}

int lwfSetHtmlBackColorIfEmpty(_CLIENT_HANDLE* handle, unsigned long color) {
    _client_info* client = Client(handle);
    if (!client) return 0;
    // A COLORREF holds red in its lowest byte: 0x0000FF gives red 1.0, green 0 and blue 0. GDK
    // wants each channel from 0 to 1.
    const GdkRGBA rgba = {GetRValue(COLORREF(color)) / 255.0, GetGValue(COLORREF(color)) / 255.0,
                          GetBValue(COLORREF(color)) / 255.0, 1.0};
    webkit_web_view_set_background_color(client->m_view, &rgba);
    client->m_options.backColorIfEmpty = color & 0xFFFFFF;
    // A separate flag is needed because black is stored as 0, just like a color that was never
    // set.
    client->m_options.backColorSet = true;
    return 1;
}

int lwfIsEpubViewportLineVisible(_CLIENT_HANDLE* client) {
    return Flag(client, &ViewOptions::epubViewportLine);
}

int lwfShowEpubViewportLine(_CLIENT_HANDLE* handle, int show) {
    _client_info* client = Client(handle);
    if (!client) return 0;
    client->m_options.epubViewportLine = show ? 1 : 0;
    PushViewportLine(client);
    return 1;
}

SIZE lwfGetEpubViewportSize(_CLIENT_HANDLE* handle) {
    _client_info* client = Client(handle);
    return client ? client->m_options.epubViewport : SIZE{};
}

int lwfSetEpubViewportSize(_CLIENT_HANDLE* handle, SIZE size) {
    _client_info* client = Client(handle);
    if (!client) return 0;
    client->m_options.epubViewport = size;
    // With the line hidden the size is only stored; lwfShowEpubViewportLine sends it when the line
    // is turned on.
    if (client->m_options.epubViewportLine) PushViewportLine(client);
    return 1;
}

int lwfSetDocumentHorizontalAlign(_CLIENT_HANDLE* handle, DocumentHorizontalAlign align) {
    _client_info* client = Client(handle);
    // The range test relies on DHA_LEFT and DHA_RIGHT being the first and last values of the enum.
    if (!client || align < DHA_LEFT || align > DHA_RIGHT) return 0;
    client->m_options.horizontalAlign = align;
    viewstyle::Apply(client);
    return 1;
}

void lwfApplyVertical(_CLIENT_HANDLE* handle, int vertical) {
    _client_info* client = Client(handle);
    if (!client) return;
    client->m_options.vertical = vertical ? 1 : 0;
    viewstyle::Apply(client);
}

unsigned long lwfGetThemeColor(_CLIENT_HANDLE* handle, ThemeColor which) {
    _client_info* client = Client(handle);
    if (!client) return 0xFFFFFFFF;
    auto it = client->m_options.themeColors.find(which);
    // A color the host never set reads as 0xFFFFFFFF, the same as for a dead handle; set colors
    // are masked to 24 bits and stay below it.
    return it == client->m_options.themeColors.end() ? 0xFFFFFFFF : it->second.first;
}

int lwfSetThemeColor(_CLIENT_HANDLE* handle, ThemeColor which, unsigned long color, unsigned char alpha) {
    _client_info* client = Client(handle);
    // Relies on TC_SELECTION and TC_PLACEHOLDER enclosing the valid values, so an addition to the
    // enum belongs between them.
    if (!client || which < TC_SELECTION || which > TC_PLACEHOLDER) return 0;
    client->m_options.themeColors[which] = {color & 0xFFFFFF, alpha};
    const COLORREF c = COLORREF(color);
    engine::Call(client, "theme",
                 JsArgs() << int(which) << GetRValue(c) << GetGValue(c) << GetBValue(c) << int(alpha));
    // The selection color is also part of the style sheet, so the sheet has to be made again; the
    // other colors reach the page through the call alone.
    if (which == TC_SELECTION) viewstyle::Apply(client);
    return 1;
}

unsigned char lwfGetThemeColorAlpha(_CLIENT_HANDLE* handle, ThemeColor which) {
    _client_info* client = Client(handle);
    if (!client) return 0;
    auto it = client->m_options.themeColors.find(which);
    // 0 is also a valid alpha. lwfGetThemeColor tells the cases apart, since it gives 0xFFFFFFFF
    // for a color that was not set.
    return it == client->m_options.themeColors.end() ? 0 : it->second.second;
}

DesignDetailMode lwfGetDesignDetailMode(_CLIENT_HANDLE* handle) {
    _client_info* client = Client(handle);
    return client ? DesignDetailMode(client->m_options.designDetail) : DDM_NORMAL;
}

int lwfSetDesignDetailMode(_CLIENT_HANDLE* handle, DesignDetailMode mode) {
    _client_info* client = Client(handle);
    if (!client) return 0;
    client->m_options.designDetail = mode;
    return 1;
}

int lwfSetCopyPasteFlag(_CLIENT_HANDLE* handle, int allow) {
    _client_info* client = Client(handle);
    if (!client) return 0;
    client->m_options.copyPaste = allow ? 1 : 0;
    PushFlags(client);
    return 1;
}

// The final 1 asks the page to play, where lwfMediaPause sends 0. The result tells only that the
// client is live: the page's answer is not read.
int lwfMediaPlay(_CLIENT_HANDLE* handle, _DOMNODE_HANDLE* media) {
    _client_info* client = Client(handle);
    if (!client) return 0;
    if (calls::SameDocument(client, media))
        engine::Call(client, "media", JsArgs() << handles::Known(media, PageObjectKind::Node) << 1);
    return 1;
}

int lwfMediaPause(_CLIENT_HANDLE* handle, _DOMNODE_HANDLE* media) {
    _client_info* client = Client(handle);
    if (!client) return 0;
    if (calls::SameDocument(client, media))
        engine::Call(client, "media", JsArgs() << handles::Known(media, PageObjectKind::Node) << 0);
    return 1;
}
