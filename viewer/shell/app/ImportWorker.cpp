/*
 * Imports books on one worker thread, away from the UI thread. Import fills the queue and starts
 * the thread if none runs; Run takes the items one by one, and ImportOne sends the progress, the
 * library entry and any message back to the UI thread. The queue is shared under m_lock, while the
 * dialog and the counters are left to the UI thread. Stop must run on the UI thread too, and waits
 * there for the worker to end.
 */
#include "ImportWorker.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "App.h"
#include "BookImport.h"
#include "Dispatcher.h"
#include "FileDialog.h"
#include "ImportSources.h"
#include "LibraryActions.h"
#include "MainFrame.h"
#include "MessageBox.h"
#include "PageManager.h"
#include "ResourceModule.h"
#include "StringFormat.h"

namespace {

constexpr unsigned kStrImportTitle = 103;
constexpr unsigned kStrNotABook = 403;
constexpr unsigned kStrMainTitle = 190;
constexpr unsigned kDialogProgress = 268;
constexpr int kIdProgressText = 1043;
constexpr int kIdProgressBar = 1042;

CString AbsolutePath(const CString& path) {
    // Resolved when queued, so that a later change of the working directory does not matter; on an
    // error the path stays as given.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path.ToUtf8(), error);
    return error ? path : CString::FromUtf8(absolute.lexically_normal().string());
}

CString NowAddDay() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return FormatAddDay(local, true);
}

}  // namespace

CImportWorker::~CImportWorker() {
    Stop();
}

void CImportWorker::ChooseAndImport() {
    std::vector<CString> paths;
    HWND owner = theApp.m_pMainWnd ? theApp.m_pMainWnd->GetSafeHwnd() : nullptr;
    if (RunOpenFilesDialog(owner, LoadResString(kStrImportTitle), u"Epub Files(*.epub)", u"*.epub", paths))
        Import(paths);
}

void CImportWorker::Import(const std::vector<CString>& paths, bool openLast) {
    if (paths.empty()) return;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        for (size_t i = 0; i < paths.size(); ++i)
            m_queue.push_back(Item{AbsolutePath(paths[i]), openLast && i + 1 == paths.size()});
    }
    // Added to, not set, so files queued during a run extend the same progress bar.
    m_nTotal += int(paths.size());
    if (!m_pProgress) {
        m_pProgress = std::make_unique<CDialog>(kDialogProgress);
        if (m_pProgress->Create()) m_pProgress->ShowWindow(true);
    }
    ShowProgress(CString());
    // A running worker finds the new items in the queue by itself.
    if (m_bRunning) return;
    // A worker that has left its loop has nothing more to do: joining it does not wait.
    if (m_thread.joinable()) m_thread.join();
    m_bRunning = true;
    m_bFinished = false;
    m_bCancel = false;
    theApp.m_bImporting = 1;
    m_thread = std::thread([this] { Run(); });
}

void CImportWorker::Stop() {
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_queue.clear();
    }
    m_bCancel = true;
    // The worker may be waiting for a step of the UI thread, which is this thread: such steps are dropped.
    while (!m_bFinished) {
        ui::CancelPosts(this);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Joined only now: a join before m_bFinished is set could block this thread while the worker
    // waits for it.
    if (m_thread.joinable()) m_thread.join();
    m_bRunning = false;
    m_pProgress.reset();
    theApp.m_bImporting = 0;
}

void CImportWorker::Run() {
    for (;;) {
        Item item;
        {
            std::lock_guard<std::mutex> hold(m_lock);
            if (m_queue.empty() || m_bCancel) {
                // Cleared under the lock that showed the queue empty, so Import either has its
                // items taken by this worker or sees false and starts a new one.
                m_bRunning = false;
                break;
            }
            item = m_queue.front();
            m_queue.pop_front();
        }
        ImportOne(item);
        bool batchDone;
        {
            std::lock_guard<std::mutex> hold(m_lock);
            batchDone = m_queue.empty();
        }
        if (batchDone && !m_bCancel) ui::Send([this] { EndBatch(); }, this);
    }
    // The last act of the thread, since Stop ends its wait on it.
    m_bFinished = true;
}

// The engine's part runs here; the entry, the refresh and any message on the UI thread.
void CImportWorker::ImportOne(const Item& item) {
    if (m_bCancel) return;
    ui::Send([this, &item] { ShowProgress(ImportProgressText(item.path)); }, this);
    CImportedBook book;
    const bool imported = ImportBookFile(theApp.m_EpubViewerController, item.path, book);
    // Asked again after the long part, so a book that is read after a cancel adds no entry.
    if (m_bCancel) return;
    // The step uses item and book by reference, so this function has to stay in Send until the
    // step has run or been dropped.
    ui::Send(
        [this, &item, &book, imported] {
            // Failed files count too, or the bar would not reach its end.
            ++m_nHandled;
            CPageManager* pages = theApp.m_pPageManager;
            CBookItemManager* library = theApp.m_pBookItemManager;
            if (!imported) {
                MessageBox(nullptr, strfmt::Format(LoadResString(kStrNotABook), item.path),
                           LoadResString(kStrMainTitle));
                return;
            }
            if (!pages || !library) return;
            // When negative, the book goes to shelf 0 and the library view is refreshed in place
            // of selecting a shelf.
            const int shelf = pages->m_InfoPage.m_nSelectedFolder;
            CBookItem* entry = AddImportedBook(*library, book, shelf >= 0 ? shelf : 0, NowAddDay());
            if (shelf >= 0)
                pages->m_InfoPage.SelectBookcase(shelf);
            else
                pages->m_InfoPage.RefreshLibrary();
            if (item.open) OpenLibraryBook(*entry);
        },
        this);
}

void CImportWorker::ShowProgress(const CString& text) {
    if (!m_pProgress) return;
    m_pProgress->SetDlgItemText(kIdProgressText, text);
    m_pProgress->SetDlgItemProgress(kIdProgressBar, m_nHandled, m_nTotal);
}

// The batch is in the library: Option.xml is written once and the progress box goes.
void CImportWorker::EndBatch() {
    if (theApp.m_pMainWnd && theApp.m_pAppPaths)
        theApp.m_pMainWnd->SaveOption(theApp.m_pAppPaths->GetOptionFilePath());
    m_pProgress.reset();
    // The next batch counts from zero again.
    m_nTotal = m_nHandled = 0;
    theApp.m_bImporting = 0;
}
