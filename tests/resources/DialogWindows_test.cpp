// Dialogs built from the module's templates, shown on a display.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <thread>

#include "CDialog.h"
#include "CMenu.h"
#include "FontFaces.h"
#include "Keyboard.h"
#include "ResourceStartup.h"
#include "ResourceTestSupport.h"
#include "RunLoop.h"

namespace {

// Mapped alone is not enough: GTK reports an allocation of 1 by 1 until the first layout, and
// places read before that would be meaningless.
bool Shown(const CDialog& dialog) {
    GtkWidget* window = GTK_WIDGET(dialog.GetWindow());
    return window && gtk_widget_get_mapped(window) && gtk_widget_get_allocated_width(window) > 1;
}

// A control's place inside the dialog's client area.
DialogRect PlaceOf(const CDialog& dialog, GtkWidget* control) {
    // Allocations are measured from the enclosing GDK window, not from the parent widget, so the
    // client area's own offset is taken off.
    GtkAllocation c, a;
    gtk_widget_get_allocation(dialog.GetClientArea(), &c);
    gtk_widget_get_allocation(control, &a);
    return {a.x - c.x, a.y - c.y, a.width, a.height};
}

// Compares a control's pixel place with its template rectangle in dialog units, converted by
// MapDialogRect. The dialog must have been laid out first, as Shown checks. A missing control ends
// this helper but not the calling test.
void ExpectPlace(const CDialog& dialog, int id, const DialogRect& units) {
    GtkWidget* control = dialog.GetDlgItem(id);
    ASSERT_NE(control, nullptr) << id;
    // A text view is measured by its parent widget, since that is what stands at the template's
    // place.
    if (GTK_IS_TEXT_VIEW(control)) control = gtk_widget_get_parent(control);
    const DialogRect got = PlaceOf(dialog, control);
    const DialogRect want = MapDialogRect(units.x, units.y, units.width, units.height);
    EXPECT_EQ(got.x, want.x) << id;
    EXPECT_EQ(got.y, want.y) << id;
    EXPECT_EQ(got.width, want.width) << id;
    EXPECT_EQ(got.height, want.height) << id;
}

TEST(DialogWindows, BookcaseNameDialogShowsItsControlsAtTheTemplatePlaces) {
    SKIP_WITHOUT_DISPLAY();
    CDialog dialog(240);
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(true);
    // Create and ShowWindow do not lay the window out by themselves; the loop has to run before
    // sizes can be read.
    ASSERT_TRUE(RunLoopUntil([&] { return Shown(dialog); }));
    EXPECT_STREQ(gtk_window_get_title(dialog.GetWindow()), "Create New Bookcase");
    // The window is the template's size: nothing of the dialog's own frame takes room.
    EXPECT_TRUE(GTK_IS_DIALOG(dialog.GetWindow()));
    EXPECT_EQ(gtk_widget_get_allocated_width(GTK_WIDGET(dialog.GetWindow())), DialogUnitsToPixelsX(195));
    EXPECT_EQ(gtk_widget_get_allocated_height(GTK_WIDGET(dialog.GetWindow())), DialogUnitsToPixelsY(53));
    ExpectPlace(dialog, 1034, {2, 13, 55, 8});
    ExpectPlace(dialog, 1010, {60, 11, 130, 12});
    ExpectPlace(dialog, 1, {89, 36, 50, 13});
    ExpectPlace(dialog, 2, {142, 36, 50, 13});
    EXPECT_EQ(dialog.GetDlgItemText(1034), CString(u"Bookcase Name:"));
    // An alignment of 1.0 puts the text at the right end, the label's right style in template 240.
    EXPECT_FLOAT_EQ(gtk_label_get_xalign(GTK_LABEL(dialog.GetDlgItem(1034))), 1.0f);
    EXPECT_TRUE(GTK_IS_ENTRY(dialog.GetDlgItem(1010)));
    EXPECT_EQ(dialog.GetDlgItemText(1), CString(u"OK"));
    EXPECT_EQ(dialog.GetDlgItemText(2), CString(u"Cancel"));
    EXPECT_TRUE(gtk_widget_has_default(dialog.GetDlgItem(1)));
}

class NameDialog : public CDialog {
public:
    NameDialog() : CDialog(240) {}
    // The text is copied before the base class closes the dialog, because the window is gone once
    // DoModal returns and the entry can no longer be read.
    void OnOK() override {
        name = GetDlgItemText(1010);
        CDialog::OnOK();
    }
    CString name;
};

TEST(DialogWindows, ModalRunEndsWithTheButtonThatClosedIt) {
    SKIP_WITHOUT_DISPLAY();
    NameDialog dialog;
    // Set up before DoModal, which blocks until the dialog ends. The first function returns false
    // until the dialog is on screen, then acts once and returns true. The second ends the run with
    // -2, a result that neither button id, 1 or 2, gives.
    DriveWhileRunning(
        [&] {
            if (!Shown(dialog)) return false;
            EXPECT_TRUE(gtk_window_get_modal(dialog.GetWindow()));
            // The bytes C2 A1 are U+00A1 in UTF-8, so the name read back below also proves the
            // conversion from GTK's text.
            gtk_entry_set_text(GTK_ENTRY(dialog.GetDlgItem(1010)), "Poetry \xC2\xA1");
            gtk_button_clicked(GTK_BUTTON(dialog.GetDlgItem(1)));
            return true;
        },
        [&] { dialog.EndDialog(-2); });
    EXPECT_EQ(dialog.DoModal(), CDialog::kIdOk);
    EXPECT_EQ(dialog.name, CString(u"Poetry \u00A1"));
    // The end of the modal run destroys the window, while the dialog object and its name stay
    // usable.
    EXPECT_EQ(dialog.GetWindow(), nullptr);

    // Escape is Cancel, and so is closing the window.
    NameDialog again;
    DriveWhileRunning(
        [&] {
            if (!Shown(again)) return false;
            GdkEvent* key = gdk_event_new(GDK_KEY_PRESS);
            // Freeing the event also releases its window, so the event must be given a reference
            // of its own.
            key->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(GTK_WIDGET(again.GetWindow()))));
            key->key.keyval = GDK_KEY_Escape;
            // Hands the key straight to the window, so the test does not depend on which window
            // has the keyboard focus.
            gtk_widget_event(GTK_WIDGET(again.GetWindow()), key);
            gdk_event_free(key);
            return true;
        },
        [&] { again.EndDialog(-2); });
    EXPECT_EQ(again.DoModal(), CDialog::kIdCancel);
    // Cancel does not pass through OnOK, so nothing was copied.
    EXPECT_TRUE(again.name.IsEmpty());
}

TEST(DialogWindows, TemplatesShowPicturesProgressAndHiddenOrDisabledButtons) {
    SKIP_WITHOUT_DISPLAY();
    CDialog question(257), progress(268), info(241);
    ASSERT_TRUE(question.Create() && progress.Create() && info.Create());
    for (CDialog* d : {&question, &progress, &info}) d->ShowWindow(true);
    ASSERT_TRUE(RunLoopUntil([&] { return Shown(question) && Shown(progress) && Shown(info); }));
    // The id 1034 is a picture here but a label in dialog 240: control ids are unique within a
    // template at most.
    GtkWidget* picture = question.GetDlgItem(1034);
    ASSERT_TRUE(GTK_IS_IMAGE(picture));
    GdkPixbuf* shown = gtk_image_get_pixbuf(GTK_IMAGE(picture));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(gdk_pixbuf_get_width(shown), 31);
    EXPECT_EQ(gdk_pixbuf_get_height(shown), 28);
    EXPECT_EQ(question.GetDlgItemText(1), CString(u"Yes"));
    EXPECT_EQ(question.GetDlgItemText(2), CString(u"No"));
    ExpectPlace(question, 1037, {49, 16, 147, 24});

    EXPECT_TRUE(GTK_IS_PROGRESS_BAR(progress.GetDlgItem(1042)));
    EXPECT_FALSE(gtk_widget_is_sensitive(progress.GetDlgItem(2)));
    ExpectPlace(progress, 1042, {7, 27, 209, 14});

    // A hidden control is still created and can be found by its id, which lets ShowDlgItem reveal
    // it later.
    EXPECT_FALSE(gtk_widget_get_visible(info.GetDlgItem(1014)));
    EXPECT_FALSE(gtk_widget_get_visible(info.GetDlgItem(1015)));
    info.ShowDlgItem(1015, true);
    EXPECT_TRUE(gtk_widget_get_visible(info.GetDlgItem(1015)));
}

TEST(DialogWindows, FramesFollowTheTemplate) {
    SKIP_WITHOUT_DISPLAY();
    CDialog memo(245), notice(259), setting(225);
    ASSERT_TRUE(memo.Create() && notice.Create() && setting.Create());
    // Template 245 is bare and 259 is bordered, and both go without the window manager's title
    // bar; 225 has an ordinary modal frame and keeps it.
    EXPECT_FALSE(gtk_window_get_decorated(memo.GetWindow()));
    EXPECT_FALSE(gtk_window_get_decorated(notice.GetWindow()));
    EXPECT_TRUE(gtk_window_get_decorated(setting.GetWindow()));
    EXPECT_STREQ(gtk_window_get_title(setting.GetWindow()), "Setting");
    // An id without a template makes Create fail, so callers have to check its result.
    EXPECT_FALSE(CDialog(9999).Create());
    EXPECT_FALSE(memo.Create());  // one window per dialog object
}

TEST(DialogWindows, WindowsAreMadeOnTheUiThreadOnly) {
    SKIP_WITHOUT_DISPLAY();
    // Starts as true so that the false seen after the join can only come from the worker's own
    // Create.
    bool created = true;
    GtkWidget* bar = nullptr;
    std::thread worker([&] {
        CDialog dialog(240);
        created = dialog.Create();
        // The loaded menu is used at once, so loading is expected to work on a worker; it is the
        // making of widgets that is refused there.
        bar = CMenu::Load(101)->CreateMenuBar(nullptr);
    });
    worker.join();
    EXPECT_FALSE(created);
    EXPECT_EQ(bar, nullptr);
}

// Start-up without the module: the report names the file, and the message box shows it until closed.
TEST(DialogWindows, MissingModuleIsReportedInAMessageBox) {
    SKIP_WITHOUT_DISPLAY();
    CString reported;
    // The failure is handed to the callback as text, so the loading step can be tested without a
    // window.
    EXPECT_FALSE(
        LoadResourceModuleAtStartup("/nonexistent-folder", [&](const CString& text) { reported = text; }));
    EXPECT_EQ(reported, CString(u"libVelmarkViewer_ResEnu.so Load Failed."));
    std::string title, text;
    // The answer is arranged first because ShowStartupMessage does not return until the box is
    // closed.
    DriveWhileRunning([&] { return AnswerMessageBox(&title, &text); }, [] {});
    ShowStartupMessage(reported, u"Notice");
    EXPECT_EQ(title, "Notice");
    EXPECT_EQ(text, "libVelmarkViewer_ResEnu.so Load Failed.");
}

// A dialog that adds controls of its own at run time, and hears only the user's clicks and choices.
class ControlsDialog : public CDialog {
public:
    // Template 269 brings its own OK, Cancel and Apply buttons; the ids from 7001 up keep clear of
    // theirs.
    ControlsDialog() : CDialog(269) {}
    bool OnInitDialog() override {
        using resfmt::ControlKind;
        // The rectangles inside these records stay zero, because CreateDlgItem takes the place as
        // a separate argument.
        const resfmt::DialogControl controls[] = {
            {7001, ControlKind::kGroupBox, 0, u"Font", 0, 0, 0, 0, 0},
            {7002, ControlKind::kCheckBox, 0, u"Keep Original", 0, 0, 0, 0, 0},
            {7003, ControlKind::kComboBox, 0, nullptr, 0, 0, 0, 0, 0},
            {7004, ControlKind::kFontComboBox, 0, nullptr, 0, 0, 0, 0, 0},
        };
        // In pixels, not dialog units: the group box is later expected at exactly 5,30 with a size
        // of 350 by 120. The order matches the controls above.
        const DialogRect places[] = {
            {5, 30, 350, 120}, {250, 63, 100, 16}, {120, 180, 110, 16}, {80, 60, 150, 16}};
        for (size_t i = 0; i < std::size(controls); ++i) EXPECT_TRUE(CreateDlgItem(controls[i], places[i]));
        for (const char16_t* text : {u"1", u"1.25", u"1.5"}) AddComboString(7003, text);
        SetControlFont(u"Microsoft Sans Serif", 9);
        SetWhiteBackground();
        return true;
    }
    // Records the id, then passes it on so that the base class still handles the command.
    void OnCommand(unsigned id) override {
        commands.push_back(id);
        CDialog::OnCommand(id);
    }
    void OnSelChange(unsigned id) override { changes.push_back(id); }
    // Returning true consumes the key. Enter stops here, while other keys such as Escape go on to
    // their usual handling.
    bool PreTranslateKeyDown(unsigned virtualKey) override { return virtualKey == VK_RETURN; }
    std::vector<unsigned> commands, changes;
};

TEST(DialogWindows, ControlsMadeAtRunTimeStandAtTheirPixelsAndReportOnlyTheUsersActs) {
    SKIP_WITHOUT_DISPLAY();
    ControlsDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(true);
    ASSERT_TRUE(RunLoopUntil([&] { return Shown(dialog); }));
    const DialogRect box = PlaceOf(dialog, dialog.GetDlgItem(7001));
    EXPECT_EQ(box.x, 5);
    EXPECT_EQ(box.y, 30);
    EXPECT_EQ(box.width, 350);
    EXPECT_EQ(box.height, 120);
    EXPECT_TRUE(GTK_IS_FRAME(dialog.GetDlgItem(7001)));
    EXPECT_STREQ(gtk_frame_get_label(GTK_FRAME(dialog.GetDlgItem(7001))), "Font");

    // Check boxes: the program's mark is silent, the user's click is a command.
    dialog.CheckDlgButton(7002, true);
    EXPECT_TRUE(dialog.IsDlgButtonChecked(7002));
    EXPECT_TRUE(dialog.commands.empty());
    // Acts as the user's click would: the mark set above flips to off and one command is reported.
    gtk_button_clicked(GTK_BUTTON(dialog.GetDlgItem(7002)));
    EXPECT_FALSE(dialog.IsDlgButtonChecked(7002));
    EXPECT_EQ(dialog.commands, std::vector<unsigned>{7002});
    dialog.EnableDlgItem(7002, false);
    EXPECT_FALSE(dialog.IsDlgItemEnabled(7002));
    EXPECT_FALSE(gtk_widget_is_sensitive(dialog.GetDlgItem(7002)));

    // Drop-down lists: the program's selection is silent, the user's choice is a change.
    EXPECT_EQ(dialog.GetComboCurSel(7003), -1);
    EXPECT_EQ(dialog.GetDlgItemText(7003), CString());
    EXPECT_EQ(dialog.FindComboStringExact(7003, u"1.25"), 1);
    // 1.2 is the start of 1.25, but the match has to cover the whole string.
    EXPECT_EQ(dialog.FindComboStringExact(7003, u"1.2"), -1);
    dialog.SetComboCurSel(7003, 2);
    EXPECT_EQ(dialog.GetDlgItemText(7003), CString(u"1.5"));
    EXPECT_TRUE(dialog.changes.empty());
    // Changing the widget directly stands in for the user. It moves from index 2 to 1, since GTK
    // signals no change when the same row is set again.
    gtk_combo_box_set_active(GTK_COMBO_BOX(dialog.GetDlgItem(7003)), 1);
    EXPECT_EQ(dialog.changes, std::vector<unsigned>{7003});
    EXPECT_EQ(dialog.GetComboCurSel(7003), 1);

    // The font list offers the installed faces, sorted.
    const std::vector<CString> faces = ListFontFaces();
    ASSERT_FALSE(faces.empty());
    GtkTreeModel* model = gtk_combo_box_get_model(GTK_COMBO_BOX(dialog.GetDlgItem(7004)));
    EXPECT_EQ(gtk_tree_model_iter_n_children(model, nullptr), int(faces.size()));
    // Finding the last face at the last row, with the row counts equal, shows that the list runs
    // to the same end as ListFontFaces.
    EXPECT_EQ(dialog.FindComboStringExact(7004, faces.back()), int(faces.size()) - 1);

    // Every control takes the dialog's font; the client area is white.
    PangoFontDescription* font = nullptr;
    // The style context returns a copy of the font description, which the caller has to free.
    gtk_style_context_get(gtk_widget_get_style_context(dialog.GetDlgItem(7002)), GTK_STATE_FLAG_NORMAL,
                          "font", &font, nullptr);
    ASSERT_NE(font, nullptr);
    // Pango counts sizes in 1024ths of a point, so 9 points is 9216.
    EXPECT_EQ(pango_font_description_get_size(font), 9 * PANGO_SCALE);
    pango_font_description_free(font);
    EXPECT_TRUE(gtk_style_context_has_class(gtk_widget_get_style_context(GTK_WIDGET(dialog.GetWindow())),
                                            "velmark-white"));
}

TEST(DialogWindows, ADialogCanKeepEnterFromItsButtons) {
    SKIP_WITHOUT_DISPLAY();
    ControlsDialog dialog;
    DriveWhileRunning(
        [&] {
            if (!Shown(dialog)) return false;
            // Enter goes first: had it pressed the default button, the dialog would have ended
            // with kIdOk before Escape arrived.
            for (guint key : {GDK_KEY_Return, GDK_KEY_Escape}) {
                GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
                event->key.window =
                    GDK_WINDOW(g_object_ref(gtk_widget_get_window(GTK_WIDGET(dialog.GetWindow()))));
                event->key.keyval = key;
                gtk_widget_event(GTK_WIDGET(dialog.GetWindow()), event);
                gdk_event_free(event);
            }
            return true;
        },
        [&] { dialog.EndDialog(-2); });
    // Enter reached neither the default button nor any other: Escape ended the run.
    EXPECT_EQ(dialog.DoModal(), CDialog::kIdCancel);
    // Escape does not go through OnCommand either, so an entry here could only come from a button
    // pressed by Enter.
    EXPECT_TRUE(dialog.commands.empty());
}

// A font list draws each name in its own face once it has been opened (not before: that would load every
// face on the system while the dialog is made).
TEST(DialogWindowsGrab, FontListDrawsEachNameInItsFaceOnceOpened) {
    SKIP_WITHOUT_DISPLAY();
    ControlsDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(true);
    ASSERT_TRUE(RunLoopUntil([&] { return Shown(dialog); }));
    GtkComboBox* list = GTK_COMBO_BOX(dialog.GetDlgItem(7004));
    GtkTreeModel* model = gtk_combo_box_get_model(list);
    // The list belongs to the caller and is freed at the end, but the renderers in it still belong
    // to the combo box.
    GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(list));
    ASSERT_NE(cells, nullptr);
    GtkTreeIter first;
    ASSERT_TRUE(gtk_tree_model_get_iter_first(model, &first));
    // Loads the first row into the renderer as drawing would, then reads back the font family it
    // was given. An unset family gives an empty string.
    const auto familyOfFirst = [&] {
        gtk_cell_area_apply_attributes(gtk_cell_layout_get_area(GTK_CELL_LAYOUT(list)), model, &first, FALSE,
                                       FALSE);
        gboolean set = FALSE;
        gchar* family = nullptr;
        g_object_get(cells->data, "family-set", &set, "family", &family, nullptr);
        CString result = set && family ? CString::FromUtf8(family) : CString();
        g_free(family);
        return result;
    };
    EXPECT_EQ(familyOfFirst(), CString());
    gtk_combo_box_popup(list);
    // The popup opens through the main loop, so its property is polled until it reports being
    // shown.
    ASSERT_TRUE(RunLoopUntil([&] {
        gboolean shown = FALSE;
        g_object_get(list, "popup-shown", &shown, nullptr);
        return shown != FALSE;
    }));
    gtk_combo_box_popdown(list);
    // The list is closed again by now: the faces stay in use after the first opening.
    EXPECT_EQ(familyOfFirst(), ListFontFaces().front());
    g_list_free(cells);
}

}  // namespace
