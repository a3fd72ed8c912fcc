/*
 * Runs CurlHttpClient against a small HTTP server on the loopback interface and checks which of
 * its three callbacks fires, with what text and on which thread. The server answers from its own
 * thread with prepared replies, while the test thread polls and drains the queue that carries the
 * outcomes back. A table of replies covers the plain request-and-answer cases. Separate tests
 * cover queueing, the redirect limit, refused addresses and the destruction of a busy client.
 */
#include "platform/net/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

// What the test server does with each connection.
struct Reply {
    // Respond reads the request and sends bytes, CloseAtOnce closes without reading, and Hold
    // reads the request and then keeps the connection open until the server stops. The last two
    // ignore bytes.
    enum class Kind { Respond, CloseAtOnce, Hold };
    Kind kind = Kind::Respond;
    std::string bytes;
};

// Each line in extraHeaders must end in CRLF itself, because the blank line that ends the headers
// follows directly. Connection: close matches a server that gives one reply per connection, so a
// redirect arrives as a new connection.
Reply http(int status, const std::string& body, const std::string& extraHeaders = "") {
    return {Reply::Kind::Respond, "HTTP/1.1 " + std::to_string(status) +
                                      " Canned\r\nContent-Length: " + std::to_string(body.size()) +
                                      "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body};
}

// Without a Content-Length the closing of the connection ends the body, so the client can find it
// too large only by counting what arrives.
Reply bodyUntilClose(const std::string& body) {
    return {Reply::Kind::Respond, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body};
}

Reply redirectTo(const std::string& location) {
    return http(302, "", "Location: " + location + "\r\n");
}

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A socket bound to a loopback port without listening, so connecting to that port is refused.
int bindLoopback() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the kernel pick a free port, which portOf reads back.
    const sockaddr_in address = loopback(0);
    ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return fd;
}

int portOf(int fd) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

// Plain HTTP on 127.0.0.1, one connection at a time. Connection i gets replies[i], the last reply
// repeating.
class CannedHttpServer {
public:
    // Needs at least one reply, as the last is repeated. Listening starts before the thread does,
    // so a client that connects early waits in the backlog instead of being refused.
    explicit CannedHttpServer(std::vector<Reply> replies) : replies_(std::move(replies)) {
        if (::listen(listener_, 8) != 0 || ::pipe(stopPipe_) != 0) {
            throw std::runtime_error("the test server cannot start");
        }
        thread_ = std::thread([this] { serve(); });
    }
    // The byte is never read, so the pipe stays readable and ends every later wait, be it for a
    // connection, a request or a held reply. The thread has to be joined before the descriptors it
    // polls are closed.
    ~CannedHttpServer() {
        if (::write(stopPipe_[1], "x", 1) != 1) {
            ADD_FAILURE() << "the test server cannot be stopped";
        }
        thread_.join();
        ::close(listener_);
        ::close(stopPipe_[0]);
        ::close(stopPipe_[1]);
    }
    CannedHttpServer(const CannedHttpServer&) = delete;
    CannedHttpServer& operator=(const CannedHttpServer&) = delete;

    std::string url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(portOf(listener_)) + path;
    }
    // Counted on accept, before the reply goes out, so a test can use it to see that a request has
    // reached the server.
    int connections() const { return connections_; }

private:
    // Waits for fd to be readable; false when the server is stopping or the wait ran out.
    bool waitReadable(int fd, int timeoutMs) const {
        // The stop pipe is watched beside fd and wins when both are readable. A timeout of -1
        // waits without limit.
        pollfd fds[] = {{fd, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        return ::poll(fds, 2, timeoutMs) > 0 && fds[1].revents == 0;
    }

    void serve() {
        while (waitReadable(listener_, -1)) {
            const int fd = ::accept(listener_, nullptr, nullptr);
            // With two replies, connections 0, 1 and 2 get replies 0, 1 and 1.
            const Reply& reply = replies_[std::min<std::size_t>(connections_++, replies_.size() - 1)];
            answer(fd, reply);
            ::close(fd);
        }
    }

    void answer(int fd, const Reply& reply) const {
        if (reply.kind == Reply::Kind::CloseAtOnce) {
            return;
        }
        readRequest(fd);
        if (reply.kind == Reply::Kind::Hold) {
            // With the stop pipe in both places, this returns only once the server is being
            // stopped.
            waitReadable(stopPipe_[0], -1);
            return;
        }
        sendAll(fd, reply.bytes);
    }

    // Reads up to the blank line ending the headers. A TLS hello has none, so a pause ends it too.
    void readRequest(int fd) const {
        std::string request;
        char buffer[4096];
        // The search covers all the text so far, since the blank line may be split between two
        // reads.
        while (request.find("\r\n\r\n") == std::string::npos && waitReadable(fd, 500)) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) {
                return;
            }
            request.append(buffer, static_cast<std::size_t>(n));
        }
    }

    static void sendAll(int fd, const std::string& bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE
            // could end the whole test program when a client hangs up early. A send may take only
            // part of the bytes, so the loop goes on from sent.
            const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) {
                return; // the client gave up
            }
            sent += static_cast<std::size_t>(n);
        }
    }

    std::vector<Reply> replies_;
    // Bound before the constructor body runs, which then only has to listen on it.
    int listener_ = bindLoopback();
    int stopPipe_[2] = {-1, -1};
    // Atomic because the server thread raises it while the test thread reads it.
    std::atomic<int> connections_ = 0;
    std::thread thread_;
};

enum class Outcome { Complete, IoError, SecurityError };

// What the callbacks of one request recorded. The outcomes are a list so that a request answered
// twice can be told from one answered once.
struct Delivered {
    std::vector<Outcome> outcomes;
    std::string text;
    bool onMainThread = true;
};

constexpr std::size_t maxBody = 1024;

class CurlHttpClientTest : public ::testing::Test {
protected:
    std::shared_ptr<Delivered> get(const std::string& url) { return getWith(client, url); }

    std::shared_ptr<Delivered> getWith(CurlHttpClient& someClient, const std::string& url) {
        auto delivered = std::make_shared<Delivered>();
        // Makes one callback per outcome. Each shares ownership of delivered, so it stays valid
        // however long the client keeps the callback. The thread id is taken here, on the thread
        // that makes the request.
        auto record = [delivered, mainThread = std::this_thread::get_id()](Outcome outcome) {
            return [delivered, mainThread, outcome](const std::string& text) {
                delivered->outcomes.push_back(outcome);
                delivered->text = text;
                // Once false it stays false, so a later call on the right thread cannot hide an
                // earlier one on the wrong thread.
                delivered->onMainThread = delivered->onMainThread && std::this_thread::get_id() == mainThread;
            };
        };
        someClient.get(url,
                       {record(Outcome::Complete), record(Outcome::IoError), record(Outcome::SecurityError)});
        return delivered;
    }

    // Polls until done; the deadline only stops a hung test.
    static bool waitFor(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(5ms);
        }
        // Asks once more after the loop, so done must still hold when it is called again after
        // success.
        return done();
    }

    // Callbacks run inside drain, so the queue is emptied before each look at the condition, on
    // the calling thread.
    bool drainUntil(const std::function<bool()>& done) {
        return waitFor([&] {
            queue.drain();
            return done();
        });
    }

    Outcome outcomeOf(const std::string& url) {
        const auto delivered = get(url);
        EXPECT_TRUE(drainUntil([&] { return !delivered->outcomes.empty(); }));
        EXPECT_EQ(delivered->outcomes.size(), 1u);
        EXPECT_TRUE(delivered->onMainThread);
        text = delivered->text;
        // The Complete here is only a filler for a request that never ended; the expectations
        // above have already failed the test by then.
        return delivered->outcomes.empty() ? Outcome::Complete : delivered->outcomes.front();
    }

    // Declared before client, which is given a reference to work with, and so destroyed after it.
    engine::MainQueue queue;
    CurlHttpClient client{queue, maxBody};
    std::string text;
};

struct ServedCase {
    std::string label;
    std::vector<Reply> replies;
    Outcome expected;
    std::string expectedText; // the body, or a part of the message
};

// GoogleTest finds this by its name and prints the label for a failed case instead of the raw
// bytes.
void PrintTo(const ServedCase& servedCase, std::ostream* out) {
    *out << servedCase.label;
}

class ServedRequestTest : public CurlHttpClientTest, public ::testing::WithParamInterface<ServedCase> {};

// The cap is inclusive: 1024 bytes pass and 1025 fail. One oversized case announces its length and
// the other does not, so both ways of noticing are covered. The labels become test names and must
// therefore be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Replies, ServedRequestTest,
    ::testing::Values(
        ServedCase{"Ok", {http(200, "hello")}, Outcome::Complete, "hello"},
        ServedCase{"NoContent", {http(204, "")}, Outcome::Complete, ""},
        ServedCase{"BodyAtTheCap",
                   {http(200, std::string(maxBody, 'a'))},
                   Outcome::Complete,
                   std::string(maxBody, 'a')},
        ServedCase{"RedirectFollowed", {redirectTo("/next"), http(200, "moved")}, Outcome::Complete, "moved"},
        ServedCase{"NotFound", {http(404, "missing")}, Outcome::IoError, "404"},
        ServedCase{"ServerError", {http(500, "broken")}, Outcome::IoError, "500"},
        ServedCase{
            "BodyOverTheCap", {http(200, std::string(64 * maxBody, 'b'))}, Outcome::IoError, "larger than"},
        ServedCase{"BodyOverTheCapWithoutLength",
                   {bodyUntilClose(std::string(maxBody + 1, 'c'))},
                   Outcome::IoError,
                   "larger than"},
        ServedCase{"ClosedAtOnce", {{Reply::Kind::CloseAtOnce, ""}}, Outcome::IoError, "GET"},
        ServedCase{"RedirectToAFile", {redirectTo("file:///etc/passwd")}, Outcome::IoError, "GET"}),
    [](const auto& info) { return info.param.label; });

TEST_P(ServedRequestTest, DeliversTheExpectedOutcome) {
    CannedHttpServer server(GetParam().replies);
    EXPECT_EQ(outcomeOf(server.url()), GetParam().expected);
    if (GetParam().expected == Outcome::Complete) {
        EXPECT_EQ(text, GetParam().expectedText);
    } else {
        EXPECT_NE(text.find(GetParam().expectedText), std::string::npos) << text;
    }
}

TEST_F(CurlHttpClientTest, OutcomeWaitsInTheQueueUntilDrained) {
    CannedHttpServer server({http(200, "hello")});
    const auto delivered = get(server.url());
    // The outcome is now waiting but has not run, so the request still counts as pending.
    ASSERT_TRUE(waitFor([&] { return !queue.empty(); }));
    EXPECT_TRUE(delivered->outcomes.empty());
    EXPECT_EQ(client.pending(), 1);
    queue.drain();
    EXPECT_EQ(delivered->outcomes, std::vector{Outcome::Complete});
    EXPECT_EQ(delivered->text, "hello");
    EXPECT_EQ(client.pending(), 0);
}

TEST_F(CurlHttpClientTest, RedirectLoopStopsAfterFiveRedirects) {
    CannedHttpServer server({redirectTo("/")});
    EXPECT_EQ(outcomeOf(server.url()), Outcome::IoError);
    // The first request and five followed redirects make six connections; the sixth redirect is
    // not followed.
    EXPECT_EQ(server.connections(), 6);
}

TEST_F(CurlHttpClientTest, RefusedConnectionIsAnIoError) {
    // Kept open until the request has failed, so that no other program can be given the port
    // meanwhile.
    const int unused = bindLoopback();
    EXPECT_EQ(outcomeOf("http://127.0.0.1:" + std::to_string(portOf(unused)) + "/"), Outcome::IoError);
    ::close(unused);
}

TEST_F(CurlHttpClientTest, FileUrlIsRefusedWithoutReadingTheFile) {
    EXPECT_EQ(outcomeOf("file:///etc/passwd"), Outcome::IoError);
    // Text from the password file would contain the root entry, so its absence shows that nothing
    // was read into the message.
    EXPECT_EQ(text.find("root:"), std::string::npos) << text;
}

TEST_F(CurlHttpClientTest, HttpsToAPlainServerNeverCompletes) {
    CannedHttpServer server({http(200, "plain")});
    std::string url = server.url();
    // Turns "http" into "https" and keeps the port. The server sees a TLS hello, gives up waiting
    // for a blank line after a pause and answers in plain text.
    url.replace(0, 4, "https");
    EXPECT_NE(outcomeOf(url), Outcome::Complete) << text;
}

TEST_F(CurlHttpClientTest, PendingCountsUntilEachOutcomeIsDelivered) {
    CannedHttpServer server({http(200, "one")});
    const auto first = get(server.url());
    const auto second = get(server.url());
    // Still 2 even if a reply has already arrived, since nothing has been drained yet.
    EXPECT_EQ(client.pending(), 2);
    ASSERT_TRUE(drainUntil([&] { return first->outcomes.size() + second->outcomes.size() == 2; }));
    EXPECT_EQ(client.pending(), 0);
}

TEST_F(CurlHttpClientTest, DestroyingTheClientDropsUnfinishedRequests) {
    CannedHttpServer server({{Reply::Kind::Hold, ""}});
    std::shared_ptr<Delivered> inFlight;
    std::shared_ptr<Delivered> waiting;
    {
        CurlHttpClient shortLived(queue, maxBody);
        inFlight = getWith(shortLived, server.url());
        waiting = getWith(shortLived, server.url());
        // Makes sure that one request is really in progress before the client goes. The server is
        // still holding it at that point, so the client's destructor has to end without a reply.
        ASSERT_TRUE(waitFor([&] { return server.connections() == 1; }));
    }
    // A callback left behind by the destroyed client would run here and be seen in the lists.
    queue.drain();
    EXPECT_TRUE(inFlight->outcomes.empty());
    EXPECT_TRUE(waiting->outcomes.empty());
    EXPECT_TRUE(queue.empty());
}

} // namespace
} // namespace platform
