/*
 * Connects to a host over TCP and moves bytes, with socket waits bounded by a deadline and a stop
 * flag. Opening resolves the host first, then tries its addresses in turn until one connects. The
 * socket is non-blocking: connecting, sending and receiving make their system call at once and
 * turn to waitFor only when it cannot finish yet. Outcomes travel as a Status, with the reason for
 * a failure in a separate text.
 */
#include "platform/posix/TcpConnection.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

// How long a wait goes before it looks at the stop flag again.
constexpr auto stopCheck = std::chrono::milliseconds(100);
constexpr std::size_t receiveBytes = 16 * 1024;

using Addresses = std::unique_ptr<addrinfo, void (*)(addrinfo*)>;

std::string systemError(int error) {
    return std::strerror(error);
}

// Blocks until the resolver answers. A failed look-up gives a null pointer, for which unique_ptr
// does not call freeaddrinfo.
Addresses lookUpNow(const std::string& host, const std::string& service, int flags) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV | flags;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0) {
        found = nullptr;
    }
    return {found, ::freeaddrinfo};
}

// A look-up under way on a thread of its own; whoever of the two is left frees it.
struct Lookup {
    // Guards finished and found, which the look-up's thread writes and the waiting one reads.
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    Addresses found{nullptr, ::freeaddrinfo};
};

// The host's addresses, empty when it has none. A name is looked up on a thread of its own, so a name
// server that never answers holds the request no longer than its deadline; the abandoned look-up ends by
// itself. An address given as numbers needs no thread.
Addresses lookUp(const std::string& host, int port, const TcpConnection::Deadline& deadline,
                 TcpConnection::Status& status) {
    using Clock = TcpConnection::Clock;
    const std::string service = std::to_string(port);
    status = TcpConnection::Status::Ok;
    // With AI_NUMERICHOST no name server is asked, so this returns promptly for a name too, with
    // nothing found.
    if (Addresses numeric = lookUpNow(host, service, AI_NUMERICHOST)) {
        return numeric;
    }
    // Shared with the thread, which also copies host and service: it may still be running after
    // this function has returned.
    auto lookup = std::make_shared<Lookup>();
    try {
        std::thread([lookup, host, service] {
            // Done before locking, so the waiting side can go on checking its deadline meanwhile.
            Addresses found = lookUpNow(host, service, 0);
            const std::lock_guard lock(lookup->mutex);
            lookup->found = std::move(found);
            lookup->finished = true;
            lookup->done.notify_one();
        }).detach();
    } catch (const std::system_error&) {
        // No thread could be started, so the look-up blocks this one instead.
        return lookUpNow(host, service, 0);
    }
    std::unique_lock lock(lookup->mutex);
    while (!lookup->finished) {
        if (deadline.stopping || Clock::now() >= deadline.at) {
            status = deadline.stopping ? TcpConnection::Status::Stopped : TcpConnection::Status::TimedOut;
            return {nullptr, ::freeaddrinfo};
        }
        // Wakes when the look-up finishes, at the deadline or after 100 ms, whichever comes first;
        // the loop's conditions are then checked afresh, which also covers a spurious wake-up.
        lookup->done.wait_until(lock, std::min(deadline.at, Clock::now() + stopCheck));
    }
    // May be null with status still Ok: the look-up ended and found nothing. The caller turns that
    // into Failed.
    return std::move(lookup->found);
}

} // namespace

std::optional<TcpConnection> TcpConnection::open(const std::string& host, int port, const Deadline& deadline,
                                                 Status& status, std::string& error) {
    const Addresses addresses = lookUp(host, port, deadline, status);
    if (!addresses) {
        if (status == Status::Ok) {
            status = Status::Failed;
        }
        error = status == Status::Failed ? "Could not resolve host: " + host : "Resolving timed out";
        return std::nullopt;
    }
    int failure = ECONNREFUSED;
    status = Status::Failed;
    // Only Failed moves on to the next address. A time-out or a stop ends the loop, as the one
    // deadline covers all the addresses.
    for (const addrinfo* address = addresses.get(); address != nullptr && status == Status::Failed;
         address = address->ai_next) {
        const int fd = ::socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) {
            failure = errno;
            continue;
        }
        // Owns the descriptor from here on, so an attempt that fails closes it at the end of the
        // iteration.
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
    // Leaves -1 behind, so the descriptor is closed once, by the new owner.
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
    // Writable means only that the attempt is over; SO_ERROR tells how, with 0 for connected.
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &failure, &size) != 0) {
        failure = errno;
    }
    return failure == 0 ? Status::Ok : Status::Failed;
}

TcpConnection::Status TcpConnection::send(std::string_view bytes, const Deadline& deadline,
                                          std::string& error) {
    while (!bytes.empty()) {
        // With MSG_NOSIGNAL a connection closed by the peer gives EPIPE here, not a SIGPIPE that
        // would by default end the process.
        const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent >= 0) {
            // The system may take only part: after 10000 of 16384 bytes the loop goes on with the
            // remaining 6384.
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
    // Replaces what the caller had in bytes and hands over at most 16 KiB a call, so a longer
    // answer takes repeated calls.
    bytes.resize(receiveBytes);
    while (true) {
        const ssize_t received = ::recv(fd_, bytes.data(), bytes.size(), 0);
        if (received >= 0) {
            bytes.resize(static_cast<std::size_t>(received));
            // Zero bytes mean that the peer has finished sending; bytes is then empty.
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
        // Rounded up, so a remaining 0.3 ms still waits 1 ms and does not count as timed out.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline.at - Clock::now());
        if (left.count() <= 0) {
            return Status::TimedOut;
        }
        pollfd watched{fd, events, 0};
        // With 250 ms left and nothing happening, the waits are about 100, 100 and 50 ms, with the
        // stop flag looked at before each.
        const int ready = ::poll(&watched, 1, static_cast<int>(std::min(left, stopCheck).count()));
        // Also reached when poll reports an error or a hang-up; the caller's next call on the
        // socket brings out which.
        if (ready > 0) {
            return Status::Ok;
        }
        if (ready < 0 && errno != EINTR) {
            return Status::Failed;
        }
    }
}

} // namespace platform
