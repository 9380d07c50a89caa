#include "Clipboard.h"

#include <gtk/gtk.h>

#include <cstdio>

#include "ClientInfo.h"

namespace clipboard {
namespace {

constexpr char kHeader[] =
    "Version:0.9\r\nStartHTML:00000000\r\nEndHTML:00000000\r\nStartFragment:00000000\r\nEndFragment:"
    "00000000\r\n"
    "<html><body>\r\n<!--StartFragment -->\r\n";
constexpr char kTrailer[] = "\r\n<!--EndFragment-->\r\n</body>\r\n</html>";

void WriteField(std::string& block, const char* name, size_t value) {
    const size_t at = block.find(name) + std::char_traits<char>::length(name);
    char digits[16];
    std::snprintf(digits, sizeof digits, "%08u", unsigned(value));
    block.replace(at, 8, digits);
}

struct Offer {
    std::string block;     // "HTML Format"
    std::string fragment;  // text/html
};

enum Target : guint { kHtmlFormat, kTextHtml };

void GetCb(GtkClipboard*, GtkSelectionData* data, guint info, gpointer owner) {
    const Offer* offer = static_cast<const Offer*>(owner);
    const std::string& bytes = info == kHtmlFormat ? offer->block : offer->fragment;
    // The block goes out with its terminating zero, as the original platform stores it.
    const size_t length = info == kHtmlFormat ? bytes.size() + 1 : bytes.size();
    gtk_selection_data_set(data, gtk_selection_data_get_target(data), 8,
                           reinterpret_cast<const guchar*>(bytes.c_str()), gint(length));
}

void ClearCb(GtkClipboard*, gpointer owner) {
    delete static_cast<Offer*>(owner);
}

}  // namespace

std::string HtmlFormatBlock(const CString& fragment) {
    const std::string html = fragment.ToUtf8();
    std::string block = kHeader;
    const size_t startHtml = block.find("<html>");
    const size_t startFragment = block.find("<!--StartFragment");
    block += html;
    const size_t endFragment = block.size() + 2;
    block += kTrailer;
    WriteField(block, "StartHTML:", startHtml);
    WriteField(block, "EndHTML:", block.size());
    WriteField(block, "StartFragment:", startFragment);
    WriteField(block, "EndFragment:", endFragment);
    return block;
}

}  // namespace clipboard

// drag: this platform offers the same data through the clipboard only; there is no drag to start without a
// pointer press of the user.
int lwfSetClipboardHTML(_CLIENT_HANDLE* client, CString html, int) {
    if (!ClientFromHandle(client) || html.IsEmpty() || !gdk_display_get_default()) return 0;
    auto* offer = new clipboard::Offer{clipboard::HtmlFormatBlock(html), html.ToUtf8()};
    static const GtkTargetEntry kTargets[] = {{const_cast<gchar*>("HTML Format"), 0, clipboard::kHtmlFormat},
                                              {const_cast<gchar*>("text/html"), 0, clipboard::kTextHtml}};
    GtkClipboard* board = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    if (!gtk_clipboard_set_with_data(board, kTargets, 2, clipboard::GetCb, clipboard::ClearCb, offer)) {
        delete offer;
        return 0;
    }
    gtk_clipboard_set_can_store(board, kTargets, 2);
    return 1;
}
