#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <sys/socket.h>

namespace platform {

// A TCP connection made without blocking past a deadline, to any of the addresses a host name has (IPv4
// or IPv6; the name looked up by getaddrinfo), closed when destroyed. Every wait ends at the deadline or soon after the stop flag is set;
// writing to a connection the peer closed is an error, never a signal.
class TcpConnection {
public:
    using Clock = std::chrono::steady_clock;
    enum class Status { Ok, Closed, TimedOut, Stopped, Failed };
    struct Deadline {
        Clock::time_point at;
        const std::atomic<bool>& stopping;
    };

    // Connected, or empty with the reason in error (and status TimedOut or Stopped when that was why).
    static std::optional<TcpConnection> open(const std::string& host, int port, const Deadline& deadline,
                                             Status& status, std::string& error);
    ~TcpConnection();
    TcpConnection(TcpConnection&& other) noexcept;
    TcpConnection& operator=(TcpConnection&&) = delete;
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    // Ok once every byte is sent; Failed with the reason in error.
    Status send(std::string_view bytes, const Deadline& deadline, std::string& error);
    // Ok with the next bytes received in bytes, Closed when the peer closed; Failed with the reason.
    Status receive(std::string& bytes, const Deadline& deadline, std::string& error);

private:
    explicit TcpConnection(int fd) : fd_(fd) {}
    static Status connectTo(int fd, const sockaddr* address, socklen_t length, const Deadline& deadline,
                            int& failure);
    static Status waitFor(int fd, short events, const Deadline& deadline);

    int fd_;
};

} // namespace platform
