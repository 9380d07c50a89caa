/*
 * Streams an installer into a fresh private temporary folder on a worker thread, hashing the bytes
 * as they are written, and keeps the file only when the digest matches the expected one. Start
 * checks its input and makes the file before the thread exists; from then on the worker owns the
 * descriptor and ends in exactly one final state. The owner follows along through the state and
 * the counters. Error text and files are settled before the final state is stored, so a reader who
 * sees that state finds them ready.
 */
#include "InstallerDownload.h"

#include <fcntl.h>
#include <glib.h>
#include <unistd.h>

#include "Utf.h"

namespace {

constexpr std::size_t kMaxNameLength = 100;

bool IsHex64(const std::string& text) {
    if (text.size() != 64) return false;
    for (char c : text)
        if (!g_ascii_isxdigit(c)) return false;
    return true;
}

// write may take fewer bytes than asked, so the loop goes on from where it stopped.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0) return false;
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

}  // namespace

CInstallerDownload::~CInstallerDownload() {
    // The worker uses this object's members, so it must have ended before they are destroyed.
    Cancel();
    if (m_worker.joinable()) m_worker.join();
}

std::string CInstallerDownload::SafeFileName(const std::string& url) {
    std::string path = url;
    GUri* uri = g_uri_parse(url.c_str(), G_URI_FLAGS_NONE, nullptr);
    if (uri) {
        path = g_uri_get_path(uri);  // decoded, without query or fragment
        g_uri_unref(uri);
    }
    // The split comes after decoding, so an encoded slash cannot put a folder into the name. A
    // path ending in "/a/Setup%201.run" gives "Setup_1.run".
    const std::size_t slash = path.find_last_of('/');
    const std::string segment = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string name;
    for (char c : segment) {
        const bool kept = g_ascii_isalnum(c) || c == '.' || c == '-' || c == '_';
        name += kept ? c : '_';
        if (name.size() == kMaxNameLength) break;
    }
    if (!name.empty() && name.front() == '.') name.front() = '_';
    // Catches an empty name and names of dots and underscores only: ".." has become "_." by now
    // and turns into "installer".
    if (name.find_first_not_of("._") == std::string::npos) name = "installer";
    return name;
}

bool CInstallerDownload::Start(const std::string& url, const std::string& sha256) {
    // The state never returns to Idle, so an object serves one transfer.
    if (m_state.load() != State::Idle) return false;
    m_url = url;
    m_sha256 = sha256;
    // GLib writes digests in lower case, and the comparison in Run is an exact one.
    for (char& c : m_sha256) c = g_ascii_tolower(c);
    auto fail = [this](const char* why) {
        m_error = why;
        RemoveFiles();
        m_state = State::Failed;
        return false;
    };
    if (!IsHex64(m_sha256)) return fail("the update list gives no usable hash for the installer");
    if (!http::IsLoopbackUrl(url) && url.rfind("https://", 0) != 0)
        return fail("the installer's address is not an HTTPS address");

    // g_dir_make_tmp makes the folder 0700 under a name no one else can have chosen.
    GError* error = nullptr;
    gchar* folder = g_dir_make_tmp("velmark-update-XXXXXX", &error);
    if (!folder) {
        g_clear_error(&error);
        return fail("the temporary folder cannot be made");
    }
    m_folder = folder;
    g_free(folder);
    m_path = m_folder + "/" + SafeFileName(url);
    m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_fd < 0) return fail("the installer's file cannot be made");

    // Set before the thread starts; afterwards it could overwrite the final state of a worker that
    // ended quickly.
    m_state = State::Running;
    m_worker = std::thread([this] { Run(); });
    return true;
}

void CInstallerDownload::Run() {
    GChecksum* checksum = g_checksum_new(G_CHECKSUM_SHA256);
    http::Request request;
    request.url = m_url;
    request.requireHttps = true;
    request.maxBytes = kMaxInstallerBytes;
    request.timeoutSeconds = 30;
    request.userAgent = "UpdateAgent";
    bool written = true;
    const http::Response response = http::Stream(
        request,
        [&](const char* data, std::size_t size) {
            if (!WriteAll(m_fd, data, size)) return written = false;
            g_checksum_update(checksum, reinterpret_cast<const guchar*>(data), gssize(size));
            m_done += size;
            return true;
        },
        [this](std::int64_t length) { m_total = length > 0 ? std::uint64_t(length) : 0; }, &m_cancel);
    // close can report a write error that came late, so its result counts too. The -1 below keeps
    // RemoveFiles from closing the descriptor again.
    const bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    // The text belongs to the checksum, so it is copied before the checksum is freed.
    const std::string digest = g_checksum_get_string(checksum);
    g_checksum_free(checksum);

    // Tested first, because a cancel also cuts the transfer short and would otherwise be reported
    // as a failure.
    if (m_cancel.IsCancelled()) {
        RemoveFiles();
        m_state = State::Cancelled;
        return;
    }
    if (!response.ok || !written || !closed || digest != m_sha256) {
        m_error = !response.ok        ? response.error
                  : written && closed ? "the installer is not the one the update list names (SHA-256 "
                                        "differs)"
                                      : "the installer's file cannot be written";
        RemoveFiles();
        m_state = State::Failed;
        return;
    }
    m_state = State::Complete;
}

void CInstallerDownload::Cancel() {
    m_cancel.Cancel();
}

CString CInstallerDownload::GetFilePath() const {
    if (m_state.load() != State::Complete) return CString();
    return CString(utf::ToUtf16(m_path).c_str());
}

std::string CInstallerDownload::GetError() const {
    const State state = m_state.load();
    return state == State::Failed ? m_error : std::string();
}

void CInstallerDownload::RemoveFiles() {
    // Works from whatever stage was reached, as each step checks that its part exists. The file
    // goes before the folder, since rmdir removes only an empty one.
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_path.empty()) ::unlink(m_path.c_str());
    if (!m_folder.empty()) ::rmdir(m_folder.c_str());
}
