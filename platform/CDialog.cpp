/*
 * Turns a dialog template into a GTK window and runs it, modal or modeless. Create finds the
 * template, builds the frame and the layout, and has AddControl make a widget for each template
 * entry and record it by id in m_controls. The item methods look widgets up there and do nothing,
 * or return an empty or failing result, when the id or the kind of widget does not fit. Signals
 * come back through static callbacks that carry the object as their data and call the virtual
 * handlers. DoModal runs the main loop until EndDialog sets m_ended or the window is gone.
 */
#include "CDialog.h"

#include "Accelerators.h"
#include "DialogLayout.h"
#include "Dispatcher.h"
#include "FontFaces.h"
#include "GtkText.h"
#include "ResourceImages.h"
#include "ResourceModule.h"
#include "Utf.h"

namespace {

constexpr const char* kDialogClass = "velmark-dialog";
constexpr const char* kWhiteClass = "velmark-white";

// Templates were laid out for a small 8-point font and slim controls; the theme's paddings would not fit
// their rectangles.
constexpr const char* kDialogCss =
    ".velmark-dialog { font-family: \"Microsoft Sans Serif\", \"Noto Sans\", sans-serif; font-size: 8pt;"
    " background-color: #F0F0F0; }"
    ".velmark-dialog.velmark-white { background-color: #FFFFFF; }"
    ".velmark-dialog button { min-height: 0; min-width: 0; padding: 0 4px; }"
    ".velmark-dialog entry { min-height: 0; padding: 0 3px; }"
    ".velmark-dialog checkbutton { padding: 0; }"
    ".velmark-dialog progressbar trough, .velmark-dialog progressbar progress { min-height: 6px; }";

// The style is added once per process. Without a default screen the flag stays false, so a later
// Create tries again.
void InstallDialogStyle() {
    static bool installed = false;
    GdkScreen* screen = gdk_screen_get_default();
    if (installed || !screen) return;
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, kDialogCss, -1, nullptr);
    gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
    installed = true;
}

std::string Utf8(const char16_t* text) {
    return text ? utf::ToUtf8(text) : std::string();
}

// A "digits only" edit drops whatever else is typed or pasted.
void OnDigitsOnlyInsertCb(GtkEditable* editable, const gchar* text, gint length, gint*, gpointer) {
    // One wrong character drops the whole insertion: pasting "12a" adds nothing, not 12. Bytes of
    // multi-byte UTF-8 characters lie outside '0' to '9' too, so they are refused as well.
    for (gint i = 0; i < length; ++i)
        if (text[i] < '0' || text[i] > '9') {
            g_signal_stop_emission_by_name(editable, "insert-text");
            return;
        }
}

// Returns the widget to place and sets inner to the one that holds the text. They differ only for
// a multi-line edit, whose text view sits in a scrolled window.
GtkWidget* MakeEdit(const resfmt::DialogControl& c, GtkWidget** inner) {
    const bool readOnly = c.style & resfmt::kStyleReadOnly;
    if (c.style & resfmt::kStyleMultiline) {
        GtkWidget* view = gtk_text_view_new();
        gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(view), GTK_WRAP_WORD_CHAR);
        gtk_text_view_set_editable(GTK_TEXT_VIEW(view), !readOnly);
        GtkWidget* scroller = gtk_scrolled_window_new(nullptr, nullptr);
        gtk_scrolled_window_set_policy(
            GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_NEVER,
            (c.style & resfmt::kStyleVScroll) ? GTK_POLICY_ALWAYS : GTK_POLICY_NEVER);
        if (c.style & resfmt::kStyleBorder)
            gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scroller), GTK_SHADOW_IN);
        gtk_container_add(GTK_CONTAINER(scroller), view);
        *inner = view;
        return scroller;
    }
    GtkWidget* entry = gtk_entry_new();
    gtk_entry_set_has_frame(GTK_ENTRY(entry), (c.style & resfmt::kStyleBorder) != 0);
    gtk_editable_set_editable(GTK_EDITABLE(entry), !readOnly);
    // Enter in a single-line edit presses the window's default button, which AddControl sets.
    gtk_entry_set_activates_default(GTK_ENTRY(entry), TRUE);
    if (c.style & resfmt::kStylePassword) gtk_entry_set_visibility(GTK_ENTRY(entry), FALSE);
    if (c.style & resfmt::kStyleNumber) {
        gtk_entry_set_input_purpose(GTK_ENTRY(entry), GTK_INPUT_PURPOSE_DIGITS);
        g_signal_connect(entry, "insert-text", G_CALLBACK(OnDigitsOnlyInsertCb), nullptr);
    }
    *inner = entry;
    return entry;
}

GtkWidget* MakeStatic(const resfmt::DialogControl& c) {
    GtkWidget* label = gtk_label_new(nullptr);
    const std::u16string text = c.text ? c.text : u"";
    if (c.style & resfmt::kStyleNoPrefix)
        gtk_label_set_text(GTK_LABEL(label), utf::ToUtf8(text).c_str());
    else
        gtk_label_set_text_with_mnemonic(GTK_LABEL(label), gtktext::Mnemonic(text).c_str());
    // Statics wrap their text and keep it at the top of their rectangle.
    gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
    gtk_label_set_line_wrap_mode(GTK_LABEL(label), PANGO_WRAP_WORD_CHAR);
    // Without this limit a wrapping label would ask for a natural width that grows with its text.
    gtk_label_set_max_width_chars(GTK_LABEL(label), 1);
    gtk_label_set_yalign(GTK_LABEL(label), 0);
    const bool center = c.style & resfmt::kStyleCenter, right = c.style & resfmt::kStyleRight;
    // Both settings are needed: xalign places the block of text in the label, justify aligns the
    // lines within that block. With both style bits set, centre wins over right.
    gtk_label_set_xalign(GTK_LABEL(label), center ? 0.5f : right ? 1.0f : 0.0f);
    gtk_label_set_justify(GTK_LABEL(label), center  ? GTK_JUSTIFY_CENTER
                                            : right ? GTK_JUSTIFY_RIGHT
                                                    : GTK_JUSTIFY_LEFT);
    return label;
}

GtkWidget* MakeGroupBox(const resfmt::DialogControl& c) {
    GtkWidget* frame = gtk_frame_new(c.text ? Utf8(c.text).c_str() : nullptr);
    gtk_frame_set_shadow_type(GTK_FRAME(frame), GTK_SHADOW_ETCHED_IN);
    return frame;
}

// Drawing a name in its face loads that face: a font list does it only once it is opened, so that the
// dialog does not wait for every face on the system.
void OnFontListShownCb(GtkWidget* combo, GParamSpec*, gpointer text) {
    gboolean shown = FALSE;
    g_object_get(combo, "popup-shown", &shown, nullptr);
    if (!shown) return;
    // One run is enough, since the attribute stays. The data pointer must be the one given to
    // g_signal_connect, or the handler is not found.
    g_signal_handlers_disconnect_by_func(combo, gpointer(OnFontListShownCb), text);
    gtk_cell_layout_add_attribute(GTK_CELL_LAYOUT(combo), GTK_CELL_RENDERER(text), "family", 0);
}

// One text column; a font list also draws each name in the face it names.
GtkWidget* MakeComboBox(bool fontFaces) {
    GtkListStore* strings = gtk_list_store_new(1, G_TYPE_STRING);
    if (fontFaces)
        for (const CString& face : ListFontFaces())
            gtk_list_store_insert_with_values(strings, nullptr, -1, 0, face.ToUtf8().c_str(), -1);
    GtkWidget* combo = gtk_combo_box_new_with_model(GTK_TREE_MODEL(strings));
    g_object_unref(strings);
    GtkCellRenderer* text = gtk_cell_renderer_text_new();
    // A name longer than the list's place is cut short there; the open list shows it whole.
    // No room above and below the text either: the templates' lists are one line of text high.
    g_object_set(text, "ellipsize", PANGO_ELLIPSIZE_END, "ypad", 0, nullptr);
    gtk_cell_layout_pack_start(GTK_CELL_LAYOUT(combo), text, TRUE);
    gtk_cell_layout_add_attribute(GTK_CELL_LAYOUT(combo), text, "text", 0);
    if (fontFaces) g_signal_connect(combo, "notify::popup-shown", G_CALLBACK(OnFontListShownCb), text);
    gtk_combo_box_set_popup_fixed_width(GTK_COMBO_BOX(combo), FALSE);
    return combo;
}

CString ComboString(GtkComboBox* combo, GtkTreeIter* iter) {
    gchar* text = nullptr;
    gtk_tree_model_get(gtk_combo_box_get_model(combo), iter, 0, &text, -1);
    CString result = CString::FromUtf8(text ? text : "");
    g_free(text);
    return result;
}

}  // namespace

CDialog::CDialog(unsigned templateId) : m_templateId(templateId) {}

// The window's signal handlers hold a bare pointer to this object, so the window must not outlive
// it.
CDialog::~CDialog() {
    DestroyWindow();
}

// Makes the GTK widget for one template entry and connects the signals that report the user's
// action. The return value is what the layout places, inner what the item methods work on; they
// are the same widget except for a multi-line edit.
GtkWidget* CDialog::MakeControl(const resfmt::DialogControl& c, GtkWidget** inner) {
    GtkWidget* widget = nullptr;
    switch (c.kind) {
        case resfmt::ControlKind::kPushButton:
        case resfmt::ControlKind::kCheckBox: {
            const std::string text = gtktext::Mnemonic(c.text ? c.text : u"");
            widget = c.kind == resfmt::ControlKind::kCheckBox
                         ? gtk_check_button_new_with_mnemonic(text.c_str())
                         : gtk_button_new_with_mnemonic(text.c_str());
            // A text wider than its button is cut short rather than pushing the button past its place.
            if (GtkWidget* label = gtk_bin_get_child(GTK_BIN(widget)); GTK_IS_LABEL(label))
                gtk_label_set_ellipsize(GTK_LABEL(label), PANGO_ELLIPSIZE_END);
            // The id travels on the widget, so one callback serves every button: OnButtonClickedCb
            // reads it back and passes it to OnCommand.
            g_object_set_data(G_OBJECT(widget), "velmark-control-id", GINT_TO_POINTER(c.id));
            g_signal_connect(widget, "clicked", G_CALLBACK(OnButtonClickedCb), this);
            break;
        }
        case resfmt::ControlKind::kStatic:
            widget = MakeStatic(c);
            break;
        case resfmt::ControlKind::kPicture: {
            // A missing bitmap still makes an image widget, empty, so that SetDlgItemBitmap can
            // fill it later.
            GRef<GdkPixbuf> picture = c.bitmap ? LoadResBitmap(c.bitmap) : GRef<GdkPixbuf>();
            widget = picture ? gtk_image_new_from_pixbuf(picture.get()) : gtk_image_new();
            gtk_widget_set_halign(widget, GTK_ALIGN_START);
            gtk_widget_set_valign(widget, GTK_ALIGN_START);
            break;
        }
        case resfmt::ControlKind::kEdit:
            // MakeEdit sets inner itself, so the common assignment after the switch is skipped.
            return MakeEdit(c, inner);
        case resfmt::ControlKind::kProgressBar:
            widget = gtk_progress_bar_new();
            break;
        case resfmt::ControlKind::kIpAddress:
            widget = gtk_entry_new();
            gtk_entry_set_max_length(GTK_ENTRY(widget), 15);
            break;
        case resfmt::ControlKind::kEtchedLine:
            widget = gtk_separator_new(GTK_ORIENTATION_HORIZONTAL);
            break;
        case resfmt::ControlKind::kGroupBox:
            widget = MakeGroupBox(c);
            break;
        case resfmt::ControlKind::kComboBox:
        case resfmt::ControlKind::kFontComboBox:
            widget = MakeComboBox(c.kind == resfmt::ControlKind::kFontComboBox);
            g_object_set_data(G_OBJECT(widget), "velmark-control-id", GINT_TO_POINTER(c.id));
            // GTK emits "changed" for selections made in code too, which is why SetComboCurSel
            // blocks this handler.
            g_signal_connect(widget, "changed", G_CALLBACK(OnComboChangedCb), this);
            break;
        case resfmt::ControlKind::kTabControl:
            widget = gtk_notebook_new();
            gtk_notebook_set_scrollable(GTK_NOTEBOOK(widget), TRUE);
            break;
    }
    *inner = widget;
    return widget;
}

void CDialog::AddControl(const resfmt::DialogControl& c, const DialogRect& pixels) {
    GtkWidget* inner = nullptr;
    GtkWidget* placed = MakeControl(c, &inner);
    // Focus is set on the inner widget, the one that takes the typing. Static texts, pictures and
    // group boxes stay out of the tab order whatever their style.
    gtk_widget_set_can_focus(
        inner, !(c.style & resfmt::kStyleNoTabStop) && c.kind != resfmt::ControlKind::kStatic &&
                   c.kind != resfmt::ControlKind::kPicture && c.kind != resfmt::ControlKind::kGroupBox);
    if (c.style & resfmt::kStyleDisabled) gtk_widget_set_sensitive(placed, FALSE);
    DialogLayoutPut(m_layout, placed, pixels);
    if (c.kind == resfmt::ControlKind::kPushButton && (c.style & resfmt::kStyleDefault)) {
        // GTK accepts a widget as the window's default only when it can be one, so this comes
        // first.
        gtk_widget_set_can_default(placed, TRUE);
        gtk_window_set_default(m_window, placed);
    }
    gtk_widget_show_all(placed);
    // Hiding comes after gtk_widget_show_all, which would show the control again. A multi-line
    // edit keeps its inner view visible, so showing the placed widget later is enough.
    if (c.style & resfmt::kStyleHidden) gtk_widget_hide(placed);
    // The multimap keeps every control that shares an id, so SetControlFont reaches them all
    // although a lookup by id yields one.
    m_controls.emplace(c.id, Control{placed, inner});
}

void CDialog::BuildControls(const resfmt::DialogTemplate& t) {
    for (uint32_t i = 0; i < t.count; ++i) {
        const resfmt::DialogControl& c = t.controls[i];
        AddControl(c, MapDialogRect(c.x, c.y, c.cx, c.cy));
    }
}

bool CDialog::CreateDlgItem(const resfmt::DialogControl& control, const DialogRect& pixels) {
    if (!m_layout) return false;
    AddControl(control, pixels);
    return true;
}

// Every check comes before the first change, so a failed call leaves the object as it was. The
// window is not shown here; DoModal or ShowWindow does that.
bool CDialog::Create(GtkWindow* parent) {
    g_return_val_if_fail(ui::IsUiThread(), false);
    const CResourceModule* module = GetResourceModule();
    const resfmt::DialogTemplate* t = module ? module->FindDialog(m_templateId) : nullptr;
    if (!t || m_window) return false;
    InstallDialogStyle();
    GtkWidget* dialog = gtk_dialog_new();
    m_window = GTK_WINDOW(dialog);
    gtk_style_context_add_class(gtk_widget_get_style_context(GTK_WIDGET(m_window)), kDialogClass);
    gtk_window_set_title(m_window, Utf8(t->caption).c_str());
    gtk_window_set_resizable(m_window, FALSE);
    if (parent) gtk_window_set_transient_for(m_window, parent);
    const bool framed =
        t->frame == resfmt::DialogFrame::kModal || t->frame == resfmt::DialogFrame::kModalSetFont;
    gtk_window_set_decorated(m_window, framed);
    if (!framed) gtk_window_set_skip_taskbar_hint(m_window, TRUE);
    gtk_window_set_type_hint(m_window, GDK_WINDOW_TYPE_HINT_DIALOG);
    if (t->frame == resfmt::DialogFrame::kBareCentred)
        gtk_window_set_position(m_window, GTK_WIN_POS_CENTER);
    else if (parent)
        gtk_window_set_position(m_window, GTK_WIN_POS_CENTER_ON_PARENT);
    // Connected after the default handler, so that the border is painted over the window's
    // contents.
    if (t->frame == resfmt::DialogFrame::kBordered)
        g_signal_connect_after(m_window, "draw", G_CALLBACK(OnDrawBorderCb), this);
    m_clientWidth = DialogUnitsToPixelsX(t->cx);
    m_clientHeight = DialogUnitsToPixelsY(t->cy);
    m_layout = DialogLayoutNew(m_clientWidth, m_clientHeight);
    // The template's controls fill the client area; the dialog's own button row stays empty and hidden.
    GtkWidget* content = gtk_dialog_get_content_area(GTK_DIALOG(dialog));
    gtk_container_set_border_width(GTK_CONTAINER(content), 0);
    gtk_box_set_spacing(GTK_BOX(content), 0);
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gtk_widget_hide(gtk_dialog_get_action_area(GTK_DIALOG(dialog)));
    G_GNUC_END_IGNORE_DEPRECATIONS
    gtk_box_pack_start(GTK_BOX(content), m_layout, TRUE, TRUE, 0);
    if (t->flags & resfmt::kDialogDisabled) gtk_widget_set_sensitive(m_layout, FALSE);
    BuildControls(*t);
    gtk_widget_show(m_layout);
    // All three handlers carry this as their data, by which DestroyWindow disconnects them
    // together.
    g_signal_connect(m_window, "delete-event", G_CALLBACK(OnDeleteCb), this);
    g_signal_connect(m_window, "key-press-event", G_CALLBACK(OnKeyPressCb), this);
    g_signal_connect(m_window, "destroy", G_CALLBACK(OnDestroyCb), this);
    // Clears the mark of an earlier run, which would otherwise end DoModal's loop at once.
    m_ended = false;
    OnInitDialog();
    return true;
}

// Runs a nested main loop, so timers, redraws and the events of other windows go on while the
// caller waits. The window is destroyed before the result is returned, so a dialog that needs its
// controls' contents must read them earlier, for instance in OnOK.
int CDialog::DoModal(GtkWindow* parent) {
    if (!Create(parent)) return -1;
    m_modal = true;
    m_result = -1;
    gtk_window_set_modal(m_window, TRUE);
    gtk_widget_show(GTK_WIDGET(m_window));
    while (!m_ended && m_window) g_main_context_iteration(nullptr, TRUE);
    m_modal = false;
    DestroyWindow();
    return m_result;
}

// Only records the result and the mark; the loop in DoModal sees them after the current callback
// returns and destroys the window. A modeless window is neither hidden nor destroyed here.
void CDialog::EndDialog(int result) {
    m_result = result;
    m_ended = true;
    if (m_window && m_modal) gtk_widget_hide(GTK_WIDGET(m_window));
}

void CDialog::DestroyWindow() {
    if (!m_window) return;
    GtkWidget* window = GTK_WIDGET(m_window);
    // Disconnecting first keeps OnDestroyCb from running during gtk_widget_destroy.
    g_signal_handlers_disconnect_by_data(window, this);
    // The members are cleared before the widgets go, so anything that runs during the destruction
    // finds no window and no stale control pointers. A second call returns at the top.
    m_window = nullptr;
    m_layout = nullptr;
    m_controls.clear();
    gtk_widget_destroy(window);
}

// Gives the inner widget, so text goes to the view of a multi-line edit and not to its scrolled
// window; visibility and sensitivity use the placed one instead.
GtkWidget* CDialog::GetDlgItem(int id) const {
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second.inner;
}

// The GTK type checks are false for null, so an unknown id does nothing, as does a kind of widget
// with no branch here, such as a combo box.
void CDialog::SetDlgItemText(int id, const CString& text) {
    GtkWidget* widget = GetDlgItem(id);
    const std::string utf8 = text.ToUtf8();
    if (GTK_IS_ENTRY(widget))
        gtk_entry_set_text(GTK_ENTRY(widget), utf8.c_str());
    else if (GTK_IS_TEXT_VIEW(widget))
        gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(widget)), utf8.c_str(), -1);
    else if (GTK_IS_LABEL(widget))
        gtk_label_set_text(GTK_LABEL(widget), utf8.c_str());
    else if (GTK_IS_BUTTON(widget))
        gtk_button_set_label(GTK_BUTTON(widget), utf8.c_str());
    else if (GTK_IS_PROGRESS_BAR(widget))
        gtk_progress_bar_set_text(GTK_PROGRESS_BAR(widget), utf8.c_str());
}

void CDialog::SetDlgItemProgress(int id, int position, int range) {
    GtkWidget* widget = GetDlgItem(id);
    if (!GTK_IS_PROGRESS_BAR(widget)) return;
    // 30 of 120 gives 0.25. A range of zero or less gives 0 without dividing, and 150 of 100 gives
    // 1.5, cut to 1 in the next call.
    const double fraction = range > 0 ? double(position) / range : 0.0;
    gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(widget), fraction < 0 ? 0 : (fraction > 1 ? 1 : fraction));
}

CString CDialog::GetDlgItemText(int id) const {
    GtkWidget* widget = GetDlgItem(id);
    if (GTK_IS_COMBO_BOX(widget)) {
        GtkTreeIter iter;
        return gtk_combo_box_get_active_iter(GTK_COMBO_BOX(widget), &iter)
                   ? ComboString(GTK_COMBO_BOX(widget), &iter)
                   : CString();
    }
    if (GTK_IS_ENTRY(widget)) return CString::FromUtf8(gtk_entry_get_text(GTK_ENTRY(widget)));
    if (GTK_IS_LABEL(widget)) return CString::FromUtf8(gtk_label_get_text(GTK_LABEL(widget)));
    if (GTK_IS_BUTTON(widget)) return CString::FromUtf8(gtk_button_get_label(GTK_BUTTON(widget)));
    if (GTK_IS_TEXT_VIEW(widget)) {
        GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(widget));
        GtkTextIter start, end;
        gtk_text_buffer_get_bounds(buffer, &start, &end);
        gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
        CString result = CString::FromUtf8(text);
        g_free(text);
        return result;
    }
    return {};
}

bool CDialog::SetDlgItemBitmap(int id, unsigned bitmapId) {
    GtkWidget* control = GetDlgItem(id);
    GRef<GdkPixbuf> picture = LoadResBitmap(bitmapId);
    if (!control || !GTK_IS_IMAGE(control) || !picture) return false;
    gtk_image_set_from_pixbuf(GTK_IMAGE(control), picture.get());
    return true;
}

// Uses the placed widget, so that a multi-line edit greys out together with its scroll bar.
void CDialog::EnableDlgItem(int id, bool enable) {
    const auto it = m_controls.find(id);
    if (it != m_controls.end()) gtk_widget_set_sensitive(it->second.placed, enable);
}

bool CDialog::IsDlgItemEnabled(int id) const {
    const auto it = m_controls.find(id);
    // This is the control's own flag: it stays true while the layout around it is disabled as a
    // whole.
    return it != m_controls.end() && gtk_widget_get_sensitive(it->second.placed);
}

void CDialog::CheckDlgButton(int id, bool checked) {
    GtkWidget* widget = GetDlgItem(id);
    if (!GTK_IS_TOGGLE_BUTTON(widget)) return;
    // GTK emits "clicked" when the state is changed in code as well; the block keeps that from
    // reaching OnCommand.
    g_signal_handlers_block_by_func(widget, gpointer(OnButtonClickedCb), this);
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(widget), checked);
    g_signal_handlers_unblock_by_func(widget, gpointer(OnButtonClickedCb), this);
}

bool CDialog::IsDlgButtonChecked(int id) const {
    GtkWidget* widget = GetDlgItem(id);
    return GTK_IS_TOGGLE_BUTTON(widget) && gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(widget));
}

int CDialog::AddComboString(int id, const CString& text) {
    GtkWidget* widget = GetDlgItem(id);
    if (!GTK_IS_COMBO_BOX(widget)) return -1;
    GtkTreeModel* model = gtk_combo_box_get_model(GTK_COMBO_BOX(widget));
    // The count before the insertion is the new string's index: with three strings there, the
    // fourth gets 3.
    const int index = gtk_tree_model_iter_n_children(model, nullptr);
    gtk_list_store_insert_with_values(GTK_LIST_STORE(model), nullptr, -1, 0, text.ToUtf8().c_str(), -1);
    return index;
}

int CDialog::FindComboStringExact(int id, const CString& text) const {
    GtkWidget* widget = GetDlgItem(id);
    if (!GTK_IS_COMBO_BOX(widget)) return -1;
    GtkTreeModel* model = gtk_combo_box_get_model(GTK_COMBO_BOX(widget));
    GtkTreeIter iter;
    int index = 0;
    for (bool more = gtk_tree_model_get_iter_first(model, &iter); more;
         more = gtk_tree_model_iter_next(model, &iter), ++index)
        if (ComboString(GTK_COMBO_BOX(widget), &iter) == text) return index;
    return -1;
}

int CDialog::GetComboCurSel(int id) const {
    GtkWidget* widget = GetDlgItem(id);
    return GTK_IS_COMBO_BOX(widget) ? gtk_combo_box_get_active(GTK_COMBO_BOX(widget)) : -1;
}

void CDialog::SetComboCurSel(int id, int index) {
    GtkWidget* widget = GetDlgItem(id);
    if (!GTK_IS_COMBO_BOX(widget)) return;
    g_signal_handlers_block_by_func(widget, gpointer(OnComboChangedCb), this);
    gtk_combo_box_set_active(GTK_COMBO_BOX(widget), index);
    g_signal_handlers_unblock_by_func(widget, gpointer(OnComboChangedCb), this);
}

int CDialog::InsertTabItem(int id, int index, const CString& text) {
    GtkWidget* widget = GetDlgItem(id);
    if (!GTK_IS_NOTEBOOK(widget)) return -1;
    // The page area stays empty: the dialog places the controls of a tab over it.
    GtkWidget* page = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    GtkWidget* label = gtk_label_new(text.ToUtf8().c_str());
    // AddControl's gtk_widget_show_all ran before this page existed, and a notebook does not
    // switch to a hidden page.
    gtk_widget_show(page);
    gtk_widget_show(label);
    return gtk_notebook_insert_page(GTK_NOTEBOOK(widget), page, label, index);
}

int CDialog::GetTabCurSel(int id) const {
    GtkWidget* widget = GetDlgItem(id);
    return GTK_IS_NOTEBOOK(widget) ? gtk_notebook_get_current_page(GTK_NOTEBOOK(widget)) : -1;
}

// Covers the controls that exist at the time of the call; ones added later keep the dialog's font.
void CDialog::SetControlFont(const CString& face, int points) {
    const std::string css = "* { font-family: \"" + face.ToUtf8() +
                            "\", \"Noto Sans\", sans-serif; font-size: " + std::to_string(points) + "pt; }";
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
    for (const auto& [id, control] : m_controls)
        gtk_style_context_add_provider(gtk_widget_get_style_context(control.inner),
                                       GTK_STYLE_PROVIDER(provider), GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
}

void CDialog::SetWhiteBackground() {
    if (m_window)
        gtk_style_context_add_class(gtk_widget_get_style_context(GTK_WIDGET(m_window)), kWhiteClass);
}

void CDialog::SetWindowText(const CString& text) {
    if (m_window) gtk_window_set_title(m_window, text.ToUtf8().c_str());
}

void CDialog::SetSeparatorLine(int y, COLORREF color) {
    if (!m_layout) return;
    if (m_nSeparatorY < 0) g_signal_connect(m_layout, "draw", G_CALLBACK(OnDrawSeparatorCb), this);
    m_nSeparatorY = y;
    m_separatorColor = color;
    // OnDrawSeparatorCb reads position and colour from the members when it draws, so a redraw is
    // enough to apply new values.
    gtk_widget_queue_draw(m_layout);
}

void CDialog::ShowDlgItem(int id, bool show) {
    const auto it = m_controls.find(id);
    if (it != m_controls.end()) gtk_widget_set_visible(it->second.placed, show);
}

// Swaps the control for a GtkFixed under the same id, so ShowDlgItem and EnableDlgItem work on the
// host. Pointers to the old widget are no longer valid; the host belongs to the layout.
GtkWidget* CDialog::MakeDlgItemHost(int id) {
    const auto it = m_controls.find(id);
    DialogRect rect{};
    // The rectangle is read before the old widget is destroyed, because it leaves the layout with
    // it.
    if (it == m_controls.end() || !DialogLayoutGetRect(it->second.placed, &rect)) return nullptr;
    gtk_widget_destroy(it->second.placed);
    m_controls.erase(it);
    GtkWidget* host = gtk_fixed_new();
    gtk_widget_set_size_request(host, rect.width, rect.height);
    DialogLayoutPut(m_layout, host, rect);
    gtk_widget_show(host);
    m_controls.emplace(id, Control{host, host});
    return host;
}

void CDialog::ShowWindow(bool show) {
    if (m_window) gtk_widget_set_visible(GTK_WIDGET(m_window), show);
}

// An override that handles ids of its own should pass the rest on to this one, or the OK and
// Cancel buttons have no effect.
void CDialog::OnCommand(unsigned id) {
    if (id == kIdOk) OnOK();
    if (id == kIdCancel) OnCancel();
}

void CDialog::OnComboChangedCb(GtkWidget* combo, gpointer self) {
    const int id = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(combo), "velmark-control-id"));
    static_cast<CDialog*>(self)->OnSelChange(unsigned(id));
}

void CDialog::OnButtonClickedCb(GtkWidget* button, gpointer self) {
    // The id is an int on the widget and unsigned in the handler, so an unnamed button's -1
    // arrives as 4294967295.
    const int id = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(button), "velmark-control-id"));
    static_cast<CDialog*>(self)->OnCommand(unsigned(id));
}

gboolean CDialog::OnDeleteCb(GtkWidget*, GdkEvent*, gpointer self) {
    static_cast<CDialog*>(self)->OnCancel();
    return TRUE;  // the dialog ends through EndDialog, never by the window manager alone
}

gboolean CDialog::OnKeyPressCb(GtkWidget*, GdkEventKey* event, gpointer self) {
    auto* dialog = static_cast<CDialog*>(self);
    // The hook comes first, so an override can take even Escape.
    if (dialog->PreTranslateKeyDown(KeyvalToVirtualKey(event->keyval))) return TRUE;
    if (event->keyval != GDK_KEY_Escape) return FALSE;
    dialog->OnCancel();
    return TRUE;
}

// Runs when GTK destroys the window without DestroyWindow. Clearing m_window also ends DoModal's
// loop.
void CDialog::OnDestroyCb(GtkWidget*, gpointer self) {
    auto* dialog = static_cast<CDialog*>(self);
    dialog->m_window = nullptr;
    dialog->m_layout = nullptr;
    dialog->m_controls.clear();
}

// Drawn before the controls, which paint over it.
gboolean CDialog::OnDrawSeparatorCb(GtkWidget* layout, cairo_t* cr, gpointer self) {
    const auto* dialog = static_cast<CDialog*>(self);
    const COLORREF c = dialog->m_separatorColor;
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
    cairo_set_line_width(cr, 1);
    // The half pixel puts the line on one row of pixels: at y 40 it covers 40 to 41 instead of
    // half of two rows.
    cairo_move_to(cr, 10, dialog->m_nSeparatorY + 0.5);
    cairo_line_to(cr, gtk_widget_get_allocated_width(layout) - 10, dialog->m_nSeparatorY + 0.5);
    cairo_stroke(cr);
    return FALSE;
}

gboolean CDialog::OnDrawBorderCb(GtkWidget* window, cairo_t* cr, gpointer) {
    cairo_set_source_rgb(cr, 0.39, 0.39, 0.39);
    cairo_set_line_width(cr, 1);
    // Inset by half a pixel, the stroke fills the outermost pixels: at a width of 200 it runs from
    // 0.5 to 199.5 and covers columns 0 and 199.
    cairo_rectangle(cr, 0.5, 0.5, gtk_widget_get_allocated_width(window) - 1,
                    gtk_widget_get_allocated_height(window) - 1);
    cairo_stroke(cr);
    return FALSE;
}
