/*
 * Sends one HTTP request and blocks until its answer has been read or has failed. Stream does the
 * work: it parses the address, applies the HTTPS rule, sends, checks the status and the announced
 * length, then has ReadAll pass the body on in pieces. Fetch is Stream with a sink that collects
 * those pieces. Failures come back as a Response with ok false and a sentence in error. A
 * Cancellation is the one object meant to be shared between threads, and it has to outlive the
 * request it was given to.
 */
#include "Http.h"

#include <gio/gio.h>
#include <libsoup/soup.h>

#include <algorithm>
#include <vector>

#include "GObjectPtr.h"

namespace http {

Cancellation::Cancellation() : m_native(g_cancellable_new()) {}

Cancellation::~Cancellation() {
    g_object_unref(m_native);
}

// The cancelled state stays: nothing in this class resets it, so a later request given the same
// object fails as well. Use a new Cancellation for each transfer that should be stoppable by
// itself.
void Cancellation::Cancel() {
    g_cancellable_cancel(G_CANCELLABLE(m_native));
}

bool Cancellation::IsCancelled() const {
    return g_cancellable_is_cancelled(G_CANCELLABLE(m_native));
}

namespace {

// The most that one read asks for, and so the largest piece a sink is handed in one call.
constexpr std::size_t kPieceBytes = 16 * 1024;

// Frees the parsed address on each way out of a function. A GUri is not a GObject, so GRef cannot
// hold it. Pass the holder by reference: a copy would give up the same reference a second time.
struct UriHolder {
    GUri* uri = nullptr;
    ~UriHolder() {
        if (uri) g_uri_unref(uri);
    }
};

// Judges the text alone, without a name lookup: "localhost" in any case, or a literal loopback
// address such as 127.0.0.5. Any other host name does not parse as an address, which leaves the
// pointer null and the result false.
bool IsLoopbackHost(const char* host) {
    if (!host || !*host) return false;
    if (g_ascii_strcasecmp(host, "localhost") == 0) return true;
    std::string bare(host);
    // The address parser takes no brackets, so "[::1]" is cut to "::1" first.
    if (bare.size() > 2 && bare.front() == '[' && bare.back() == ']') bare = bare.substr(1, bare.size() - 2);
    GRef<GInetAddress> address(g_inet_address_new_from_string(bare.c_str()));
    return address && g_inet_address_get_is_loopback(address.get());
}

// Parses an absolute http or https address with a host; *why says what is wrong.
bool ParseUrl(const std::string& url, UriHolder& parsed, std::string* why) {
    GError* error = nullptr;
    parsed.uri = g_uri_parse(url.c_str(), GUriFlags(SOUP_HTTP_URI_FLAGS), &error);
    if (!parsed.uri) {
        *why = std::string("the address does not parse: ") + (error ? error->message : url);
        g_clear_error(&error);
        return false;
    }
    const char* scheme = g_uri_get_scheme(parsed.uri);
    const char* host = g_uri_get_host(parsed.uri);
    // An address of another scheme, such as ftp, parses without error too, so the scheme needs its
    // own check.
    if (!scheme || (g_ascii_strcasecmp(scheme, "http") != 0 && g_ascii_strcasecmp(scheme, "https") != 0)) {
        *why = "the address is not an http or https address";
        return false;
    }
    if (!host || !*host) {
        *why = "the address names no host";
        return false;
    }
    return true;
}

// Works on a copy of the response, so what is already filled in survives: after a 404 the error
// goes out with status 404.
Response Fail(Response response, std::string why) {
    response.ok = false;
    response.error = std::move(why);
    return response;
}

// Reads the stream to its end, giving each piece to sink; false with *why on a failure or a stop.
bool ReadAll(GInputStream* in, std::uint64_t maxBytes, const Sink& sink, GCancellable* cancellable,
             std::uint64_t& total, std::string* why) {
    std::vector<char> piece(kPieceBytes);
    total = 0;
    for (;;) {
        GError* error = nullptr;
        const gssize got = g_input_stream_read(in, piece.data(), piece.size(), cancellable, &error);
        if (got < 0) {
            *why = std::string("the answer could not be read: ") + (error ? error->message : "");
            g_clear_error(&error);
            return false;
        }
        if (got == 0) return true;
        total += std::uint64_t(got);
        // Tested before the sink sees the piece, so a sink is never given more than maxBytes in
        // all; an answer of exactly maxBytes passes. It counts the bytes that came, so the cap
        // also holds when no length was announced.
        if (total > maxBytes) {
            *why = "the answer is larger than " + std::to_string(maxBytes) + " bytes";
            return false;
        }
        if (!sink(piece.data(), std::size_t(got))) {
            *why = "the transfer was stopped";
            return false;
        }
    }
}

}  // namespace

bool IsLoopbackUrl(const std::string& url) {
    UriHolder parsed;
    std::string why;
    // The parse has to come first: after a failed one there may be no address to take a host from.
    return ParseUrl(url, parsed, &why) && IsLoopbackHost(g_uri_get_host(parsed.uri));
}

// The sink may have been given part of the body before a failure shows, so the caller must discard
// what it collected unless ok is true.
Response Stream(const Request& request, const Sink& sink, const LengthKnown& lengthKnown,
                const Cancellation* cancel) {
    Response response;
    UriHolder parsed;
    std::string why;
    if (!ParseUrl(request.url, parsed, &why)) return Fail(response, why);
    const bool https = g_ascii_strcasecmp(g_uri_get_scheme(parsed.uri), "https") == 0;
    if (request.requireHttps && !https && !IsLoopbackHost(g_uri_get_host(parsed.uri)))
        return Fail(response, "plain HTTP is refused for an address that is not the loopback one");

    // A session of its own: a session belongs to the thread that made it.
    GRef<SoupSession> session(soup_session_new_with_options("timeout", request.timeoutSeconds, "idle-timeout",
                                                            request.timeoutSeconds, "user-agent",
                                                            request.userAgent.c_str(), nullptr));
    GRef<SoupMessage> message(soup_message_new_from_uri(request.method.c_str(), parsed.uri));
    if (!message) return Fail(response, "the request could not be made");
    // The check above saw only the first address. Without this flag libsoup would follow a
    // redirect to one that was never checked; with it a 302 comes back as the answer and fails the
    // status test below.
    if (request.requireHttps) soup_message_add_flags(message.get(), SOUP_MESSAGE_NO_REDIRECT);
    if (!request.contentType.empty()) {
        // g_bytes_new copies the body and the message takes a reference of its own, so ours can be
        // dropped at once.
        GBytes* bytes = g_bytes_new(request.body.data(), request.body.size());
        soup_message_set_request_body_from_bytes(message.get(), request.contentType.c_str(), bytes);
        g_bytes_unref(bytes);
    }

    GCancellable* cancellable = cancel ? G_CANCELLABLE(cancel->Native()) : nullptr;
    GError* error = nullptr;
    // Returns once the headers are in; the body is still to be read from the stream.
    GRef<GInputStream> in(soup_session_send(session.get(), message.get(), cancellable, &error));
    if (!in) {
        std::string text = std::string("the request failed: ") + (error ? error->message : "");
        g_clear_error(&error);
        return Fail(response, text);
    }
    // To libsoup an answer with status 404 or 500 is a successful send, so the status is judged
    // here.
    response.status = int(soup_message_get_status(message.get()));
    if (response.status < 200 || response.status > 299)
        return Fail(response, "the server answered with status " + std::to_string(response.status));

    SoupMessageHeaders* headers = soup_message_get_response_headers(message.get());
    // Stays -1 for a chunked answer, which switches off both the early refusal and the final
    // comparison of lengths.
    std::int64_t length = -1;
    if (soup_message_headers_get_encoding(headers) == SOUP_ENCODING_CONTENT_LENGTH)
        length = soup_message_headers_get_content_length(headers);
    // Refuses before any of the body is read. Testing for a positive length keeps -1 out of the
    // cast, which would turn it into the largest unsigned value.
    if (length > 0 && std::uint64_t(length) > request.maxBytes)
        return Fail(response, "the answer announces " + std::to_string(length) + " bytes, more than " +
                                  std::to_string(request.maxBytes));
    // Fetch passes an empty function here, and calling that would throw.
    if (lengthKnown) lengthKnown(length);

    std::uint64_t received = 0;
    if (!ReadAll(in.get(), request.maxBytes, sink, cancellable, received, &why)) return Fail(response, why);
    // A connection closed early ends the stream like the end of the answer.
    if (length >= 0 && received != std::uint64_t(length))
        return Fail(response, "the answer ended after " + std::to_string(received) + " of its " +
                                  std::to_string(length) + " bytes");
    g_input_stream_close(in.get(), nullptr, nullptr);
    response.ok = true;
    return response;
}

Response Fetch(const Request& request, const Cancellation* cancel) {
    std::string body;
    Response response = Stream(
        request,
        [&body](const char* data, std::size_t size) {
            body.append(data, size);
            return true;
        },
        {}, cancel);
    // A partly received body is dropped, so callers of Fetch see either the whole answer or none
    // of it.
    if (response.ok) response.body = std::move(body);
    return response;
}

}  // namespace http
