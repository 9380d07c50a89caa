/*
 * Wraps a GtkEntry placed in the parent's GtkFixed and passes its signals on to the owner's
 * callbacks. The container owns the widget; m_entry only borrows it, and is null before Create,
 * after the widget's destruction and after Detach. Calls made in that state do nothing or return
 * empty values, so text and hint have to be set after Create.
 */
#include "LineEdit.h"

#include <gtk/gtk.h>

#include <algorithm>

#include "Accelerators.h"

bool CLineEdit::Create(CWnd& parent, const RECT& rect) {
    GtkWidget* container = parent.GetSafeHwnd();
    // A second Create is refused while the first widget lives. The parent must be a GtkFixed, as
    // the edit is placed by coordinates.
    if (!container || m_entry || !GTK_IS_FIXED(container)) return false;
    m_parent = &parent;
    m_entry = gtk_entry_new();
    gtk_entry_set_has_frame(GTK_ENTRY(m_entry), FALSE);
    gtk_fixed_put(GTK_FIXED(container), m_entry, rect.left, rect.top);
    // The edit goes with its parent; forget it then, so that nothing reaches a destroyed widget.
    g_signal_connect_swapped(m_entry, "destroy",
                             G_CALLBACK(+[](CLineEdit* self) { self->m_entry = nullptr; }), this);
    g_signal_connect_swapped(m_entry, "activate", G_CALLBACK(+[](CLineEdit* self) {
                                 if (self->m_onEnter) self->m_onEnter();
                             }),
                             this);
    g_signal_connect(m_entry, "key-release-event",
                     G_CALLBACK(+[](GtkWidget*, GdkEventKey* key, CLineEdit* self) -> gboolean {
                         if (self->m_onKeyUp) self->m_onKeyUp(KeyvalToVirtualKey(key->keyval));
                         // FALSE lets the entry go on to handle the key itself.
                         return FALSE;
                     }),
                     this);
    MoveWindow(rect);
    gtk_widget_show(m_entry);
    return true;
}

void CLineEdit::MoveWindow(const RECT& rect) {
    if (!m_entry || !m_parent) return;
    gtk_fixed_move(GTK_FIXED(m_parent->GetSafeHwnd()), m_entry, rect.left, rect.top);
    // By default an entry has a minimum width of its own, and a size request can only raise a
    // minimum; without this a narrow rectangle would get a wider edit.
    gtk_entry_set_width_chars(GTK_ENTRY(m_entry), 1);
    // At least 1, because GTK reads a request of -1 as no request.
    gtk_widget_set_size_request(m_entry, std::max(1, int(rect.right - rect.left)),
                                std::max(1, int(rect.bottom - rect.top)));
}

void CLineEdit::SetText(const CString& text) {
    if (m_entry) gtk_entry_set_text(GTK_ENTRY(m_entry), text.ToUtf8().c_str());
}

CString CLineEdit::GetText() const {
    return m_entry ? CString::FromUtf8(gtk_entry_get_text(GTK_ENTRY(m_entry))) : CString();
}

void CLineEdit::SetHint(const CString& hint) {
    if (m_entry) gtk_entry_set_placeholder_text(GTK_ENTRY(m_entry), hint.ToUtf8().c_str());
}

void CLineEdit::SetFocus() {
    if (m_entry) gtk_widget_grab_focus(m_entry);
}

bool CLineEdit::HasFocus() const {
    return m_entry && gtk_widget_has_focus(m_entry);
}

void CLineEdit::Detach() {
    // The handlers hold this object as a bare pointer, so they must be cut before it goes, which
    // is why the destructor comes here. The widget itself stays in its container.
    if (m_entry) g_signal_handlers_disconnect_by_data(m_entry, this);
    m_entry = nullptr;
}
