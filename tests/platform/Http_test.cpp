/*
 * Runs http::Fetch against servers inside the test process and checks the Response it gives back.
 * Most cases set an answer for a path on a CHttpTestServer, fetch it and look at ok, status, body
 * and error. SelfSignedServer covers the TLS case with a thread of its own. Across the failures
 * tested here ok is false, and where the body is checked it is empty, so a caller never sees part
 * of an answer.
 */
#include "Http.h"

#include <gtest/gtest.h>
#include <libsoup/soup.h>

#include <atomic>
#include <future>
#include <thread>

#include "HttpTestServer.h"

namespace {

// The short timeout keeps a fetch that gets no answer from holding up the run; tests change the
// other fields on the returned copy.
http::Request Get(const std::string& url) {
    http::Request request;
    request.url = url;
    request.timeoutSeconds = 5;
    return request;
}

TEST(Http, ReadsPlainAndChunkedAnswersToTheEnd) {
    CHttpTestServer server;
    const std::string text(50000, 'x');
    server.Set("/plain", {.body = text});
    // The chunked body ends in a different text, 50003 bytes in all, so a lost tail shows up in
    // the comparison.
    server.Set("/chunked", {.body = text + "end", .chunked = true});

    const http::Response plain = http::Fetch(Get(server.Url("/plain")));
    EXPECT_TRUE(plain.ok) << plain.error;
    EXPECT_EQ(plain.status, 200);
    EXPECT_EQ(plain.body, text);
    const http::Response chunked = http::Fetch(Get(server.Url("/chunked")));
    EXPECT_TRUE(chunked.ok) << chunked.error;
    EXPECT_EQ(chunked.body, text + "end");
}

TEST(Http, StatusOutsideTwoHundredsIsAnErrorWithoutBody) {
    CHttpTestServer server;
    // The error answer carries a body on purpose, to show that it is dropped. "/missing" is never
    // set, and the server answers it with 404.
    server.Set("/boom", {.status = 500, .body = "{\"stars\": 5}"});
    for (const char* path : {"/boom", "/missing"}) {
        const http::Response response = http::Fetch(Get(server.Url(path)));
        EXPECT_FALSE(response.ok) << path;
        EXPECT_TRUE(response.body.empty()) << path;
        EXPECT_FALSE(response.error.empty()) << path;
    }
    EXPECT_EQ(http::Fetch(Get(server.Url("/boom"))).status, 500);
    EXPECT_EQ(http::Fetch(Get(server.Url("/missing"))).status, 404);
}

TEST(Http, AnswersOverTheCapAreRefused) {
    CHttpTestServer server;
    // The header announces 2^40 bytes but the body has 5, so counting received bytes alone would
    // never reach the cap of 4096.
    server.Set("/announced", {.body = "short", .contentLength = 1ull << 40});
    server.Set("/chunked", {.body = std::string(5000, 'y'), .chunked = true});
    http::Request request = Get(server.Url("/announced"));
    request.maxBytes = 4096;
    EXPECT_FALSE(http::Fetch(request).ok);
    // A chunked answer gives no length in advance. That 5000 bytes exceed 4096 shows only while
    // they arrive, and what was read by then must not be handed out.
    request.url = server.Url("/chunked");
    const http::Response chunked = http::Fetch(request);
    EXPECT_FALSE(chunked.ok);
    EXPECT_TRUE(chunked.body.empty());
}

TEST(Http, BadAddressesAndRefusedConnectionsFail) {
    // In turn: empty, no scheme, a scheme other than HTTP, no host, and a well-formed address
    // whose port is expected to have no listener.
    for (const char* url : {"", "not a url", "ftp://127.0.0.1/x", "http:///nohost", "http://127.0.0.1:1/"}) {
        const http::Response response = http::Fetch(Get(url));
        EXPECT_FALSE(response.ok) << url;
        EXPECT_FALSE(response.error.empty()) << url;
    }
}

TEST(Http, PlainHttpOnlyToLoopbackWhenHttpsIsRequired) {
    CHttpTestServer server;
    server.Set("/list", {.body = "ok"});
    http::Request request = Get(server.Url("/list"));
    request.requireHttps = true;
    EXPECT_TRUE(http::Fetch(request).ok);
    request.url = "http://192.0.2.1/list";  // never contacted: refused before connecting
    const http::Response refused = http::Fetch(request);
    EXPECT_FALSE(refused.ok);
    // Status 0 means that no HTTP answer was received.
    EXPECT_EQ(refused.status, 0);

    EXPECT_TRUE(http::IsLoopbackUrl("http://127.0.0.1:8080/a"));
    EXPECT_TRUE(http::IsLoopbackUrl("http://localhost/a"));
    EXPECT_TRUE(http::IsLoopbackUrl("http://[::1]:99/a"));
    // The host only begins like the loopback address; it is a name under example.com, so comparing
    // prefixes would accept it wrongly.
    EXPECT_FALSE(http::IsLoopbackUrl("http://127.0.0.1.example.com/a"));
    EXPECT_FALSE(http::IsLoopbackUrl("https://example.com/a"));
}

TEST(Http, AHeldAnswerTimesOutOrIsCancelled) {
    CHttpTestServer server;
    server.Set("/slow", {.body = "late", .held = true});
    http::Request request = Get(server.Url("/slow"));
    request.timeoutSeconds = 1;
    const http::Response timedOut = http::Fetch(request);
    EXPECT_FALSE(timedOut.ok);

    // With 60 seconds allowed, a quick end to the second fetch comes from the cancellation and not
    // from the timeout.
    request.timeoutSeconds = 60;
    http::Cancellation cancel;
    // The future is declared after request and cancel, so it is destroyed first. Its destructor
    // waits for the fetch, which uses both by reference.
    auto pending = std::async(std::launch::async, [&] { return http::Fetch(request, &cancel); });
    while (server.RequestCount() < 2) std::this_thread::yield();
    // The count reaches 2 because the timed-out fetch was the first request. Waiting for the
    // second makes the cancellation hit an exchange under way, not one yet to start.
    cancel.Cancel();
    EXPECT_FALSE(pending.get().ok);
}

TEST(Http, PostsItsBodyWithItsType) {
    CHttpTestServer server;
    server.Set("/form", {.body = "thanks"});
    http::Request request = Get(server.Url("/form"));
    request.method = "POST";
    request.contentType = "multipart/form-data; boundary=--B";
    request.body = "payload";
    EXPECT_TRUE(http::Fetch(request).ok);
    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].body, "payload");
    // The test server's header map is looked up by lower-case names.
    EXPECT_EQ(received[0].headers.at("content-type"), "multipart/form-data; boundary=--B");
    EXPECT_EQ(received[0].headers.at("content-length"), "7");
}

// An HTTPS server on 127.0.0.1 whose certificate no authority signed, on a thread and main context of its
// own.
class SelfSignedServer {
public:
    // Sets the server up on the calling thread, then hands its context to the new thread. The
    // handler and the port are in place before that thread starts.
    SelfSignedServer() {
        GError* error = nullptr;
        GTlsCertificate* certificate =
            g_tls_certificate_new_from_file(HTTP_FIXTURE_DIR "/self-signed-127.0.0.1.pem", &error);
        EXPECT_NE(certificate, nullptr) << (error ? error->message : "");
        g_clear_error(&error);
        m_context = g_main_context_new();
        // libsoup attaches its listening sources to the thread-default context, so the private one
        // must be pushed before the server listens.
        g_main_context_push_thread_default(m_context);
        m_server = soup_server_new("tls-certificate", certificate, nullptr);
        g_object_unref(certificate);
        soup_server_add_handler(
            m_server, nullptr,
            [](SoupServer*, SoupServerMessage* message, const char*, GHashTable*, gpointer self) {
                // Runs on the server's thread while the test reads the count from its own, hence
                // the atomic.
                ++static_cast<SelfSignedServer*>(self)->m_answered;
                soup_server_message_set_status(message, 200, nullptr);
                soup_server_message_set_response(message, "text/plain", SOUP_MEMORY_COPY, "secret", 6);
            },
            this, nullptr);
        // Port 0 lets the system choose a free one; the port actually taken is read back from the
        // server's URIs below.
        EXPECT_TRUE(soup_server_listen_local(
            m_server, 0, SoupServerListenOptions(SOUP_SERVER_LISTEN_HTTPS | SOUP_SERVER_LISTEN_IPV4_ONLY),
            &error));
        g_clear_error(&error);
        GSList* uris = soup_server_get_uris(m_server);
        if (uris) m_port = g_uri_get_port(static_cast<GUri*>(uris->data));
        g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
        // Pushing a context also acquires it, and only one thread can own it at a time. It must be
        // released here before the new thread pushes it.
        g_main_context_pop_thread_default(m_context);
        m_thread = std::thread([this] {
            g_main_context_push_thread_default(m_context);
            while (!m_stop) g_main_context_iteration(m_context, TRUE);
            g_main_context_pop_thread_default(m_context);
        });
    }
    // The order matters: the flag is set before the wakeup, because the loop blocks in its
    // iteration and would otherwise sleep on. The join comes before the unrefs, so the thread no
    // longer uses the server or context when they are released.
    ~SelfSignedServer() {
        m_stop = true;
        g_main_context_wakeup(m_context);
        m_thread.join();
        g_object_unref(m_server);
        g_main_context_unref(m_context);
    }
    std::string Url() const { return "https://127.0.0.1:" + std::to_string(m_port) + "/"; }
    int Answered() const { return m_answered; }

private:
    GMainContext* m_context = nullptr;
    SoupServer* m_server = nullptr;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_answered{0};
    std::thread m_thread;
};

TEST(Http, AnHttpsServerWithoutATrustedCertificateIsRefused) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    // The TLS module's handshake threads outlive the test with dynamic thread-local storage that
    // LeakSanitizer's scan at exit crashes on; the first pass runs this case.
    GTEST_SKIP() << "TLS handshake threads crash LeakSanitizer's scan at exit";
#endif
#endif
    SelfSignedServer server;
    http::Request request = Get(server.Url());
    request.requireHttps = true;
    const http::Response response = http::Fetch(request);
    EXPECT_FALSE(response.ok);
    EXPECT_EQ(response.status, 0);
    EXPECT_TRUE(response.body.empty());
    // The handler never ran, so the connection was refused before any request was answered.
    EXPECT_EQ(server.Answered(), 0);
}

TEST(Http, AnAnswerCutShortOfItsLengthIsAnError) {
    CHttpTestServer server;
    // Nine bytes arrive of the 100 announced. Taking the end of the connection for the end of the
    // body would pass this off as complete.
    server.Set("/short", {.body = "only part", .contentLength = 100});
    const http::Response response = http::Fetch(Get(server.Url("/short")));
    EXPECT_FALSE(response.ok);
    EXPECT_TRUE(response.body.empty());
}

}  // namespace
