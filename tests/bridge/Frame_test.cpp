/*
 * Checks the life of a view: opening, reloading, stopping, closing, running scripts and losing its
 * web process. lwfOpen merely starts a load, so a test runs the main loop until the sink has
 * received the client handle, while lwfOpenNow and lwfStopLoading deliver it before they return.
 * Handles still open are listed in m_clients, and a test that closes its client empties that list.
 * Where nothing may happen, the loop is run on for a while before the sink is looked at. Some
 * tests read Linux's /proc to count processes and threads.
 */
#include <gtk/gtk.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Dispatcher.h"
#include "ViewFixture.h"

namespace {

using FrameTest = ViewTest;

TEST_F(FrameTest, EveryCompletedLoadDeliversTheSameHandleUntilClose) {
    RecordingSink sink;
    _CLIENT_HANDLE* client = Open(Write("a.xhtml", Page("<p id='p'>one</p>")), sink);
    ASSERT_NE(client, nullptr);
    EXPECT_TRUE(sink.Heard("html-parsed"));
    EXPECT_EQ(Text(Script(client, "document.getElementById('p').textContent")), "one");
    // The view sits directly in the host, with no widget between them.
    EXPECT_EQ(lwfGetHostWindow(client), gtk_widget_get_parent(lwfGetWebViewWindow(client)));

    ASSERT_EQ(lwfReload(client), 1);
    EXPECT_EQ(lwfReload(client), 1);  // a reload in progress is not started twice
    ASSERT_TRUE(RunLoopUntil([&] { return sink.opened.size() == 2; }));
    // A reload keeps the handle, so callers may hold on to it for as long as the client is open.
    EXPECT_EQ(sink.opened[1], client);

    EXPECT_EQ(lwfClose(client), 1);
    // A handle that was closed is known to be closed: a second close gives 0 and a script gives
    // empty text.
    EXPECT_EQ(lwfClose(client), 0);
    EXPECT_EQ(Text(lwfExecuteScript(client, u"1+1")), "");
    EXPECT_EQ(lwfClose(nullptr), 0);
    m_clients.clear();
}

using Sizes = std::vector<std::pair<int, int>>;

void RecordSize(GtkWidget*, GdkRectangle* area, gpointer sizes) {
    // Adds an entry for each allocation, also when the size has not changed. A passing wrong size
    // therefore stays visible in the list.
    static_cast<Sizes*>(sizes)->emplace_back(area->width, area->height);
}

// WebKit shows a view black until its web process paints it again at a new size: a host moved among its
// siblings must not take its view through another size, and a host made smaller takes its view with it.
TEST_F(FrameTest, AViewKeepsItsSizeWhileItsHostMovesAndFollowsItsHostsSize) {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    m_windows.push_back(window);
    GtkWidget* parent = gtk_fixed_new();
    gtk_container_add(GTK_CONTAINER(window), parent);
    GtkWidget* host = gtk_fixed_new();
    gtk_widget_set_size_request(host, 300, 200);
    gtk_fixed_put(GTK_FIXED(parent), host, 0, 0);
    gtk_widget_show_all(window);
    // The host must be on screen at its 300 by 200 before the view opens in it.
    ASSERT_TRUE(RunLoopUntil([&] { return gtk_widget_get_mapped(host) != 0; }));
    RecordingSink sink;
    ASSERT_EQ(lwfOpen(CString::FromUtf8(Write("a.xhtml", Page("<p>a</p>"))), host, &sink, 0, CString()), 1);
    ASSERT_TRUE(RunLoopUntil([&] { return !sink.opened.empty(); }));
    m_clients.push_back(sink.opened.back());
    GtkWidget* view = lwfGetWebViewWindow(sink.opened.back());
    // Lets the allocations that belong to opening pass, so the hook below records those of the
    // move alone.
    Settle();

    Sizes sizes;
    const gulong hook = g_signal_connect(view, "size-allocate", G_CALLBACK(RecordSize), &sizes);
    // The x of an allocation counts from the nearest window above the widget, not from its parent.
    // A GtkFixed has no window of its own by default, so the view's x becomes 120 together with
    // the host's.
    const auto allocated = [](GtkWidget* widget, int x, int width, int height) {
        GtkAllocation allocation;
        gtk_widget_get_allocation(widget, &allocation);
        return allocation.x == x && allocation.width == width && allocation.height == height;
    };
    gtk_fixed_move(GTK_FIXED(parent), host, 120, 0);
    ASSERT_TRUE(RunLoopUntil([&] { return allocated(view, 120, 300, 200); }));
    // One allocation, at the old size. A detour through another size would add an entry.
    EXPECT_EQ(sizes, (Sizes{{300, 200}}));

    // First smaller, then larger: the view must follow in both directions, and shrinking needs the
    // host not to be held open by its view.
    gtk_widget_set_size_request(host, 200, 150);
    EXPECT_TRUE(
        RunLoopUntil([&] { return allocated(host, 120, 200, 150) && allocated(view, 120, 200, 150); }));
    gtk_widget_set_size_request(host, 320, 240);
    EXPECT_TRUE(
        RunLoopUntil([&] { return allocated(host, 120, 320, 240) && allocated(view, 120, 320, 240); }));
    // The hook writes to a local list while the view lives on after this function, so it must go
    // first.
    g_signal_handler_disconnect(view, hook);
}

// The web processes this process has started (they are its children).
int WebProcessCount() {
    int count = 0;
    // Linux lists here the children of one thread, the main one, whose id equals the process id.
    // The ids are parted by spaces, so the stream reads them one by one.
    std::ifstream tasks("/proc/self/task/" + std::to_string(getpid()) + "/children");
    pid_t child = 0;
    while (tasks >> child) {
        std::string name;
        std::getline(std::ifstream("/proc/" + std::to_string(child) + "/comm"), name);
        // Linux cuts the name in comm to 15 characters, which makes "WebKitWebProcess" one too
        // long. The comparison therefore uses a shorter beginning. A child that ended meanwhile
        // gives an empty name and is not counted.
        if (name.rfind("WebKitWebProc", 0) == 0) ++count;
    }
    return count;
}

// A web process started ahead, before any page, is the one the first page loads in.
TEST_F(FrameTest, TheFirstPageTakesOverTheWebProcessStartedAhead) {
    // The counts below mean something only if no earlier view in this program has left a web
    // process running.
    ASSERT_EQ(WebProcessCount(), 0);
    lwfStartWebProcessAhead();
    // The process starts in the background, so its arrival has to be waited for before the page is
    // opened.
    ASSERT_TRUE(RunLoopUntil([] { return WebProcessCount() == 1; }));
    RecordingSink sink;
    _CLIENT_HANDLE* client = Open(Write("a.xhtml", Page("<p id='p'>one</p>")), sink, true);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(Text(Script(client, "document.getElementById('p').textContent")), "one");
    EXPECT_EQ(WebProcessCount(), 1) << "no second process for the first page";
}

TEST_F(FrameTest, ScriptResultsComeBackAsText) {
    RecordingSink sink;
    _CLIENT_HANDLE* client = Open(Write("a.xhtml", Page("<p>x</p>")), sink);
    ASSERT_NE(client, nullptr);
    // Strings, numbers and booleans come back as text. Undefined, null, an object and a thrown
    // error all come back empty, so a caller cannot tell a failed script from one without a value.
    // The last case is é and a surrogate pair, which must become two and four bytes of UTF-8.
    const struct {
        const char* script;
        const char* text;
    } kCases[] = {
        {"'abc'", "abc"},
        {"6*7", "42"},
        {"1.5", "1.5"},
        {"true", "true"},
        {"undefined", ""},
        {"null", ""},
        {"({a:1})", ""},
        {"throw new Error('x')", ""},
        {"'\\u00e9\\ud83d\\ude00'", "\xC3\xA9\xF0\x9F\x98\x80"},
    };
    for (const auto& c : kCases) EXPECT_EQ(Text(Script(client, c.script)), c.text) << c.script;
}

// The bridge library and the program share one dispatcher: a script call waits inside the bridge, and that
// wait holds back what the program posted, which runs once the call has returned.
TEST_F(FrameTest, AScriptCallOfTheBridgeHoldsBackTheProgramsPosts) {
    RecordingSink sink;
    _CLIENT_HANDLE* client = Open(Write("a.xhtml", Page("<p>x</p>")), sink);
    ASSERT_NE(client, nullptr);
    std::vector<std::string> log;
    // Posted under this test's address, which is the key that takes it back at the end. It writes
    // to the local log.
    ui::Post([&] { log.push_back("post"); }, this);
    EXPECT_EQ(Text(Script(client, "6*7")), "42");
    // The script call has run the main loop while it waited, and still the post has not run.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(RunLoopUntil([&] { return log.size() == 1; }));
    // Needed when the wait above has failed: a post still pending would write to a log that is
    // gone. The checks since the post are EXPECTs, so this line is reached in that case too.
    ui::CancelPosts(this);
}

TEST_F(FrameTest, AFrameInsideThePageDoesNotCompleteTheLoadAgain) {
    // The inner page must exist before the outer one asks for it.
    Write("inner.xhtml", Page("<p>inner</p>"));
    RecordingSink sink;
    _CLIENT_HANDLE* client = Open(Write("outer.xhtml", Page("<iframe src='inner.xhtml'></iframe>")), sink);
    ASSERT_NE(client, nullptr);
    // Writing the same page again gives its address, from which the start of its resource entry is
    // made.
    const std::string inner = "resource " + Write("inner.xhtml", Page("<p>inner</p>")) + " ";
    // Waits for the proof that the frame was really loaded. The entry goes on after the address,
    // so its beginning is compared.
    ASSERT_TRUE(RunLoopUntil([&] {
        for (const auto& e : sink.events)
            if (e.rfind(inner, 0) == 0) return true;
        return false;
    }));
    // A second completion would come after the frame's load, so it gets time to arrive before the
    // count.
    Settle();
    EXPECT_EQ(sink.opened.size(), 1u);
}

TEST_F(FrameTest, AViewClosedWhileLoadingNeverCallsItsSink) {
    const std::string url = Write("a.xhtml", Page("<p>a</p>"));
    RecordingSink destroyedHost, replaced, reloaded, witness;

    // The host window goes away before the load completes.
    GtkWidget* host = NewHost(300, 200, false);
    ASSERT_EQ(lwfOpen(CString::FromUtf8(url), host, &destroyedHost, 0, CString()), 1);
    // Takes the host and its view along while the load is under way. The window is then dropped
    // from the list, where it is still the last entry, before the next host is made.
    gtk_widget_destroy(gtk_widget_get_toplevel(host));
    m_windows.pop_back();

    // A second open in the same host replaces the first before it completed.
    GtkWidget* shared = NewHost(300, 200, false);
    ASSERT_EQ(lwfOpen(CString::FromUtf8(url), shared, &replaced, 0, CString()), 1);
    // Besides replacing the first load, this one marks the time: once it has completed, the loads
    // started before it have had their chance to report.
    ASSERT_EQ(lwfOpen(CString::FromUtf8(url), shared, &witness, 0, CString()), 1);

    // An open client closed while it reloads.
    _CLIENT_HANDLE* client = Open(url, reloaded);
    ASSERT_NE(client, nullptr);
    ASSERT_EQ(lwfReload(client), 1);
    EXPECT_EQ(lwfClose(client), 1);
    m_clients.clear();

    ASSERT_TRUE(RunLoopUntil([&] { return !witness.opened.empty(); }));
    m_clients.push_back(witness.client());
    Settle();
    EXPECT_TRUE(destroyedHost.events.empty());
    EXPECT_TRUE(replaced.events.empty());
    // The one entry is from the first opening: the reload that was closed adds none.
    EXPECT_EQ(reloaded.opened.size(), 1u);
}

// An async function run without a wait: its settled value comes later, never inside another call's wait,
// never for a closed page.
TEST_F(FrameTest, AnAsyncFunctionAnswersOutsideEveryWait) {
    // The depth starts at -1, so a 0 can only have come from the callback.
    struct Answer {
        bool came = false;
        std::string value;
        int depth = -1;
    };
    // Captures nothing, so it can be passed as a plain function, and finds its Answer through the
    // context pointer. It notes how many waits are under way at that moment.
    auto done = [](CString value, void* context) {
        auto* answer = static_cast<Answer*>(context);
        answer->came = true;
        answer->value = value.ToUtf8();
        answer->depth = ui::WaitDepth();
    };
    RecordingSink sink;
    _CLIENT_HANDLE* client = Open(Write("a.xhtml", Page("<p id='p'>one</p>")), sink);
    ASSERT_NE(client, nullptr);
    Answer later;
    // Awaiting null makes the function settle after it has begun. The context must stay alive
    // until the answer has come or the page is closed.
    lwfCallAsyncFunction(client, u"await null; return document.getElementById('p').textContent", done,
                         &later);
    EXPECT_FALSE(later.came);
    // The page answers in order: the function's value arrives inside this call's wait, and is held.
    EXPECT_EQ(Text(lwfExecuteScript(client, u"2+2")), "4");
    EXPECT_FALSE(later.came);
    ASSERT_TRUE(RunLoopUntil([&] { return later.came; }));
    EXPECT_EQ(later.value, "one");
    // Depth 0: no call was waiting when the value was handed over.
    EXPECT_EQ(later.depth, 0);

    // Closing right after the call drops the answer: the callback is not made late with the handle
    // of a closed page.
    Answer closed;
    lwfCallAsyncFunction(client, u"return 1", done, &closed);
    EXPECT_EQ(lwfClose(client), 1);
    m_clients.clear();
    Settle();
    EXPECT_FALSE(closed.came);
}

TEST_F(FrameTest, ASinkThatClosesItsViewInsideACallbackIsLeftAlone) {
    RecordingSink sink;
    // Closes the client in the middle of its own completion. The events that would follow must
    // then not reach the sink any more.
    sink.onOpened = [](_CLIENT_HANDLE* client) { EXPECT_EQ(lwfClose(client), 1); };
    GtkWidget* host = NewHost(300, 200, false);
    // The handle is not added to m_clients, since it is closed by the time this test gets to see
    // it.
    ASSERT_EQ(lwfOpen(CString::FromUtf8(Write("a.xhtml", Page("<p>a</p>"))), host, &sink, 0, CString()), 1);
    ASSERT_TRUE(RunLoopUntil([&] { return !sink.opened.empty(); }));
    Settle();
    EXPECT_FALSE(sink.Heard("frame-load-complete"));
    EXPECT_EQ(Text(lwfExecuteScript(sink.client(), u"1")), "");
}

TEST_F(FrameTest, OpeningLeavesTheCurrentDirectoryAlone) {
    char before[PATH_MAX], after[PATH_MAX];
    // The current directory belongs to the whole process, so a change made for one page would bend
    // relative paths everywhere else.
    ASSERT_NE(getcwd(before, sizeof before), nullptr);
    RecordingSink sink;
    ASSERT_NE(Open(Write("a.xhtml", Page("<p>a</p>")), sink), nullptr);
    ASSERT_NE(getcwd(after, sizeof after), nullptr);
    EXPECT_STREQ(before, after);
}

TEST_F(FrameTest, APageCannotNavigateItsViewOrOpenWindows) {
    const std::string url = Write("a.xhtml", Page("<p>a</p>"));
    // The target exists, so a refusal cannot come from a missing file.
    Write("b.xhtml", Page("<p>b</p>"));
    RecordingSink sink;
    _CLIENT_HANDLE* client = Open(url, sink);
    ASSERT_NE(client, nullptr);
    auto* view = WEBKIT_WEB_VIEW(lwfGetWebViewWindow(client));
    // A refused window is null in the page, and String() makes that visible as text.
    EXPECT_EQ(Text(Script(client, "String(window.open('b.xhtml'))")), "null");
    // The refused navigation starts and ends without a new document.
    int changes = 0;
    const gulong handler = g_signal_connect(
        view, "notify::is-loading",
        G_CALLBACK(+[](GObject*, GParamSpec*, gpointer count) { ++*static_cast<int*>(count); }), &changes);
    Script(client, "location.href = 'b.xhtml'");
    // Waits for two changes, loading on and loading off. To ask only whether the view is loading
    // would pass at once, before the navigation had begun.
    ASSERT_TRUE(RunLoopUntil([&] { return changes >= 2 && !webkit_web_view_is_loading(view); }));
    g_signal_handler_disconnect(view, handler);
    Settle();
    // The page still has its old address, and no second completion was reported.
    EXPECT_EQ(Text(Script(client, "location.href")), url);
    EXPECT_EQ(sink.opened.size(), 1u);
}

TEST_F(FrameTest, APageCannotReadLocalFilesByScript) {
    RecordingSink sink;
    _CLIENT_HANDLE* client = Open(Write("a.xhtml", Page("<p>a</p>")), sink);
    ASSERT_NE(client, nullptr);
    // The request is synchronous, so its outcome is known when the script ends, and the value of r
    // at its end is the result. The %s takes the address.
    const char* read =
        "var r; try { var x = new XMLHttpRequest(); x.open('GET', '%s', false); x.send(); r = 'read ' + "
        "x.responseText.length; }"
        " catch (e) { r = 'refused'; } r";
    // One file from elsewhere and the page's own: even the file the page came from cannot be read.
    for (const std::string& target : {std::string("file:///etc/passwd"), "file://" + Path("a.xhtml")}) {
        char script[512];
        std::snprintf(script, sizeof script, read, target.c_str());
        EXPECT_EQ(Text(Script(client, script)), "refused") << target;
    }
}

TEST_F(FrameTest, AKilledWebProcessGivesFailureValuesUntilAReload) {
    RecordingSink sink;
    _CLIENT_HANDLE* client = Open(Write("a.xhtml", Page("<p>a</p>")), sink);
    ASSERT_NE(client, nullptr);
    webkit_web_view_terminate_web_process(WEBKIT_WEB_VIEW(lwfGetWebViewWindow(client)));
    // The loss of the process is reported to the sink as an error. The client stays open, and its
    // handle serves for the reload below.
    ASSERT_TRUE(RunLoopUntil([&] { return sink.Heard("error 2"); }));
    // Without a web process the call must return with its failure value and not wait for an
    // answer.
    EXPECT_EQ(Text(Script(client, "6*7")), "");
    ASSERT_EQ(lwfReload(client), 1);
    ASSERT_TRUE(RunLoopUntil([&] { return sink.opened.size() == 2; }));
    EXPECT_EQ(Text(Script(client, "6*7")), "42");
}

// lwfOpenNow returns once the sink has heard the page open; a page that cannot open reaches the sink never.
TEST_F(FrameTest, OpeningNowReturnsWithThePageOpenOrLeavesNothingBehind) {
    RecordingSink sink;
    GtkWidget* host = NewHost(300, 200, false);
    const std::string url = Write("a.xhtml", Page("<p id='p'>now</p>"));
    // The sink is checked right after this call, with no loop run by the test: opening has
    // finished by the time it returns.
    ASSERT_EQ(lwfOpenNow(CString::FromUtf8(url), host, &sink, 0, CString()), 1);
    ASSERT_EQ(sink.opened.size(), 1u);
    m_clients.push_back(sink.client());
    EXPECT_EQ(Text(Script(sink.client(), "document.getElementById('p').textContent")), "now");

    RecordingSink missing;
    GtkWidget* other = NewHost(300, 200, false);
    // The failure shows in the return value alone. Unlike with lwfOpen, the sink does not get an
    // error event for it.
    EXPECT_EQ(lwfOpenNow(CString::FromUtf8("file://" + Path("missing.xhtml")), other, &missing, 0, CString()),
              0);
    Settle();
    EXPECT_TRUE(missing.events.empty());
    EXPECT_TRUE(missing.opened.empty());
}

// A page asked for ahead and needed at once before it came loads once: lwfOpenNow takes over the load under
// way, and its completion reaches the sink once.
TEST_F(FrameTest, OpeningNowAPageStillLoadingWaitsForThatLoad) {
    RecordingSink sink;
    GtkWidget* host = NewHost(300, 200, false);
    const CString url = CString::FromUtf8(Write("b.xhtml", Page("<p id='p'>ahead</p>")));
    ASSERT_EQ(lwfOpen(url, host, &sink, 0, CString()), 1);
    // Same address, host and sink as the load under way, which is what lets the call join it and
    // not start another.
    ASSERT_EQ(lwfOpenNow(url, host, &sink, 0, CString()), 1);
    ASSERT_EQ(sink.opened.size(), 1u);
    m_clients.push_back(sink.client());
    EXPECT_EQ(Text(Script(sink.client(), "document.getElementById('p').textContent")), "ahead");
    Settle();
    EXPECT_EQ(sink.opened.size(), 1u);
    // Counting the reports of the loaded bytes shows that the file was fetched for one load and
    // not for two.
    EXPECT_EQ(std::count_if(sink.events.begin(), sink.events.end(),
                            [](const std::string& event) { return event.rfind("html-loaded", 0) == 0; }),
              1);
}

TEST_F(FrameTest, AMissingFileIsReportedAndNeverOpened) {
    RecordingSink sink;
    GtkWidget* host = NewHost(300, 200, false);
    // The answer 1 says that the load was started, not that the file exists. That it is missing
    // comes later, as an error event.
    ASSERT_EQ(lwfOpen(CString::FromUtf8("file://" + Path("missing.xhtml")), host, &sink, 0, CString()), 1);
    ASSERT_TRUE(RunLoopUntil([&] { return sink.Heard("error 1"); }));
    Settle();
    EXPECT_TRUE(sink.opened.empty());
}

}  // namespace

namespace {

TEST_F(FrameTest, StoppingALoadCompletesItForTheExactAddressOnly) {
    const std::string url = Write("Page.xhtml", Page("<p>a</p>"));
    RecordingSink sink;
    GtkWidget* host = NewHost(300, 200, false);
    ASSERT_EQ(lwfOpen(CString::FromUtf8(url), host, &sink, 0, CString()), 1);
    // Differs from the address in case alone, so the 0 below shows that addresses are compared
    // exactly.
    std::string upper = url;
    for (char& c : upper) c = char(toupper(c));
    EXPECT_EQ(lwfStopLoading(CString::FromUtf8(upper)), 0);
    // The load is found by its address, as no handle has been delivered yet.
    EXPECT_EQ(lwfStopLoading(CString::FromUtf8(url)), 1);
    ASSERT_EQ(sink.opened.size(), 1u);  // inside the call
    m_clients.push_back(sink.client());
    // The load counts as complete now, so the same address finds nothing left to stop.
    EXPECT_EQ(lwfStopLoading(CString::FromUtf8(url)), 0);
    Settle();
    EXPECT_EQ(sink.opened.size(), 1u);
}

TEST_F(FrameTest, WindowlessViewsAndViewsOfMarkup) {
    // Takes no sink and returns the handle itself, with the document ready for node calls at once.
    _CLIENT_HANDLE* dom = lwfOpenForDom(u"<html><body><p id='p'>dom</p></body></html>", CString());
    ASSERT_NE(dom, nullptr);
    m_clients.push_back(dom);
    EXPECT_EQ(Text(lwfGetTextNodeValue(Keep(lwfGetFirstChildNode(Keep(lwfGetElementById(dom, u"p")))))),
              "dom");
    EXPECT_EQ(lwfGetHostWindow(dom), nullptr);

    RecordingSink windowless, markup;
    ASSERT_EQ(lwfOpenWithoutWindow(u"<p id='p'>w</p>", &windowless), 1);
    GtkWidget* host = NewHost(300, 200, false);
    ASSERT_EQ(lwfOpenByHtmlString(u"<p id='p'>m</p>", host, &markup, 0), 1);
    // The two loads may finish in either order, so both are waited for together.
    ASSERT_TRUE(RunLoopUntil([&] { return !windowless.opened.empty() && !markup.opened.empty(); }));
    m_clients.push_back(windowless.client());
    m_clients.push_back(markup.client());
    EXPECT_EQ(Text(Script(windowless.client(), "document.getElementById('p').textContent")), "w");
    EXPECT_EQ(Text(Script(markup.client(), "document.getElementById('p').textContent")), "m");
    EXPECT_EQ(lwfGetHostWindow(markup.client()), host);
}

TEST_F(FrameTest, TheMainDocumentsBytesAreReportedAsTheHtml) {
    const std::string page = Page("<p>bytes</p>");
    const std::string url = Write("a.xhtml", page);
    RecordingSink sink;
    ASSERT_NE(Open(url, sink), nullptr);
    // The size in the entry is the number of bytes in the file as written, not the length of a
    // text made from it.
    ASSERT_TRUE(
        RunLoopUntil([&] { return sink.Heard("html-loaded " + url + " " + std::to_string(page.size())); }));
}

TEST_F(FrameTest, AFailedReloadDoesNotSilenceTheView) {
    RecordingSink sink;
    _CLIENT_HANDLE* client = Open(Write("a.xhtml", Page("<p id='p'>a</p>")), sink);
    ASSERT_NE(client, nullptr);
    // Taken before the reload and used after it, which works because the failed reload leaves the
    // document in place.
    _DOMNODE_HANDLE* text = Keep(lwfGetFirstChildNode(Keep(lwfGetElementById(client, u"p"))));
    // With the file gone the reload is bound to fail.
    std::remove(Path("a.xhtml").c_str());
    ASSERT_EQ(lwfReload(client), 1);
    ASSERT_TRUE(RunLoopUntil([&] { return sink.Heard("error 1"); }));
    // The document on show stays, and its events reach the sink again.
    lwfSelectCaret(client, text, SPT_OFFSET, 1);
    EXPECT_TRUE(RunLoopUntil([&] { return sink.Heard("caret"); }));
}

// An idle reader runs no thread that polls: WebKit's memory monitor would read /proc/meminfo every few
// seconds for the program's whole life.
TEST_F(FrameTest, NoMemoryMonitorThreadRunsBesideTheViews) {
    RecordingSink sink;
    ASSERT_NE(Open(Write("a.xhtml", Page("<p>x</p>")), sink), nullptr);
    std::vector<std::string> names;
    // Linux keeps one directory here for each thread of this process, with the thread's name in
    // comm.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        names.push_back(name);
    }
    // Proves that the list was read and that further threads do run, without which the zero below
    // would mean nothing.
    EXPECT_GT(names.size(), 1u);
    // The name has exactly 15 characters, the most Linux keeps of a thread's name, so it can be
    // compared whole.
    EXPECT_EQ(std::count(names.begin(), names.end(), "PressureMonitor"), 0);
}

}  // namespace
