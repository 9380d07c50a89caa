// The library's inner parts on real views: a load given a short time to answer.
#include <arpa/inet.h>
#include <gio/gio.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Delegates.h"
#include "ViewFixture.h"

namespace {

using LoadTimeoutTest = ViewTest;

// A server that takes connections and never answers.
class SilentServer {
public:
    // The port is left at 0, so bind picks a free one and getsockname reads it back into the same
    // structure. The kernel completes connections from the listen backlog without an accept, so a
    // client connects, sends its request and then waits.
    SilentServer() {
        m_socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(m_socket, 8);
        socklen_t length = sizeof address;
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~SilentServer() { close(m_socket); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/page.xhtml"; }

private:
    int m_socket = -1;
    int m_port = 0;
};

TEST_F(LoadTimeoutTest, AnUnansweredOpenIsGivenUpAndReportedAsATimeOut) {
    SilentServer server;
    struct ErrorSink : RecordingSink {
        WPARAM code = 0;
        void lweOnError(LoomworkErrorCode error, WPARAM value, LPARAM) override {
            events.push_back("error " + std::to_string(int(error)));
            code = value;
        }
    } sink;
    ASSERT_EQ(lwfOpenWithoutUI(CString::FromUtf8(server.Url()), &sink), 1);
    // The open made just above is the newest entry of the loading list, so this has to be read
    // before another one starts.
    _client_info* client = LoadingList().Items().back();
    GiveUpLoadAfter(client, 300);
    ASSERT_TRUE(RunLoopUntil([&] { return sink.Heard("error 1"); }));
    EXPECT_EQ(sink.code, WPARAM(G_IO_ERROR_TIMED_OUT));
    EXPECT_TRUE(sink.opened.empty());
    EXPECT_TRUE(LoadingList().Contains(client));  // never completed: lwfStopLoading could still complete it
    // Stopping completes the load that was given up: the sink has its client as soon as the call
    // returns, with no loop run.
    EXPECT_EQ(lwfStopLoading(CString::FromUtf8(server.Url())), 1);
    ASSERT_EQ(sink.opened.size(), 1u);
    m_clients.push_back(sink.opened.back());
}

TEST_F(LoadTimeoutTest, AnAnsweredOpenIsLeftAlone) {
    RecordingSink sink;
    ASSERT_EQ(lwfOpenWithoutUI(CString::FromUtf8(Write("a.xhtml", Page("<p>x</p>"))), &sink), 1);
    _client_info* client = LoadingList().Items().back();
    ASSERT_TRUE(RunLoopUntil([&] { return !sink.opened.empty(); }));
    m_clients.push_back(sink.opened.back());
    // The page has already opened, so this limit runs out on a finished load and must report
    // nothing.
    GiveUpLoadAfter(client, 1);
    bool later = false;  // a timer due after the give-up's
    // The comma expression sets the flag and then returns G_SOURCE_REMOVE, so the timer fires
    // once. It writes to a local variable, which the wait below keeps alive until then.
    g_timeout_add(
        20, [](gpointer data) -> gboolean { return *static_cast<bool*>(data) = true, G_SOURCE_REMOVE; },
        &later);
    ASSERT_TRUE(RunLoopUntil([&] { return later; }));
    Settle();
    EXPECT_FALSE(sink.Heard("error 1"));
}

}  // namespace
