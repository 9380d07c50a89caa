// The installer download dialog hosted in the test process, on a display, against the loopback server:
// its bar follows the transfer, Cancel ends it and removes the partial file, a wrong hash fails.
#include <glib.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <sys/stat.h>

#include "DlgDownload.h"
#include "DownloadTestFiles.h"
#include "HttpTestServer.h"
#include "ResourceStartup.h"
#include "RunLoop.h"
#include "Utf.h"

namespace {

class DlgDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!InitDisplay()) GTEST_SKIP() << "no display; run under xvfb-run -a";
        // Static, so the resources are loaded once in the process although SetUp runs for each
        // test.
        static const bool loaded = LoadResourceModuleAtStartup(VELMARK_BIN_DIR, nullptr);
        ASSERT_TRUE(loaded);
    }
    static double Bar(const CDlgDownload& dialog) {
        return gtk_progress_bar_get_fraction(GTK_PROGRESS_BAR(dialog.GetDlgItem(CDlgDownload::kProgressId)));
    }
    CString Url(const char* path) const { return CString(utf::ToUtf16(m_server.Url(path)).c_str()); }

    const std::string m_installer = std::string(600000, 'z');
    CHttpTestServer m_server;
};

TEST_F(DlgDownloadTest, TheBarMovesAndCancelRemovesThePartialFile) {
    // The held body keeps the transfer unfinished until Release, so Cancel meets a download in
    // progress and the bar stands somewhere near the middle.
    m_server.Set("/setup.exe", {.body = m_installer, .holdBody = true});
    CDlgDownload dialog(Url("/setup.exe"), Sha256(m_installer));
    double shown = 0;
    // Has to be set up before DoModal, which returns only once the dialog has ended. The first
    // step gives false while the bar is still at zero, so the click waits until data has arrived;
    // the second ends a dialog that would otherwise stay open.
    DriveWhileRunning(
        [&] {
            shown = Bar(dialog);
            if (shown <= 0) return false;
            EXPECT_TRUE(Exists(dialog.GetDownload().GetSavePath()));
            gtk_button_clicked(GTK_BUTTON(dialog.GetDlgItem(CDialog::kIdCancel)));
            return true;
        },
        [&] { dialog.EndDialog(-1); });
    EXPECT_EQ(dialog.DoModal(), CDialog::kIdCancel);
    EXPECT_GT(shown, 0.3);
    EXPECT_LT(shown, 0.7);
    // The partial file may outlast DoModal for a moment, so its removal is waited for.
    ASSERT_TRUE(RunLoopUntil([&] { return !Exists(dialog.GetDownload().GetSavePath()); }));
    EXPECT_TRUE(dialog.GetFilePath().IsEmpty());
    m_server.Release();
}

TEST_F(DlgDownloadTest, AVerifiedInstallerEndsWithOkAndAWrongOneFails) {
    m_server.Set("/setup.exe", {.body = m_installer});
    CDlgDownload good(Url("/setup.exe"), Sha256(m_installer));
    EXPECT_EQ(good.DoModal(), CDialog::kIdOk);
    // The verified file is left for the caller, so the test itself removes it and the folder
    // around it.
    const std::string path = utf::ToUtf8(good.GetFilePath());
    EXPECT_TRUE(Exists(path));
    ::unlink(path.c_str());
    ::rmdir(path.substr(0, path.find_last_of('/')).c_str());

    // The server still sends the same body, so the transfer completes and only the hash comparison
    // fails.
    CDlgDownload wrong(Url("/setup.exe"), Sha256("another file"));
    std::string text;
    DriveWhileRunning([&] { return AnswerMessageBox(nullptr, &text); }, [&] { wrong.EndDialog(-1); }, 20000);
    // A failure ends with the same result as Cancel; the message box is what tells them apart.
    EXPECT_EQ(wrong.DoModal(), CDialog::kIdCancel);
    EXPECT_EQ(text, "Download failed.");
    EXPECT_TRUE(wrong.GetFilePath().IsEmpty());
    EXPECT_FALSE(Exists(wrong.GetDownload().GetSavePath()));
}

}  // namespace
