// The real program for a test: a display server of the test's own, a private home with its documents and
// configuration folders, books imported as an earlier run would have, the program started there and its
// main window found; screenshots of that display.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TempFolder.h"

class ProgramFixture : public testing::Test {
protected:
    static constexpr unsigned kStartTimeout = 60000;  // the splash alone holds the start-up 4.6 s
    static constexpr unsigned kExitTimeout = 30000;
    static constexpr const char* kTitle = "^Quor VelmarkViewer";

    void SetUp() override;

    // A program or tool of the build.
    static std::string BinFile(const std::string& name) { return std::string(VELMARK_BIN_DIR) + "/" + name; }
    // A sample book by its real path: the library keeps books so, and the command line must name them alike.
    static std::string CorpusBook(const std::string& name);
    static std::string ReadFile(const std::string& path);

    // Imports the books with the import tool, as an earlier run would have.
    void Import(const std::vector<std::string>& books);
    // Starts the program in the test's home with the arguments.
    std::unique_ptr<CProgramRun> Start(const std::vector<std::string>& arguments = {});
    // The program's main window once it has taken its size after the splash (the splash and the message
    // boxes share its title but are much smaller); 0 while there is none.
    unsigned long MainWindow(CProgramRun& program);
    // The main window once it comes; 0 when it does not.
    unsigned long WaitForMainWindow(CProgramRun& program);
    // The windows of the program with the title that are not its main window: message and progress boxes.
    std::vector<unsigned long> SmallWindows(CProgramRun& program);
    // Asks the window to close, as its close button does, and expects the program to end well.
    void Close(CProgramRun& program, unsigned long window);

    // What the test's display shows; the caller releases it with DeleteObject.
    HBITMAP Capture() const;
    // Keeps what the display shows in the build's Testing folder, to be looked at.
    void Save(const std::string& name) const;
    // Keeps what the display shows when a wait has failed, named after the test, and the program's stacks
    // beside it when gdb is there; where the picture was kept.
    std::string SaveFailure(const std::string& what, const CProgramRun& program) const;

    const std::string& Display() const { return m_server.Display(); }
    std::string BookFolder() const { return m_home + "/Documents/Quor/VelmarkViewer/Book"; }
    std::string OptionFile() const { return BookFolder() + "/Config/Option.xml"; }

    CXServer m_server{1280, 1024};
    TempFolder m_folder;
    std::string m_home;
    std::map<std::string, std::string> m_environment;
};
