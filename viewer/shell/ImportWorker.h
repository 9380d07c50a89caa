// CImportWorker: the program's one import. Books chosen in the file dialog, dropped on the window or named
// on the command line are queued here and imported one after another on one worker thread, with the
// progress box; a request while an import runs joins its queue, so nothing asked for is lost and two
// imports never run at once. The engine's part of each book runs on the worker; every step that touches
// the library, the pages or Option.xml runs on the user-interface thread while the worker waits. Stopping
// it lets the book in hand finish, so that no book is left half imported and none that the engine took is
// missing from the library.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "BookImport.h"
#include "CDialog.h"
#include "CString.h"
#include "EpubViewerController.h"

class CImportWorker {
public:
    // On the user-interface thread, the worker waiting: the book the engine imported from path, or null
    // when it could not; open when the book was asked to open once it is in the library; the road by
    // which it came.
    using BookStep =
        std::function<void(const CString& path, const CImportedBook* book, bool open, ImportRoad road)>;
    // On the user-interface thread: the queue has run dry (not after a stop).
    using EndStep = std::function<void()>;

    CImportWorker() = default;
    ~CImportWorker();
    CImportWorker(const CImportWorker&) = delete;
    CImportWorker& operator=(const CImportWorker&) = delete;

    // Before the first import. progress shows the progress box.
    void SetUp(CEpubViewerController* engine, BookStep addBook, EndStep end, bool progress);
    // User-interface thread: queues the books of the road; openLast opens the last of them once it is in
    // the library.
    void Import(const std::vector<CString>& paths, ImportRoad road, bool openLast = false);
    bool IsRunning() const { return m_bRunning; }
    // User-interface thread: drops what is still queued and waits for the worker, handling its requests
    // meanwhile; the end step does not run.
    void Stop();

private:
    struct Item {
        CString path;
        bool open = false;
        ImportRoad road = ImportRoad::kDrop;
    };
    void Run();
    void ImportOne(const Item& item);
    void ShowProgress(const CString& text);
    void EndBatch();

    CEpubViewerController* m_pEngine = nullptr;
    BookStep m_addBook;
    EndStep m_end;
    bool m_bShowProgress = false;
    std::thread m_thread;
    std::mutex m_lock;
    std::deque<Item> m_queue;
    std::atomic<bool> m_bRunning{false};
    std::atomic<bool> m_bCancel{false};
    int m_nTotal = 0;    // books of the batch (UI thread)
    int m_nHandled = 0;  // books of the batch handled (UI thread)
    std::unique_ptr<CDialog> m_pProgress;
};
