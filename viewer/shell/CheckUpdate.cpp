/*
 * Asks the update server for its list on a detached thread and reports a matching offer on the UI
 * thread. The object and the worker share one Shared block, so the worker can finish after the
 * object has gone. Start makes a new block for each check, Abandon cuts the old one off, and
 * GetOffer reads the result under the mutex. XHttp separately loads a module from the program
 * folder.
 */
#include "CheckUpdate.h"

#include <dlfcn.h>
#include <glib.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "Dispatcher.h"
#include "Http.h"
#include "Utf.h"

namespace {

constexpr unsigned kListTimeoutSeconds = 15;
constexpr char kModuleFileName[] = "quorhttp.so";

}  // namespace

// Kept alive by the object, the worker and the posted callback together. The mutex guards offer;
// running is atomic because both threads use it.
struct CCheckUpdate::Shared {
    std::mutex mutex;
    UpdateOffer offer;
    std::atomic<bool> running{false};
    bool abandoned = false;  // UI thread only: the object is gone
    http::Cancellation cancel;
};

XHttp::~XHttp() {
    if (m_hModule) dlclose(m_hModule);
}

BOOL XHttp::Load(const CString& programFolder) {
    if (m_hModule) return TRUE;
    if (programFolder.IsEmpty()) return FALSE;
    // An absolute path: dlopen then searches nowhere else.
    const std::string path = utf::ToUtf8(programFolder) + "/" + kModuleFileName;
    if (path.front() != '/') return FALSE;
    // RTLD_NOW makes an unresolved function fail here rather than at its first call; RTLD_LOCAL
    // keeps the module's symbols from libraries loaded later.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) return FALSE;
    using GetInterface = int (*)(void*);
    auto entry = reinterpret_cast<GetInterface>(dlsym(module, "GetHttpInterface"));
    if (!entry || entry(m_interface) == 0) {
        dlclose(module);
        return FALSE;
    }
    // Set only after the interface was filled, so a failed Load leaves nothing behind and can be
    // repeated.
    m_hModule = module;
    return TRUE;
}

// Keeps the scheme, host and port of the setting and puts kListPath in place of the rest. A bare
// "host:8443/x" becomes https on port 8443 with kListPath; another scheme such as ftp gives an
// empty text.
std::string UpdateListUrl(const CString& server) {
    CString trimmed = server;
    trimmed.Trim();
    if (trimmed.IsEmpty()) return std::string();
    std::string text = utf::ToUtf8(trimmed);
    if (text.find("://") == std::string::npos) text = "https://" + text;
    GUri* uri = g_uri_parse(text.c_str(), G_URI_FLAGS_NONE, nullptr);
    if (!uri) return std::string();
    const char* scheme = g_uri_get_scheme(uri);
    const char* host = g_uri_get_host(uri);
    std::string url;
    if (scheme && host && *host &&
        (g_ascii_strcasecmp(scheme, "https") == 0 || g_ascii_strcasecmp(scheme, "http") == 0)) {
        GUri* list = g_uri_build(G_URI_FLAGS_NONE, scheme, nullptr, host, g_uri_get_port(uri),
                                 CCheckUpdate::kListPath, nullptr, nullptr);
        gchar* built = g_uri_to_string(list);
        url = built;
        g_free(built);
        g_uri_unref(list);
    }
    g_uri_unref(uri);
    // Plain HTTP only to this machine.
    if (!url.empty() && url.rfind("https://", 0) != 0 && !http::IsLoopbackUrl(url)) url.clear();
    return url;
}

CCheckUpdate::~CCheckUpdate() {
    Abandon();
}

void CCheckUpdate::Abandon() {
    // No check has been started yet.
    if (!m_shared) return;
    // The worker is not waited for: its request is stopped, and its news is dropped.
    m_shared->abandoned = true;
    m_shared->cancel.Cancel();
}

bool CCheckUpdate::Start(const CString& server, const CString& currentVersion, std::function<void()> found) {
    if (IsRunning()) return false;
    const std::string url = UpdateListUrl(server);
    if (url.empty()) return false;
    // The earlier worker has ended, but its posted callback may still be queued; this drops it.
    Abandon();
    m_shared = std::make_shared<Shared>();
    // Set before the thread exists, so IsRunning is true as soon as Start returns.
    m_shared->running = true;
    // Captures copies and the shared block, never this, as the object may be destroyed during the
    // request.
    std::thread([shared = m_shared, url, version = currentVersion, found = std::move(found)] {
        http::Request request;
        request.url = url;
        request.requireHttps = true;
        request.maxBytes = kMaxListBytes;
        request.timeoutSeconds = kListTimeoutSeconds;
        const http::Response response = http::Fetch(request, &shared->cancel);
        UpdateOffer offer;
        // A failed request and a list without an offer end alike: found is not called.
        if (response.ok && FindOfferInList(response.body, kProductCode, kLanguage, version, offer)) {
            {
                // Stored before the post, so found can already read it through GetOffer.
                std::lock_guard lock(shared->mutex);
                shared->offer = offer;
            }
            ui::Post([shared, found] {
                // Tested on the UI thread, where Abandon also sets it, so it needs no lock.
                if (!shared->abandoned && found) found();
            });
        }
        shared->running = false;
    }).detach();
    return true;
}

bool CCheckUpdate::IsRunning() const {
    return m_shared && m_shared->running.load();
}

// Returns a copy made under the lock; before an offer is found it is a default one.
UpdateOffer CCheckUpdate::GetOffer() const {
    if (!m_shared) return {};
    std::lock_guard lock(m_shared->mutex);
    return m_shared->offer;
}
