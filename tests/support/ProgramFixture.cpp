/*
 * Runs the built program on a private X display with a temporary home, picks out its windows by
 * width, and keeps a screenshot and stack traces when a wait fails. SetUp comes first, because it
 * fills m_environment, which Import and Start hand to their child processes. Window lookups go
 * through xdotool and are polled with WaitFor, since windows appear some time after the process
 * starts.
 */
#include "ProgramFixture.h"

#include <glib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Bitmap.h"
#include "BitmapFile.h"
#include "MessageLoop.h"
#include "ScreenCapture.h"

void ProgramFixture::SetUp() {
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs without a
    // display.
    ASSERT_TRUE(m_server.IsRunning()) << "no display server could be started";
    // The test's own pictures come from the same display as the program's windows.
    setenv("DISPLAY", Display().c_str(), 1);
    ASSERT_TRUE(InitDisplay());
    m_home = m_folder.Path().ToUtf8();
    // CProgramRun lets these replace inherited variables of the same name; the rest of the test's
    // environment is passed on.
    m_environment = {{"DISPLAY", Display()},
                     {"VELMARK_DOCUMENTS_DIR", m_home + "/Documents"},
                     {"XDG_CONFIG_HOME", m_home + "/config"},
                     {"HOME", m_home}};
}

std::string ProgramFixture::CorpusBook(const std::string& name) {
    // canonical() resolves symbolic links and throws when the file does not exist.
    return std::filesystem::canonical(std::string(VELMARK_CORPUS_DIR) + "/" + name).string();
}

std::string ProgramFixture::ReadFile(const std::string& path) {
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void ProgramFixture::Import(const std::vector<std::string>& books) {
    CProgramRun import(BinFile("epubimport"), books, m_environment);
    // A time-out gives no status and fails here too. The ASSERT leaves this helper but not the
    // calling test.
    ASSERT_EQ(import.WaitForExit(kStartTimeout), std::optional<int>(0));
}

std::unique_ptr<CProgramRun> ProgramFixture::Start(const std::vector<std::string>& arguments) {
    return std::make_unique<CProgramRun>(BinFile("VelmarkViewer"), arguments, m_environment);
}

namespace {
// A window 1000 pixels wide counts as the main one, one of 999 as small.
constexpr long kMainWindowWidth = 1000;

std::vector<unsigned long> TitledWindows(const std::string& display, pid_t pid, const char* title) {
    std::istringstream found(
        Xdotool(display, {"search", "--onlyvisible", "--pid", std::to_string(pid), "--name", title}));
    std::vector<unsigned long> windows;
    for (unsigned long id = 0; found >> id;) windows.push_back(id);
    return windows;
}
}  // namespace

unsigned long ProgramFixture::MainWindow(CProgramRun& program) {
    for (unsigned long id : TitledWindows(Display(), program.Pid(), kTitle)) {
        const RECT r = WindowRect(Display(), id);
        if (r.right - r.left >= kMainWindowWidth) return id;
    }
    return 0;
}

unsigned long ProgramFixture::WaitForMainWindow(CProgramRun& program) {
    unsigned long main = 0;
    // The result can be ignored: after a time-out main holds the 0 of the last attempt.
    WaitFor([&] { return (main = MainWindow(program)) != 0; }, kStartTimeout);
    return main;
}

std::vector<unsigned long> ProgramFixture::SmallWindows(CProgramRun& program) {
    std::vector<unsigned long> small;
    for (unsigned long id : TitledWindows(Display(), program.Pid(), kTitle)) {
        const RECT r = WindowRect(Display(), id);
        // Width 0 means xdotool gave no geometry, for instance for a window already gone.
        if (r.right - r.left > 0 && r.right - r.left < kMainWindowWidth) small.push_back(id);
    }
    return small;
}

void ProgramFixture::Close(CProgramRun& program, unsigned long window) {
    // Success here means that the request was sent; the program's reaction is checked by the exit
    // status below.
    EXPECT_TRUE(WaitFor([&] { return RequestClose(Display(), window); }, kExitTimeout));
    EXPECT_EQ(program.WaitForExit(kExitTimeout), std::optional<int>(0));
}

HBITMAP ProgramFixture::Capture() const {
    return CaptureScreen(Display().c_str());
}

void ProgramFixture::Save(const std::string& name) const {
    HBITMAP screen = Capture();
    SaveBitmapPng(screen, CString::FromUtf8(BinFile("../Testing/" + name)));
    DeleteObject(screen);
}

std::string ProgramFixture::SaveFailure(const std::string& what, const CProgramRun& program) const {
    // Call this while a test is running, as current_test_info() is null otherwise. Suite A, test B
    // and "start" give "A.B-start.png".
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + "." + test->name() + "-" + what;
    Save(name + ".png");
    const std::string pid = std::to_string(program.Pid());
    const char* gdb[] = {"gdb", "-p", pid.c_str(), "-batch", "-ex", "thread apply all bt", nullptr};
    gchar* stacks = nullptr;
    // This blocks until gdb ends. If gdb cannot be started, the picture alone is kept.
    if (g_spawn_sync(nullptr, const_cast<gchar**>(gdb), nullptr,
                     GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_STDERR_TO_DEV_NULL), nullptr, nullptr, &stacks,
                     nullptr, nullptr, nullptr)) {
        std::ofstream(BinFile("../Testing/" + name + "-stacks.txt")) << stacks;
        g_free(stacks);
    }
    return BinFile("../Testing/" + name + ".png");
}
