/*
 * Defines a GtkFixed subclass that reports a fixed size and places children by rectangles stored
 * on the widgets themselves. DialogLayoutNew creates the container and sets its size;
 * DialogLayoutPut stores a control's rectangle and then adds the control. When GTK allocates the
 * container, SizeAllocate reads the rectangles back through DialogLayoutGetRect and falls back to
 * the GtkFixed position for children that have none.
 */
#include "DialogLayout.h"

namespace {

constexpr const char* kRectKey = "velmark-dialog-rect";

struct VelmarkDialogLayout {
    // The parent struct has to come first, because GObject treats a pointer to the instance as a
    // pointer to its parent type.
    GtkFixed parent;
    int width;
    int height;
};

struct VelmarkDialogLayoutClass {
    GtkFixedClass parentClass;
};

GType VelmarkDialogLayoutType();

VelmarkDialogLayout* AsLayout(GtkWidget* widget) {
    return G_TYPE_CHECK_INSTANCE_CAST(widget, VelmarkDialogLayoutType(), VelmarkDialogLayout);
}

// Minimum and natural size are equal, so the children's wishes do not affect what the container
// asks for.
void PreferredWidth(GtkWidget* widget, gint* minimum, gint* natural) {
    *minimum = *natural = AsLayout(widget)->width;
}

void PreferredHeight(GtkWidget* widget, gint* minimum, gint* natural) {
    *minimum = *natural = AsLayout(widget)->height;
}

// Every visible child gets its own rectangle; the container has no window, so rectangles are offset by
// its own place in the window.
void SizeAllocate(GtkWidget* widget, GtkAllocation* allocation) {
    gtk_widget_set_allocation(widget, allocation);
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* l = children; l; l = l->next) {
        GtkWidget* child = GTK_WIDGET(l->data);
        DialogRect rect;
        if (!gtk_widget_get_visible(child)) continue;
        GtkRequisition required;
        gtk_widget_get_preferred_size(child, &required, nullptr);  // GTK asks for this before allocating
        // A window a dialog adds of its own sits where it was put, at the size it asks for.
        if (!DialogLayoutGetRect(child, &rect)) {
            gtk_container_child_get(GTK_CONTAINER(widget), child, "x", &rect.x, "y", &rect.y, nullptr);
            rect.width = required.width;
            rect.height = required.height;
        }
        // With the container at (10, 20), a control stored at (7, 5) with size 50 x 14 is placed
        // at (17, 25) with the same size.
        GtkAllocation place = {allocation->x + rect.x, allocation->y + rect.y, rect.width, rect.height};
        gtk_widget_size_allocate(child, &place);
    }
    // The list is a copy made for this call and is freed here; the children in it are not.
    g_list_free(children);
}

void ClassInit(gpointer klass, gpointer) {
    GtkWidgetClass* widgetClass = GTK_WIDGET_CLASS(klass);
    widgetClass->get_preferred_width = PreferredWidth;
    widgetClass->get_preferred_height = PreferredHeight;
    widgetClass->size_allocate = SizeAllocate;
}

GType VelmarkDialogLayoutType() {
    static GType type = 0;
    // Registers the type once even if threads race; 0 marks it as not yet registered.
    if (g_once_init_enter(&type)) {
        const GType registered = g_type_register_static_simple(
            GTK_TYPE_FIXED, "VelmarkDialogLayout", sizeof(VelmarkDialogLayoutClass), ClassInit,
            sizeof(VelmarkDialogLayout), nullptr, GTypeFlags(0));
        g_once_init_leave(&type, registered);
    }
    return type;
}

}  // namespace

GtkWidget* DialogLayoutNew(int width, int height) {
    GtkWidget* layout = GTK_WIDGET(g_object_new(VelmarkDialogLayoutType(), nullptr));
    AsLayout(layout)->width = width;
    AsLayout(layout)->height = height;
    return layout;
}

static void StoreRect(GtkWidget* control, const DialogRect& rect) {
    // GObject runs the deleter when the control is finalized or a new rectangle replaces this one.
    g_object_set_data_full(G_OBJECT(control), kRectKey, new DialogRect(rect),
                           [](gpointer p) { delete static_cast<DialogRect*>(p); });
}

void DialogLayoutPut(GtkWidget* layout, GtkWidget* control, const DialogRect& rect) {
    StoreRect(control, rect);
    gtk_fixed_put(GTK_FIXED(layout), control, rect.x, rect.y);
}

bool DialogLayoutGetRect(GtkWidget* control, DialogRect* rect) {
    const auto* stored = static_cast<const DialogRect*>(g_object_get_data(G_OBJECT(control), kRectKey));
    if (stored) *rect = *stored;
    return stored != nullptr;
}
