// The installer's transfer for the download dialog, on a worker thread of its own: into a private
// temporary folder (made 0700 for this download), under a name made safe from the address's last segment,
// written exclusively, size capped. The file is kept only when its SHA-256 is the one the update list
// gave; on a failure, a wrong hash or a cancel the file and its folder are removed.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "CString.h"
#include "Http.h"

class CInstallerDownload {
public:
    enum class State { Idle, Running, Complete, Failed, Cancelled };

    static constexpr std::uint64_t kMaxInstallerBytes = 512ull << 20;

    CInstallerDownload() = default;
    // Cancels a running transfer and waits for its worker, which a cancel ends at once.
    ~CInstallerDownload();
    CInstallerDownload(const CInstallerDownload&) = delete;
    CInstallerDownload& operator=(const CInstallerDownload&) = delete;

    // Starts the transfer; false (and Failed) when the address or the hash is unusable or the folder or
    // file cannot be made. sha256 is 64 hex digits.
    bool Start(const std::string& url, const std::string& sha256);
    void Cancel();
    State GetState() const { return m_state.load(); }
    // Bytes written so far, and the announced size (0 while unknown).
    std::uint64_t GetDone() const { return m_done.load(); }
    std::uint64_t GetTotal() const { return m_total.load(); }
    // The saved file's path; empty unless the transfer is complete and the hash matched.
    CString GetFilePath() const;
    std::string GetError() const;
    // Where the file is written, whatever the state (set by Start, before the worker runs).
    const std::string& GetSavePath() const { return m_path; }

    // The file name to save an address's last segment as: letters, digits, ".", "-" and "_" kept, others
    // "_", no leading dot, at most 100 characters; "installer" when nothing is left.
    static std::string SafeFileName(const std::string& url);

private:
    void Run();
    void RemoveFiles();

    std::string m_url;
    std::string m_sha256;
    std::string m_folder;
    std::string m_path;
    std::string m_error;  // written by the worker before the final state
    int m_fd = -1;
    std::atomic<State> m_state{State::Idle};
    std::atomic<std::uint64_t> m_done{0};
    std::atomic<std::uint64_t> m_total{0};
    http::Cancellation m_cancel;
    std::thread m_worker;
};
