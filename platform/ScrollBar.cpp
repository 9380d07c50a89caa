/*
 * Wraps a GTK vertical scrollbar placed in the parent's GtkFixed; range, page and position live in
 * the bar's GtkAdjustment, not in the class. User moves arrive through the adjustment's
 * value-changed signal and go on to m_onScroll. The signal handlers hold a plain pointer to this
 * object, so Detach has to disconnect them before the object goes.
 */
#include "ScrollBar.h"

#include <gtk/gtk.h>

#include <algorithm>

namespace {
GtkAdjustment* Adjustment(GtkWidget* bar) {
    return gtk_range_get_adjustment(GTK_RANGE(bar));
}
}  // namespace

bool CScrollBar::Create(CWnd& parent, const RECT& rect) {
    GtkWidget* container = parent.GetSafeHwnd();
    // One bar per object: a second call fails while the first bar lives. The parent must be a
    // GtkFixed, since the bar is placed by coordinates.
    if (!container || m_bar || !GTK_IS_FIXED(container)) return false;
    m_parent = &parent;
    m_bar = gtk_scrollbar_new(GTK_ORIENTATION_VERTICAL, gtk_adjustment_new(0, 0, 100, 1, 100, 100));
    gtk_fixed_put(GTK_FIXED(container), m_bar, rect.left, rect.top);
    // The bar goes with its parent; forget it then, so that nothing reaches a destroyed widget.
    g_signal_connect_swapped(m_bar, "destroy", G_CALLBACK(+[](CScrollBar* self) { self->m_bar = nullptr; }),
                             this);
    g_signal_connect_swapped(Adjustment(m_bar), "value-changed", G_CALLBACK(+[](CScrollBar* self) {
                                 if (!self->m_bSetting && self->m_onScroll)
                                     self->m_onScroll(self->GetScrollPos());
                             }),
                             this);
    MoveWindow(rect);
    return true;
}

void CScrollBar::MoveWindow(const RECT& rect) {
    if (!m_bar || !m_parent) return;
    gtk_fixed_move(GTK_FIXED(m_parent->GetSafeHwnd()), m_bar, rect.left, rect.top);
    // GTK reads a size request of -1 as the natural size, so an empty or inverted rectangle is
    // raised to 1.
    gtk_widget_set_size_request(m_bar, std::max(1, int(rect.right - rect.left)),
                                std::max(1, int(rect.bottom - rect.top)));
}

void CScrollBar::SetScrollInfo(int maximum, int page, int position) {
    if (!m_bar) return;
    // Configuring the adjustment emits value-changed before it returns; the flag keeps that from
    // reaching m_onScroll.
    m_bSetting = true;
    page = std::max(page, 1);
    maximum = std::max(maximum, page);
    // With maximum 500 and page 100 the last position is 400. The two lines above keep the upper
    // bound from falling below 0, which clamp requires.
    position = std::clamp(position, 0, maximum - page);
    gtk_adjustment_configure(Adjustment(m_bar), position, 0, maximum, std::max(page / 20, 1), page, page);
    m_bSetting = false;
}

int CScrollBar::GetScrollPos() const {
    // The adjustment holds a double; adding 0.5 rounds it, so 41.6 reads as 42.
    return m_bar ? int(gtk_adjustment_get_value(Adjustment(m_bar)) + 0.5) : 0;
}

void CScrollBar::ShowWindow(bool show) {
    if (m_bar) gtk_widget_set_visible(m_bar, show);
}

bool CScrollBar::IsWindowVisible() const {
    return m_bar && gtk_widget_get_visible(m_bar);
}

void CScrollBar::Detach() {
    if (m_bar) {
        g_signal_handlers_disconnect_by_data(m_bar, this);
        g_signal_handlers_disconnect_by_data(Adjustment(m_bar), this);
    }
    // The widget itself is not destroyed here; it stays in its container.
    m_bar = nullptr;
}
