/*
 * Builds a multipart form post, sends it through http::Fetch and reports the outcome as
 * Windows-style error codes. CreateSession opens no connection; it only composes the base URL that
 * PostMultipart later joins with the object path. Fields collect in m_entries until a post uses
 * them up, and Close makes the client ready for another CreateSession. ParseURLWithDefaultScheme
 * yields the server, port and path that these calls take, and GetInternetErrorText puts some of
 * the codes into words.
 */
#include "MultipartHttpClient.h"

#include <glib.h>

#include "CodePage.h"
#include "Utf.h"

namespace {

constexpr DWORD kErrorAlreadyExists = 183;
constexpr DWORD kErrorInvalidParameter = 87;
constexpr DWORD kErrorNoSession = 21;
constexpr DWORD kErrorCannotConnect = 12029;
constexpr DWORD kErrorBadResponse = 12152;

// A raw quote would end the quoted name in the part's header and a line break would end the header
// line. The name a"b is sent as a%22b; a percent sign passes unchanged.
std::string EscapeName(const std::string& name) {
    std::string escaped;
    for (char c : name) {
        if (c == '"')
            escaped += "%22";
        else if (c == '\r')
            escaped += "%0D";
        else if (c == '\n')
            escaped += "%0A";
        else
            escaped += c;
    }
    return escaped;
}

}  // namespace

bool BuildMultipartBody(const std::vector<CMultipartHttpClient::HttpFormEntry>& entries, std::string& body) {
    // The delimiter is the boundary with two more dashes in front, while the Content-Type header
    // in PostMultipart names the boundary without them. Both must come from the same constant.
    const std::string delimiter = std::string("--") + kMultipartBoundary;
    body.clear();
    for (const auto& entry : entries) {
        // A value holding the delimiter would be read as the start of another part. On false the
        // body is left half built and must not be sent.
        if (entry.value.find(delimiter) != std::string::npos) return false;
        body += delimiter + "\r\nContent-Disposition: form-data; name=\"" + EscapeName(entry.name) +
                "\"\r\n\r\n" + entry.value + "\r\n";
    }
    body += delimiter + "--\r\n";
    return true;
}

DWORD CMultipartHttpClient::CreateSession(const CString& server, INTERNET_PORT port, bool secure) {
    if (!m_baseUrl.empty()) {
        m_strLastError = u"[ERROR] Fail to CreateSession, Already";
        return kErrorAlreadyExists;
    }
    if (server.IsEmpty()) {
        m_strLastError = u"[ERROR]Invalied Parameter";
        return kErrorInvalidParameter;
    }
    const std::string host = utf::ToUtf8(server);
    // An IPv6 literal goes in brackets; a host with characters no address may hold is refused.
    if (host.find_first_of("/?#@ \r\n") != std::string::npos) {
        m_strLastError = u"[ERROR]Invalied Parameter";
        return kErrorInvalidParameter;
    }
    const bool literal6 = host.find(':') != std::string::npos && host.front() != '[';
    m_baseUrl = std::string(secure ? "https://" : "http://") + (literal6 ? "[" + host + "]" : host) + ":" +
                std::to_string(port);
    return 0;
}

DWORD CMultipartHttpClient::AddField(const CString& name, const CString& value) {
    if (name.IsEmpty() || value.IsEmpty()) {
        m_strLastError = u"[ERROR]Invalied Parameter";
        return kErrorInvalidParameter;
    }
    m_entries.push_back({utf::ToUtf8(name), utf::ToUtf8(value)});
    return 0;
}

DWORD CMultipartHttpClient::PostMultipart(const CString& objectPath, DWORD* status, CString* text,
                                          std::string* bytes, DWORD* length,
                                          const http::Cancellation* cancel) {
    if (status) *status = 0;
    if (m_baseUrl.empty()) return kErrorNoSession;
    if (objectPath.IsEmpty() || objectPath[0] != u'/') return kErrorInvalidParameter;

    http::Request request;
    request.method = "POST";
    request.url = m_baseUrl + utf::ToUtf8(objectPath);
    request.contentType = std::string("multipart/form-data; boundary=") + kMultipartBoundary;
    // Milliseconds are rounded up to whole seconds: 3000 gives 3, 3001 gives 4, and 0 still gives
    // 1.
    request.timeoutSeconds = std::max<DWORD>(1, (m_dwConnectTimeout + 999) / 1000);
    request.maxBytes = kMaxAnswerBytes;
    const bool built = BuildMultipartBody(m_entries, request.body);
    // The fields are dropped whether or not the post succeeds, so a second try has to add them
    // again.
    m_entries.clear();
    if (!built) {
        m_strLastError = u"[ERROR]Invalied Parameter";
        return kErrorInvalidParameter;
    }

    http::Response response = http::Fetch(request, cancel);
    // Set before the failure check, so the caller learns the server's status for a refused request
    // too.
    if (status) *status = DWORD(response.status);
    if (!response.ok) {
        m_strLastError = CString(utf::ToUtf16(response.error).c_str());
        return response.status == 0 ? kErrorCannotConnect : kErrorBadResponse;
    }
    if (text) {
        std::u16string decoded;
        // An answer that does not convert from the chosen code page is read as UTF-8 instead.
        if (!codepage::ToUtf16(int(m_nCodePage), response.body, decoded))
            decoded = utf::ToUtf16(response.body);
        *text = CString(decoded.c_str(), int(decoded.size()));
    }
    if (length) *length = DWORD(response.body.size());
    // The move comes last because it empties the body that the text and the length are taken from.
    if (bytes) *bytes = std::move(response.body);
    return 0;
}

void CMultipartHttpClient::Close() {
    m_baseUrl.clear();
    m_entries.clear();
}

BOOL ParseURLWithDefaultScheme(const CString& url, DWORD& service, CString& server, CString& object,
                               INTERNET_PORT& port) {
    auto parse = [&](const std::string& text) {
        // The encoded flag keeps percent escapes as written, so the path and query can be sent on
        // without escaping them again.
        GUri* uri = g_uri_parse(text.c_str(), G_URI_FLAGS_ENCODED, nullptr);
        if (!uri) return FALSE;
        const char* scheme = g_uri_get_scheme(uri);
        const char* host = g_uri_get_host(uri);
        const bool https = scheme && g_ascii_strcasecmp(scheme, "https") == 0;
        const bool ok = (https || (scheme && g_ascii_strcasecmp(scheme, "http") == 0)) && host && *host;
        if (ok) {
            service = https ? kInternetServiceHttps : kInternetServiceHttp;
            // GLib returns an IPv6 host without its brackets; CreateSession puts them back.
            server = CString(utf::ToUtf16(host).c_str());
            std::string path = g_uri_get_path(uri);
            if (path.empty()) path = "/";
            if (const char* query = g_uri_get_query(uri)) path += std::string("?") + query;
            object = CString(utf::ToUtf16(path).c_str());
            // GLib reports -1 when the address names no port, and the scheme's default is used.
            const int given = g_uri_get_port(uri);
            port = INTERNET_PORT(given > 0 ? given : (https ? 443 : 80));
        }
        g_uri_unref(uri);
        return ok ? TRUE : FALSE;
    };
    const std::string text = utf::ToUtf8(url);
    // The second try also serves an address like localhost:8080/x, where localhost is first taken
    // for a scheme. The out parameters are written only by a try that succeeds.
    return parse(text) || parse("http://" + text);
}

CString GetInternetErrorText(DWORD code) {
    // The telling rows of the network errors; the rest have no text here.
    static const struct {
        DWORD code;
        const char16_t* text;
    } kTexts[] = {
        {12001, u"No more handles could be generated at this time. "},
        {12002, u"The request has timed out. "},
        {12004, u"An internal error has occurred. "},
        {12005, u"The URL is invalid. "},
        {12006, u"The URL scheme could not be recognized, or is not supported. "},
        {12007, u"The server name could not be resolved. "},
        {12017,
         u"The operation was canceled, usually because the handle on which the request was operating "
         u"was closed before the operation completed. "},
        {12029, u"The attempt to connect to the server failed. "},
        {12030, u"The connection with the server has been terminated. "},
        {12152, u"The server response could not be parsed. "},
        {12056, u"SSL certificate was revoked. "},
        {12057, u"SSL certificate was revoked. "},
        {12170, u"SSL certificate was revoked. "},
        {234, u"More data is available. "},
    };
    // Of the codes this client returns itself, 12029 and 12152 have a row; 21, 87 and 183 give an
    // empty text.
    for (const auto& row : kTexts)
        if (row.code == code) return row.text;
    return CString();
}
