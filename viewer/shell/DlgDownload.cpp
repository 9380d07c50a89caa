/*
 * Drives the installer's transfer by polling. A first timer fires once and starts the downloader;
 * a second then reads its byte counts and state on each tick, moves the bar, and closes the dialog
 * when the state is a final one. The downloader never calls back into the dialog, so its worker
 * touches no window.
 */
#include "DlgDownload.h"

#include "Dispatcher.h"
#include "MessageBox.h"
#include "ResourceModule.h"
#include "Utf.h"

namespace {

constexpr unsigned kTimerStart = 1600;
constexpr unsigned kTimerProgress = 1601;
constexpr unsigned kStartMs = 100;
constexpr unsigned kProgressMs = 100;
constexpr unsigned kStrDownloadFailed = 376;
constexpr unsigned kStrMainTitle = 190;

}  // namespace

CDlgDownload::CDlgDownload(const CString& url, const std::string& sha256)
    : CDialog(kTemplateId), m_strUrl(url), m_sha256(sha256) {}

// The timer callbacks hold `this`, so they go first. Cancel only asks the worker to stop;
// m_download's own destructor then waits for it.
CDlgDownload::~CDlgDownload() {
    ui::KillTimer(this, kTimerStart);
    ui::KillTimer(this, kTimerProgress);
    m_download.Cancel();
}

CString CDlgDownload::GetFilePath() const {
    return m_download.GetFilePath();
}

bool CDlgDownload::OnInitDialog() {
    SetDlgItemProgress(kProgressId, 0, 100);
    // The transfer starts once the dialog runs, so that a failure can end it.
    ui::SetTimer(this, kTimerStart, kStartMs, [this] { OnTimer(kTimerStart); });
    return true;
}

void CDlgDownload::OnCancel() {
    m_download.Cancel();
    Finish(kIdCancel);
}

void CDlgDownload::Finish(int result) {
    ui::KillTimer(this, kTimerStart);
    ui::KillTimer(this, kTimerProgress);
    EndDialog(result);
}

void CDlgDownload::OnTimer(unsigned id) {
    using State = CInstallerDownload::State;
    if (id == kTimerStart) {
        ui::KillTimer(this, kTimerStart);
        // The result is not needed: a refused start leaves the state Failed, which the next
        // progress tick reports.
        m_download.Start(utf::ToUtf8(m_strUrl), m_sha256);
        ui::SetTimer(this, kTimerProgress, kProgressMs, [this] { OnTimer(kTimerProgress); });
        return;
    }
    const std::uint64_t total = m_download.GetTotal();
    // A total of 0 means the length is not known; the bar then stays where it is.
    if (total > 0) {
        const int position = int(double(m_download.GetDone()) * 100.0 / double(total));
        if (position != m_nPosition) SetDlgItemProgress(kProgressId, m_nPosition = position, 100);
    }
    switch (m_download.GetState()) {
        case State::Complete:
            SetDlgItemProgress(kProgressId, 100, 100);
            Finish(kIdOk);
            break;
        case State::Failed:
            // Stopped before the box opens, so that no later tick can open a second one behind it.
            ui::KillTimer(this, kTimerProgress);
            MessageBox(GetWindow() ? GTK_WIDGET(GetWindow()) : nullptr, LoadResString(kStrDownloadFailed),
                       LoadResString(kStrMainTitle), MB_OK);
            Finish(kIdCancel);
            break;
        case State::Cancelled:
            Finish(kIdCancel);
            break;
        case State::Idle:
        case State::Running:
            break;
    }
}
