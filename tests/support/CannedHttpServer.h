#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// What the test server does with one connection.
struct CannedReply {
    enum class Kind { Respond, CloseAtOnce, Hold };
    Kind kind = Kind::Respond;
    std::string bytes;

    static CannedReply http(int status, const std::string& body, const std::string& extraHeaders = "");
    // A body without a length, ended by closing the connection.
    static CannedReply bodyUntilClose(const std::string& body);
    static CannedReply redirectTo(const std::string& location);
    // Sends the headers of a longer body, part of it, then closes.
    static CannedReply cutOff(const std::string& body, std::size_t sentBytes);
    static CannedReply closeAtOnce() { return {Kind::CloseAtOnce, ""}; }
    // Reads the request and never answers until the server stops.
    static CannedReply hold() { return {Kind::Hold, ""}; }
};

// Plain HTTP on 127.0.0.1, one connection at a time. Connection i gets replies[i], the last reply
// repeating.
class CannedHttpServer {
public:
    explicit CannedHttpServer(std::vector<CannedReply> replies);
    ~CannedHttpServer();
    CannedHttpServer(const CannedHttpServer&) = delete;
    CannedHttpServer& operator=(const CannedHttpServer&) = delete;

    int port() const;
    std::string url(const std::string& path = "/") const;
    int connections() const { return connections_; }
    // The request target of each request read so far, in order.
    std::vector<std::string> paths() const;
    // Each request read so far, its head and its body (as long as its Content-Length), in order.
    std::vector<std::string> requests() const;

    // A loopback socket bound to a free port without listening: connecting to it is refused.
    static int bindLoopback();
    static int portOf(int fd);

private:
    bool waitReadable(int fd, int timeoutMs) const;
    void serve();
    void answer(int fd, const CannedReply& reply);
    void readRequest(int fd);
    static void sendAll(int fd, const std::string& bytes);

    std::vector<CannedReply> replies_;
    int listener_ = bindLoopback();
    int stopPipe_[2] = {-1, -1};
    std::atomic<int> connections_ = 0;
    mutable std::mutex pathsMutex_;
    std::vector<std::string> paths_;
    std::vector<std::string> requests_;
    std::thread thread_;
};
