// CCheckUpdate: the update check, once per run. A worker fetches the maker's update list from the server
// the settings name (none named: no check), over HTTPS unless the server is the loopback address, and
// looks in it for a newer installer of this product and language. When it finds one, `found` runs on the
// UI thread. The check never holds up the exit: destroying the object cancels the request and leaves
// the worker to end alone, and nothing it does after that reaches the program.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "CString.h"
#include "UpdateList.h"
#include "WinTypes.h"

// The optional HTTP module quorhttp, looked for only in the program's own folder.
class XHttp {
public:
    XHttp() = default;
    virtual ~XHttp();
    XHttp(const XHttp&) = delete;
    XHttp& operator=(const XHttp&) = delete;

    // Loads quorhttp.so from the folder and asks it for its interface; false when it is missing or says no.
    BOOL Load(const CString& programFolder);
    bool IsLoaded() const { return m_hModule != nullptr; }

private:
    void* m_hModule = nullptr;
    unsigned char m_interface[256] = {};
};

class CCheckUpdate {
public:
    static constexpr char16_t kProductCode[] = u"VelMarkViewer1";
    static constexpr char16_t kLanguage[] = u"kor";
    static constexpr char kListPath[] = "/update/update.xml";
    static constexpr std::uint64_t kMaxListBytes = 256 * 1024;

    CCheckUpdate() = default;
    virtual ~CCheckUpdate();
    CCheckUpdate(const CCheckUpdate&) = delete;
    CCheckUpdate& operator=(const CCheckUpdate&) = delete;

    // UI thread. Starts the worker unless one runs; false when no server is named or its address is not
    // usable.
    bool Start(const CString& server, const CString& currentVersion, std::function<void()> found);
    bool IsRunning() const;
    // UI thread: stops the request and drops its news; the worker ends alone.
    void Abandon();
    // UI thread, once `found` has run: the item to offer.
    UpdateOffer GetOffer() const;

    std::unique_ptr<XHttp> m_pHttp;

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};

// The update list's address for the server setting: a host, or an address whose path is ignored; a host
// without a scheme is reached over HTTPS. Empty when the setting is empty or the address is not usable.
std::string UpdateListUrl(const CString& server);
