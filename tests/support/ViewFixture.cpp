/*
 * Drives real web views for tests: the suite set-up prepares GTK and the library once, then each
 * test opens pages in host windows and runs the main loop until its sink hears the expected
 * callback. RecordingSink turns callbacks into strings and lists that a test can compare. Handles,
 * clients and windows gather in the fixture's vectors, and TearDown lets them go in that order
 * before it removes the test's folder.
 */
#include "ViewFixture.h"

#include <glib/gstdio.h>
#include <gtk/gtk.h>

#include <fstream>

#include "Dispatcher.h"

namespace {
// Stays false without a display; SetUp then skips the test and TearDown has no windows or folder
// to undo.
bool g_display = false;
}

void RecordingSink::lweOnOpened(_CLIENT_HANDLE* client) {
    opened.push_back(client);
    events.push_back("opened");
    // Runs after the client is recorded, so the hook can already use client().
    if (onOpened) onOpened(client);
}

void RecordingSink::lweOnHtmlLoaded(CString url, int count) {
    events.push_back("html-loaded " + url.ToUtf8() + " " + std::to_string(count));
}

void RecordingSink::lweOnResourceLoaded(CString url, int count) {
    events.push_back("resource " + url.ToUtf8() + " " + std::to_string(count));
}

void RecordingSink::lweOnAttributeChanged(_DOMNODE_HANDLE*, CString name, CString value) {
    events.push_back("attribute " + name.ToUtf8() + "=" + value.ToUtf8());
}

void RecordingSink::lweOnTextChanged(_DOMNODE_HANDLE*, CString text) {
    events.push_back("text " + text.ToUtf8());
}

int RecordingSink::lweOnLeftMouseDown(_DOMNODE_HANDLE* node, int, int) {
    leftDownNodes.push_back(lwfGetNodeName(node).ToUtf8());
    events.push_back("left-down");
    return leftDownResult;
}

int RecordingSink::lweOnKeyDown(WPARAM key, LPARAM) {
    keys.push_back(unsigned(key));
    return keyDownResult;
}

void RecordingSink::lweOnError(LoomworkErrorCode code, WPARAM, LPARAM) {
    events.push_back("error " + std::to_string(int(code)));
}

void RecordingSink::lweOnCustomPaint(_PAINT_HANDLE* paint, const RECT&) {
    events.push_back("paint");
    // The callback names no client, so the hook gets the one opened last, or null if none has
    // opened yet.
    if (onPaint) onPaint(client(), paint);
}

bool RecordingSink::Heard(const std::string& event) const {
    for (const auto& e : events)
        if (e == event) return true;
    return false;
}

void ViewTest::SetUpTestSuite() {
    // Fixtures derived from this one run the set-up again in the same process; the flag keeps the
    // first outcome, even a failed one.
    static bool initialised = false;
    if (initialised) return;
    initialised = true;
    g_display = gtk_init_check(nullptr, nullptr);
    if (!g_display) return;
    ui::MarkUiThread();
    lwfInitialize(u"EditorConfig/Resource.xml", u"EditorConfig/Option.xml");
}

void ViewTest::SetUp() {
    if (!g_display) GTEST_SKIP() << "no display: run under xvfb-run -a";
    char* folder = g_dir_make_tmp("loomwork-XXXXXX", nullptr);
    m_folder = folder;
    g_free(folder);
}

void ViewTest::TearDown() {
    // Newest first, so a handle taken from another goes before its source, and all go while their
    // clients are still open.
    for (auto release = m_kept.rbegin(); release != m_kept.rend(); ++release) (*release)();
    if (!g_display) return;
    for (_CLIENT_HANDLE* client : m_clients) lwfClose(client);
    for (GtkWidget* window : m_windows) gtk_widget_destroy(window);
    Settle();
    if (!m_folder.empty()) {
        GDir* dir = g_dir_open(m_folder.c_str(), 0, nullptr);
        for (const char* name; dir && (name = g_dir_read_name(dir));) g_remove(Path(name).c_str());
        if (dir) g_dir_close(dir);
        g_rmdir(m_folder.c_str());
    }
}

std::string ViewTest::Write(const std::string& name, const std::string& content) {
    // The temporary stream closes at the end of this statement, so the content is written out
    // before the URL is handed over.
    std::ofstream(Path(name), std::ios::binary) << content;
    char* uri = g_filename_to_uri(Path(name).c_str(), nullptr, nullptr);
    std::string url = uri;
    g_free(uri);
    return url;
}

GtkWidget* ViewTest::NewHost(int width, int height, bool shown) {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), width, height);
    GtkWidget* host = gtk_fixed_new();
    gtk_widget_set_size_request(host, width, height);
    gtk_container_add(GTK_CONTAINER(window), host);
    m_windows.push_back(window);
    if (shown) {
        gtk_widget_show_all(window);
        RunLoopUntil([&] { return gtk_widget_get_mapped(host) != 0; });
    }
    return host;
}

_CLIENT_HANDLE* ViewTest::Open(const std::string& url, RecordingSink& sink, bool shown, int edit, int width,
                               int height) {
    GtkWidget* host = NewHost(width, height, shown);
    // Counted before the call, so the wait works for a reused sink and for a callback that comes
    // during lwfOpen: with one client already recorded, it waits for a second.
    const size_t before = sink.opened.size();
    if (!lwfOpen(CString::FromUtf8(url), host, &sink, edit, CString())) return nullptr;
    if (!RunLoopUntil([&] { return sink.opened.size() > before; })) return nullptr;
    m_clients.push_back(sink.opened.back());
    return sink.opened.back();
}

void ViewTest::Settle() {
    while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, FALSE);
}

std::string Page(const std::string& body, const std::string& head) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><head>"
           "<title>t</title>" +
           head + "</head><body>" + body + "</body></html>";
}
