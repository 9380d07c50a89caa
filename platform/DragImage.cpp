/*
 * Paints a picture once into an image surface and shows it in a popup window that is moved about.
 * Create has to come first: without a picture MoveTo does nothing. The first MoveTo builds the
 * window, later ones only move it, and DrawCb copies the surface into it at each draw.
 */
#include "DragImage.h"

#include <gtk/gtk.h>

CDragImage::~CDragImage() {
    if (m_window) {
        g_signal_handlers_disconnect_by_data(m_window, this);
        gtk_widget_destroy(m_window);
    }
    if (m_picture) cairo_surface_destroy(m_picture);
}

bool CDragImage::Create(int width, int height, const std::function<void(HDC)>& paint) {
    // A second picture is refused, as the window takes its size and shape from the first.
    if (m_picture || width <= 0 || height <= 0) return false;
    m_picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure through an error surface, not a null pointer.
    if (cairo_surface_status(m_picture) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(m_picture);
        m_picture = nullptr;
        return false;
    }
    cairo_t* cr = cairo_create(m_picture);
    if (paint) paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(m_picture);
    m_nWidth = width;
    m_nHeight = height;
    return true;
}

void CDragImage::MoveTo(POINT screen) {
    if (!m_picture) return;
    if (!m_window) {
        m_window = gtk_window_new(GTK_WINDOW_POPUP);
        gtk_window_set_type_hint(GTK_WINDOW(m_window), GDK_WINDOW_TYPE_HINT_DND);
        gtk_window_set_default_size(GTK_WINDOW(m_window), m_nWidth, m_nHeight);
        gtk_widget_set_app_paintable(m_window, TRUE);
        g_signal_connect(m_window, "draw", G_CALLBACK(DrawCb), this);
        gtk_window_move(GTK_WINDOW(m_window), screen.x, screen.y);
        gtk_widget_realize(m_window);
        cairo_region_t* shape = gdk_cairo_region_create_from_surface(m_picture);
        gtk_widget_shape_combine_region(m_window, shape);
        cairo_region_destroy(shape);
        // An empty region lets the pointer through everywhere; a null one would give the window
        // its whole input area back.
        cairo_region_t* none = cairo_region_create();
        gtk_widget_input_shape_combine_region(m_window, none);
        cairo_region_destroy(none);
        gtk_widget_show(m_window);
        return;
    }
    gtk_window_move(GTK_WINDOW(m_window), screen.x, screen.y);
}

int CDragImage::DrawCb(GtkWidget*, cairo_t* cr, void* self) {
    const auto* image = static_cast<CDragImage*>(self);
    // Replaces the window's pixels, alpha included, instead of blending over what was there.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, image->m_picture, 0, 0);
    cairo_paint(cr);
    // TRUE ends the draw signal here, so GTK's own drawing does not follow.
    return TRUE;
}
