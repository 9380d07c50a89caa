#include "BookScheme.h"

#include <fcntl.h>
#include <gio/gunixinputstream.h>
#include <sys/stat.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <memory>

#include "Dispatcher.h"
#include "Folders.h"
#include "GObjectPtr.h"

namespace bookscheme {

const char* const kScheme = "lwbook";

namespace {

const char* const kFolderKey = "lwbook-folder";  // the canonical folder the view is bound to
const char* const kHostKey = "lwbook-host";      // its address's host, as the view was opened with it

// The page may load from its own origin and inline data only: it makes no request to the network or to
// another scheme.
const char* const kPagePolicy = "default-src 'self' data: 'unsafe-inline' 'unsafe-eval'";

std::string Canonical(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : std::string();
}

bool IsFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

const char* BoundHost(WebKitWebView* view) {
    return view ? static_cast<const char*>(g_object_get_data(G_OBJECT(view), kHostKey)) : nullptr;
}

// The host of a book address; null for any other address.
GFree<char> BookHost(const char* uri) {
    const char* scheme = g_uri_peek_scheme(uri ? uri : "");
    if (g_strcmp0(scheme, kScheme) != 0) return GFree<char>();
    GUri* parsed = g_uri_parse(uri, G_URI_FLAGS_NONE, nullptr);
    if (!parsed) return GFree<char>(g_strdup(""));
    GFree<char> host(g_strdup(g_uri_get_host(parsed) ? g_uri_get_host(parsed) : ""));
    g_uri_unref(parsed);
    return host;
}

void Refuse(WebKitURISchemeRequest* request) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_PERMISSION_DENIED, "not a file of this book");
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
}

// What a request may get is decided by the view that made it, never by the address alone: a page can
// write any address, but not change the folder its view was opened on.
void ServeCb(WebKitURISchemeRequest* request, gpointer) {
    WebKitWebView* view = webkit_uri_scheme_request_get_web_view(request);
    const char* folder =
        view ? static_cast<const char*>(g_object_get_data(G_OBJECT(view), kFolderKey)) : nullptr;
    const char* bound = BoundHost(view);
    GUri* uri = g_uri_parse(webkit_uri_scheme_request_get_uri(request), G_URI_FLAGS_NONE, nullptr);
    std::string path;
    if (folder && *folder && bound && uri &&
        g_ascii_strcasecmp(g_uri_get_host(uri) ? g_uri_get_host(uri) : "", bound) == 0)
        path = FileInside(folder, g_uri_get_path(uri));
    if (uri) g_uri_unref(uri);
    // Opened without blocking and checked again: the file could have changed since it was looked up.
    const int fd = path.empty() ? -1 : open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat info;
    if (fd < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (fd >= 0) close(fd);
        Refuse(request);
        return;
    }
    GRef<GInputStream> stream(g_unix_input_stream_new(fd, TRUE));
    GFree<char> type(g_content_type_guess(path.c_str(), nullptr, 0, nullptr));
    GFree<char> mime(g_content_type_get_mime_type(type.get()));
    GRef<WebKitURISchemeResponse> response(
        webkit_uri_scheme_response_new(stream.get(), gint64(info.st_size)));
    if (mime) webkit_uri_scheme_response_set_content_type(response.get(), mime.get());
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Security-Policy", kPagePolicy);
    webkit_uri_scheme_response_set_http_headers(response.get(), headers);
    webkit_uri_scheme_request_finish_with_response(request, response.get());
}

// Every request outside our scheme blocked again in the web process, should the page policy miss one.
const char* const kNetworkRules =
    R"([{"trigger":{"url-filter":".*"},"action":{"type":"block"}},)"
    R"({"trigger":{"url-filter":"^lwbook:"},"action":{"type":"ignore-previous-rules"}}])";
constexpr unsigned kCompileTimeoutMs = 10000;

using PendingFilter = std::pair<bool, WebKitUserContentFilter*>;  // done, and the filter if it compiled

void FilterSavedCb(GObject* store, GAsyncResult* result, gpointer data) {
    std::unique_ptr<std::shared_ptr<PendingFilter>> filter(
        static_cast<std::shared_ptr<PendingFilter>*>(data));
    (*filter)->second = webkit_user_content_filter_store_save_finish(WEBKIT_USER_CONTENT_FILTER_STORE(store),
                                                                     result, nullptr);
    (*filter)->first = true;
}

}  // namespace

WebKitUserContentFilter* CompileFilterUnder(const char* base) {
    if (!base || !*base) return nullptr;
    std::string name = std::string(base) + "/loomwork-filter-XXXXXX";
    if (g_mkdir_with_parents(base, 0700) != 0 || !g_mkdtemp(name.data())) return nullptr;
    auto filter = std::make_shared<PendingFilter>(false, nullptr);
    GRef<WebKitUserContentFilterStore> store(webkit_user_content_filter_store_new(name.c_str()));
    GBytes* rules = g_bytes_new_static(kNetworkRules, std::char_traits<char>::length(kNetworkRules));
    webkit_user_content_filter_store_save(store.get(), "network", rules, nullptr, FilterSavedCb,
                                          new std::shared_ptr<PendingFilter>(filter));
    g_bytes_unref(rules);
    ui::WaitUntil([&] { return filter->first; }, kCompileTimeoutMs);
    files::RemoveTree(CString::FromUtf8(name));
    if (!filter->first) g_warning("loomwork: the network filter was not compiled in time under %s", base);
    return filter->first ? filter->second : nullptr;
}

namespace {

// Compiled once: under the temporary folder, else in another folder of the user's where that one cannot
// be written.
WebKitUserContentFilter* NetworkFilter() {
    static WebKitUserContentFilter* compiled = [] {
        for (const char* base :
             {g_get_tmp_dir(), g_get_user_cache_dir(), g_get_user_runtime_dir(), g_get_home_dir()}) {
            if (WebKitUserContentFilter* filter = CompileFilterUnder(base)) return filter;
        }
        g_warning("loomwork: the network filter could not be built: no book page will load");
        return static_cast<WebKitUserContentFilter*>(nullptr);
    }();
    return compiled;
}

void RegisterOnce(WebKitWebContext* context) {
    static WebKitWebContext* registered = nullptr;
    if (registered == context) return;
    webkit_web_context_register_uri_scheme(context, kScheme, ServeCb, nullptr, nullptr);
    registered = context;
}

}  // namespace

void Confine(WebKitWebView* view, const char* uri) {
    GFree<char> host = BookHost(uri);
    if (!host) return;
    RegisterOnce(webkit_web_view_get_context(view));
    const std::string named = FolderOfHost(host.get());
    // Without the filter the view is bound to nothing: a page served without it could still reach out.
    WebKitUserContentFilter* filter = NetworkFilter();
    const std::string folder = named.empty() || !filter ? std::string() : Canonical(named);
    g_object_set_data_full(G_OBJECT(view), kFolderKey, g_strdup(IsFolder(folder) ? folder.c_str() : ""),
                           g_free);
    g_object_set_data_full(G_OBJECT(view), kHostKey, g_strdup(host.get()), g_free);
    if (filter)
        webkit_user_content_manager_add_filter(webkit_web_view_get_user_content_manager(view), filter);
    // The program's scripts run through our own calls; the book's never run.
    WebKitSettings* settings = webkit_web_view_get_settings(view);
    webkit_settings_set_enable_javascript_markup(settings, FALSE);
}

bool FilterReady() {
    return NetworkFilter() != nullptr;
}

bool MayNavigate(WebKitWebView* view, const char* uri) {
    const char* bound = BoundHost(view);
    if (!bound) return true;
    const char* scheme = g_uri_peek_scheme(uri ? uri : "");
    if (g_strcmp0(scheme, "about") == 0) return true;
    GFree<char> host = BookHost(uri);
    return host && g_ascii_strcasecmp(host.get(), bound) == 0;
}

std::string FolderOfHost(const char* host) {
    std::string folder;
    const size_t length = host ? std::char_traits<char>::length(host) : 0;
    if (length == 0 || length % 2 != 0) return std::string();
    for (size_t i = 0; i < length; i += 2) {
        const int high = g_ascii_xdigit_value(host[i]), low = g_ascii_xdigit_value(host[i + 1]);
        if (high < 0 || low < 0 || (high == 0 && low == 0)) return std::string();
        folder += char(high * 16 + low);
    }
    return folder[0] == '/' ? folder : std::string();
}

std::string FileInside(const std::string& folder, const std::string& path) {
    if (folder.empty() || path.empty() || path[0] != '/') return std::string();
    const std::string file = Canonical(folder + path);
    struct stat info;
    if (file.compare(0, folder.size() + 1, folder + "/") != 0 || stat(file.c_str(), &info) != 0 ||
        !S_ISREG(info.st_mode))
        return std::string();
    return file;
}

}  // namespace bookscheme
