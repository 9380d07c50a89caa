/*
 * Serves prepared answers over HTTP on the loopback address and records the requests it has read.
 * One thread accepts connections and starts another for each, which reads a single request, looks
 * up the answer by path, sends it and closes. A mutex guards the answers, the records, the open
 * sockets and the two flags. Answers that are held wait on a condition variable until Release or
 * the destructor wakes them. An answer must be Set before its request arrives, or the client gets
 * the "*" answer or a 404.
 */
#include "HttpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// send may take only part of the data, so it is repeated from where it stopped. MSG_NOSIGNAL turns
// a connection closed by the client into an error return; without it SIGPIPE would end the test
// process.
bool SendAll(int socket, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += std::size_t(n);
    }
    return true;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

// Reads one request (headers and a Content-Length body); false when the peer went away first.
bool ReadRequest(int socket, CHttpTestServer::Received& request) {
    std::string data;
    char buffer[4096];
    std::size_t headerEnd = std::string::npos;
    // TCP has no message bounds: the headers can arrive in several pieces, and the last piece may
    // already carry some of the body.
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
        const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        data.append(buffer, std::size_t(n));
    }
    std::size_t lineEnd = data.find("\r\n");
    const std::string requestLine = data.substr(0, lineEnd);
    const std::size_t firstSpace = requestLine.find(' ');
    const std::size_t secondSpace = requestLine.find(' ', firstSpace + 1);
    request.method = requestLine.substr(0, firstSpace);
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the method is "GET" and the path is the
    // 6 - 3 - 1 = 2 characters from 4, "/a".
    request.path = requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    std::size_t at = lineEnd + 2;
    // The last header line ends at headerEnd itself, so `at` then moves past it and the loop
    // stops.
    while (at < headerEnd) {
        const std::size_t end = data.find("\r\n", at);
        const std::string line = data.substr(at, end - at);
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::size_t valueStart = colon + 1;
            while (valueStart < line.size() && line[valueStart] == ' ') ++valueStart;
            // Names are stored in lower case because HTTP ignores their case, and the lookup of
            // "content-length" relies on it. A repeated header keeps its last value.
            request.headers[Lower(line.substr(0, colon))] = line.substr(valueStart);
        }
        at = end + 2;
    }
    std::size_t length = 0;
    if (auto it = request.headers.find("content-length"); it != request.headers.end())
        length = std::size_t(std::stoull(it->second));
    // Keeps the body bytes that came with the headers; the loop reads only what is still short of
    // the declared length. With no Content-Length nothing more is read.
    request.body = data.substr(headerEnd + 4);
    while (request.body.size() < length) {
        const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        request.body.append(buffer, std::size_t(n));
    }
    return true;
}

std::string Hex(std::size_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "%zx", value);
    return text;
}

}  // namespace

CHttpTestServer::CHttpTestServer() {
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int on = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, so servers in tests running side by side don't
    // collide. The number is read back with getsockname below.
    address.sin_port = 0;
    ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(m_listen, 64);
    socklen_t size = sizeof address;
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &size);
    m_port = ntohs(address.sin_port);
    // Started last, since the thread uses the listening socket at once.
    m_acceptor = std::thread([this] { AcceptLoop(); });
}

CHttpTestServer::~CHttpTestServer() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        // Wakes connection threads that are blocked in recv or send. The lock keeps them from
        // closing a socket while the list is walked.
        for (int socket : m_open) ::shutdown(socket, SHUT_RDWR);
    }
    m_changed.notify_all();
    // The acceptor goes first because it alone adds to m_connections, so the list can't change
    // during the loop below. The mutex is free by now, as the threads need it to finish.
    m_acceptor.join();
    for (std::thread& connection : m_connections) connection.join();
    ::close(m_listen);
}

void CHttpTestServer::Set(const std::string& path, Answer answer) {
    std::lock_guard lock(m_mutex);
    m_answers[path] = std::move(answer);
}

void CHttpTestServer::Release() {
    {
        std::lock_guard lock(m_mutex);
        // Nothing here sets this back, so answers held after a Release are sent without waiting.
        m_released = true;
    }
    m_changed.notify_all();
}

std::string CHttpTestServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

std::vector<CHttpTestServer::Received> CHttpTestServer::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_received;
}

std::size_t CHttpTestServer::RequestCount() const {
    std::lock_guard lock(m_mutex);
    return m_received.size();
}

void CHttpTestServer::AcceptLoop() {
    for (;;) {
        pollfd waiting{m_listen, POLLIN, 0};
        // The wait ends after 50 ms at the latest, so a stop is noticed even when no client comes.
        // The mutex is taken after the wait, so an idle server doesn't block the other methods.
        const int ready = ::poll(&waiting, 1, 50);
        std::lock_guard lock(m_mutex);
        // Checked under the lock before accepting, so no socket can join m_open after the
        // destructor has shut down those in it.
        if (m_stopping) return;
        if (ready <= 0) continue;
        const int socket = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) continue;
        m_open.push_back(socket);
        m_connections.emplace_back([this, socket] { Serve(socket); });
    }
}

void CHttpTestServer::Serve(int socket) {
    Received request;
    if (ReadRequest(socket, request)) {
        Answer answer;
        {
            std::unique_lock lock(m_mutex);
            // Recorded before the answer goes out, so a client that has its answer is already
            // counted, and a test can see a held request arrive.
            m_received.push_back(request);
            auto it = m_answers.find(request.path);
            if (it == m_answers.end()) it = m_answers.find("*");
            if (it != m_answers.end()) {
                // A copy, because the answer is used after the lock is released, when Set may
                // replace the stored one.
                answer = it->second;
            } else {
                answer.status = 404;
                answer.body = "no such page";
            }
            // Waiting releases the mutex, so other requests go on. The stop flag is part of the
            // condition because the destructor joins this thread.
            if (answer.held) m_changed.wait(lock, [this] { return m_released || m_stopping; });
        }
        std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " " + Reason(answer.status) +
                           "\r\nContent-Type: " + answer.contentType + "\r\nConnection: close\r\n";
        if (answer.chunked) {
            head += "Transfer-Encoding: chunked\r\n\r\n";
            // Pieces of a few bytes, so that the client sees several chunks.
            for (std::size_t at = 0; at < answer.body.size(); at += 7) {
                // A body of 20 bytes goes out as chunks of 7, 7 and 6; each has its size in
                // hexadecimal before it, and a chunk of size 0 ends the body.
                const std::string piece = answer.body.substr(at, 7);
                head += Hex(piece.size()) + "\r\n" + piece + "\r\n";
            }
            head += "0\r\n\r\n";
        } else {
            // An answer may declare a length other than that of its body; without one the true
            // size is sent.
            head += "Content-Length: " + std::to_string(answer.contentLength.value_or(answer.body.size())) +
                    "\r\n\r\n";
            if (!answer.holdBody) {
                head += answer.body;
            } else {
                // A body of 5 bytes is sent as 2, then 3 after Release. `head` is reused for the
                // second part, so the common SendAll below sends it, or nothing when the server is
                // stopping.
                const std::size_t half = answer.body.size() / 2;
                SendAll(socket, head + answer.body.substr(0, half));
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [this] { return m_released || m_stopping; });
                head = m_stopping ? std::string() : answer.body.substr(half);
            }
        }
        SendAll(socket, head);
    }
    // Closing and removal share one lock. Otherwise the destructor could shut down a descriptor
    // number that was already closed and given to something else.
    std::lock_guard lock(m_mutex);
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    m_open.erase(std::remove(m_open.begin(), m_open.end(), socket), m_open.end());
}
