#include "CannedHttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <cstdlib>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {
sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

std::string headers(int status, const std::string& extra) {
    return "HTTP/1.1 " + std::to_string(status) + " Canned\r\n" + extra + "Connection: close\r\n\r\n";
}

std::string lengthHeader(std::size_t length) {
    return "Content-Length: " + std::to_string(length) + "\r\n";
}

// The body's length a request's head gives, 0 without one.
std::size_t contentLength(const std::string& head) {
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
    return {Kind::Respond, headers(status, lengthHeader(body.size()) + extraHeaders) + body};
}

CannedReply CannedReply::bodyUntilClose(const std::string& body) {
    return {Kind::Respond, headers(200, "") + body};
}

CannedReply CannedReply::redirectTo(const std::string& location) {
    return http(302, "", "Location: " + location + "\r\n");
}

CannedReply CannedReply::cutOff(const std::string& body, std::size_t sentBytes) {
    return {Kind::Respond, headers(200, lengthHeader(body.size())) + body.substr(0, sentBytes)};
}

CannedHttpServer::CannedHttpServer(std::vector<CannedReply> replies) : replies_(std::move(replies)) {
    if (::listen(listener_, 8) != 0 || ::pipe(stopPipe_) != 0) {
        throw std::runtime_error("the test server cannot start");
    }
    thread_ = std::thread([this] { serve(); });
}

CannedHttpServer::~CannedHttpServer() {
    if (::write(stopPipe_[1], "x", 1) != 1) {
        ADD_FAILURE() << "the test server cannot be stopped";
    }
    thread_.join();
    ::close(listener_);
    ::close(stopPipe_[0]);
    ::close(stopPipe_[1]);
}

int CannedHttpServer::port() const {
    return portOf(listener_);
}

std::string CannedHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port()) + path;
}

std::vector<std::string> CannedHttpServer::paths() const {
    std::lock_guard lock(pathsMutex_);
    return paths_;
}

std::vector<std::string> CannedHttpServer::requests() const {
    std::lock_guard lock(pathsMutex_);
    return requests_;
}

int CannedHttpServer::bindLoopback() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(0);
    ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return fd;
}

int CannedHttpServer::portOf(int fd) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

// Waits for fd to be readable; false when the server is stopping or the wait ran out.
bool CannedHttpServer::waitReadable(int fd, int timeoutMs) const {
    pollfd fds[] = {{fd, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
    return ::poll(fds, 2, timeoutMs) > 0 && fds[1].revents == 0;
}

void CannedHttpServer::serve() {
    while (waitReadable(listener_, -1)) {
        const int fd = ::accept(listener_, nullptr, nullptr);
        const CannedReply& reply = replies_[std::min<std::size_t>(connections_++, replies_.size() - 1)];
        answer(fd, reply);
        ::close(fd);
    }
}

void CannedHttpServer::answer(int fd, const CannedReply& reply) {
    if (reply.kind == CannedReply::Kind::CloseAtOnce) {
        return;
    }
    readRequest(fd);
    if (reply.kind == CannedReply::Kind::Hold) {
        waitReadable(stopPipe_[0], -1);
        return;
    }
    sendAll(fd, reply.bytes);
}

// Reads up to the blank line ending the headers. A TLS hello has none, so a pause ends it too.
void CannedHttpServer::readRequest(int fd) {
    std::string request;
    char buffer[4096];
    const auto complete = [&request] {
        const auto headEnd = request.find("\r\n\r\n");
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
    std::lock_guard lock(pathsMutex_);
    paths_.push_back(requestTarget(request));
    requests_.push_back(request);
}

void CannedHttpServer::sendAll(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return; // the client gave up
        }
        sent += static_cast<std::size_t>(n);
    }
}
