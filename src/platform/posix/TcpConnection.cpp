#include "platform/posix/TcpConnection.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

// How long a wait goes before it looks at the stop flag again.
constexpr auto stopCheck = std::chrono::milliseconds(100);
constexpr std::size_t receiveBytes = 16 * 1024;

std::string systemError(int error) {
    return std::strerror(error);
}

} // namespace

std::optional<TcpConnection> TcpConnection::open(const std::string& host, int port, const Deadline& deadline,
                                                 Status& status, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        status = Status::Failed;
        error = "Could not resolve host: " + host;
        return std::nullopt;
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, ::freeaddrinfo);
    int failure = ECONNREFUSED;
    status = Status::Failed;
    for (const addrinfo* address = found; address != nullptr && status == Status::Failed;
         address = address->ai_next) {
        const int fd = ::socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) {
            failure = errno;
            continue;
        }
        TcpConnection connection(fd);
        status = connectTo(fd, address->ai_addr, address->ai_addrlen, deadline, failure);
        if (status == Status::Ok) {
            return connection;
        }
    }
    error = status == Status::TimedOut ? "Connection timed out"
                                       : "Failed to connect to " + host + " port " + std::to_string(port) +
                                             ": " + systemError(failure);
    return std::nullopt;
}

TcpConnection::~TcpConnection() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

TcpConnection::TcpConnection(TcpConnection&& other) noexcept : fd_(other.fd_) {
    other.fd_ = -1;
}

TcpConnection::Status TcpConnection::connectTo(int fd, const sockaddr* address, socklen_t length,
                                               const Deadline& deadline, int& failure) {
    if (::connect(fd, address, length) == 0) {
        return Status::Ok;
    }
    if (errno != EINPROGRESS) {
        failure = errno;
        return Status::Failed;
    }
    const Status waited = waitFor(fd, POLLOUT, deadline);
    if (waited != Status::Ok) {
        return waited;
    }
    socklen_t size = sizeof failure;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &failure, &size) != 0) {
        failure = errno;
    }
    return failure == 0 ? Status::Ok : Status::Failed;
}

TcpConnection::Status TcpConnection::send(std::string_view bytes, const Deadline& deadline,
                                          std::string& error) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(sent));
            continue;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            error = "Send failure: " + systemError(errno);
            return Status::Failed;
        }
        if (const Status waited = waitFor(fd_, POLLOUT, deadline); waited != Status::Ok) {
            error = "Send failure: " + systemError(errno);
            return waited;
        }
    }
    return Status::Ok;
}

TcpConnection::Status TcpConnection::receive(std::string& bytes, const Deadline& deadline,
                                             std::string& error) {
    bytes.resize(receiveBytes);
    while (true) {
        const ssize_t received = ::recv(fd_, bytes.data(), bytes.size(), 0);
        if (received >= 0) {
            bytes.resize(static_cast<std::size_t>(received));
            return received == 0 ? Status::Closed : Status::Ok;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            error = "Recv failure: " + systemError(errno);
            return Status::Failed;
        }
        if (const Status waited = waitFor(fd_, POLLIN, deadline); waited != Status::Ok) {
            error = "Recv failure: " + systemError(errno);
            return waited;
        }
    }
}

TcpConnection::Status TcpConnection::waitFor(int fd, short events, const Deadline& deadline) {
    while (true) {
        if (deadline.stopping) {
            return Status::Stopped;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline.at - Clock::now());
        if (left.count() <= 0) {
            return Status::TimedOut;
        }
        pollfd watched{fd, events, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(std::min(left, stopCheck).count()));
        if (ready > 0) {
            return Status::Ok;
        }
        if (ready < 0 && errno != EINTR) {
            return Status::Failed;
        }
    }
}

} // namespace platform
