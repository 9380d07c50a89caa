/*
 * Keeps one cairo image surface with one context on it, and fills shapes on any cairo context. A
 * paint calls Prepare, draws on the context it returns, then calls CopyTo. Surface and context are
 * made and dropped together. The fill functions do nothing on a null context and restore the state
 * they change.
 */
#include "BackBuffer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

CBackBuffer::~CBackBuffer() {
    Drop();
}

HDC CBackBuffer::Prepare(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    // At an unchanged size the last picture is still there, so the caller must paint over it; a
    // new surface starts transparent.
    if (m_surface && cairo_image_surface_get_width(m_surface) == width &&
        cairo_image_surface_get_height(m_surface) == height)
        return m_context;
    Drop();
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    m_context = cairo_create(m_surface);
    return m_context;
}

void CBackBuffer::Drop() {
    if (m_context) cairo_destroy(m_context);
    if (m_surface) cairo_surface_destroy(m_surface);
    m_context = nullptr;
    m_surface = nullptr;
}

void CBackBuffer::CopyTo(HDC target) const {
    if (!m_surface || !target) return;
    cairo_surface_flush(m_surface);
    cairo_save(target);
    cairo_set_source_surface(target, m_surface, 0, 0);
    // SOURCE replaces the target's pixels, alpha included, where the default operator would blend.
    cairo_set_operator(target, CAIRO_OPERATOR_SOURCE);
    cairo_paint(target);
    cairo_restore(target);
}

void FillRoundRect(HDC dc, const RECT& rect, double radius, COLORREF color) {
    if (!dc) return;
    const double l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    cairo_save(dc);
    // Keeps an earlier current point from being joined to the first arc. The arcs run clockwise
    // from the top right corner, cairo links them with straight sides, and closing the path adds
    // the top edge.
    cairo_new_sub_path(dc);
    cairo_arc(dc, r - radius, t + radius, radius, -M_PI / 2, 0);
    cairo_arc(dc, r - radius, b - radius, radius, 0, M_PI / 2);
    cairo_arc(dc, l + radius, b - radius, radius, M_PI / 2, M_PI);
    cairo_arc(dc, l + radius, t + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(dc);
    cairo_set_source_rgb(dc, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
    cairo_fill(dc);
    cairo_restore(dc);
}

void FillSolidRect(HDC dc, const RECT& rect, COLORREF color, double opacity) {
    if (!dc) return;
    cairo_save(dc);
    cairo_set_source_rgba(dc, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0,
                          opacity);
    cairo_rectangle(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    cairo_fill(dc);
    cairo_restore(dc);
}

void FillVerticalGradient(HDC dc, const RECT& rect, COLORREF top, COLORREF bottom) {
    if (!dc) return;
    // The gradient uses the rectangle's own coordinates: with top 10 and bottom 50, y 30 gets an
    // even mix.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, rect.top, 0, rect.bottom);
    cairo_pattern_add_color_stop_rgb(gradient, 0, GetRValue(top) / 255.0, GetGValue(top) / 255.0,
                                     GetBValue(top) / 255.0);
    cairo_pattern_add_color_stop_rgb(gradient, 1, GetRValue(bottom) / 255.0, GetGValue(bottom) / 255.0,
                                     GetBValue(bottom) / 255.0);
    cairo_save(dc);
    cairo_set_source(dc, gradient);
    cairo_rectangle(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    cairo_fill(dc);
    cairo_restore(dc);
    // The context took its own reference in cairo_set_source, so this releases only ours.
    cairo_pattern_destroy(gradient);
}
