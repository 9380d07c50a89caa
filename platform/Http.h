// HTTP over libsoup 3, for the hub and the update check: one request at a time on the calling thread,
// which must not be the UI thread. The answer is read to its end (chunked answers too) up to a size cap;
// a status outside 2xx, an address that does not parse, a failed connection, a time-out and an answer
// over the cap are errors. HTTPS addresses have their certificates checked.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace http {

// Stops a request from another thread: a blocked connect or read ends at once with an error.
class Cancellation {
public:
    Cancellation();
    ~Cancellation();
    Cancellation(const Cancellation&) = delete;
    Cancellation& operator=(const Cancellation&) = delete;

    void Cancel();
    bool IsCancelled() const;
    void* Native() const { return m_native; }  // the GCancellable

private:
    void* m_native;
};

struct Request {
    std::string method = "GET";
    std::string url;  // absolute http or https address
    std::string contentType;
    std::string body;  // sent when contentType is set
    std::string userAgent = "QuorAgent";
    unsigned timeoutSeconds = 10;  // connecting, and each wait for bytes of the answer
    std::uint64_t maxBytes = 1 << 20;
    // Plain HTTP only to the loopback address, and no redirects.
    bool requireHttps = false;
};

struct Response {
    bool ok = false;
    int status = 0;  // 0 when no answer came
    std::string body;
    std::string error;  // why it failed, in words
};

// Called with each piece of the body as it arrives; false stops the transfer (an error).
using Sink = std::function<bool(const char* data, std::size_t size)>;
// Called once the headers are in: the announced length, -1 when the server gave none.
using LengthKnown = std::function<void(std::int64_t length)>;

// Blocks until the whole answer is in or the request failed.
Response Fetch(const Request& request, const Cancellation* cancel = nullptr);
// The same, handing the body to sink instead of keeping it (Response::body stays empty).
Response Stream(const Request& request, const Sink& sink, const LengthKnown& lengthKnown,
                const Cancellation* cancel = nullptr);

// True when the address parses and names the loopback host (127.0.0.0/8, ::1 or localhost).
bool IsLoopbackUrl(const std::string& url);

}  // namespace http
