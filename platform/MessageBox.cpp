/*
 * Shows GTK message dialogs in two ways. MessageBox waits in a nested main loop and returns the
 * chosen button's ID; ShowMessage returns at once and its dialog destroys itself on the response.
 * Both take the icon from type, but only MessageBox takes the buttons from it.
 */
#include "MessageBox.h"

#include <gtk/gtk.h>

namespace {

GtkMessageType MessageKind(UINT type) {
    const UINT icon = type & 0xF0;
    return icon == MB_ICONERROR      ? GTK_MESSAGE_ERROR
           : icon == MB_ICONQUESTION ? GTK_MESSAGE_QUESTION
           : icon == MB_ICONWARNING  ? GTK_MESSAGE_WARNING
                                     : GTK_MESSAGE_INFO;
}

// An owner that is null or not a top-level window gives a dialog without a parent.
GtkWindow* OwnerWindow(HWND owner) {
    return owner && GTK_IS_WINDOW(owner) ? GTK_WINDOW(owner) : nullptr;
}

}  // namespace

int MessageBox(HWND owner, const CString& text, const CString& caption, UINT type) {
    const UINT buttons = type & 0x0F;
    // The text goes through "%s" so that a percent sign in it is shown and not read as a format.
    GtkWidget* box = gtk_message_dialog_new(OwnerWindow(owner), GTK_DIALOG_MODAL, MessageKind(type),
                                            GTK_BUTTONS_NONE, "%s", text.ToUtf8().c_str());
    if (buttons == MB_YESNO) {
        // The IDs serve as GTK response codes, so the answer can be returned unchanged.
        gtk_dialog_add_buttons(GTK_DIALOG(box), "_Yes", IDYES, "_No", IDNO, nullptr);
    } else {
        gtk_dialog_add_button(GTK_DIALOG(box), "_OK", IDOK);
        if (buttons == MB_OKCANCEL) gtk_dialog_add_button(GTK_DIALOG(box), "_Cancel", IDCANCEL);
    }
    gtk_window_set_title(GTK_WINDOW(box), caption.ToUtf8().c_str());
    const int answer = gtk_dialog_run(GTK_DIALOG(box));
    gtk_widget_destroy(box);
    // Closing the box without a button counts as No for a yes/no question and otherwise as Cancel,
    // even when only OK was shown.
    if (answer == GTK_RESPONSE_DELETE_EVENT) return buttons == MB_YESNO ? IDNO : IDCANCEL;
    return answer;
}

void ShowMessage(HWND owner, const CString& text, const CString& caption, UINT type) {
    // Not modal, so the owner stays usable; if the owner is destroyed first, the box goes with it.
    GtkWidget* box = gtk_message_dialog_new(OwnerWindow(owner), GTK_DIALOG_DESTROY_WITH_PARENT,
                                            MessageKind(type), GTK_BUTTONS_OK, "%s", text.ToUtf8().c_str());
    gtk_window_set_title(GTK_WINDOW(box), caption.ToUtf8().c_str());
    g_signal_connect(box, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
    gtk_widget_show(box);
}
