// CImportWorker: imports e-book files one after another on a worker thread. The engine's part of each
// book runs on the worker; the library model is changed only on the user-interface thread, which the
// worker asks and waits for. Stopping it lets the book in hand finish, so that no book is left half
// imported and none that the engine took is missing from the library.
#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "BookImport.h"
#include "CString.h"
#include "EpubViewerController.h"

class CImportWorker {
public:
    // On the user-interface thread: a book the engine has imported; the worker waits until it returns.
    using BookStep = std::function<void(const CImportedBook& book)>;
    // On the user-interface thread once the worker has ended: how many books were imported.
    using EndStep = std::function<void(int imported)>;

    CImportWorker() = default;
    ~CImportWorker();
    CImportWorker(const CImportWorker&) = delete;
    CImportWorker& operator=(const CImportWorker&) = delete;

    // False while an import runs or when there is nothing to import.
    bool Start(CEpubViewerController& engine, std::vector<CString> files, BookStep addBook, EndStep end);
    bool IsRunning() const { return m_bRunning; }
    // User-interface thread: cancels the files not yet begun and waits for the worker, handling its
    // requests meanwhile; the end step does not run.
    void Stop();

private:
    void Run(CEpubViewerController& engine, std::vector<CString> files, BookStep addBook, EndStep end);

    std::thread m_thread;
    std::atomic<bool> m_bRunning{false};
    std::atomic<bool> m_bCancel{false};
};

// The e-book files a dropped or chosen path stands for: an ".epub" file itself; a folder that holds at
// least one ".epub" file, every ".epub" file in it and in all its sub-folders. The extension is compared
// exactly.
std::vector<CString> CollectEpubFiles(const std::vector<CString>& paths);
