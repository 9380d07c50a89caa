// A tiny HTTP/1.1 server on 127.0.0.1 for the network tests: a free port, one thread per connection, one
// answer per connection. Each path gets the answer set for it (404 otherwise); an answer can be chunked,
// announce a length other than its body's, or be held back until the test lets it go.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class CHttpTestServer {
public:
    struct Answer {
        int status = 200;
        std::string body = {};
        std::string contentType = "text/plain; charset=utf-8";
        bool chunked = false;
        std::optional<std::uint64_t> contentLength = {};  // announced instead of the body's size
        bool held = false;      // the headers wait until Release() (or the server stops)
        bool holdBody = false;  // the first half of the body goes out, the rest waits until Release()
    };
    struct Received {
        std::string method, path, body;
        std::map<std::string, std::string> headers;  // names in lower case
    };

    CHttpTestServer();
    ~CHttpTestServer();
    CHttpTestServer(const CHttpTestServer&) = delete;
    CHttpTestServer& operator=(const CHttpTestServer&) = delete;

    // path includes the query, as the request line has it; "*" answers every path without its own answer.
    void Set(const std::string& path, Answer answer);
    void Release();
    int Port() const { return m_port; }
    std::string Url(const std::string& path) const;
    std::vector<Received> Requests() const;
    // Requests that have arrived (held ones included).
    std::size_t RequestCount() const;

private:
    void AcceptLoop();
    void Serve(int socket);

    int m_listen = -1;
    int m_port = 0;
    bool m_stopping = false;
    bool m_released = false;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::string, Answer> m_answers;
    std::vector<Received> m_received;
    std::vector<int> m_open;
    std::vector<std::thread> m_connections;
    std::thread m_acceptor;
};
