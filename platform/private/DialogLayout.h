// The client area of a dialog built from a template: a GTK container that is exactly the template's
// size and gives every control exactly its template rectangle, whatever size GTK's theme would prefer.
#pragma once

#include <gtk/gtk.h>

#include "DialogUnits.h"

GtkWidget* DialogLayoutNew(int width, int height);
// Adds a control at a rectangle in pixels.
void DialogLayoutPut(GtkWidget* layout, GtkWidget* control, const DialogRect& rect);
// The rectangle a control was put at; false for a widget the layout does not hold.
bool DialogLayoutGetRect(GtkWidget* control, DialogRect* rect);
