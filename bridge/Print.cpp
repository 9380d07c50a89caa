// Printing into a host's drawing context. The engine prints whole documents only, so the view is printed
// once to a PDF whose pages have the size the context leaves between its margins, header and footer; each
// page is then drawn from that PDF into the context, between the host's header and footer.
#include <glib/gstdio.h>
#include <poppler.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "ClientInfo.h"
#include "Dispatcher.h"
#include "GObjectPtr.h"

namespace {

constexpr unsigned kPrintTimeoutMs = 60000;

// The page layout the host asks for on one context, in the context's units.
struct PageLayout {
    double width = 0, height = 0;  // the whole page
    RECT margin;                   // the host's margins, one per side
    int header = 0, footer = 0;
    RECT Content() const {
        return RECT{margin.left, margin.top + header, LONG(std::lround(width)) - margin.right,
                    LONG(std::lround(height)) - margin.bottom - footer};
    }
    bool operator==(const PageLayout& o) const {
        return width == o.width && height == o.height && margin == o.margin && header == o.header &&
               footer == o.footer;
    }
};

}  // namespace

// The view printed for one layout.
struct PrintedPages {
    PageLayout layout;
    GRef<PopplerDocument> document;
};

namespace {

// Printing needs the frame's print interface, which only views opened from an address have.
_client_info* Printable(_CLIENT_HANDLE* handle, HDC dc) {
    _client_info* client = ClientFromHandle(handle);
    return client && dc && client->m_resourceLoadDelegate ? client : nullptr;
}

// The size of the context's page: the extents a fresh clip has on its surface.
bool PageSize(HDC dc, double* width, double* height) {
    cairo_surface_t* target = cairo_get_target(dc);
    if (cairo_surface_status(target) != CAIRO_STATUS_SUCCESS) return false;
    cairo_t* probe = cairo_create(target);
    double x1, y1, x2, y2;
    cairo_clip_extents(probe, &x1, &y1, &x2, &y2);
    cairo_destroy(probe);
    *width = x2 - x1;
    *height = y2 - y1;
    return *width > 0 && *height > 0 && *width < 1e6 && *height < 1e6;
}

bool AskLayout(_client_info* client, HDC dc, PageLayout* layout) {
    if (!PageSize(dc, &layout->width, &layout->height)) return false;
    if (CLoomworkEvent* sink = client->m_sink) {
        RECT margin;
        sink->lweOnSetPrintMargin(&margin);
        layout->margin = margin;
        layout->header = std::max(0, sink->lweOnSetPrintHeaderHeight());
        layout->footer = std::max(0, sink->lweOnSetPrintFooterHeight());
    }
    const RECT content = layout->Content();
    return content.right - content.left > 0 && content.bottom - content.top > 0;
}

struct PrintRun {
    bool done = false;
    bool failed = false;
};

// Prints the view to a PDF file of pages of the content's size, without margins of the engine's own.
GRef<PopplerDocument> PrintToPdf(_client_info* client, const PageLayout& layout) {
    gchar* path = nullptr;
    const int fd = g_file_open_tmp("loomwork-print-XXXXXX.pdf", &path, nullptr);
    if (fd < 0) return GRef<PopplerDocument>();
    close(fd);
    GFree<char> file(path);
    GFree<char> uri(g_filename_to_uri(path, nullptr, nullptr));

    const RECT content = layout.Content();
    GRef<GtkPageSetup> setup(gtk_page_setup_new());
    GtkPaperSize* paper = gtk_paper_size_new_custom("loomwork", "loomwork", content.right - content.left,
                                                    content.bottom - content.top, GTK_UNIT_POINTS);
    gtk_page_setup_set_paper_size(setup.get(), paper);
    gtk_paper_size_free(paper);
    for (auto set : {gtk_page_setup_set_top_margin, gtk_page_setup_set_bottom_margin,
                     gtk_page_setup_set_left_margin, gtk_page_setup_set_right_margin})
        set(setup.get(), 0, GTK_UNIT_POINTS);
    GRef<GtkPrintSettings> settings(gtk_print_settings_new());
    gtk_print_settings_set_printer(settings.get(), "Print to File");
    gtk_print_settings_set(settings.get(), GTK_PRINT_SETTINGS_OUTPUT_URI, uri.get());
    gtk_print_settings_set(settings.get(), GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");

    GRef<WebKitPrintOperation> operation(webkit_print_operation_new(client->m_view));
    webkit_print_operation_set_page_setup(operation.get(), setup.get());
    webkit_print_operation_set_print_settings(operation.get(), settings.get());
    auto run = std::make_shared<PrintRun>();
    auto* held = new std::shared_ptr<PrintRun>(run);
    g_signal_connect_data(operation.get(), "failed",
                          G_CALLBACK(+[](WebKitPrintOperation*, GError*, std::shared_ptr<PrintRun>* r) {
                              (*r)->failed = true;
                          }),
                          held, nullptr, GConnectFlags(0));
    g_signal_connect_data(
        operation.get(), "finished",
        G_CALLBACK(+[](WebKitPrintOperation*, std::shared_ptr<PrintRun>* r) { (*r)->done = true; }), held,
        [](gpointer data, GClosure*) { delete static_cast<std::shared_ptr<PrintRun>*>(data); },
        GConnectFlags(0));
    webkit_print_operation_print(operation.get());
    ui::WaitUntil([&] { return run->done; }, kPrintTimeoutMs);

    GRef<PopplerDocument> document;
    gchar* bytes = nullptr;
    gsize length = 0;
    if (run->done && !run->failed && g_file_get_contents(path, &bytes, &length, nullptr)) {
        GBytes* data = g_bytes_new_take(bytes, length);
        document = GRef<PopplerDocument>(poppler_document_new_from_bytes(data, nullptr, nullptr));
        g_bytes_unref(data);
    }
    g_remove(path);
    return document;
}

// The view printed for the context's layout, printing again only when the layout changed.
PrintedPages* Pages(_client_info* client, HDC dc) {
    PageLayout layout;
    if (!AskLayout(client, dc, &layout)) return nullptr;
    if (client->m_printed && client->m_printed->document && client->m_printed->layout == layout)
        return client->m_printed.get();
    ClientGuard guard(client);
    GRef<PopplerDocument> document = PrintToPdf(client, layout);
    if (!guard.Alive() || !document) return nullptr;
    client->m_printed = std::make_shared<PrintedPages>(PrintedPages{layout, std::move(document)});
    return client->m_printed.get();
}

}  // namespace

int lwfSetPrintMode(_CLIENT_HANDLE* handle, HDC dc, int mode) {
    _client_info* client = Printable(handle, dc);
    if (!client) return 0;
    // Leaving print mode lets the printed pages go; entering it prints for this context.
    if (!mode) {
        client->m_printed.reset();
        return 1;
    }
    return Pages(client, dc) ? 1 : 0;
}

int lwfGetPrintPageCount(_CLIENT_HANDLE* handle, HDC dc) {
    _client_info* client = Printable(handle, dc);
    PrintedPages* pages = client ? Pages(client, dc) : nullptr;
    return pages ? poppler_document_get_n_pages(pages->document.get()) : 0;
}

int lwfPrintPage(_CLIENT_HANDLE* handle, HDC dc, HDC, int page) {
    _client_info* client = Printable(handle, dc);
    PrintedPages* pages = client ? Pages(client, dc) : nullptr;
    if (!pages) return 0;
    const int count = poppler_document_get_n_pages(pages->document.get());
    if (page < 1 || page > count) return 0;
    GRef<PopplerPage> printed(poppler_document_get_page(pages->document.get(), page - 1));
    if (!printed) return 0;
    const PageLayout layout = pages->layout;
    const RECT content = layout.Content();
    ClientGuard guard(client);
    if (client->m_sink && layout.header > 0) {
        RECT header{layout.margin.left, layout.margin.top, content.right, content.top};
        client->m_sink->lweOnPrintHeader(dc, &header, page, count);
    }
    if (!guard.Alive()) return 0;
    cairo_save(dc);
    cairo_rectangle(dc, content.left, content.top, content.right - content.left,
                    content.bottom - content.top);
    cairo_clip(dc);
    cairo_translate(dc, content.left, content.top);
    poppler_page_render_for_printing(printed.get(), dc);
    cairo_restore(dc);
    if (client->m_sink && layout.footer > 0) {
        RECT footer{layout.margin.left, content.bottom, content.right, content.bottom + layout.footer};
        client->m_sink->lweOnPrintFooter(dc, &footer, page, count);
    }
    return guard.Alive() ? 1 : 0;
}
