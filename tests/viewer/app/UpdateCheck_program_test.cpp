// The update check in the running program: the settings name a server on the loopback address, whose
// list offers a newer beta; after the start the program asks whether to download it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "HttpTestServer.h"
#include "ProgramFixture.h"

namespace {

class UpdateCheckProgramTest : public ProgramFixture {};

TEST_F(UpdateCheckProgramTest, ANewerBetaOnTheSetServerIsOfferedAfterTheStart) {
    CHttpTestServer server;
    server.Set("/update/update.xml",
               {.body = "<products><VelMarkViewer1><item><ver>1.0.9.0</ver><lang>kor</lang>"
                        "<url>https%3A%2F%2Fexample.com%2Fsetup.exe</url><beta>y</beta></item>"
                        "</VelMarkViewer1></products>"});
    const std::string settings = m_home + "/config/Local AppWizard-Generated Applications";
    std::filesystem::create_directories(settings);
    std::ofstream(settings + "/VelmarkViewer.conf") << "[Update]\nServer=" << server.Url("") << "\n";

    auto program = Start();
    const unsigned long window = WaitForMainWindow(*program);
    ASSERT_NE(window, 0u);
    std::vector<unsigned long> boxes;
    ASSERT_TRUE(WaitFor([&] { return !(boxes = SmallWindows(*program)).empty(); }, kStartTimeout));
    Save("update-offered.png");
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].path, "/update/update.xml");

    // No: nothing is downloaded.
    Xdotool(Display(), {"windowfocus", "--sync", std::to_string(boxes[0])});
    Xdotool(Display(), {"key", "Escape"});
    ASSERT_TRUE(WaitFor([&] { return SmallWindows(*program).empty(); }, kStartTimeout));
    EXPECT_EQ(server.RequestCount(), 1u);
    Close(*program, window);
}

}  // namespace
