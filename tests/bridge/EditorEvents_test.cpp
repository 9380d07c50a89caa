// The dispatcher on a client without a view: the events below never ask the page anything.
#include "EditorEvents.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drag.h"

namespace {

// Keeps just enough to check by value: a count of modified reports and one number for each caret.
// The press is answered with 1 only at (1, 2), so that answer proves both coordinates came through
// in the right order.
class Sink : public CLoomworkEvent {
public:
    void lweOnDocumentModified() override { ++modified; }
    void lweOnCaretSelected(_DOMNODE_HANDLE*, SelectPositionType type, int offset) override {
        // Packs type and offset into one number, for example type 0 with offset 3 as 3. Offsets
        // below 100 keep the two apart.
        carets.push_back(int(type) * 100 + offset);
    }
    int lweOnLeftMouseDown(_DOMNODE_HANDLE*, int x, int y) override { return x == 1 && y == 2; }
    int modified = 0;
    std::vector<int> carets;
};

// Gives each test a listed client whose view is a mere address. Tests set the sink themselves and
// send events through Send.
class Dispatch : public ::testing::Test {
protected:
    void SetUp() override {
        m_client = new _client_info;
        m_client->m_view = reinterpret_cast<WebKitWebView*>(&m_fakeView);  // never used by these events
        // The dispatcher is handed nothing but a view pointer, and a view that no client owns
        // gives NoClient. The client must be on the list to be found.
        OpenList().Add(m_client);
    }
    void TearDown() override {
        // Cleared first, so that the address of a plain int does not go into the teardown as a web
        // view.
        m_client->m_view = nullptr;
        DestroyClient(m_client);
    }
    int Send(EditorEventArgs args, DispatchResult* result = nullptr) {
        // Starts at -1, so an answer that the dispatcher did not write cannot pass for 0 or 1.
        int handled = -1;
        const DispatchResult r = DispatchEditorEvent(m_client->m_view, args, &handled);
        if (result) *result = r;
        return handled;
    }
    static EditorEventArgs Event(int type) {
        EditorEventArgs args;
        args.type = type;
        return args;
    }

    int m_fakeView = 0;
    _client_info* m_client = nullptr;
};

TEST_F(Dispatch, OnlyTheFirstChangeSinceTheFlagWasClearedIsReported) {
    Sink sink;
    m_client->m_sink = &sink;
    // Six changes in a row make one report: the first sets the flag and the other five find it
    // set.
    for (int type : {EET_INSERT_NODE, EET_REMOVE_NODE, EET_ATTRIBUTE_CHANGED, EET_TEXT_CHANGED,
                     EET_REMOVE_NODE_AFTER_CHILDREN_CHANGED, EET_REMOVE_BEFORE_NODE})
        Send(Event(type));
    EXPECT_EQ(sink.modified, 1);
    EXPECT_EQ(lwfIsDocumentModified(HandleOf(m_client)), 1);
    // Clearing the flag arms the report again, so the next change raises the count from 1 to 2.
    EXPECT_EQ(lwfSetDocumentModifiedFlag(HandleOf(m_client), 0), 1);
    Send(Event(EET_TEXT_CHANGED));
    EXPECT_EQ(sink.modified, 2);
    Send(Event(EET_SINGLE_SELECTED));  // not a change
    EXPECT_EQ(sink.modified, 2);
}

TEST_F(Dispatch, HandledResultsFollowTheSinkAndItsDefaults) {
    CLoomworkEvent defaults;
    m_client->m_sink = &defaults;
    // The answers come from the bodies of the base class. Types 0 and 48 come back unhandled yet
    // with Ok, so "not handled" is no failure.
    const struct {
        int type;
        int handled;
    } kCases[] = {{EET_RBUTTON_DOWN, 1},
                  {EET_RBUTTON_DBLCLK, 1},
                  {EET_RBUTTON_UP, 1},
                  {EET_SPELL_CHECK, 1},
                  {EET_LBUTTON_UP, 0},
                  {EET_KEY_DOWN, 0},
                  {EET_MOUSE_WHEEL, 0},
                  {EET_IME_COMPOSITION, 1},
                  {EET_CARET_SELECTED, 0},
                  {0, 0},
                  {48, 0}};
    for (const auto& c : kCases) {
        DispatchResult result;
        EXPECT_EQ(Send(Event(c.type), &result), c.handled) << c.type;
        EXPECT_EQ(result, DispatchResult::Ok);
    }
    Sink sink;
    m_client->m_sink = &sink;
    EditorEventArgs press = Event(EET_LBUTTON_DOWN);
    press.x = 1;
    press.y = 2;
    EXPECT_EQ(Send(press), 1);
}

TEST_F(Dispatch, DefaultBodiesOfTheDragCallbacksReportHandled) {
    CLoomworkEvent defaults;
    unsigned long effect = 0;
    EXPECT_EQ(defaults.lweOnStartDrag(nullptr, 0, POINTL{}, &effect), 1);
    EXPECT_EQ(defaults.lweOnDoDropEx(nullptr, 0, POINTL{}, &effect), 1);
    EXPECT_EQ(defaults.lweOnDragOver(0, POINTL{}, &effect), 1);
    EXPECT_EQ(defaults.lweOnMouseMove(nullptr, 0, 0), 0);
    EXPECT_EQ(defaults.lweOnSetResizeType(nullptr, RP_LEFT), SRT_NONE);
    // Starts with four values other than zero, so that the clearing done by the default body can
    // be seen.
    RECT margin{1, 2, 3, 4};
    defaults.lweOnSetPrintMargin(&margin);
    EXPECT_EQ(margin, RECT{});
}

TEST_F(Dispatch, ASinkIsDestroyedWholeThroughItsBaseClass) {
    // Deleting through the base pointer reaches this destructor only if the base's is virtual. The
    // flag lives outside the object, so it can be read after the delete.
    struct Derived : CLoomworkEvent {
        explicit Derived(bool* gone) : gone(gone) {}
        ~Derived() override { *gone = true; }
        bool* gone;
    };
    bool gone = false;
    CLoomworkEvent* sink = new Derived(&gone);
    delete sink;
    EXPECT_TRUE(gone);
}

TEST_F(Dispatch, EventsOfAReloadingOrUnknownViewAreDropped) {
    Sink sink;
    m_client->m_sink = &sink;
    // While this is set the sink hears nothing, and the result is the same NoClient as for a view
    // that is not listed.
    m_client->m_reloading = 1;
    DispatchResult result;
    EditorEventArgs caret = Event(EET_CARET_SELECTED);
    Send(caret, &result);
    EXPECT_EQ(result, DispatchResult::NoClient);
    m_client->m_reloading = 0;
    int handled;
    // Its address serves as a view that no client on the list has.
    int other = 0;
    EXPECT_EQ(DispatchEditorEvent(reinterpret_cast<WebKitWebView*>(&other), caret, &handled),
              DispatchResult::NoClient);
    EXPECT_TRUE(sink.carets.empty());

    // A reading view's caret reaches the sink as it is: the place-holder hooks are not asked.
    caret.second = 7;  // a position type out of range becomes 0
    caret.third = 3;
    Send(caret);
    // 0 * 100 + 3 = 3, where a type passed on unchanged would have given 703. The single entry
    // also shows that the two events before it were dropped.
    EXPECT_EQ(sink.carets, std::vector<int>{3});
}

TEST_F(Dispatch, DragEventsReachTheSinkWhichMayChangeTheEffectAndTakeThemOver) {
    struct DragSink : CLoomworkEvent {
        std::vector<std::string> heard;
        int answer = 0;
        drag::DragData data;
        // Notes the effect before overwriting it, so the entry shows the value sent in and the
        // caller's variable the value sent back.
        int Note(const char* name, unsigned long keys, POINTL point, unsigned long* effect) {
            heard.push_back(std::string(name) + " " + std::to_string(keys) + " " + std::to_string(point.x) +
                            "," + std::to_string(point.y) + " " + std::to_string(*effect));
            *effect = 1;  // copy only
            return answer;
        }
        int lweOnStartDrag(IDataObject* d, unsigned long k, POINTL p, unsigned long* e) override {
            // Another data object than the one sent gives -1, which matches neither expected
            // answer. The same holds for the three callbacks after it.
            return d == &data ? Note("start", k, p, e) : -1;
        }
        int lweOnDoDrop(IDataObject* d, unsigned long k, POINTL p, unsigned long* e) override {
            return d == &data ? Note("drop", k, p, e) : -1;
        }
        int lweOnStartDragEx(IDataObject* d, unsigned long k, POINTL p, unsigned long* e) override {
            return d == &data ? Note("start-ex", k, p, e) : -1;
        }
        int lweOnDoDropEx(IDataObject* d, unsigned long k, POINTL p, unsigned long* e) override {
            return d == &data ? Note("drop-ex", k, p, e) : -1;
        }
        // This callback gets no data object, so there is none to compare.
        int lweOnDragOver(unsigned long k, POINTL p, unsigned long* e) override {
            return Note("over", k, p, e);
        }
    } sink;
    m_client->m_sink = &sink;
    // Stands in the order of the event types from EET_START_DRAG to EET_DRAG_OVER, as the type's
    // distance from the first is the index below.
    const char* const kNames[] = {"start", "drop", "start-ex", "drop-ex", "over"};
    // The sink's answer comes back as the handled value, and the effect is changed whichever
    // answer it gives.
    for (int answer : {0, 1}) {
        sink.answer = answer;
        for (int type = EET_START_DRAG; type <= EET_DRAG_OVER; ++type) {
            sink.heard.clear();
            unsigned long effect = 7;
            EditorEventArgs args = Event(type);
            args.first = 0x9;  // left button and control
            args.x = 30;
            args.y = 40;
            args.effect = &effect;
            args.data = &sink.data;
            EXPECT_EQ(Send(args), answer) << type;
            // For the first type this is "start 9 30,40 7": keys, point and the effect as sent.
            EXPECT_EQ(sink.heard,
                      std::vector<std::string>{std::string(kNames[type - EET_START_DRAG]) + " 9 30,40 7"});
            EXPECT_EQ(effect, 1u);
        }
    }
}

TEST(DragEffects, DropEffectsAndDragActionsMapBothWays) {
    // The default action has no effect of its own and drops out of the result.
    EXPECT_EQ(drag::EffectOf(GDK_ACTION_COPY | GDK_ACTION_MOVE | GDK_ACTION_DEFAULT),
              drag::kEffectCopy | drag::kEffectMove);
    EXPECT_EQ(drag::EffectOf(GDK_ACTION_LINK), drag::kEffectLink);
    EXPECT_EQ(drag::EffectOf(0), drag::kEffectNone);
    // A drag ends in one action, so a set of effects is narrowed to one: move goes before link
    // here, and copy before move in the next line.
    EXPECT_EQ(drag::ActionOf(drag::kEffectMove | drag::kEffectLink), unsigned(GDK_ACTION_MOVE));
    EXPECT_EQ(drag::ActionOf(drag::kEffectCopy | drag::kEffectMove), unsigned(GDK_ACTION_COPY));
    EXPECT_EQ(drag::ActionOf(drag::kEffectNone), 0u);  // refused
}

TEST(DragData, AddressesGiveTheirLocalFilesAndAbsentFormatsAnswerEmpty) {
    drag::DragData data;
    EXPECT_EQ(data.HasFormat(DDF_TEXT), 0);
    EXPECT_EQ(data.HasFormat(DDF_URI_LIST), 0);
    EXPECT_EQ(data.GetItemCount(DDF_FILES), 0);
    // Two of the four are local files: the one without a host, whose %20 becomes a space, and the
    // one on localhost. The web address and the file on another host stay in the address list
    // only.
    data.SetUris({u"file:///tmp/a%20b.txt", u"https://example.com/x", u"file://localhost/c",
                  u"file://elsewhere.example/d"});
    EXPECT_EQ(data.HasFormat(DDF_URI_LIST), 1);
    EXPECT_EQ(data.GetItemCount(DDF_URI_LIST), 4);
    EXPECT_EQ(data.GetItem(DDF_URI_LIST, 1), CString(u"https://example.com/x"));
    EXPECT_EQ(data.GetText(DDF_FILES), CString(u"/tmp/a b.txt\n/c"));
    // Two files have the indexes 0 and 1, so 2 is just past the end. It gives an empty text, as -1
    // does.
    EXPECT_EQ(data.GetItem(DDF_FILES, 2), CString());
    EXPECT_EQ(data.GetItem(DDF_FILES, -1), CString());
    EXPECT_EQ(data.HasFormat(DDF_HTML), 0);
    EXPECT_EQ(data.GetText(DDF_TEXT), CString());
    // A number outside the named formats is answered like an absent one.
    EXPECT_EQ(data.GetText(DragDataFormat(9)), CString());
    data.SetText(u"");  // an empty text is still a text
    EXPECT_EQ(data.HasFormat(DDF_TEXT), 1);
}

}  // namespace
