// CMultipartHttpClient: the hub's HTTP client. One client serves one request: CreateSession, AddField,
// PostMultipart. The request blocks its caller (never the UI thread); it goes through the platform's HTTP
// layer, so the answer is read to its end under a size cap and a status outside 2xx is an error.
#pragma once

#include <string>
#include <vector>

#include "CString.h"
#include "Http.h"
#include "WinTypes.h"

using INTERNET_PORT = unsigned short;

inline constexpr DWORD kInternetServiceHttp = 3;
inline constexpr DWORD kInternetServiceHttps = 4;

class CMultipartHttpClient {
public:
    struct HttpFormEntry {
        std::string name;   // UTF-8
        std::string value;  // UTF-8
    };

    // The most an answer may hold.
    static constexpr std::uint64_t kMaxAnswerBytes = 4u << 20;

    DWORD CreateSession(const CString& server, INTERNET_PORT port, bool secure = false);
    DWORD AddField(const CString& name, const CString& value);
    // Posts the fields to objectPath (path and query). Each out pointer may be null; *status is the
    // server's status, 0 when none came. A cancel stops the request from another thread.
    DWORD PostMultipart(const CString& objectPath, DWORD* status, CString* text, std::string* bytes,
                        DWORD* length, const http::Cancellation* cancel = nullptr);
    void Close();

    unsigned m_nCodePage = 0;
    CString m_strLastError;
    DWORD m_dwConnectTimeout = 3000;  // connecting and each wait for bytes of the answer

private:
    std::string m_baseUrl;  // scheme, host and port; empty when closed
    std::vector<HttpFormEntry> m_entries;
};

// The multipart/form-data body of the fields, closed by the final delimiter. Quotes and line breaks in a
// name are escaped (%22, %0D, %0A); false when a value holds the delimiter line.
bool BuildMultipartBody(const std::vector<CMultipartHttpClient::HttpFormEntry>& entries, std::string& body);
inline constexpr char kMultipartBoundary[] = "--HC-MPFD-BOUNDARY";

// Splits an address into its parts; an address without a scheme is tried again as "http://" + url.
BOOL ParseURLWithDefaultScheme(const CString& url, DWORD& service, CString& server, CString& object,
                               INTERNET_PORT& port);
// The English description of a network error code; empty for a code without one.
CString GetInternetErrorText(DWORD code);
