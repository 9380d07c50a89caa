// The vertical scroll bar in a window: the range its owner gives it, and moves reported only when they are
// the user's.
#include "ScrollBar.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "MessageLoop.h"

namespace {

GtkWidget* OnlyChild(CWnd& window) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(window.GetSafeHwnd()));
    GtkWidget* child = children ? GTK_WIDGET(children->data) : nullptr;
    g_list_free(children);
    return child;
}

TEST(ScrollBar, KeepsItsRangeAndReportsTheUsersMoves) {
    if (!InitDisplay()) GTEST_SKIP() << "no display";
    CWnd frame;
    ASSERT_TRUE(frame.CreateFrame(u"Bar", 200, 300, true));
    CScrollBar bar;
    ASSERT_TRUE(bar.Create(frame, RECT{184, 0, 200, 268}));
    EXPECT_FALSE(bar.IsWindowVisible());
    std::vector<int> moves;
    bar.m_onScroll = [&](int position) { moves.push_back(position); };

    // Set by the owner: kept within the range less a page, and not reported.
    bar.SetScrollInfo(1000, 268, 900);
    EXPECT_EQ(bar.GetScrollPos(), 1000 - 268);
    bar.SetScrollInfo(1000, 268, -5);
    EXPECT_EQ(bar.GetScrollPos(), 0);
    bar.ShowWindow(true);
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_TRUE(moves.empty());

    // Moved on the bar, as a drag of its thumb moves it.
    GtkWidget* widget = OnlyChild(frame);
    ASSERT_TRUE(GTK_IS_SCROLLBAR(widget));
    gtk_range_set_value(GTK_RANGE(widget), 300);
    EXPECT_EQ(moves, std::vector<int>{300});
    EXPECT_EQ(bar.GetScrollPos(), 300);

    frame.DestroyWindow();
    EXPECT_FALSE(bar.IsWindow());
    EXPECT_EQ(bar.GetScrollPos(), 0);
}

}  // namespace
