// CImportWorker: the program's one import. Books chosen in the file dialog, dropped on the window or named
// on the command line are queued here and imported one after another on one worker thread, with the
// progress box; a request while an import runs joins its queue, so nothing asked for is lost and two
// imports never run at once. Every step that touches the library, the pages or Option.xml runs on the UI
// thread while the worker waits.
#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "CDialog.h"
#include "CString.h"

class CImportWorker {
public:
    CImportWorker() = default;
    ~CImportWorker();
    CImportWorker(const CImportWorker&) = delete;
    CImportWorker& operator=(const CImportWorker&) = delete;

    // UI thread: the file dialog, then the chosen books.
    void ChooseAndImport();
    // UI thread: queues the books; openLast opens the last of them once it is in the library.
    void Import(const std::vector<CString>& paths, bool openLast = false);
    bool IsRunning() const { return m_bRunning; }
    // UI thread: drops what is still queued and waits for the book being imported; every book finished
    // is in the library.
    void Stop();

private:
    struct Item {
        CString path;
        bool open = false;
    };
    void Run();
    void ImportOne(const Item& item);
    void ShowProgress(const CString& text);
    void EndBatch();

    std::thread m_thread;
    std::mutex m_lock;
    std::deque<Item> m_queue;
    std::atomic<bool> m_bRunning{false};
    std::atomic<bool> m_bFinished{true};
    std::atomic<bool> m_bCancel{false};
    int m_nTotal = 0;    // books of the batch (UI thread)
    int m_nHandled = 0;  // books of the batch handled (UI thread)
    std::unique_ptr<CDialog> m_pProgress;
};
