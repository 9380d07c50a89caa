#include "ImportWorker.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include "Dispatcher.h"
#include "MessageLoop.h"

CImportWorker::~CImportWorker() {
    Stop();
}

bool CImportWorker::Start(CEpubViewerController& engine, std::vector<CString> files, BookStep addBook,
                          EndStep end) {
    if (m_bRunning || files.empty()) return false;
    if (m_thread.joinable()) m_thread.join();
    m_bCancel = false;
    m_bRunning = true;
    m_thread = std::thread(&CImportWorker::Run, this, std::ref(engine), std::move(files), std::move(addBook),
                           std::move(end));
    return true;
}

void CImportWorker::Run(CEpubViewerController& engine, std::vector<CString> files, BookStep addBook,
                        EndStep end) {
    int imported = 0;
    for (const CString& file : files) {
        if (m_bCancel) break;
        CImportedBook book;
        if (!ImportBookFile(engine, file, book)) continue;
        // The engine holds the book now: it joins the library even when a stop was asked meanwhile.
        if (ui::Send([&] { addBook(book); }, this)) ++imported;
    }
    if (!m_bCancel) ui::Post([end, imported] { end(imported); }, this);
    m_bRunning = false;
    // Wakes a loop that waits for the end in Stop.
    ui::Post([] {});
}

void CImportWorker::Stop() {
    if (!m_thread.joinable()) return;
    m_bCancel = true;
    // The worker may be waiting for this thread to add its last book.
    RunMessageLoopUntil([this] { return !m_bRunning; }, UINT_MAX);
    m_thread.join();
    ui::CancelPosts(this);
}

namespace {

bool IsEpub(const std::filesystem::path& path) {
    return path.extension().string() == ".epub";
}

bool HoldsEpub(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error) && IsEpub(entry.path())) return true;
    return false;
}

}  // namespace

std::vector<CString> CollectEpubFiles(const std::vector<CString>& paths) {
    std::vector<CString> files;
    for (const CString& path : paths) {
        const std::filesystem::path native(path.ToUtf8());
        std::error_code error;
        if (std::filesystem::is_directory(native, error)) {
            if (!HoldsEpub(native)) continue;
            std::vector<CString> found;
            for (auto it = std::filesystem::recursive_directory_iterator(
                     native, std::filesystem::directory_options::skip_permission_denied, error);
                 !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
                if (it->is_regular_file(error) && IsEpub(it->path()))
                    found.push_back(CString::FromUtf8(it->path().string()));
            std::sort(found.begin(), found.end(),
                      [](const CString& a, const CString& b) { return a.ToUtf8() < b.ToUtf8(); });
            files.insert(files.end(), found.begin(), found.end());
        } else if (IsEpub(native)) {
            files.push_back(path);
        }
    }
    return files;
}
