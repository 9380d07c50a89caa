// The settings dialog hosted in the test process, on a display: its own template and texts from the
// resource module, driven with the clicks and keys of a user while it runs modally.
#include <glib/gstdio.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <memory>
#include <vector>

#include "Files.h"
#include "MessageLoop.h"
#include "OptionDlg.h"
#include "ResourceStartup.h"
#include "RunLoop.h"
#include "TempFolder.h"

namespace {

constexpr int kOk = 1032, kCancel = 2, kApply = 1030, kDefaultProgram = 3;
constexpr int kTab = 56064, kThemeList = 56132, kAutoHide = 56123, kNoHelp = 56136;

// The reading pages, as far as the dialog reaches them: what they were handed, and when.
class RecordingPages : public COptionDlgHost {
public:
    explicit RecordingPages(const CReadingOption& options) : m_options(options) {}
    void ApplyReadOptions() override {
        applied.push_back({m_options.m_nTheme, m_options.m_bReadBox, m_options.m_bHelpDlgNeverClose});
    }
    std::vector<ReadOptionValues> applied;

private:
    const CReadingOption& m_options;
};

class OptionDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!InitDisplay()) GTEST_SKIP() << "no display; run under xvfb-run -a";
        static const bool loaded = LoadResourceModuleAtStartup(VELMARK_BIN_DIR, nullptr);
        ASSERT_TRUE(loaded);
    }
    static bool Shown(const CDialog& dialog) {
        GtkWidget* window = GTK_WIDGET(dialog.GetWindow());
        return window && gtk_widget_get_mapped(window) && gtk_widget_get_allocated_width(window) > 1;
    }
    static void Click(CDialog& dialog, int id) { gtk_button_clicked(GTK_BUTTON(dialog.GetDlgItem(id))); }
    // A key as the keyboard gives it, with its code: GTK's key bindings (Enter on a button) go by the code.
    static void PressKey(CDialog& dialog, guint keyval) {
        GdkDisplay* display = gdk_display_get_default();
        for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
            GdkEvent* key = gdk_event_new(type);
            key->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(GTK_WIDGET(dialog.GetWindow()))));
            key->key.keyval = keyval;
            key->key.time = GDK_CURRENT_TIME;
            GdkKeymapKey* codes = nullptr;
            gint count = 0;
            if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &codes,
                                                  &count))
                key->key.hardware_keycode = guint16(codes[0].keycode);
            g_free(codes);
            gdk_event_set_device(key, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
            gtk_main_do_event(key);
            gdk_event_free(key);
        }
    }
    // Runs the dialog modally while the steps run in turn, each once it returns true. A run that ends before
    // the last step (a fault) stops the steps too.
    static int RunWith(COptionDlg& dialog, std::vector<std::function<bool()>> steps) {
        struct Run {
            std::vector<std::function<bool()>> steps;
            size_t next = 0;
            bool running = true;
        };
        auto run = std::make_shared<Run>(Run{std::move(steps)});
        DriveWhileRunning(
            [run] { return !run->running || (run->steps[run->next]() && ++run->next == run->steps.size()); },
            [run, &dialog] {
                if (run->running) dialog.EndDialog(-2);
            });
        const int result = dialog.DoModal();
        EXPECT_EQ(run->next, run->steps.size()) << "the dialog ended before its last step";
        run->running = false;
        return result;
    }
};

TEST_F(OptionDlgTest, ApplyHidesTheToolbarAtOnceAndCancelKeepsWhatWasApplied) {
    CReadingOption options;
    RecordingPages pages(options);
    COptionDlg dialog(options, pages, CString());
    const int result =
        RunWith(dialog, {[&] {
                    if (!Shown(dialog)) return false;
                    EXPECT_STREQ(gtk_window_get_title(dialog.GetWindow()), "Setting");
                    GtkWidget* tabs = dialog.GetDlgItem(kTab);
                    EXPECT_EQ(gtk_notebook_get_n_pages(GTK_NOTEBOOK(tabs)), 1);
                    EXPECT_STREQ(gtk_notebook_get_tab_label_text(
                                     GTK_NOTEBOOK(tabs), gtk_notebook_get_nth_page(GTK_NOTEBOOK(tabs), 0)),
                                 "Read");
                    EXPECT_EQ(dialog.GetDlgItemText(kAutoHide),
                              CString(u"Auto-Hide Reading Toolbar(Variable Layout)"));
                    EXPECT_EQ(dialog.GetDlgItemText(kThemeList), CString(u"Ebook appearance"));
                    EXPECT_FALSE(dialog.IsDlgButtonChecked(kAutoHide));
                    EXPECT_FALSE(dialog.IsDlgButtonChecked(kNoHelp));
                    EXPECT_FALSE(dialog.IsDlgItemEnabled(kApply));
                    // Without a launcher there is no "Default Program Setting".
                    EXPECT_FALSE(gtk_widget_get_visible(dialog.GetDlgItem(kDefaultProgram)));
                    Click(dialog, kAutoHide);
                    EXPECT_TRUE(dialog.IsDlgItemEnabled(kApply));
                    Click(dialog, kApply);
                    // Stored and handed to the pages before the dialog closes.
                    EXPECT_EQ(options.m_bReadBox, 1);
                    EXPECT_EQ(pages.applied, (std::vector<ReadOptionValues>{{0, 1, 0}}));
                    EXPECT_FALSE(dialog.IsDlgItemEnabled(kApply));
                    EXPECT_TRUE(Shown(dialog));
                    Click(dialog, kCancel);
                    return true;
                }});
    EXPECT_EQ(result, kCancel);
    EXPECT_EQ(options.m_bReadBox, 1);
    EXPECT_EQ(pages.applied.size(), 1u);
}

TEST_F(OptionDlgTest, EnterDoesNothingAndOkAppliesThePendingChoice) {
    CReadingOption options;
    options.m_bHelpDlgNeverClose = 1;
    RecordingPages pages(options);
    COptionDlg dialog(options, pages, CString());
    const int result =
        RunWith(dialog, {[&] {
                             if (!Shown(dialog)) return false;
                             EXPECT_TRUE(dialog.IsDlgButtonChecked(kNoHelp));
                             // The user's choice in the list, as a click on "Note shape" makes it.
                             gtk_combo_box_set_active(GTK_COMBO_BOX(dialog.GetDlgItem(kThemeList)), 1);
                             EXPECT_TRUE(dialog.IsDlgItemEnabled(kApply));
                             // Enter where it would press a button: on OK, the default, and on a check box.
                             for (int focus : {kOk, kAutoHide}) {
                                 gtk_widget_grab_focus(dialog.GetDlgItem(focus));
                                 PressKey(dialog, GDK_KEY_Return);
                                 PressKey(dialog, GDK_KEY_KP_Enter);
                             }
                             EXPECT_FALSE(dialog.IsDlgButtonChecked(kAutoHide));
                             return true;
                         },
                         [&] {
                             // A turn of the loop later the dialog is still open, with nothing applied.
                             EXPECT_TRUE(Shown(dialog));
                             EXPECT_TRUE(pages.applied.empty());
                             EXPECT_EQ(options.m_nTheme, 0);
                             Click(dialog, kOk);
                             return true;
                         }});
    EXPECT_EQ(result, kOk);
    EXPECT_EQ(options.m_nTheme, 1);
    EXPECT_EQ(pages.applied, (std::vector<ReadOptionValues>{{1, 0, 1}}));

    // OK without a change applies nothing.
    COptionDlg again(options, pages, CString());
    EXPECT_EQ(RunWith(again, {[&] { return Shown(again) && (Click(again, kOk), true); }}), kOk);
    EXPECT_EQ(pages.applied.size(), 1u);
}

// The launcher starts on its own and the dialog stays; one that cannot start is reported.
TEST_F(OptionDlgTest, DefaultProgramSettingStartsTheLauncherOrSaysItCannot) {
    TempFolder folder;
    const CString started = folder / u"started";
    const CString launcher = folder / u"Skelda";
    const std::string script = "#!/bin/sh\ntouch '" + started.ToUtf8() + "'\n";
    ASSERT_TRUE(g_file_set_contents(launcher.ToUtf8().c_str(), script.c_str(), -1, nullptr));
    g_chmod(launcher.ToUtf8().c_str(), 0755);
    CReadingOption options;
    RecordingPages pages(options);

    COptionDlg dialog(options, pages, launcher);
    EXPECT_EQ(RunWith(dialog, {[&] {
                                   if (!Shown(dialog)) return false;
                                   EXPECT_TRUE(gtk_widget_get_visible(dialog.GetDlgItem(kDefaultProgram)));
                                   Click(dialog, kDefaultProgram);
                                   return true;
                               },
                               [&] {
                                   if (!files::Exists(started)) return false;
                                   EXPECT_TRUE(Shown(dialog));
                                   Click(dialog, kCancel);
                                   return true;
                               }}),
              kCancel);

    COptionDlg broken(options, pages, folder / u"missing");
    std::string reported;
    EXPECT_EQ(RunWith(broken, {[&] {
                                   if (!Shown(broken)) return false;
                                   // The message box runs its own loop; a second driver answers it.
                                   DriveWhileRunning([&] { return AnswerMessageBox(nullptr, &reported); },
                                                     [] {});
                                   Click(broken, kDefaultProgram);
                                   return true;
                               },
                               [&] {
                                   EXPECT_TRUE(Shown(broken));
                                   Click(broken, kCancel);
                                   return true;
                               }}),
              kCancel);
    EXPECT_EQ(reported.rfind("The default program setting could not be started.\n\n", 0), 0u) << reported;
    EXPECT_GT(reported.size(), 52u);  // the reason follows
    EXPECT_TRUE(pages.applied.empty());
}

}  // namespace
