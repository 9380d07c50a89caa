/*
 * Drives real web views with made-up GDK events and checks what the host's sink hears and what the
 * page sees. Each test opens a page with a recording sink, builds events aimed at the view's
 * window, and hands them to the widget directly or through GDK's queue. Sink calls made during
 * direct delivery can be checked at once. Effects that pass through the page come later, so those
 * tests run the main loop until a script's answer or a recorded event shows them.
 */
#include <gtk/gtk.h>

#include <algorithm>

#include "ViewFixture.h"

namespace {

// Builds the events for the tests below. The caller owns what NewEvent and Button return and must
// free it with gdk_event_free, also after gdk_event_put, which queues a copy.
class InputTest : public ViewTest {
protected:
    // An input event aimed at the view's window, as the window system would send it.
    GdkEvent* NewEvent(_CLIENT_HANDLE* client, GdkEventType type) {
        GtkWidget* view = lwfGetWebViewWindow(client);
        GdkEvent* event = gdk_event_new(type);
        // gdk_event_free drops a reference to the event's window, so the event needs one of its
        // own; without it each freed event would take a reference away from the view.
        event->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(view)));
        event->any.send_event = TRUE;
        GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
        // The key press is the one type given the seat's keyboard; a test that sends
        // GDK_KEY_RELEASE would get the pointer unless this condition grows.
        gdk_event_set_device(
            event, type == GDK_KEY_PRESS ? gdk_seat_get_keyboard(seat) : gdk_seat_get_pointer(seat));
        return event;
    }
    GdkEvent* Button(_CLIENT_HANDLE* client, GdkEventType type, double x, double y) {
        GdkEvent* event = NewEvent(client, type);
        event->button.button = 1;
        event->button.x = x;
        event->button.y = y;
        event->button.x_root = x;
        event->button.y_root = y;
        event->button.time = GDK_CURRENT_TIME;
        return event;
    }
    void Click(_CLIENT_HANDLE* client, double x, double y) {
        for (GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
            GdkEvent* event = Button(client, type, x, y);
            gtk_widget_event(lwfGetWebViewWindow(client), event);
            gdk_event_free(event);
        }
    }
    // Counts the presses that reach the page's document. The counter starts at 0 in the page's
    // head, so a script can read it before the first click.
    const char* kCounting =
        "<script>window.downs = 0; document.addEventListener('mousedown', function () { downs++; });"
        "</script>";
};

TEST_F(InputTest, AClickReachesTheSinkWithItsNodeAndAHandledOneNeverReachesThePage) {
    RecordingSink sink;
    _CLIENT_HANDLE* client =
        Open(Write("a.xhtml", Page("<p style='margin:0;font-size:40px'>Click</p>", kCounting)), sink, true);
    ASSERT_NE(client, nullptr);
    // The first click is answered with 1 and the second with 0, with no loop run in between, so
    // each answer has to be taken while its press is being delivered.
    sink.leftDownResult = 1;
    Click(client, 20, 20);
    sink.leftDownResult = 0;
    Click(client, 20, 20);
    ASSERT_TRUE(RunLoopUntil([&] { return Text(Script(client, "String(downs)")) == "1"; }));
    // The counter may read 1 before a wrongly forwarded press has arrived. Settling gives such a
    // press time to show as 2 in the second reading.
    Settle();
    EXPECT_EQ(Text(Script(client, "String(downs)")), "1");
    EXPECT_EQ(sink.leftDownNodes, (std::vector<std::string>{"#text", "#text"}));
}

TEST_F(InputTest, KeysArriveAsVirtualKeyCodes) {
    RecordingSink sink;
    _CLIENT_HANDLE* client = Open(Write("a.xhtml", Page("<p>x</p>")), sink, true);
    ASSERT_NE(client, nullptr);
    for (guint keyval : {GDK_KEY_Page_Down, GDK_KEY_Left, GDK_KEY_a}) {
        GdkEvent* event = NewEvent(client, GDK_KEY_PRESS);
        event->key.keyval = keyval;
        GdkKeymapKey* keys = nullptr;
        gint count = 0;
        // The first keymap entry supplies a hardware code that agrees with the key value. The
        // array is allocated by GDK and freed below; it stays null when the layout lacks the key,
        // which g_free accepts.
        if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_display_get_default()), keyval,
                                              &keys, &count))
            event->key.hardware_keycode = guint16(keys[0].keycode);
        g_free(keys);
        gtk_widget_event(lwfGetWebViewWindow(client), event);
        gdk_event_free(event);
    }
    // The lower-case key value a arrives as 'A', since a virtual key code names the key and not
    // the character typed.
    EXPECT_EQ(sink.keys, (std::vector<unsigned>{0x22, 0x25, 'A'}));
}

TEST_F(InputTest, InputDuringACallIntoThePageWaitsAndKeepsItsOrder) {
    RecordingSink sink;
    _CLIENT_HANDLE* client =
        Open(Write("a.xhtml", Page("<p style='margin:0;font-size:40px'>Click</p>")), sink, true);
    ASSERT_NE(client, nullptr);
    for (GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
        GdkEvent* event = Button(client, type, 20, 20);
        // Queued instead of passed to gtk_widget_event, which would deliver it here, before the
        // script call has begun to wait.
        gdk_event_put(event);
        gdk_event_free(event);
    }
    EXPECT_EQ(Text(Script(client, "6*7")), "42");  // the events arrive while this call waits
    // A marker in the sink's own list gives the input something to be ordered against: the call's
    // return first, then left-down, then left-up.
    sink.events.push_back("call returned");
    ASSERT_TRUE(RunLoopUntil([&] { return sink.Heard("left-up"); }));
    const auto returned = std::find(sink.events.begin(), sink.events.end(), "call returned");
    const auto down = std::find(sink.events.begin(), sink.events.end(), "left-down");
    const auto up = std::find(sink.events.begin(), sink.events.end(), "left-up");
    EXPECT_LT(returned, down);
    // The wait above ensures that left-up is in the list. A missing left-down would be end(),
    // which is not below up, so this line also proves that the press was heard.
    EXPECT_LT(down, up);
}

TEST_F(InputTest, TheHostHearsTheCursorOfWhatThePointerIsOver) {
    struct CursorSink : RecordingSink {
        std::vector<std::string> cursors;
        // Keeps one row per call: node name, cursor type and the last argument. Returning 0 leaves
        // the cursor to the view.
        int lweOnSetCursor(_DOMNODE_HANDLE* node, MouseCursorType type, int shown) override {
            cursors.push_back(lwfGetNodeName(node).ToUtf8() + " " + std::to_string(int(type)) + " " +
                              std::to_string(shown));
            return 0;
        }
    } sink;
    _CLIENT_HANDLE* client =
        Open(Write("a.xhtml", Page("<p style='margin:0;font-size:40px'>Text <a href='x.xhtml'>link</a></p>"
                                   "<div style='cursor:none;height:50px'/>"
                                   "<div style='cursor:move;height:50px'/>")),
             sink, true);
    ASSERT_NE(client, nullptr);
    // The points hit in turn the text, the link, the paragraph beside its text, the cursor:none
    // box, the cursor:move box and the space below them, one for each expected row.
    for (POINT p :
         {POINT{20, 20}, POINT{140, 20}, POINT{400, 20}, POINT{20, 80}, POINT{20, 130}, POINT{20, 300}}) {
        GdkEvent* event = NewEvent(client, GDK_MOTION_NOTIFY);
        event->motion.x = event->motion.x_root = p.x;
        event->motion.y = event->motion.y_root = p.y;
        event->motion.time = GDK_CURRENT_TIME;
        gtk_widget_event(lwfGetWebViewWindow(client), event);
        gdk_event_free(event);
    }
    EXPECT_EQ(sink.cursors, (std::vector<std::string>{"#text 1 1", "#text 2 1", "p 0 1", "div 37 1",
                                                      "div 4 0", "html 0 1"}));
}

TEST_F(InputTest, AHostThatSetsTheCursorKeepsTheViewsOwnFromShowing) {
    struct CursorSink : RecordingSink {
        int answer = 0;
        int lweOnSetCursor(_DOMNODE_HANDLE*, MouseCursorType, int) override { return answer; }
    } sink;
    _CLIENT_HANDLE* client =
        Open(Write("a.xhtml",
                   Page("<p style='margin:0;font-size:40px'>Text</p><div style='cursor:move;height:50px'/>",
                        "<script>document.addEventListener('mousemove', e => window.lastY = e.clientY);"
                        "</script>")),
             sink, true);
    ASSERT_NE(client, nullptr);
    GdkWindow* window = gtk_widget_get_window(lwfGetWebViewWindow(client));
    // Each call needs a y different from the one before. The wait compares the page's lastY with
    // y, so a repeated value would be met by the earlier move and prove nothing about this one. A
    // failed ASSERT_TRUE here leaves the lambda, not the test.
    const auto moveTo = [&](int x, int y) {
        GdkEvent* event = NewEvent(client, GDK_MOTION_NOTIFY);
        event->motion.x = event->motion.x_root = x;
        event->motion.y = event->motion.y_root = y;
        event->motion.time = GDK_CURRENT_TIME;
        gtk_widget_event(lwfGetWebViewWindow(client), event);
        gdk_event_free(event);
        // The engine chose its cursor for the move before its page answers this.
        ASSERT_TRUE(
            RunLoopUntil([&] { return Text(Script(client, "String(window.lastY)")) == std::to_string(y); }));
    };
    moveTo(20, 20);
    ASSERT_TRUE(RunLoopUntil([&] { return gdk_window_get_cursor(window) != nullptr; }));
    // Kept for the last check: the cursor that comes back must be the box's, not this one from the
    // text.
    GdkCursor* text = gdk_window_get_cursor(window);
    // Held: the engine's move cursor over the box never shows; the host's window shows through.
    sink.answer = 1;
    // Both moves stay inside the box, so the second checks that the cursor also stays held when
    // the pointer has not entered anything new.
    moveTo(20, 70);
    moveTo(22, 72);
    EXPECT_EQ(gdk_window_get_cursor(window), nullptr);
    // Let go: the engine's choice made meanwhile comes back.
    sink.answer = 0;
    moveTo(24, 74);
    EXPECT_TRUE(RunLoopUntil([&] { return gdk_window_get_cursor(window) != nullptr; }));
    EXPECT_NE(gdk_window_get_cursor(window), text);
}

TEST_F(InputTest, KeysWhileAnInputMethodComposesAreItsOwn) {
    struct ImeSink : RecordingSink {
        std::vector<unsigned> imeKeys;
        void lweOnImeStartComposition() override { events.push_back("ime-start"); }
        void lweOnImeEndComposition() override { events.push_back("ime-end"); }
        int lweOnImeKeyPress(WPARAM key, LPARAM) override {
            imeKeys.push_back(unsigned(key));
            return 1;
        }
    } sink;
    _CLIENT_HANDLE* client = Open(Write("a.xhtml", Page("<p contenteditable='true'>x</p>")), sink, true);
    ASSERT_NE(client, nullptr);
    const auto press = [&](guint keyval) {
        GdkEvent* event = NewEvent(client, GDK_KEY_PRESS);
        event->key.keyval = keyval;
        GdkKeymapKey* keys = nullptr;
        gint count = 0;
        if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_display_get_default()), keyval,
                                              &keys, &count))
            event->key.hardware_keycode = guint16(keys[0].keycode);
        g_free(keys);
        gtk_widget_event(lwfGetWebViewWindow(client), event);
        gdk_event_free(event);
    };
    // One key before, one during and one after the composition: a and c must be heard as ordinary
    // keys, and b through lweOnImeKeyPress alone.
    press(GDK_KEY_a);
    Script(client, "document.dispatchEvent(new CompositionEvent('compositionstart'))");
    // The sink learns of the composition from the page, some time after the script has run.
    // Pressing b before this wait ends could still count it as an ordinary key; the wait for the
    // end protects c in the same way.
    ASSERT_TRUE(RunLoopUntil([&] { return sink.Heard("ime-start"); }));
    press(GDK_KEY_b);
    Script(client, "document.dispatchEvent(new CompositionEvent('compositionend'))");
    ASSERT_TRUE(RunLoopUntil([&] { return sink.Heard("ime-end"); }));
    press(GDK_KEY_c);
    EXPECT_EQ(sink.keys, (std::vector<unsigned>{'A', 'C'}));
    EXPECT_EQ(sink.imeKeys, std::vector<unsigned>{'B'});
}

}  // namespace
