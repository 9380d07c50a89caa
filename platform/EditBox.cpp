/*
 * Puts a GTK text view inside a scrolled window at a fixed place in the parent's container.
 * m_scroller and m_view are set together by Create and cleared together, by Detach or when the
 * scroller is destroyed. After that the methods do nothing, and GetText gives an empty text.
 */
#include "EditBox.h"

#include <gtk/gtk.h>

namespace {
GtkTextBuffer* Buffer(GtkWidget* view) {
    return gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
}
}  // namespace

bool CEditBox::Create(CWnd& parent, const RECT& rect) {
    GtkWidget* container = parent.GetSafeHwnd();
    // MoveWindow places the edit by coordinates, which needs a GtkFixed as container. An edit that
    // already exists is kept and the call refused.
    if (!container || m_view || !GTK_IS_FIXED(container)) return false;
    m_parent = &parent;
    m_view = gtk_text_view_new();
    gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(m_view), GTK_WRAP_WORD_CHAR);
    m_scroller = gtk_scrolled_window_new(nullptr, nullptr);
    // No horizontal bar is needed, because the wrap mode breaks even a word longer than the line.
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(m_scroller), GTK_POLICY_NEVER, GTK_POLICY_ALWAYS);
    gtk_container_add(GTK_CONTAINER(m_scroller), m_view);
    gtk_fixed_put(GTK_FIXED(container), m_scroller, rect.left, rect.top);
    // The edit goes with its parent; forget it then, so that nothing reaches a destroyed widget.
    g_signal_connect_swapped(m_scroller, "destroy",
                             G_CALLBACK(+[](CEditBox* self) { self->m_scroller = self->m_view = nullptr; }),
                             this);
    // gtk_fixed_put set only the position; this adds the size.
    MoveWindow(rect);
    gtk_widget_show_all(m_scroller);
    return true;
}

void CEditBox::MoveWindow(const RECT& rect) {
    if (!m_scroller || !m_parent) return;
    gtk_fixed_move(GTK_FIXED(m_parent->GetSafeHwnd()), m_scroller, rect.left, rect.top);
    // A reversed rect with left 10 and right 5 asks for 1 and not -5; GTK takes -1 to mean the
    // natural size.
    gtk_widget_set_size_request(m_scroller, std::max(1, int(rect.right - rect.left)),
                                std::max(1, int(rect.bottom - rect.top)));
}

void CEditBox::SetText(const CString& text) {
    if (m_view) gtk_text_buffer_set_text(Buffer(m_view), text.ToUtf8().c_str(), -1);
}

CString CEditBox::GetText() const {
    if (!m_view) return CString();
    GtkTextIter start, end;
    gtk_text_buffer_get_bounds(Buffer(m_view), &start, &end);
    gchar* text = gtk_text_buffer_get_text(Buffer(m_view), &start, &end, FALSE);
    CString result = CString::FromUtf8(text);
    g_free(text);
    return result;
}

void CEditBox::SelectAll() {
    if (!m_view) return;
    GtkTextIter start, end;
    gtk_text_buffer_get_bounds(Buffer(m_view), &start, &end);
    // The first position gets the cursor, so it stands at the start of the text.
    gtk_text_buffer_select_range(Buffer(m_view), &start, &end);
}

void CEditBox::SetFocus() {
    if (m_view) gtk_widget_grab_focus(m_view);
}

bool CEditBox::HasFocus() const {
    return m_view && gtk_widget_has_focus(m_view);
}

// Disconnects first, so that a scroller destroyed later does not write to a CEditBox that is gone.
// The widgets stay with the parent.
void CEditBox::Detach() {
    if (m_scroller) g_signal_handlers_disconnect_by_data(m_scroller, this);
    m_scroller = m_view = nullptr;
}
