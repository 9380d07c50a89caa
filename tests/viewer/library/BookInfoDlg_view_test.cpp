// The book information dialog hosted in the test process, on a display: the library model holds one hub
// book, whose hub is played by a loopback server; the dialog is built from the resource module's template and
// looked at on the screen.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "App.h"
#include "Bitmap.h"
#include "BitmapFile.h"
#include "BookItemManager.h"
#include "HttpTestServer.h"
#include "HubAnswer.h"
#include "MessageLoop.h"
#include "QuorBookInfoDlg.h"
#include "ResourceStartup.h"
#include "RunLoop.h"
#include "ScreenCapture.h"

namespace {

class BookInfoDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!InitDisplay()) GTEST_SKIP() << "no display; run under xvfb-run -a";
        static const bool loaded = LoadResourceModuleAtStartup(VELMARK_BIN_DIR, nullptr);
        ASSERT_TRUE(loaded);
        CBookItem* book = m_library.AddBook(u"/books/hub.epub", 0, -1);
        book->m_strTitle = u"From the hub";
        book->m_nContentsSeq = 7;
        book->SetBaseUrl(CString::FromUtf8(m_hub.Url("/api/").c_str()));
        m_hub.Set("/api/content_item/?content_kind=epub&content_seq=7", {.body = HubAnswer(4), .held = true});
        theApp.m_pBookItemManager = &m_library;
    }
    void TearDown() override { theApp.m_pBookItemManager = nullptr; }

    // Dark pixels of the review panel's lines from..to (26 pixels each; line 0 holds the one-line message).
    static int InkInLines(CQuorBookInfoDlg& dialog, int from, int to) {
        int x = 0, y = 0;
        gdk_window_get_origin(gtk_widget_get_window(dialog.GetClientArea()), &x, &y);
        HBITMAP screen = CaptureScreen();
        int ink = 0;
        for (int dy = 30 + 20 + 26 * from; dy < 30 + 20 + 26 * to; ++dy)
            for (int dx = 30; dx < 400; ++dx)
                ink += GetBitmapPixel(screen, x + dx, y + dy) != RGB(255, 255, 255);
        DeleteObject(screen);
        return ink;
    }

    // The white panel below the tabs is on the screen.
    static bool PanelPainted(CQuorBookInfoDlg& dialog) {
        int x = 0, y = 0;
        gdk_window_get_origin(gtk_widget_get_window(dialog.GetClientArea()), &x, &y);
        HBITMAP screen = CaptureScreen();
        const bool white = GetBitmapPixel(screen, x + 15, y + 35) == RGB(255, 255, 255) &&
                           GetBitmapPixel(screen, x + 5, y + 5) == RGB(240, 240, 240);
        DeleteObject(screen);
        return white;
    }

    CHttpTestServer m_hub;
    CBookItemManager m_library;
};

TEST_F(BookInfoDlgTest, AnIndexThatNamesNoBookOpensNothing) {
    EXPECT_FALSE(CQuorBookInfoDlg::Run(nullptr, 1, CQuorBookInfoDlg::kSummaryTab));
    EXPECT_FALSE(CQuorBookInfoDlg::Run(nullptr, -1, CQuorBookInfoDlg::kReviewTab));
}

TEST_F(BookInfoDlgTest, TheReviewTabShowsTheHubsRecordOnceItAnswers) {
    m_library.m_nInfoBookIndex = 0;
    CQuorBookInfoDlg dialog;
    dialog.m_nTab = CQuorBookInfoDlg::kReviewTab;
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(true);
    EXPECT_EQ(dialog.m_wndInfoSheet.m_pBook, m_library.GetBookAt(0));
    EXPECT_EQ(dialog.m_wndInfoSheet.Texts().title, u"From the hub");
    EXPECT_FALSE(dialog.m_wndInfoSheet.IsWindowVisible());
    // Until the hub answers, one line says so.
    ASSERT_TRUE(RunLoopUntil([&] {
        return gtk_widget_get_mapped(dialog.GetClientArea()) && PanelPainted(dialog) &&
               InkInLines(dialog, 0, 1) > 50;
    }));
    EXPECT_EQ(InkInLines(dialog, 1, 3), 0);

    EXPECT_EQ(m_hub.RequestCount(), 1u);
    m_hub.Release();
    EXPECT_TRUE(RunLoopUntil([&] { return InkInLines(dialog, 1, 3) > 50; }));
    HBITMAP screen = CaptureScreen();
    SaveBitmapPng(screen, CString::FromUtf8(VELMARK_BIN_DIR "/../Testing/book-info-review.png"));
    DeleteObject(screen);
    dialog.SelectTab(CQuorBookInfoDlg::kSummaryTab);
    EXPECT_TRUE(dialog.m_wndInfoSheet.IsWindowVisible());
}

}  // namespace
