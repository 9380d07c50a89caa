#include "ImportWorker.h"

#include <climits>

#include "Dispatcher.h"
#include "ImportSources.h"
#include "MessageLoop.h"

namespace {

constexpr unsigned kDialogProgress = 268;
constexpr int kIdProgressText = 1043;
constexpr int kIdProgressBar = 1042;

}  // namespace

CImportWorker::~CImportWorker() {
    Stop();
}

void CImportWorker::SetUp(CEpubViewerController* engine, BookStep addBook, EndStep end, bool progress) {
    m_pEngine = engine;
    m_addBook = std::move(addBook);
    m_end = std::move(end);
    m_bShowProgress = progress;
}

void CImportWorker::Import(const std::vector<CString>& paths, ImportRoad road, bool openLast) {
    if (paths.empty() || !m_pEngine) return;
    bool running;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        for (size_t i = 0; i < paths.size(); ++i)
            m_queue.push_back(Item{NormalisedPath(paths[i]), openLast && i + 1 == paths.size(), road});
        // Read under the lock: a worker that found the queue empty has cleared it already.
        running = m_bRunning;
        if (!running) m_bRunning = true;
    }
    m_nTotal += int(paths.size());
    if (m_bShowProgress && !m_pProgress) {
        m_pProgress = std::make_unique<CDialog>(kDialogProgress);
        if (m_pProgress->Create()) m_pProgress->ShowWindow(true);
    }
    ShowProgress(CString());
    if (running) return;
    // A worker that has left its loop has nothing more to do: joining it does not wait.
    if (m_thread.joinable()) m_thread.join();
    m_bCancel = false;
    m_thread = std::thread([this] { Run(); });
}

void CImportWorker::Stop() {
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_queue.clear();
    }
    if (m_thread.joinable()) {
        m_bCancel = true;
        // The worker may be waiting for this thread to add its last book.
        RunMessageLoopUntil([this] { return !m_bRunning; }, UINT_MAX);
        m_thread.join();
        ui::CancelPosts(this);
    }
    m_bRunning = false;
    m_pProgress.reset();
    m_nTotal = m_nHandled = 0;
}

void CImportWorker::Run() {
    for (;;) {
        Item item;
        {
            std::lock_guard<std::mutex> hold(m_lock);
            if (m_queue.empty() || m_bCancel) {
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
    // Wakes a loop that waits for the end in Stop.
    ui::Post([] {});
}

void CImportWorker::ImportOne(const Item& item) {
    if (m_bCancel) return;
    ui::Send([this, &item] { ShowProgress(ImportProgressText(item.path)); }, this);
    CImportedBook book;
    const bool imported = ImportBookFile(*m_pEngine, item.path, book);
    if (!imported && m_bCancel) return;
    // The engine holds the book now: it joins the library even when a stop was asked meanwhile.
    ui::Send(
        [this, &item, &book, imported] {
            ++m_nHandled;
            if (m_addBook)
                m_addBook(item.path, imported ? &book : nullptr, item.open && !m_bCancel, item.road);
        },
        this);
}

void CImportWorker::ShowProgress(const CString& text) {
    if (!m_pProgress) return;
    m_pProgress->SetDlgItemText(kIdProgressText, text);
    m_pProgress->SetDlgItemProgress(kIdProgressBar, m_nHandled, m_nTotal);
}

void CImportWorker::EndBatch() {
    m_pProgress.reset();
    m_nTotal = m_nHandled = 0;
    if (m_end) m_end();
}
