/*
 * Runs a small scripted HTTP server on its own thread, so a test can see how a client copes with
 * good, slow, cut-off or refused answers. The listening socket is bound while the members are
 * initialised; the constructor then listens and starts serve, which accepts a connection, picks
 * its reply by index, plays it and closes. The thread's waits also poll a stop pipe, which the
 * destructor writes to before joining. The recorded requests are shared with the test under a
 * mutex.
 */
#include "CannedHttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

std::string headers(int status, const std::string& extra) {
    // extra must be whole lines, each with its own line end, because the last header and the blank
    // line follow directly.
    return "HTTP/1.1 " + std::to_string(status) + " Canned\r\n" + extra + "Connection: close\r\n\r\n";
}

std::string lengthHeader(std::size_t length) {
    return "Content-Length: " + std::to_string(length) + "\r\n";
}

// The body's length a request's head gives, 0 without one.
std::size_t contentLength(const std::string& head) {
    // The leading line end ties the match to the start of a header, so a name that merely ends in
    // content-length is not taken.
    const std::string name = "\r\ncontent-length:";
    std::string lower = head;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const auto at = lower.find(name);
    return at == std::string::npos ? 0 : std::strtoul(head.c_str() + at + name.size(), nullptr, 10);
}

// "GET /path HTTP/1.1" gives "/path".
std::string requestTarget(const std::string& request) {
    const auto start = request.find(' ');
    const auto end = start == std::string::npos ? start : request.find(' ', start + 1);
    return end == std::string::npos ? std::string() : request.substr(start + 1, end - start - 1);
}
} // namespace

CannedReply CannedReply::http(int status, const std::string& body, const std::string& extraHeaders) {
    return {Kind::Respond, headers(status, lengthHeader(body.size()) + extraHeaders) + body, "", 0};
}

CannedReply CannedReply::bodyUntilClose(const std::string& body) {
    return {Kind::Respond, headers(200, "") + body, "", 0};
}

CannedReply CannedReply::redirectTo(const std::string& location) {
    return http(302, "", "Location: " + location + "\r\n");
}

CannedReply CannedReply::cutOff(const std::string& body, std::size_t sentBytes) {
    // The length header gives the full size: for "abcdef" and 2 it says 6, and only "ab" is sent.
    return {Kind::Respond, headers(200, lengthHeader(body.size())) + body.substr(0, sentBytes), "", 0};
}

CannedReply CannedReply::stallAfter(const std::string& body, std::size_t sentBytes) {
    return holdAfter(cutOff(body, sentBytes).bytes);
}

CannedReply CannedReply::trickle(const std::string& body) {
    return {Kind::Trickle, http(200, body).bytes, "", 0};
}

CannedReply CannedReply::endlessChunks() {
    const std::string chunk(4096, 'c');
    // 1000 is hexadecimal for the 4096 bytes of chunk, so each filler is one whole chunk; the
    // final 0 means no end.
    return {Kind::Flood, headers(200, "Transfer-Encoding: chunked\r\n"), "1000\r\n" + chunk + "\r\n", 0};
}

CannedReply CannedReply::flood(std::size_t bodyBytes) {
    return {Kind::Flood, headers(200, lengthHeader(bodyBytes)), std::string(64 * 1024, 'f'), bodyBytes};
}

CannedHttpServer::CannedHttpServer(std::vector<CannedReply> replies, Family family)
    : replies_(std::move(replies)), family_(family) {
    // replies must hold at least one entry, since replyFor falls back on the last.
    if (::listen(listener_, 8) != 0 || ::pipe2(stopPipe_, O_CLOEXEC) != 0) {
        throw std::runtime_error("the test server cannot start");
    }
    stopListeningIfRefusing();
    thread_ = std::thread([this] { serve(); });
}

CannedHttpServer::~CannedHttpServer() {
    // The byte is never read, so the pipe stays readable and every later poll of it sees the stop,
    // whichever wait the thread is in.
    if (::write(stopPipe_[1], "x", 1) != 1) {
        ADD_FAILURE() << "the test server cannot be stopped";
    }
    // Joined before anything is closed, because the thread still polls these descriptors and may
    // itself set listener_ to -1.
    thread_.join();
    if (listener_ >= 0) {
        ::close(listener_);
    }
    ::close(stopPipe_[0]);
    ::close(stopPipe_[1]);
}

int CannedHttpServer::port() const {
    return port_;
}

std::string CannedHttpServer::url(const std::string& path) const {
    return (family_ == Family::Ipv6 ? "http://[::1]:" : "http://127.0.0.1:") + std::to_string(port()) + path;
}

std::vector<std::string> CannedHttpServer::paths() const {
    std::lock_guard lock(pathsMutex_);
    return paths_;
}

std::vector<std::string> CannedHttpServer::requests() const {
    std::lock_guard lock(pathsMutex_);
    return requests_;
}

int CannedHttpServer::bindLoopback(Family family) {
    // Not inherited by a game the test starts, which would keep it open.
    if (family == Family::Ipv6) {
        const int fd = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The port stays 0, so the bind picks a free one, which portOf then reads back.
        sockaddr_in6 address{};
        address.sin6_family = AF_INET6;
        address.sin6_addr = in6addr_loopback;
        ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        return fd;
    }
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return fd;
}

int CannedHttpServer::portOf(int fd) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return address.ss_family == AF_INET6 ? ntohs(reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port)
                                         : ntohs(reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
}

// Waits for fd to be readable; false when the server is stopping or the wait ran out.
bool CannedHttpServer::waitReadable(int fd, int timeoutMs) const {
    pollfd fds[] = {{fd, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
    // A stop wins even when fd is readable too. A hang-up on fd also counts as readable, and the
    // recv that follows reports it.
    return ::poll(fds, 2, timeoutMs) > 0 && fds[1].revents == 0;
}

const CannedReply& CannedHttpServer::replyFor(int connection) const {
    // With two replies, connections 0, 1 and 2 get replies 0, 1 and 1.
    return replies_[std::min<std::size_t>(static_cast<std::size_t>(connection), replies_.size() - 1)];
}

void CannedHttpServer::serve() {
    while (listener_ >= 0 && waitReadable(listener_, -1)) {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        // The counter moves on first, so the check below looks at the next connection: with a
        // redirect then a refusal, accepting connection 0 makes it 1, finds Refuse and closes the
        // listener before the redirect is sent.
        const CannedReply& reply = replyFor(connections_++);
        stopListeningIfRefusing();
        answer(fd, reply);
        ::close(fd);
    }
}

// The kernel takes connections on a listening socket before they are accepted, and a client may come
// back the moment it has its answer (a redirect), so refusing the next one means closing the socket
// before this one is answered.
void CannedHttpServer::stopListeningIfRefusing() {
    if (replyFor(connections_).kind == CannedReply::Kind::Refuse) {
        ::close(listener_);
        listener_ = -1;
    }
}

void CannedHttpServer::answer(int fd, const CannedReply& reply) {
    if (reply.kind == CannedReply::Kind::CloseAtOnce) {
        // Nothing is read, so this connection adds no entry to paths_ or requests_.
        return;
    }
    readRequest(fd);
    switch (reply.kind) {
    case CannedReply::Kind::Trickle:
        trickle(fd, reply.bytes);
        break;
    case CannedReply::Kind::Hold:
        if (sendAll(fd, reply.bytes)) {
            holdOpen(fd);
        }
        break;
    case CannedReply::Kind::Flood:
        flood(fd, reply);
        break;
    default:
        sendAll(fd, reply.bytes);
        break;
    }
}

void CannedHttpServer::holdOpen(int fd) const {
    char buffer[4096];
    while (waitReadable(fd, -1) && ::recv(fd, buffer, sizeof buffer, 0) > 0) {
    }
}

// Between two bytes the client may hang up (the request was read, so its socket turns readable only then).
void CannedHttpServer::trickle(int fd, const std::string& bytes) const {
    for (const char byte : bytes) {
        // The wait is both the one-second pause and the watch for a hang-up. It is false for a
        // timeout and for a stop alike, so stopping tells them apart.
        if (!sendAll(fd, std::string(1, byte)) || waitReadable(fd, 1000) || stopping()) {
            return;
        }
    }
    holdOpen(fd);
}

bool CannedHttpServer::stopping() const {
    pollfd stop{stopPipe_[0], POLLIN, 0};
    return ::poll(&stop, 1, 0) > 0;
}

void CannedHttpServer::flood(int fd, const CannedReply& reply) const {
    if (!sendAll(fd, reply.bytes)) {
        return;
    }
    // For 100000 bytes the 65536-byte filler goes out once whole and once cut to 34464; sent then
    // stands at 131072 and the loop ends.
    for (std::size_t sent = 0; reply.floodBytes == 0 || sent < reply.floodBytes;
         sent += reply.filler.size()) {
        const std::size_t size = reply.floodBytes == 0
                                     ? reply.filler.size()
                                     : std::min(reply.filler.size(), reply.floodBytes - sent);
        if (!sendAll(fd, reply.filler.substr(0, size))) {
            return;
        }
    }
}

// Reads up to the blank line ending the headers. A TLS hello has none, so a pause ends it too.
void CannedHttpServer::readRequest(int fd) {
    std::string request;
    char buffer[4096];
    const auto complete = [&request] {
        const auto headEnd = request.find("\r\n\r\n");
        // A head ending at offset 50 with a Content-Length of 5 needs 50 + 4 + 5 = 59 bytes.
        return headEnd != std::string::npos &&
               request.size() >= headEnd + 4 + contentLength(request.substr(0, headEnd));
    };
    while (!complete() && waitReadable(fd, 500)) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            break;
        }
        request.append(buffer, static_cast<std::size_t>(n));
    }
    // Recorded even when incomplete, and both under one lock, so entry i of each list belongs to
    // the same request.
    std::lock_guard lock(pathsMutex_);
    paths_.push_back(requestTarget(request));
    requests_.push_back(request);
}

bool CannedHttpServer::sendAll(int fd, const std::string& bytes) const {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        pollfd fds[] = {{fd, POLLOUT, 0}, {stopPipe_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) <= 0 || fds[1].revents != 0) {
            return false;
        }
        // MSG_DONTWAIT keeps a full socket buffer from blocking here, where a stop would go
        // unseen; the loop polls again instead. MSG_NOSIGNAL makes a closed connection an error
        // rather than a SIGPIPE.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            continue;
        }
        if (n <= 0) {
            return false; // the client gave up
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}
