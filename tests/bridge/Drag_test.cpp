#include <cairo.h>
#include <gtk/gtk.h>

#include "Pixels.h"
#include "ViewFixture.h"

namespace {

// The two windows lie away from where the other tests' windows appear.
constexpr int kLeft = 900, kTop = 900, kTargetLeft = kLeft + 400;

class DragTest : public ViewTest {
protected:
    // A shown view whose window lies at (left, kTop) on the screen, away from the other tests' windows.
    _CLIENT_HANDLE* OpenAt(int left, const std::string& url, RecordingSink& sink, int edit) {
        GtkWidget* host = NewHost(300, 200, false);
        GtkWidget* window = gtk_widget_get_toplevel(host);
        gtk_window_move(GTK_WINDOW(window), left, kTop);
        gtk_widget_show_all(window);
        if (!RunLoopUntil([&] { return gtk_widget_get_mapped(host) != 0; })) return nullptr;
        const size_t before = sink.opened.size();
        if (!lwfOpen(CString::FromUtf8(url), host, &sink, edit, CString())) return nullptr;
        if (!RunLoopUntil([&] { return sink.opened.size() > before; })) return nullptr;
        m_clients.push_back(sink.client());
        return sink.client();
    }
    // Starts the user's hand (xdotool commands); *done turns true once it has run to its end.
    static bool StartHand(std::vector<std::string> args, bool* done) {
        args.insert(args.begin(), "xdotool");
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        GPid pid;
        if (!g_spawn_async(nullptr, argv.data(), nullptr,
                           GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD), nullptr, nullptr,
                           &pid, nullptr))
            return false;
        g_child_watch_add(
            pid, [](GPid p, gint, gpointer d) { *static_cast<bool*>(d) = true, g_spawn_close_pid(p); }, done);
        return true;
    }
    // Runs the user's hand to its end.
    bool Hand(const std::vector<std::string>& args) {
        bool done = false;
        return StartHand(args, &done) && RunLoopUntil([&] { return done; });
    }
    // Moves through the points at a hand's pace.
    static void AddMoves(std::vector<std::string>& args, const std::vector<POINT>& path) {
        for (const POINT& p : path)
            args.insert(args.end(), {"sleep", "0.05", "mousemove", std::to_string(p.x), std::to_string(p.y)});
    }
    // A press at the first point, a drag through the others, a release at the last. With overTarget, the
    // release waits until the moves are made and it holds (a busy machine handles the moves later than the
    // hand makes them), or until the loop's patience has run out. The drag runs in a loop of its own that
    // ends only with the release, so the release is started from a timer inside that loop.
    bool DragWithTheMouse(const std::vector<POINT>& path, const std::function<bool()>& overTarget = nullptr) {
        std::vector<std::string> args = {"mousemove", std::to_string(path[0].x), std::to_string(path[0].y),
                                         "mousedown", "1"};
        AddMoves(args, path);
        if (!overTarget) {
            args.insert(args.end(), {"sleep", "0.05", "mouseup", "1"});
            return Hand(args);
        }
        struct Release {
            std::function<bool()> ready;
            gint64 deadline;
            bool moved = false, started = false, up = false;
        };
        // Left to the hands and the timer when they never end: the test fails then anyway.
        auto* release = new Release{overTarget, g_get_monotonic_time() + gint64(kLoopPatienceMs) * 1000};
        if (!StartHand(args, &release->moved)) return false;
        g_timeout_add(
            20,
            [](gpointer data) -> gboolean {
                auto* r = static_cast<Release*>(data);
                if (!(r->moved && r->ready()) && g_get_monotonic_time() < r->deadline)
                    return G_SOURCE_CONTINUE;
                r->started = StartHand({"mouseup", "1"}, &r->up);
                return G_SOURCE_REMOVE;
            },
            release);
        // The timer always ends by its deadline, before this wait gives up.
        if (!RunLoopUntil([&] { return release->up; }, 2 * kLoopPatienceMs)) return false;
        const bool released = release->started;
        delete release;
        return released;
    }

    const std::vector<POINT> kPath = [] {
        std::vector<POINT> path;
        for (POINT p : {POINT{30, 25},
                        {40, 30},
                        {100, 30},
                        {300, 30},
                        {420, 30},
                        {430, 25},
                        {435, 25},
                        {440, 25},
                        {440, 25}})
            path.push_back(POINT{kLeft + p.x, kTop + p.y});
        return path;
    }();
    const char* kSource = "<p style='margin:0;font-size:40px'>Drag</p>";
    const char* kTarget = "<p id='t' style='margin:0;font-size:40px'>Target</p>";
};

// A host that drags an HTML fragment from a press in its view.
struct DragSourceSink : RecordingSink {
    int lweOnLeftMouseDown(_DOMNODE_HANDLE*, int, int) override {
        events.push_back("left-down");
        return lwfSetClipboardHTML(client(), u"<b id='dragged'>dropped</b>", 1);
    }
};

// A host that lets drops through (answering 0 to both forms) or takes them over, and asks where they land.
struct DropSink : RecordingSink {
    int answer = 0;
    _DOMNODE_HANDLE* node = nullptr;  // where the drop lands, asked during the drop: no wait may hold it up
    int offset = -1;
    ~DropSink() { lwfReleaseNode(node); }
    int lweOnDragOver(unsigned long, POINTL, unsigned long*) override {
        if (!Heard("over")) events.push_back("over");
        return answer;
    }
    int lweOnDoDrop(IDataObject* data, unsigned long, POINTL, unsigned long*) override {
        events.push_back("drop");
        lwfGetDropTargetInfo(client(), &node, &offset);
        dropped = data ? Describe(data) : "no data";
        return answer;
    }
    // What the drag carried, copied while it is lent: the formats it has and their texts.
    static std::string Describe(IDataObject* data) {
        std::string text;
        const std::pair<DragDataFormat, const char*> kFormats[] = {
            {DDF_TEXT, "text"}, {DDF_HTML, "html"}, {DDF_URI_LIST, "uris"}, {DDF_FILES, "files"}};
        for (auto [format, name] : kFormats)
            if (data->HasFormat(format))
                text += std::string(name) + "=" + data->GetText(format).ToUtf8() + ";";
        return text;
    }
    std::string dropped;
    int lweOnDoDropEx(IDataObject*, unsigned long, POINTL, unsigned long*) override { return answer; }
};

TEST_F(DragTest, TheHostsFragmentIsDraggedIntoAnEditableViewThatLetsItDrop) {
    DragSourceSink source;
    DropSink target;
    _CLIENT_HANDLE* from = OpenAt(kLeft, Write("a.xhtml", Page(kSource)), source, 0);
    _CLIENT_HANDLE* to = OpenAt(kTargetLeft, Write("b.xhtml", Page(kTarget)), target, 1);
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    ASSERT_TRUE(DragWithTheMouse(kPath, [&] { return target.Heard("over"); }));
    ASSERT_TRUE(RunLoopUntil(
        [&] { return Text(Script(to, "String(!!document.getElementById('dragged'))")) == "true"; }));
    EXPECT_TRUE(target.Heard("over"));
    EXPECT_TRUE(target.Heard("drop"));
    EXPECT_EQ(Text(lwfGetTextNodeValue(target.node)), "Target");
    EXPECT_GE(target.offset, 0);
    EXPECT_EQ(target.dropped, "html=<b id='dragged'>dropped</b>;");
    EXPECT_EQ(lwfGetDropTargetInfo(from, nullptr, nullptr), 0);
}

TEST_F(DragTest, AHostThatTakesTheDropOverKeepsItFromThePage) {
    DragSourceSink source;
    DropSink target;
    target.answer = 1;
    _CLIENT_HANDLE* from = OpenAt(kLeft, Write("a.xhtml", Page(kSource)), source, 0);
    _CLIENT_HANDLE* to = OpenAt(kTargetLeft, Write("b.xhtml", Page(kTarget)), target, 1);
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    ASSERT_TRUE(DragWithTheMouse(kPath, [&] { return target.Heard("over"); }));
    ASSERT_TRUE(RunLoopUntil([&] { return target.Heard("drop"); }));
    Settle();
    EXPECT_EQ(Text(Script(to, "String(!!document.getElementById('dragged'))")), "false");
    EXPECT_EQ(Text(Script(to, "document.body.textContent")), "Target");
}

TEST_F(DragTest, FilesDraggedFromAnotherProgramReachTheHostAsAddressesAndPaths) {
    // The other program: a box that drags two addresses, one of them a local file.
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    m_windows.push_back(window);
    GtkWidget* box = gtk_event_box_new();
    gtk_widget_set_size_request(box, 300, 200);
    gtk_container_add(GTK_CONTAINER(window), box);
    const GtkTargetEntry uris = {const_cast<gchar*>("text/uri-list"), 0, 0};
    gtk_drag_source_set(box, GDK_BUTTON1_MASK, &uris, 1, GDK_ACTION_COPY);
    const auto serve = +[](GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint, guint) {
        const gchar* list[] = {"file:///tmp/some%20book.epub", "https://example.com/", nullptr};
        gtk_selection_data_set_uris(data, const_cast<gchar**>(list));
    };
    g_signal_connect(box, "drag-data-get", G_CALLBACK(serve), nullptr);
    gtk_window_move(GTK_WINDOW(window), kLeft, kTop);
    gtk_widget_show_all(window);
    ASSERT_TRUE(RunLoopUntil([&] { return gtk_widget_get_mapped(box) != 0; }));
    DropSink target;
    target.answer = 1;
    ASSERT_NE(OpenAt(kTargetLeft, Write("b.xhtml", Page(kTarget)), target, 1), nullptr);
    ASSERT_TRUE(DragWithTheMouse(kPath, [&] { return target.Heard("over"); }));
    ASSERT_TRUE(RunLoopUntil([&] { return target.Heard("drop"); }));
    EXPECT_EQ(target.dropped,
              "uris=file:///tmp/some%20book.epub\nhttps://example.com/;files=/tmp/some book.epub;");
}

// A host that lets drags of its page's content start, or refuses them.
struct StartSink : RecordingSink {
    int answer = 0;
    int lweOnStartDrag(IDataObject* data, unsigned long, POINTL, unsigned long*) override {
        events.push_back("start");
        started = data ? DropSink::Describe(data) : "no data";
        return answer;
    }
    std::string started;
    int lweOnStartDragEx(IDataObject*, unsigned long, POINTL, unsigned long*) override { return answer; }
};

TEST_F(DragTest, SelectedTextDragsOnlyWhenTheHostLetsItStart) {
    for (int answer : {1, 0}) {
        SCOPED_TRACE(answer);
        StartSink source;
        source.answer = answer;
        DropSink target;
        _CLIENT_HANDLE* from = OpenAt(
            kLeft, Write("a.xhtml", Page("<p id='p' style='margin:0;font-size:40px'>Moved</p>")), source, 0);
        _CLIENT_HANDLE* to = OpenAt(kTargetLeft, Write("b.xhtml", Page(kTarget)), target, 1);
        ASSERT_NE(from, nullptr);
        ASSERT_NE(to, nullptr);
        ASSERT_EQ(lwfSelectAllContentOfNode(from, Keep(lwfGetElementById(from, u"p"))), 1);
        ASSERT_TRUE(DragWithTheMouse(kPath));
        ASSERT_TRUE(RunLoopUntil([&] { return source.Heard("start"); }));
        EXPECT_NE(source.started.find("text=Moved;"), std::string::npos) << source.started;
        if (answer == 0)
            EXPECT_TRUE(RunLoopUntil([&] {
                return Text(Script(to, "document.body.textContent")).find("Moved") != std::string::npos;
            }));
        Settle();
        EXPECT_EQ(target.Heard("drop"), answer == 0);
        if (answer == 0) {
            EXPECT_NE(target.dropped.find("text=Moved;"), std::string::npos) << target.dropped;
            EXPECT_NE(target.dropped.find("html="), std::string::npos) << target.dropped;
        }
        EXPECT_EQ(Text(Script(to, "document.body.textContent")).find("Moved") != std::string::npos,
                  answer == 0);
        for (_CLIENT_HANDLE* c : {from, to}) lwfClose(c);
        m_clients.clear();
    }
}

// A host that hears of rectangles dragged on the page.
struct RectSink : RecordingSink {
    void lweOnStartDisplayDragRect(_DOMNODE_HANDLE*, int x, int y) override {
        events.push_back("rect-start " + std::to_string(x) + "," + std::to_string(y));
    }
    void lweOnEndDisplayDragRect(_DOMNODE_HANDLE*, int x, int y, int width, int height) override {
        events.push_back("rect-end " + std::to_string(x) + "," + std::to_string(y) + " " +
                         std::to_string(width) + "x" + std::to_string(height));
    }
};

TEST_F(DragTest, ARectangleDraggedOnAnEditedPagesBackgroundIsDrawnAndReported) {
    RectSink sink;
    _CLIENT_HANDLE* client = OpenAt(kLeft, Write("a.xhtml", Page("<p style='margin:0'>x</p>")), sink, 1);
    ASSERT_NE(client, nullptr);
    ASSERT_EQ(lwfSetSimpleDesignMode(client, 1), 1);  // no rulers: the view fills its window
    std::vector<std::string> press = {"mousemove", std::to_string(kLeft + 100), std::to_string(kTop + 150),
                                      "mousedown", "1"};
    AddMoves(press, {{kLeft + 120, kTop + 160}, {kLeft + 150, kTop + 180}, {kLeft + 160, kTop + 190}});
    ASSERT_TRUE(Hand(press));
    ASSERT_TRUE(RunLoopUntil([&] { return sink.Heard("rect-start 100,150"); }));
    // Drawn while it drags: its left edge runs down from the press.
    const auto edgeShows = [&] {
        HBITMAP bitmap = lwfGetBitmapOfPage(client);
        bool shows = false;
        for (int y = 150; bitmap && y < 190; ++y) shows = shows || PixelRgb(bitmap, 100, y) == 0x0078D7;
        if (bitmap) DeleteObject(bitmap);
        return shows;
    };
    EXPECT_TRUE(RunLoopUntil(edgeShows));
    ASSERT_TRUE(Hand({"mouseup", "1"}));
    ASSERT_TRUE(RunLoopUntil([&] { return sink.Heard("rect-end 100,150 60x40"); }));
    EXPECT_FALSE(edgeShows());
    EXPECT_EQ(Text(lwfGetSelectedText(client)), "");  // a rectangle, not a selection
}

TEST_F(DragTest, EasySelectionTakesTheWholeWordsAMouseSelectionTouches) {
    RecordingSink sink;
    _CLIENT_HANDLE* client =
        OpenAt(kLeft,
               Write("a.xhtml",
                     Page("<p style=\"margin:0;font:40px/50px 'DejaVu Sans Mono'\">alpha beta gamma</p>")),
               sink, 0);
    ASSERT_NE(client, nullptr);
    // From the middle of "alpha" (24 pixels a letter) to the middle of "beta".
    const std::vector<POINT> path = {
        {kLeft + 60, kTop + 25}, {kLeft + 100, kTop + 25}, {kLeft + 192, kTop + 25}};
    EXPECT_EQ(lwfGetEasySelectionMode(client), 0);
    ASSERT_TRUE(DragWithTheMouse(path));
    ASSERT_TRUE(RunLoopUntil([&] { return Text(lwfGetSelectedText(client)) == "pha be"; }));
    EXPECT_EQ(lwfSetEasySelectionMode(client, 1), 1);
    EXPECT_EQ(lwfGetEasySelectionMode(client), 1);
    ASSERT_EQ(lwfClearSelection(client), 1);
    // Pressed a little further on ("alp|ha"), or the press would count as the second of a double click.
    ASSERT_TRUE(
        DragWithTheMouse({{kLeft + 68, kTop + 25}, {kLeft + 100, kTop + 25}, {kLeft + 192, kTop + 25}}));
    EXPECT_TRUE(RunLoopUntil([&] { return Text(lwfGetSelectedText(client)) == "alpha beta"; }));
    EXPECT_EQ(lwfSetEasySelectionMode(nullptr, 1), 0);
}

}  // namespace
