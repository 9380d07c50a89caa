// The launcher as the settings dialog starts it, in a desktop home of its own: HOME and the XDG folders in a
// temporary folder, no display (it reports on its standard error), the desktop looked at with xdg-mime and
// gio as a file manager would.
#include <glib.h>
#include <glib/gstdio.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

// A status of -1 means that the program did not start or was ended by a signal; real exit codes
// run from 0 to 255, so the two cannot be confused.
struct Outcome {
    int status = -1;
    std::string out, err;
};

// A desktop home in a temporary folder, and the launcher with a stand-in reader in a program folder whose
// name needs every kind of quoting in an Exec line.
class DesktopHome {
public:
    DesktopHome() {
        m_root = m_folder.Path().ToUtf8();
        // Without the C++ escapes the folder name has a space, both kinds of quotes, a dollar
        // sign, backquotes and a backslash as its last character.
        m_program = m_root + "/Program Files/it's \"Velmark\" $HOME`x`\\";
        // The program folder must exist before the files are copied into it, since
        // g_file_set_contents creates no parent folders.
        g_mkdir_with_parents(m_program.c_str(), 0755);
        g_mkdir_with_parents((m_root + "/xdg").c_str(), 0755);
        Copy(std::string(VELMARK_BIN_DIR) + "/Skelda", m_program + "/Skelda");
        Copy(std::string(VELMARK_BIN_DIR) + "/libVelmarkViewer_ResEnu.so",
             m_program + "/libVelmarkViewer_ResEnu.so");
        // The reader stands in as a script that writes down what it was started with.
        Write(m_program + "/VelmarkViewer",
              "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$VELMARK_TEST_OPENED.part\"\n"
              "mv \"$VELMARK_TEST_OPENED.part\" \"$VELMARK_TEST_OPENED\"\n");
        // g_get_environ returns a copy that this object owns. The set and unset calls may move the
        // array, so their result is stored back each time.
        m_env = g_get_environ();
        // Removed so that the session in which the tests run cannot decide how the launcher
        // reports or where xdg-mime and gio look for defaults.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP",
                                 "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                                 "MATE_DESKTOP_SESSION_ID", "DBUS_SESSION_BUS_ADDRESS"})
            m_env = g_environ_unsetenv(m_env, name);
        // The home folder is only named here, not created.
        Set("HOME", m_root + "/home");
        Set("XDG_DATA_HOME", m_root + "/home/.local/share");
        Set("XDG_CONFIG_HOME", m_root + "/home/.config");
        Set("XDG_CONFIG_DIRS", m_root + "/xdg");
        Set("XDG_DATA_DIRS", "/usr/local/share:/usr/share");  // the system's MIME types, no one's defaults
        Set("VELMARK_TEST_OPENED", Opened());
    }
    ~DesktopHome() { g_strfreev(m_env); }

    // Changes only what later calls of Run pass on; a case must call it before starting the
    // launcher.
    void Set(const char* name, const std::string& value) {
        m_env = g_environ_setenv(m_env, name, value.c_str(), TRUE);
    }
    // Every file becomes executable, which the launcher and the script need and which does no harm
    // to the others. A failed ASSERT leaves only this function: the failure is recorded, but the
    // caller goes on.
    static void Write(const std::string& path, const std::string& bytes) {
        ASSERT_TRUE(g_file_set_contents(path.c_str(), bytes.data(), gssize(bytes.size()), nullptr)) << path;
        g_chmod(path.c_str(), 0755);
    }
    static void Copy(const std::string& from, const std::string& to) {
        gchar* bytes = nullptr;
        // The length comes from the file rather than from a terminator, so zero bytes inside the
        // binaries are copied too.
        gsize length = 0;
        ASSERT_TRUE(g_file_get_contents(from.c_str(), &bytes, &length, nullptr)) << from;
        Write(to, std::string(bytes, length));
        g_free(bytes);
    }

    // Runs a command to its end and collects both output streams. The words are taken by value
    // because the spawn call wants writable, null-terminated pointers; argv points into this copy,
    // which outlives the call.
    Outcome Run(std::vector<std::string> command) const {
        std::vector<char*> argv;
        for (std::string& word : command) argv.push_back(word.data());
        argv.push_back(nullptr);
        Outcome outcome;
        gchar *out = nullptr, *err = nullptr;
        int wait = 0;
        GError* error = nullptr;
        // Names without a slash, such as gio, are looked up on PATH, while the launcher is given
        // by its full path.
        if (g_spawn_sync(nullptr, argv.data(), m_env, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out, &err,
                         &wait, &error)) {
            // The spawn call gives a raw wait status, not an exit code: on Linux an exit with 1
            // arrives as 256, so the macros have to unpack it.
            outcome.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
            outcome.out = out ? out : "";
            outcome.err = err ? err : "";
        } else {
            ADD_FAILURE() << command[0] << ": " << error->message;
            g_error_free(error);
        }
        g_free(out);
        g_free(err);
        return outcome;
    }
    Outcome RunLauncher() const { return Run({m_program + "/Skelda"}); }
    // The answer keeps its line end, so comparisons have to include the newline.
    std::string DefaultByXdgMime() const {
        return Run({"xdg-mime", "query", "default", "application/epub+zip"}).out;
    }

    const std::string& Root() const { return m_root; }
    const std::string& Program() const { return m_program; }
    // Only redirects later launcher runs and moves nothing; the caller has to have put the files
    // into the new folder.
    void SetProgram(const std::string& folder) { m_program = folder; }
    std::string Opened() const { return m_root + "/opened.txt"; }

private:
    TempFolder m_folder;
    std::string m_root, m_program;
    gchar** m_env = nullptr;
};

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(Skelda, MakesTheReaderTheDefaultSoThatAnOpenedBookStartsIt) {
    DesktopHome home;
    // If the machine's own defaults already named the reader, the same query after the launcher's
    // run would prove nothing.
    EXPECT_NE(home.DefaultByXdgMime(), "VelmarkViewer.desktop\n");

    const Outcome launcher = home.RunLauncher();
    EXPECT_EQ(launcher.status, 0) << launcher.err;
    EXPECT_TRUE(Contains(launcher.err, "Velmark Viewer is now the default program for EPUB files."))
        << launcher.err;

    EXPECT_EQ(home.DefaultByXdgMime(), "VelmarkViewer.desktop\n");
    const Outcome gio = home.Run({"gio", "mime", "application/epub+zip"});
    EXPECT_EQ(gio.status, 0) << gio.err;
    // Later lines of the output list other registered programs, so only the first one tells which
    // is the default.
    const std::string firstLine = gio.out.substr(0, gio.out.find('\n'));
    EXPECT_TRUE(Contains(firstLine, "Default application") && Contains(firstLine, "VelmarkViewer.desktop"))
        << gio.out;
    const std::string data = home.Root() + "/home/.local/share";
    for (const char* size : {"16x16", "48x48", "128x128"})
        EXPECT_TRUE(g_file_test((data + "/icons/hicolor/" + size + "/apps/VelmarkViewer.png").c_str(),
                                G_FILE_TEST_IS_REGULAR))
            << size;

    // A book opened as a file manager opens it starts the reader with the book's path.
    const std::string book = home.Root() + "/My book.epub";
    // Laid out like the start of an EPUB's ZIP: 4 signature bytes and 26 more header bytes put the
    // name "mimetype" at offset 30 and the type at 38, where MIME detection looks for them.
    DesktopHome::Write(book,
                       std::string("PK\x03\x04", 4) + std::string(26, '\0') + "mimetypeapplication/epub+zip");
    const Outcome open = home.Run({"gio", "open", book});
    EXPECT_EQ(open.status, 0) << open.err;
    std::string opened;
    // The reader may still be starting when gio returns, so the file is polled every 20 ms for up
    // to 20 seconds. The script writes a ".part" file and renames it, so the polled name never
    // shows half-written content.
    const gint64 deadline = g_get_monotonic_time() + 20 * G_USEC_PER_SEC;
    gchar* text = nullptr;
    while (!g_file_get_contents(home.Opened().c_str(), &text, nullptr, nullptr) &&
           g_get_monotonic_time() < deadline)
        g_usleep(20000);
    opened = text ? text : "";
    g_free(text);
    // The script prints one line per argument, so a single line means that the path arrived as one
    // word in spite of its space.
    EXPECT_EQ(opened, book + "\n");
}

// Where the desktop cannot be changed, the launcher says so and why, and ends with a failure.
TEST(Skelda, SaysWhyWhenTheReaderCannotBeMadeTheDefault) {
    struct Case {
        const char* name;
        void (*prepare)(DesktopHome&);
        const char* reason;
    } const cases[] = {
        {"configuration folder under a file",
         [](DesktopHome& home) {
             // No folder can be created below a regular file, not even by root, whereas a
             // write-protected folder would not stop root.
             DesktopHome::Write(home.Root() + "/file", "");
             home.Set("XDG_CONFIG_HOME", home.Root() + "/file/config");
         },
         "/file/config"},
        {"no reader beside the launcher",
         [](DesktopHome& home) { g_unlink((home.Program() + "/VelmarkViewer").c_str()); }, "is missing"},
        {"reader in a folder the desktop cannot start it from",
         [](DesktopHome& home) {
             const std::string folder = home.Root() + "/100%";
             g_mkdir_with_parents(folder.c_str(), 0755);
             // Reader and launcher move together, so that the launcher finds the reader beside it
             // and fails over the percent sign in the path, not over a missing reader.
             g_rename((home.Program() + "/VelmarkViewer").c_str(), (folder + "/VelmarkViewer").c_str());
             g_rename((home.Program() + "/Skelda").c_str(), (folder + "/Skelda").c_str());
             home.SetProgram(folder);
         },
         "cannot be written in a desktop entry"},
    };
    for (const Case& c : cases) {
        // A fresh home for each case keeps the damage done by one from reaching the next.
        DesktopHome home;
        c.prepare(home);
        const Outcome launcher = home.RunLauncher();
        // A crash would give -1 from Run, so 1 shows that the launcher ended by itself with a
        // failure.
        EXPECT_EQ(launcher.status, 1) << c.name;
        EXPECT_TRUE(Contains(launcher.err, "could not be made the default program for EPUB files"))
            << launcher.err;
        EXPECT_TRUE(Contains(launcher.err, c.reason)) << c.name << ": " << launcher.err;
    }
}

}  // namespace
