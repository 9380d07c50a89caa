/*
 * Checks how a program path is quoted for the Exec line of a desktop entry, and which paths get no
 * entry at all. Accepted paths go into a whole entry, which ExecAsStarted parses back with GLib,
 * so the tests compare the words a desktop would start as well as the written text. Refused paths
 * show as an empty optional.
 */
#include "DesktopEntry.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The Exec line as the desktop reads it: the key file's unescaping, the shell-like word split, then the
// field codes ("%%" a percent sign, "%f" the file).
std::vector<std::string> ExecAsStarted(const std::string& entry, std::string* mimeType) {
    GKeyFile* file = g_key_file_new();
    std::vector<std::string> words;
    // Text that GLib cannot parse leaves the words empty and mimeType untouched, so the caller's
    // comparisons fail.
    if (g_key_file_load_from_data(file, entry.data(), entry.size(), G_KEY_FILE_NONE, nullptr)) {
        gchar* exec = g_key_file_get_string(file, "Desktop Entry", "Exec", nullptr);
        gchar* mime = g_key_file_get_string(file, "Desktop Entry", "MimeType", nullptr);
        *mimeType = mime ? mime : "";
        gchar** argv = nullptr;
        // argv stays null when the split fails, and g_strfreev and g_free accept null, so the
        // cleanup below needs no checks.
        if (exec && g_shell_parse_argv(exec, nullptr, &argv, nullptr))
            for (gchar** a = argv; *a; ++a) {
                std::string word;
                for (const char* c = *a; *c; ++c) {
                    // Skipping the first of two percent signs turns "100%%" into "100%"; the
                    // single one in "%f" stays, so the caller can compare that word.
                    if (c[0] == '%' && c[1] == '%') ++c;
                    word += *c;
                }
                words.push_back(word);
            }
        g_strfreev(argv);
        g_free(exec);
        g_free(mime);
    }
    g_key_file_free(file);
    return words;
}

TEST(DesktopEntry, TheProgramPathReachesTheDesktopUnchanged) {
    // A quote is written as two backslashes and the quote: the key file's unescaping leaves one
    // backslash and the word split removes that. A backslash needs four for the same reason.
    struct Case {
        const char* program;
        const char* exec;  // the quoted argument as written in the file
    } const cases[] = {
        {"/usr/lib/velmark/VelmarkViewer", R"("/usr/lib/velmark/VelmarkViewer")"},
        {"/opt/Velmark Viewer/VelmarkViewer", R"("/opt/Velmark Viewer/VelmarkViewer")"},
        {"/opt/a\"b$c`d\\e/it's;|&<>~#*?()/VelmarkViewer",
         R"("/opt/a\\"b\\$c\\`d\\\\e/it's;|&<>~#*?()/VelmarkViewer")"},
        {"/opt/\xED\x95\x9C\xEA\xB8\x80 \xC3\xA9/VelmarkViewer",
         "\"/opt/\xED\x95\x9C\xEA\xB8\x80 \xC3\xA9/VelmarkViewer\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(association::QuoteExecArgument(c.program), c.exec) << c.program;
        const std::optional<std::string> entry = association::DesktopEntryText(CString::FromUtf8(c.program));
        ASSERT_TRUE(entry) << c.program;
        std::string mimeType;
        EXPECT_EQ(ExecAsStarted(*entry, &mimeType), (std::vector<std::string>{c.program, "%f"})) << *entry;
        EXPECT_EQ(mimeType, "application/epub+zip;");
    }
}

TEST(DesktopEntry, PathsThatNoExecLineCarriesAreRefused) {
    // A percent sign is written doubled, as field codes need; the desktop still would not find the program.
    EXPECT_EQ(association::QuoteExecArgument("/opt/100%/VelmarkViewer"), R"("/opt/100%%/VelmarkViewer")");
    for (const char* program :
         {"", "VelmarkViewer", "build/bin/VelmarkViewer", "/opt/two\nlines/VelmarkViewer",
          "/opt/tab\there/VelmarkViewer", "/opt/del\x7F/VelmarkViewer", "/opt/100%/VelmarkViewer",
          "/opt/%f/VelmarkViewer"})
        EXPECT_FALSE(association::DesktopEntryText(CString::FromUtf8(program))) << program;
}

}  // namespace
