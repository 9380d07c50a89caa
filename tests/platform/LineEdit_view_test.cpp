// The one-line edit in a window: its text, and Enter and released keys reported to the owner.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "Keyboard.h"
#include "LineEdit.h"
#include "MessageLoop.h"

namespace {

// Returns the window's first child, or null when there is none. Only the list is freed; the child
// still belongs to its container.
GtkWidget* OnlyChild(CWnd& window) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(window.GetSafeHwnd()));
    GtkWidget* child = children ? GTK_WIDGET(children->data) : nullptr;
    g_list_free(children);
    return child;
}

// Emits the signal on the widget directly, so neither keyboard nor focus is needed. The event
// takes its own reference to the window because gdk_event_free releases one. The widget must be
// realized, or it has no window.
void ReleaseKey(GtkWidget* widget, guint keyval) {
    GdkEvent* event = gdk_event_new(GDK_KEY_RELEASE);
    event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(widget)));
    event->key.keyval = keyval;
    gboolean handled = FALSE;
    g_signal_emit_by_name(widget, "key-release-event", event, &handled);
    gdk_event_free(event);
}

TEST(LineEdit, KeepsItsTextAndReportsEnterAndReleasedKeys) {
    if (!InitDisplay()) GTEST_SKIP() << "no display";
    CWnd frame;
    ASSERT_TRUE(frame.CreateFrame(u"Edit", 300, 100, true));
    CLineEdit edit;
    // Before Create there is no entry to ask, and the text is simply empty.
    EXPECT_EQ(edit.GetText(), CString());
    ASSERT_TRUE(edit.Create(frame, RECT{10, 10, 200, 30}));
    edit.SetHint(u"Search Ebook");
    edit.SetText(u"Moby 한글");
    EXPECT_EQ(edit.GetText(), CString(u"Moby 한글"));

    int entered = 0;
    std::vector<unsigned> released;
    edit.m_onEnter = [&] { ++entered; };
    edit.m_onKeyUp = [&](unsigned key) { released.push_back(key); };
    GtkWidget* entry = OnlyChild(frame);
    ASSERT_TRUE(GTK_IS_ENTRY(entry));
    // Activating an entry emits its "activate" signal, as pressing Enter does.
    gtk_widget_activate(entry);
    EXPECT_EQ(entered, 1);
    ReleaseKey(entry, GDK_KEY_BackSpace);
    ReleaseKey(entry, GDK_KEY_Delete);
    // The owner gets virtual key codes, not GDK key values: BackSpace arrives as 0x08 and Delete
    // as VK_DELETE.
    EXPECT_EQ(released, (std::vector<unsigned>{0x08, unsigned(VK_DELETE)}));

    // The edit goes with its window; afterwards it holds nothing and takes nothing.
    frame.DestroyWindow();
    EXPECT_FALSE(edit.IsWindow());
    edit.SetText(u"gone");
    EXPECT_EQ(edit.GetText(), CString());
}

}  // namespace
