#include "KnownFolders.h"

#include <glib.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "Files.h"
#include "Folders.h"
#include "TempFolder.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { m_old ? ::setenv(m_name, m_old->c_str(), 1) : ::unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(KnownFolders, DocumentsOverrideWins) {
    TempFolder temp;
    const std::string folder = temp.Path().ToUtf8();
    const ScopedEnv env("VELMARK_DOCUMENTS_DIR", (folder + "//").c_str());
    EXPECT_EQ(folders::Documents(), temp.Path());
}

// GLib reads the user's folder list from the configuration folder; the harness points that at a private
// folder, which this test fills.
TEST(KnownFolders, DocumentsFollowXdgThenHome) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // Only ever in the harness's private home: this test rewrites the folder list.
    if (!config || !home || std::string(config) != std::string(home) + "/config" ||
        std::string(home).find("/test-home/") == std::string::npos) {
        GTEST_SKIP() << "needs the test harness";
    }
    const ScopedEnv env("VELMARK_DOCUMENTS_DIR", nullptr);
    const CString list = CString::FromUtf8(config) + u"/user-dirs.dirs";
    ASSERT_TRUE(files::CreateFolderPath(CString::FromUtf8(config)));

    files::RemoveFile(list);  // GLib's cache never forgets a folder once read, so the fallback goes first
    EXPECT_EQ(folders::Documents(), CString::FromUtf8(std::string(home) + "/Documents"));

    ASSERT_TRUE(files::WriteWholeFile(list, "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n"));
    g_reload_user_special_dirs_cache();
    EXPECT_EQ(folders::Documents(), CString::FromUtf8(std::string(home) + "/Papers"));
    EXPECT_TRUE(files::RemoveFile(list));
}

TEST(KnownFolders, ProgramIsTheExecutablesFolder) {
    char expected[PATH_MAX];
    ASSERT_NE(::realpath(VELMARK_BIN_DIR, expected), nullptr);
    EXPECT_EQ(folders::Program(), CString::FromUtf8(expected));
}

TEST(KnownFolders, ConfigurationAndTemporaryHaveNoTrailingSlash) {
    for (const CString& folder : {folders::Configuration(), folders::Temporary()}) {
        SCOPED_TRACE(folder.ToUtf8());
        ASSERT_FALSE(folder.IsEmpty());
        EXPECT_EQ(folder[0], u'/');
        EXPECT_NE(folder.Right(1), u"/");
    }
    if (const char* config = std::getenv("XDG_CONFIG_HOME")) {
        EXPECT_EQ(folders::Configuration(), CString::FromUtf8(config));
    }
}

}  // namespace
