/*
 * Puts an HTML fragment on the GTK clipboard in two forms and, on request, starts a drag of the
 * same content. lwfSetClipboardHTML builds an Offer and hands it to GTK, which calls back into
 * Serve when a program pastes and into ClearCb when the content is replaced. The block is laid out
 * first with zeroed offsets, which are then overwritten in place.
 */
#include "Clipboard.h"

#include <gtk/gtk.h>

#include <cstdio>

#include "ClientInfo.h"
#include "Drag.h"

namespace clipboard {
namespace {

constexpr char kHeader[] =
    "Version:0.9\r\nStartHTML:00000000\r\nEndHTML:00000000\r\nStartFragment:00000000\r\nEndFragment:"
    "00000000\r\n"
    "<html><body>\r\n<!--StartFragment -->\r\n";
constexpr char kTrailer[] = "\r\n<!--EndFragment-->\r\n</body>\r\n</html>";

// Overwrites the eight digits after the first match of name, so the block keeps its length and
// offsets measured earlier stay right. The names carry their colon, which keeps StartFragment:
// from matching the marker further down.
void WriteField(std::string& block, const char* name, size_t value) {
    const size_t at = block.find(name) + std::char_traits<char>::length(name);
    char digits[16];
    std::snprintf(digits, sizeof digits, "%08u", unsigned(value));
    block.replace(at, 8, digits);
}

enum Target : guint { kHtmlFormat, kTextHtml };

void GetCb(GtkClipboard*, GtkSelectionData* data, guint info, gpointer owner) {
    Serve(data, info, *static_cast<const Offer*>(owner));
}

void ClearCb(GtkClipboard*, gpointer owner) {
    delete static_cast<Offer*>(owner);
}

}  // namespace

const GtkTargetEntry kTargets[2] = {{const_cast<gchar*>("HTML Format"), 0, kHtmlFormat},
                                    {const_cast<gchar*>("text/html"), 0, kTextHtml}};

void Serve(GtkSelectionData* data, unsigned info, const Offer& offer) {
    const std::string& bytes = info == kHtmlFormat ? offer.block : offer.fragment;
    // The block goes out with its terminating zero, as the original platform stores it.
    const size_t length = info == kHtmlFormat ? bytes.size() + 1 : bytes.size();
    gtk_selection_data_set(data, gtk_selection_data_get_target(data), 8,
                           reinterpret_cast<const guchar*>(bytes.c_str()), gint(length));
}

Offer MakeOffer(const CString& fragment) {
    return Offer{HtmlFormatBlock(fragment), fragment.ToUtf8()};
}

std::string HtmlFormatBlock(const CString& fragment) {
    const std::string html = fragment.ToUtf8();
    std::string block = kHeader;
    const size_t startHtml = block.find("<html>");
    const size_t startFragment = block.find("<!--StartFragment");
    block += html;
    // The 2 counts the line break that opens kTrailer. For an 8-byte fragment the header's 134
    // bytes give 134 + 8 + 2 = 144, and the finished block ends at 180.
    const size_t endFragment = block.size() + 2;
    block += kTrailer;
    WriteField(block, "StartHTML:", startHtml);
    WriteField(block, "EndHTML:", block.size());
    WriteField(block, "StartFragment:", startFragment);
    WriteField(block, "EndFragment:", endFragment);
    return block;
}

}  // namespace clipboard

// drag: a press of the user's under way also starts a drag of the fragment; the call returns when it ends.
int lwfSetClipboardHTML(_CLIENT_HANDLE* client, CString html, int drag) {
    if (!ClientFromHandle(client) || html.IsEmpty() || !gdk_display_get_default()) return 0;
    auto* offer = new clipboard::Offer(clipboard::MakeOffer(html));
    GtkClipboard* board = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    if (!gtk_clipboard_set_with_data(board, clipboard::kTargets, 2, clipboard::GetCb, clipboard::ClearCb,
                                     offer)) {
        // GTK ignores the callbacks when it refuses the data, so the offer still belongs to this
        // function.
        delete offer;
        return 0;
    }
    gtk_clipboard_set_can_store(board, clipboard::kTargets, 2);
    // The drag gets an offer of its own: the clipboard's may be freed by ClearCb while the drag
    // still runs.
    if (drag == 1) drag::RunHtmlDrag(clipboard::MakeOffer(html));
    return 1;
}
