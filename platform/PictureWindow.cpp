/*
 * Wraps one GTK popup window whose content a derived class draws. Create builds the window and
 * hooks its draw signal to this object, DrawCb passes each draw on to the virtual OnPaint, and
 * DestroyWindow undoes both. The window handle is the only state: null means no window, and then
 * Invalidate and DestroyWindow do nothing.
 */
#include "PictureWindow.h"

#include <gtk/gtk.h>

#include "Screen.h"

CPictureWindow::~CPictureWindow() {
    DestroyWindow();
}

bool CPictureWindow::Create(const CString& title, int width, int height) {
    if (m_hWnd || width <= 0 || height <= 0) return false;
    GtkWidget* window = gtk_window_new(GTK_WINDOW_POPUP);
    gtk_window_set_title(GTK_WINDOW(window), title.ToUtf8().c_str());
    gtk_window_set_type_hint(GTK_WINDOW(window), GDK_WINDOW_TYPE_HINT_SPLASHSCREEN);
    gtk_window_set_keep_above(GTK_WINDOW(window), TRUE);
    gtk_window_set_skip_taskbar_hint(GTK_WINDOW(window), TRUE);
    gtk_window_set_default_size(GTK_WINDOW(window), width, height);
    gtk_widget_set_app_paintable(window, TRUE);
    const SIZE area = GetWorkAreaSize();
    // In a work area of 1920 by 1040, a 400 by 300 picture goes to (760, 370).
    gtk_window_move(GTK_WINDOW(window), (area.cx - width) / 2, (area.cy - height) / 2);
    g_signal_connect(window, "draw", G_CALLBACK(DrawCb), this);
    m_hWnd = window;
    gtk_widget_show(window);
    return true;
}

void CPictureWindow::DestroyWindow() {
    if (!m_hWnd) return;
    // The handler holds a raw pointer to this object, so it is cut off before the widget goes and
    // no late draw can reach it.
    g_signal_handlers_disconnect_by_data(m_hWnd, this);
    gtk_widget_destroy(m_hWnd);
    m_hWnd = nullptr;
}

void CPictureWindow::Invalidate() {
    if (m_hWnd) gtk_widget_queue_draw(m_hWnd);
}

POINT CPictureWindow::GetPosition() const {
    POINT point;
    if (!m_hWnd) return point;
    int x = 0, y = 0;
    gtk_window_get_position(GTK_WINDOW(m_hWnd), &x, &y);
    point.x = x;
    point.y = y;
    return point;
}

int CPictureWindow::DrawCb(GtkWidget*, cairo_t* cr, void* self) {
    static_cast<CPictureWindow*>(self)->OnPaint(cr);
    // TRUE ends the handling of the draw signal, so GTK's default drawing does not follow the
    // picture.
    return TRUE;
}
