#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// What the test server does with one connection. Replies that never end by themselves end when the
// client hangs up.
struct CannedReply {
    enum class Kind { Respond, CloseAtOnce, Hold, Trickle, Flood, Refuse };
    Kind kind = Kind::Respond;
    std::string bytes;  // sent at once (Trickle: one a second), then Hold waits and Flood repeats...
    std::string filler; // ...this, for ever or until floodBytes of it are sent
    std::size_t floodBytes = 0;

    static CannedReply http(int status, const std::string& body, const std::string& extraHeaders = "");
    // A body without a length, ended by closing the connection.
    static CannedReply bodyUntilClose(const std::string& body);
    static CannedReply redirectTo(const std::string& location);
    // Sends the headers of a longer body, part of it, then closes.
    static CannedReply cutOff(const std::string& body, std::size_t sentBytes);
    static CannedReply closeAtOnce() { return {Kind::CloseAtOnce, "", "", 0}; }
    // From this connection on the server stops listening, so connecting is refused.
    static CannedReply refuse() { return {Kind::Refuse, "", "", 0}; }
    // Reads the request and never answers.
    static CannedReply hold() { return holdAfter(""); }
    // Sends these bytes as they are, then closes.
    static CannedReply raw(const std::string& bytes) { return {Kind::Respond, bytes, "", 0}; }
    // Sends these bytes as they are, then nothing more.
    static CannedReply holdAfter(const std::string& bytes) { return {Kind::Hold, bytes, "", 0}; }
    // Sends the headers of a longer body and part of it, then nothing more.
    static CannedReply stallAfter(const std::string& body, std::size_t sentBytes);
    // The whole answer, one byte a second.
    static CannedReply trickle(const std::string& body);
    // A chunked body that never ends, as fast as the client reads.
    static CannedReply endlessChunks();
    // A body of that many bytes, its length given, as fast as the client reads.
    static CannedReply flood(std::size_t bodyBytes);
};

// Plain HTTP on 127.0.0.1 (or ::1), one connection at a time. Connection i gets replies[i], the last
// reply repeating.
class CannedHttpServer {
public:
    enum class Family { Ipv4, Ipv6 };
    explicit CannedHttpServer(std::vector<CannedReply> replies, Family family = Family::Ipv4);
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
    static int bindLoopback(Family family = Family::Ipv4);
    static int portOf(int fd);

private:
    bool waitReadable(int fd, int timeoutMs) const;
    bool stopping() const;
    const CannedReply& replyFor(int connection) const;
    void serve();
    void stopListeningIfRefusing();
    void answer(int fd, const CannedReply& reply);
    // Waits for the client to hang up, or the server to stop.
    void holdOpen(int fd) const;
    void trickle(int fd, const std::string& bytes) const;
    void flood(int fd, const CannedReply& reply) const;
    void readRequest(int fd);
    // False when the client hung up or the server is stopping.
    bool sendAll(int fd, const std::string& bytes) const;

    std::vector<CannedReply> replies_;
    const Family family_;
    int listener_ = bindLoopback(family_);
    const int port_ = portOf(listener_);
    int stopPipe_[2] = {-1, -1};
    std::atomic<int> connections_ = 0;
    mutable std::mutex pathsMutex_;
    std::vector<std::string> paths_;
    std::vector<std::string> requests_;
    std::thread thread_;
};
