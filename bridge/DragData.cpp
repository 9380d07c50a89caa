/*
 * Sorts the answers of a drag's source into text, HTML, addresses and local files, and reads them
 * back by format. Take is fed one answer at a time and picks the store by the answer's target
 * name, so the order of answers does not matter. The readers reach the two list formats through
 * ListOf.
 */
#include "DragData.h"

#include <gtk/gtk.h>

#include "GObjectPtr.h"

namespace drag {
namespace {

// An HTML answer in UTF-16 (as some browsers send it, with a byte-order mark) or UTF-8.
CString HtmlOf(const guchar* bytes, int length) {
    if (length >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        std::u16string text;
        // Low byte first: after the mark, 41 00 gives 0x0041, the letter A. An odd byte at the end
        // is dropped.
        for (int i = 2; i + 1 < length; i += 2) text.push_back(char16_t(bytes[i] | (bytes[i + 1] << 8)));
        return CString(text.c_str());
    }
    return CString::FromUtf8(std::string(reinterpret_cast<const char*>(bytes), size_t(length)));
}

}  // namespace

int DragData::HasFormat(DragDataFormat format) const {
    switch (format) {
        case DDF_TEXT:
            // A flag, not the length, decides, so text that was set but is empty still counts as
            // present.
            return m_hasText ? 1 : 0;
        case DDF_HTML:
            return m_hasHtml ? 1 : 0;
        case DDF_URI_LIST:
        case DDF_FILES:
            return ListOf(format)->empty() ? 0 : 1;
    }
    return 0;
}

CString DragData::GetText(DragDataFormat format) const {
    if (format == DDF_TEXT) return m_text;
    if (format == DDF_HTML) return m_html;
    const std::vector<CString>* list = ListOf(format);
    CString text;
    // Items are joined without a trailing newline: two items give one newline. A format without a
    // list gives an empty text.
    for (size_t i = 0; list && i < list->size(); ++i) {
        if (i) text += u'\n';
        text += (*list)[i];
    }
    return text;
}

int DragData::GetItemCount(DragDataFormat format) const {
    const std::vector<CString>* list = ListOf(format);
    return list ? int(list->size()) : 0;
}

CString DragData::GetItem(DragDataFormat format, int index) const {
    const std::vector<CString>* list = ListOf(format);
    if (!list || index < 0 || index >= int(list->size())) return CString();
    return (*list)[size_t(index)];
}

const std::vector<CString>* DragData::ListOf(DragDataFormat format) const {
    if (format == DDF_URI_LIST) return &m_uris;
    if (format == DDF_FILES) return &m_files;
    return nullptr;
}

void DragData::SetUris(const std::vector<CString>& uris) {
    m_uris = uris;
    // The files are derived from the addresses, so both lists are replaced together.
    m_files.clear();
    for (const CString& uri : uris) {
        // A file: address names a local file only without a host or with this machine's name.
        char* host = nullptr;
        // Null for an address that is no valid file: address; it then stays in m_uris only.
        GFree<char> path(g_filename_from_uri(uri.ToUtf8().c_str(), &host, nullptr));
        GFree<char> hostName(host);
        const bool local = !host || g_ascii_strcasecmp(host, "localhost") == 0 ||
                           g_ascii_strcasecmp(host, g_get_host_name()) == 0;
        if (path && local) m_files.push_back(CString::FromUtf8(path.get()));
    }
}

bool DragData::Take(GtkSelectionData* data) {
    const int length = gtk_selection_data_get_length(data);
    // GTK reports a failed request with a negative length; what earlier answers stored is kept.
    if (length < 0) return false;
    GFree<char> target(gdk_atom_name(gtk_selection_data_get_target(data)));
    const std::string name = target ? target.get() : "";
    if (name == "text/uri-list") {
        std::vector<CString> uris;
        if (gchar** list = gtk_selection_data_get_uris(data)) {
            for (gchar** uri = list; *uri; ++uri) uris.push_back(CString::FromUtf8(*uri));
            g_strfreev(list);
        }
        SetUris(uris);
        return true;
    }
    if (name == "text/html") {
        SetHtml(HtmlOf(gtk_selection_data_get_data(data), length));
        return true;
    }
    // Other targets count as text if GTK can convert them to UTF-8; otherwise the answer is
    // refused.
    if (GFree<guchar> text{gtk_selection_data_get_text(data)}) {
        SetText(CString::FromUtf8(reinterpret_cast<const char*>(text.get())));
        return true;
    }
    return false;
}

}  // namespace drag
