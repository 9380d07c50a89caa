/*
 * Drives the bridge's exported calls on live views and checks what comes of them: undo steps,
 * table editing, place-holder selection, rulers with guide lines, the clipboard and a deletion by
 * key press. A test opens a page through the fixture, takes node handles from the client handle,
 * and makes its change by a call or by a hand-built GTK event. The outcome is then read back
 * through a query call, through a script run in the page, or from the list of events in the sink.
 * What the page reports by itself arrives later, so such checks run the main loop first.
 */
#include <gtk/gtk.h>

#include "ViewFixture.h"

namespace {

using EditingTest = ViewTest;

TEST_F(EditingTest, ChangesUndoAndRedoAsStepsAndGroups) {
    RecordingSink sink;
    _CLIENT_HANDLE* client = Open(Write("a.xhtml", Page("<p id='a'>old</p><p id='b'>b</p>")), sink, false, 1);
    ASSERT_NE(client, nullptr);
    // The 1 passed on opening does not switch design mode on: the view still answers 0 until
    // lwfSetDesignMode is called.
    EXPECT_EQ(lwfGetDesignMode(client), 0);
    EXPECT_EQ(lwfSetDesignMode(client, 1), 1);
    EXPECT_EQ(lwfGetDesignMode(client), 1);
    // Switching the mode leaves no step behind, so the text change below is the first thing that
    // can be undone.
    EXPECT_EQ(lwfCanUndo(client), 0);

    _DOMNODE_HANDLE* a = Keep(lwfGetElementById(client, u"a"));
    _DOMNODE_HANDLE* b = Keep(lwfGetElementById(client, u"b"));
    // This change stands outside the group and makes a step of its own. The history then holds two
    // steps: the text, and both class changes together.
    ASSERT_EQ(lwfSetTextContent(a, u"new"), 1);
    ASSERT_EQ(lwfStartUndoGroup(client), 1);
    lwfSetAttribute(a, u"class", u"x");
    lwfSetAttribute(b, u"class", u"y");
    ASSERT_EQ(lwfEndUndoGroup(client), 1);
    EXPECT_EQ(lwfCanUndo(client), 1);

    // Reads the page afresh on each call as text/class of a/class of b, with an empty part for a
    // missing class: "new//" means new text and no classes. The script runs between undo and redo,
    // so it must not itself count as a change.
    const auto state = [&] {
        return Text(Script(client,
                           "var a = document.getElementById('a'), b = document.getElementById('b');"
                           "[a.textContent, a.className, b.className].join('/')"));
    };
    EXPECT_EQ(state(), "new/x/y");
    EXPECT_EQ(lwfUndo(client), 1);  // the group as one step
    EXPECT_EQ(state(), "new//");
    // The second undo takes back the text and empties the history. Two steps could now be redone,
    // yet lwfCanRedo answers 1: it is a yes or no, not a count.
    EXPECT_EQ(lwfUndo(client), 1);
    EXPECT_EQ(state(), "old//");
    EXPECT_EQ(lwfCanUndo(client), 0);
    EXPECT_EQ(lwfCanRedo(client), 1);
    // One redo brings back the text step alone. The group is still waiting to be redone, which
    // gives the next change something to drop.
    EXPECT_EQ(lwfRedo(client), 1);
    EXPECT_EQ(state(), "new//");
    lwfSetAttribute(b, u"title", u"t");  // a new change drops what could be redone
    EXPECT_EQ(lwfCanRedo(client), 0);
    EXPECT_EQ(lwfUndo(nullptr), 0);
}

TEST_F(EditingTest, TablesGrowMergeAndRefuseWhatCannotBeDone) {
    RecordingSink sink;
    _CLIENT_HANDLE* client =
        Open(Write("a.xhtml", Page("<table id='t'><tr><td id='c00'>a</td><td id='c01'>b</td></tr>"
                                   "<tr><td>c</td><td>d</td></tr></table><p id='p'>x</p>")),
             sink, false, 1);
    ASSERT_NE(client, nullptr);
    // Writes one digit per cell, its colSpan, with the rows parted by a bar: "3|111|111" is a row
    // of one cell three columns wide above two rows of three cells. This reads clearly as long as
    // the spans stay below 10.
    const auto shape = [&] {
        return Text(Script(
            client,
            "Array.from(document.getElementById('t').rows).map(function (r) {"
            " return Array.from(r.cells).map(function (c) { return c.colSpan; }).join(''); }).join('|')"));
    };
    // The table calls take no cell: they act on the selection. The caret is put in the paragraph
    // first to show that they refuse when it lies outside the table.
    lwfSelectCaret(client, Keep(lwfGetElementById(client, u"p")), SPT_START_OF_CONTENT, -1);
    EXPECT_EQ(lwfRemoveWidthStyleOfTableCell(client, 0), 0);  // no cell selected
    EXPECT_EQ(lwfMergeCell(client), 0);

    // The caret goes into the cell's text node and not on the cell, so the cell has to be found
    // from a position inside it.
    lwfSelectCaret(client, Keep(lwfGetFirstChildNode(Keep(lwfGetElementById(client, u"c00")))), SPT_OFFSET,
                   0);
    EXPECT_EQ(lwfIsTableCellSelected(client), 1);
    EXPECT_EQ(lwfMergeCell(client), 0);  // one cell cannot be merged
    // Both insertions start from the caret's cell, and no new selection is made between them, so
    // the caret must survive the first. The 2 by 2 table becomes 3 by 3.
    EXPECT_EQ(lwfInsertRowToBottom(client, 1), 1);
    EXPECT_EQ(lwfInsertColToRight(client, 1), 1);
    EXPECT_EQ(shape(), "111|111|111");
    // The range runs from before "a" to after "b", offset 1 being the end of that one-letter text.
    // It covers the three cells of the first row, whose spans add up to 1 + 1 + 1 = 3.
    lwfSelectRange(client, Keep(lwfGetFirstChildNode(Keep(lwfGetElementById(client, u"c00")))), SPT_OFFSET, 0,
                   Keep(lwfGetFirstChildNode(Keep(lwfGetElementById(client, u"c01")))), SPT_OFFSET, 1);
    EXPECT_EQ(lwfCanMergeCell(client), 1);
    EXPECT_EQ(lwfMergeCell(client), 1);  // the new column lies between the two cells
    EXPECT_EQ(shape(), "3|111|111");
    EXPECT_EQ(lwfCanSplitCell(client), 1);
    // Nothing is selected anew after the merge, so the selection must still lie in the merged
    // cell. The split into one row of three gives back the shape from before the merge.
    EXPECT_EQ(lwfSplitCell(client, 1, 3), 1);
    EXPECT_EQ(shape(), "111|111|111");
}

TEST_F(EditingTest, PlaceHoldersSelectAsOneUnitInEditingViewsOnly) {
    const std::string body =
        "<p id='p'>x<QuorPlaceHolder id='h'>abc</QuorPlaceHolder>y<QuorPlaceHolder id='e'/></p>";
    RecordingSink reader, editor;
    _CLIENT_HANDLE* reading = Open(Write("r.xhtml", Page(body)), reader, false, 0);
    _CLIENT_HANDLE* editing = Open(Write("e.xhtml", Page(body)), editor, false, 1);
    ASSERT_NE(reading, nullptr);
    ASSERT_NE(editing, nullptr);
    // A script result of null comes back as empty text, so String() is needed to tell a missing
    // element by the word "null".
    EXPECT_EQ(Text(Script(editing, "String(document.getElementById('e'))")),
              "null");  // empty ones are removed
    EXPECT_NE(Text(Script(reading, "String(document.getElementById('e'))")), "null");

    for (_CLIENT_HANDLE* client : {reading, editing}) {
        // This is the text node "abc", so offsets 0 to 3 run from before the a to after the c.
        // Both views must answer alike inside this loop.
        _DOMNODE_HANDLE* inside = Keep(lwfGetFirstChildNode(Keep(lwfGetElementById(client, u"h"))));
        lwfSelectCaret(client, inside, SPT_OFFSET, 0);
        EXPECT_EQ(lwfGetQuorPlaceHolderSelectedType(client), QPH_CARET_AT_START);
        lwfSelectCaret(client, inside, SPT_OFFSET, 3);
        EXPECT_EQ(lwfGetQuorPlaceHolderSelectedType(client), QPH_CARET_AT_END);
        // Offsets 1 to 2 hold just the "b", with both ends inside the place-holder.
        lwfSelectRange(client, inside, SPT_OFFSET, 1, inside, SPT_OFFSET, 2);
        EXPECT_EQ(lwfGetQuorPlaceHolderSelectedType(client), QPH_RANGE_INSIDE);
        // The last child differs by view: the text "y" where the empty place-holder was removed,
        // that empty place-holder where it was kept. Either way the range ends outside h.
        _DOMNODE_HANDLE* plain = Keep(lwfGetLastChildNode(Keep(lwfGetElementById(client, u"p"))));
        lwfSelectRange(client, inside, SPT_OFFSET, 1, plain, SPT_OFFSET, 1);
        EXPECT_EQ(lwfGetQuorPlaceHolderSelectedType(client), QPH_RANGE_ACROSS);
        _DOMNODE_HANDLE* h2 = Keep(lwfCreateElement(client, u"h2"));
        // The range across the place-holder's edge is still selected here, and the insertion is
        // refused in both views.
        EXPECT_EQ(lwfInsertElementToCurrentPosition(client, &h2), 0);
        // Leaves each view with a caret between a and b, the state that the checks after the loop
        // start from.
        lwfSelectCaret(client, inside, SPT_OFFSET, 1);
    }
    // The caret hook of the editing view takes the whole place-holder; the reading view keeps the caret.
    ASSERT_TRUE(RunLoopUntil([&] { return Text(lwfGetSelectedText(editing)) == "abc"; }));
    // The reading view has no change to wait for, so the loop runs on for a while to let an
    // unwanted one show itself.
    Settle();
    EXPECT_EQ(lwfGetSelectedType(reading), NST_CARET);
    EXPECT_TRUE(reader.Heard("caret"));
    EXPECT_TRUE(editor.Heard("range"));  // the hook's own selection passes to the sink
}

TEST_F(EditingTest, RulersLeaveRoomInEditingViewsAndAClickAddsAGuideLineThere) {
    RecordingSink sink;
    _CLIENT_HANDLE* client = Open(Write("a.xhtml", Page("<p>x</p>")), sink, true, 1, 400, 300);
    ASSERT_NE(client, nullptr);
    GtkWidget* view = lwfGetWebViewWindow(client);
    // The rulers take their size from the option, whatever the default.
    const int ruler = lwfGetOptionValue(client, u"ruler.size").AsLong();
    ASSERT_GT(ruler, 0);
    GtkAllocation host, inner;
    gtk_widget_get_allocation(lwfGetHostWindow(client), &host);
    gtk_widget_get_allocation(view, &inner);
    // Only the difference from the host's own origin counts, since that origin need not be 0.
    EXPECT_EQ(inner.x - host.x, ruler);
    EXPECT_EQ(inner.y - host.y, ruler);
    // The ruler takes its room out of the host's 400 pixels: the view gets narrower and is not
    // pushed over the edge.
    EXPECT_EQ(inner.width, 400 - ruler);

    EXPECT_EQ(lwfSetSimpleDesignMode(client, 1), 1);
    // The allocation is read with no run of the main loop in between, so the new layout must be in
    // place when the call returns.
    gtk_widget_get_allocation(view, &inner);
    EXPECT_EQ(inner.x - host.x, 0);
    EXPECT_EQ(inner.width, 400);
    EXPECT_EQ(lwfSetSimpleDesignMode(client, 0), 1);

    EXPECT_EQ(lwfGetGuideLineCount(client, 1), 0);
    EXPECT_EQ(lwfAddGuideLine(client, 1, 40), 1);
    EXPECT_EQ(lwfAddGuideLine(client, 0, 15), 1);
    EXPECT_EQ(lwfGetGuideLineCount(client, 1), 1);
    EXPECT_EQ(lwfGetGuideLinePosition(client, 1, 0), 40);
    // Only index 0 exists in this direction. An index past the end gives -1, which cannot be taken
    // for a guide at position 0.
    EXPECT_EQ(lwfGetGuideLinePosition(client, 1, 3), -1);
    // A guide is removed by direction and position, not by index: 15 is the position it was added
    // at.
    EXPECT_EQ(lwfRemoveGuideLine(client, 0, 15), 1);
    EXPECT_EQ(lwfClearGuideLine(client), 1);
    EXPECT_EQ(lwfGetGuideLineCount(nullptr, 1), -1);
    // A fixed size of 10 replaces the default, so that the click positions below can be worked out
    // exactly.
    const CComVariant size(10);
    EXPECT_EQ(lwfSetOptionValue(client, u"ruler.size", &size, 0), 1);
    EXPECT_EQ(lwfGetOptionValue(client, u"ruler.size").AsLong(), 10);
    gtk_widget_get_allocation(view, &inner);
    EXPECT_EQ(inner.x - host.x, 10);

    // A click on a ruler adds the guide that crosses it there: on the top ruler at 110 pixels from the left
    // one, a vertical guide 100 pixels into the page.
    const auto click = [&](int x, int y) {
        GdkEvent* event = gdk_event_new(GDK_BUTTON_PRESS);
        // gdk_event_free drops the event's reference to its window, so the event needs one of its
        // own.
        event->button.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(lwfGetHostWindow(client))));
        event->button.button = 1;
        event->button.x = x;
        event->button.y = y;
        event->button.time = GDK_CURRENT_TIME;
        // GTK 3 expects a button event to name its device and warns about one that does not.
        gdk_event_set_device(event,
                             gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
        gtk_widget_event(lwfGetHostWindow(client), event);
        gdk_event_free(event);
    };
    EXPECT_EQ(lwfClearGuideLine(client), 1);
    click(110, 5);
    // This one is on the left ruler, so the guide is horizontal and lies at 60 - 10 = 50 in the
    // page.
    click(5, 60);
    // Both coordinates are below 10, which belongs to neither ruler, so the counts stay at one
    // guide each.
    click(5, 5);  // the corner
    EXPECT_EQ(lwfGetGuideLineCount(client, 0), 1);
    EXPECT_EQ(lwfGetGuideLinePosition(client, 0, 0), 100);
    EXPECT_EQ(lwfGetGuideLineCount(client, 1), 1);
    EXPECT_EQ(lwfGetGuideLinePosition(client, 1, 0), 50);
}

TEST_F(EditingTest, ReadingViewsOfferNoRulersAndKeepTheirHistory) {
    RecordingSink sink;
    _CLIENT_HANDLE* client = Open(Write("a.xhtml", Page("<p>x</p>")), sink, true, 0, 400, 300);
    ASSERT_NE(client, nullptr);
    GtkAllocation host, inner;
    gtk_widget_get_allocation(lwfGetHostWindow(client), &host);
    gtk_widget_get_allocation(lwfGetWebViewWindow(client), &inner);
    EXPECT_EQ(inner.x, host.x);
    EXPECT_EQ(inner.width, 400);
    // A single load leaves nothing to go back to: the query says 0 and the call itself refuses.
    EXPECT_EQ(lwfCanGoBack(client), 0);
    EXPECT_EQ(lwfGoBack(client), 0);
}

}  // namespace

namespace {

TEST_F(EditingTest, HtmlGoesOnTheClipboardInBothForms) {
    RecordingSink sink;
    _CLIENT_HANDLE* client = Open(Write("a.xhtml", Page("<p>x</p>")), sink);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(lwfSetClipboardHTML(client, CString(), 0), 0);
    EXPECT_EQ(lwfSetClipboardHTML(nullptr, u"<b>x</b>", 0), 0);
    // The markup goes in as UTF-16 and must come out as UTF-8, where each é takes two bytes: 3 + 5
    // + 4 = 12 bytes for 10 characters. The "HTML Format" offsets count bytes, so a fragment
    // ending at 148 starts at 136.
    ASSERT_EQ(lwfSetClipboardHTML(client, u"<b>\u00e9t\u00e9</b>", 0), 1);
    GtkClipboard* board = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    for (const char* target : {"text/html", "HTML Format"}) {
        // Runs the main loop until the clipboard's owner has answered, and gives null when the
        // target is not on offer. The caller frees the result, so the bytes are copied out first.
        GtkSelectionData* data = gtk_clipboard_wait_for_contents(board, gdk_atom_intern(target, FALSE));
        ASSERT_NE(data, nullptr) << target;
        const std::string bytes(reinterpret_cast<const char*>(gtk_selection_data_get_data(data)),
                                size_t(gtk_selection_data_get_length(data)));
        gtk_selection_data_free(data);
        if (std::string(target) == "text/html")
            EXPECT_EQ(bytes, "<b>\xC3\xA9t\xC3\xA9</b>");
        else
            EXPECT_NE(bytes.find("EndFragment:00000148"), std::string::npos) << bytes;  // 12 bytes of markup
    }
    // Asked to drag with no press under way: the clipboard only, and the call returns at once.
    ASSERT_EQ(lwfSetClipboardHTML(client, u"<i>y</i>", 1), 1);
    GtkSelectionData* data = gtk_clipboard_wait_for_contents(board, gdk_atom_intern("text/html", FALSE));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(gtk_selection_data_get_data(data)),
                          size_t(gtk_selection_data_get_length(data))),
              "<i>y</i>");
    gtk_selection_data_free(data);
}

TEST_F(EditingTest, TheUsersDeletionIsAnnouncedWithTheNodesItRemovesBeforeTheyGo) {
    // Writes its entries into the list that the recording sink fills as well, so the order of
    // different callbacks can be compared.
    struct ActionSink : RecordingSink {
        void lweOnBeforUserAction(UINT action, WPARAM length, LPARAM) override {
            events.push_back("action " + std::to_string(action) + " " + std::to_string(length));
        }
        void lweOnRemoveBeforNode(_DOMNODE_HANDLE* node) override {
            events.push_back("remove-before " + lwfGetNodeName(node).ToUtf8());
        }
    } sink;
    _CLIENT_HANDLE* client =
        Open(Write("a.xhtml", Page("<p id='p'>a<b id='b'>bold</b>c</p>")), sink, true, 1);
    ASSERT_NE(client, nullptr);
    GtkWidget* view = lwfGetWebViewWindow(client);
    // The key press has to reach the page, so the view takes the focus first.
    gtk_widget_grab_focus(view);
    _DOMNODE_HANDLE* p = Keep(lwfGetElementById(client, u"p"));
    // From after the "a" to before the "c": the whole b element and nothing of the texts beside
    // it. The deletion therefore removes one element and leaves "ac".
    ASSERT_EQ(lwfSelectRange(client, Keep(lwfGetFirstChildNode(p)), SPT_OFFSET, 1,
                             Keep(lwfGetLastChildNode(p)), SPT_OFFSET, 0),
              1);
    // Forgets what loading and selecting reported, so that the list starts with the deletion.
    sink.events.clear();
    for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
        GdkEvent* event = gdk_event_new(type);
        event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(view)));
        event->key.send_event = TRUE;
        event->key.keyval = GDK_KEY_Delete;
        event->key.time = GDK_CURRENT_TIME;
        GdkKeymapKey* keys = nullptr;
        gint count = 0;
        // The hardware code of a key depends on the keymap, so it is looked up. Without an entry
        // it stays 0, and g_free accepts the null array.
        if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_display_get_default()),
                                              GDK_KEY_Delete, &keys, &count))
            event->key.hardware_keycode = guint16(keys[0].keycode);
        g_free(keys);
        gdk_event_set_device(event,
                             gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
        gtk_widget_event(view, event);
        gdk_event_free(event);
    }
    ASSERT_TRUE(RunLoopUntil([&] { return sink.Heard("remove"); }));
    // Announced, then removed.
    std::vector<std::string> edits;
    // Other events may lie between the edits, so only entries starting with "action" or "remove"
    // are kept, in their order.
    for (const auto& e : sink.events)
        if (e.rfind("action", 0) == 0 || e.rfind("remove", 0) == 0) edits.push_back(e);
    ASSERT_GE(edits.size(), 3u);
    EXPECT_EQ(edits[0], "action 2 0");
    // The sink asks the node for its name inside the callback, so the node must still be there at
    // that moment.
    EXPECT_EQ(edits[1], "remove-before b");
    EXPECT_EQ(edits[2], "remove");
    EXPECT_EQ(Text(Script(client, "document.getElementById('p').textContent")), "ac");
}

}  // namespace
