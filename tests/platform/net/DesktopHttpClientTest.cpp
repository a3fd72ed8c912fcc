/*
 * Checks DesktopHttpClient, which asks plain http itself and hands the rest to libcurl, against
 * servers on the loopback interface. Replies are prepared in advance, and each test looks at the
 * callback that fired, its text and often the requests the server saw. Outcomes come back through
 * the queue, so the fixture's helpers drain it while they wait. The table covers framing, size,
 * time and redirect cases; the later tests cover the handover to libcurl, proxies, certificates,
 * POST forms and the life of the client.
 */
#include "platform/net/DesktopHttpClient.h"

#include "support/CannedHttpServer.h"
#include "support/SelfSignedTlsServer.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

using Reply = CannedReply;

enum class Outcome { Complete, IoError, SecurityError };

// Lets GoogleTest print a name instead of a number. The names are indexed by the enum's value, so
// both lists must keep the same order and length.
void PrintTo(Outcome outcome, std::ostream* out) {
    static const char* const names[] = {"Complete", "IoError", "SecurityError"};
    *out << names[static_cast<int>(outcome)];
}

// Filled in by the callbacks of one request. A second outcome for the same request would lengthen
// the list, while text keeps only the latest.
struct Delivered {
    std::vector<Outcome> outcomes;
    std::string text;
    bool onMainThread = true;
};

// The refusal message quotes this number, and one test below looks for "1024 bytes", so the two
// change together.
constexpr std::size_t maxBody = 1024;
// Short, so the servers that never finish end their tests soon.
constexpr auto timeLimit = 700ms;

class DesktopHttpClientTest : public ::testing::Test {
protected:
    std::shared_ptr<Delivered> get(const std::string& url) { return getWith(client, url); }

    std::shared_ptr<Delivered> getWith(DesktopHttpClient& someClient, const std::string& url) {
        auto delivered = std::make_shared<Delivered>();
        // Builds the callback for one outcome. It owns a share of delivered, so it may run after
        // the test has let go of its own pointer, and it remembers the thread that made the
        // request.
        auto record = [delivered, mainThread = std::this_thread::get_id()](Outcome outcome) {
            return [delivered, mainThread, outcome](const std::string& text) {
                delivered->outcomes.push_back(outcome);
                delivered->text = text;
                // Combined with the earlier value, so that a single call on a wrong thread is
                // enough to fail the check.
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
        // The condition is asked again here, so it must not change back once it has been true.
        return done();
    }

    // Waiting alone would never see an outcome, because the callbacks run only when this thread
    // drains the queue.
    bool drainUntil(const std::function<bool()>& done) {
        return waitFor([&] {
            queue.drain();
            return done();
        });
    }

    // Makes one request with the fixture's client and waits for its end, leaving the body or the
    // message in text. A request that never ends fails the first expectation, and the value
    // returned for it means nothing.
    Outcome outcomeOf(const std::string& url) {
        const auto delivered = get(url);
        EXPECT_TRUE(drainUntil([&] { return !delivered->outcomes.empty(); }));
        EXPECT_EQ(delivered->outcomes.size(), 1u);
        EXPECT_TRUE(delivered->onMainThread);
        text = delivered->text;
        return delivered->outcomes.empty() ? Outcome::Complete : delivered->outcomes.front();
    }

    // Must stay above client, which is constructed with it and has to be destroyed first.
    engine::MainQueue queue;
    DesktopHttpClient client{queue, {maxBody, timeLimit}};
    std::string text;
};

struct ServedCase {
    std::string label;
    // One reply per connection, in order. A redirect uses up one reply, so a case with two
    // relative redirects needs three.
    std::vector<Reply> replies;
    Outcome expected;
    std::string expectedText; // the body, or a part of the message
};

void PrintTo(const ServedCase& servedCase, std::ostream* out) {
    *out << servedCase.label;
}

// Gives the table the same client, body cap and time limit as the single tests, with a fresh
// fixture for each case.
class ServedRequestTest : public DesktopHttpClientTest, public ::testing::WithParamInterface<ServedCase> {};

// In the Chunked case the sizes 4 and 3 frame "chun" and "ked"; the extension after the semicolon
// and the trailer must not reach the body, which leaves "chunked". ChunkedCutOff announces 9 bytes
// and sends 4, so the close must count as an error and not as the end. An overlong chunk size has
// to be refused as too large instead of wrapping round to a small number. Three redirects in one
// case stay within the limit of five. Labels become test names, so they must be unique.
INSTANTIATE_TEST_SUITE_P(
    Replies, ServedRequestTest,
    ::testing::Values(
        ServedCase{"Ok", {Reply::http(200, "hello")}, Outcome::Complete, "hello"},
        ServedCase{"NoContent", {Reply::http(204, "")}, Outcome::Complete, ""},
        ServedCase{"BodyAtTheCap",
                   {Reply::http(200, std::string(maxBody, 'a'))},
                   Outcome::Complete,
                   std::string(maxBody, 'a')},
        ServedCase{"RedirectFollowed",
                   {Reply::redirectTo("/next"), Reply::http(200, "moved")},
                   Outcome::Complete,
                   "moved"},
        ServedCase{"NotFound", {Reply::http(404, "missing")}, Outcome::IoError, "404"},
        ServedCase{"ServerError", {Reply::http(500, "broken")}, Outcome::IoError, "500"},
        ServedCase{"BodyOverTheCap",
                   {Reply::http(200, std::string(64 * maxBody, 'b'))},
                   Outcome::IoError,
                   "larger than"},
        ServedCase{"BodyOverTheCapWithoutLength",
                   {Reply::bodyUntilClose(std::string(maxBody + 1, 'c'))},
                   Outcome::IoError,
                   "larger than"},
        ServedCase{"BodyOverTheCapNeverEnding", {Reply::endlessChunks()}, Outcome::IoError, "larger than"},
        ServedCase{"LengthOverTheCap", {Reply::flood(100 * 1024 * 1024)}, Outcome::IoError, "larger than"},
        ServedCase{"SilentBeforeTheHeaders", {Reply::hold()}, Outcome::IoError, "timed out"},
        ServedCase{"StalledMidBody", {Reply::stallAfter("hello world", 5)}, Outcome::IoError, "timed out"},
        ServedCase{"OneByteASecond", {Reply::trickle("hello")}, Outcome::IoError, "timed out"},
        ServedCase{"ShorterThanItsLength", {Reply::cutOff("hello world", 5)}, Outcome::IoError, "GET"},
        ServedCase{"AnyContentType",
                   {Reply::http(200, "<html>", "Content-Type: text/html\r\n")},
                   Outcome::Complete,
                   "<html>"},
        ServedCase{"ClosedAtOnce", {Reply::closeAtOnce()}, Outcome::IoError, "GET"},
        ServedCase{"RefusedAfterARedirect",
                   {Reply::redirectTo("/next"), Reply::refuse()},
                   Outcome::IoError,
                   "Failed to connect"},
        ServedCase{"RedirectToAFile", {Reply::redirectTo("file:///etc/passwd")}, Outcome::IoError, "GET"},
        ServedCase{"Chunked",
                   {Reply::raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                               "4;x=y\r\nchun\r\n3\r\nked\r\n0\r\nX-Trailer: t\r\n\r\n")},
                   Outcome::Complete,
                   "chunked"},
        ServedCase{"ChunkedCutOff",
                   {Reply::raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n9\r\nchun")},
                   Outcome::IoError,
                   "outstanding read data"},
        ServedCase{
            "InterimAnswerFirst",
            {Reply::raw("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nfinal")},
            Outcome::Complete,
            "final"},
        ServedCase{
            "HttpOneZeroToTheClose", {Reply::raw("HTTP/1.0 200 OK\r\n\r\nold")}, Outcome::Complete, "old"},
        ServedCase{"RelativeRedirect",
                   {Reply::redirectTo("next"), Reply::redirectTo("../up?q=1"), Reply::http(200, "relative")},
                   Outcome::Complete,
                   "relative"},
        ServedCase{"PermanentAndTemporaryRedirects",
                   {Reply::raw("HTTP/1.1 301 Moved\r\nLocation: /a\r\nContent-Length: 0\r\n\r\n"),
                    Reply::raw("HTTP/1.1 307 Again\r\nLocation: /b\r\nContent-Length: 0\r\n\r\n"),
                    Reply::raw("HTTP/1.1 308 Again\r\nLocation: /c\r\nContent-Length: 0\r\n\r\n"),
                    Reply::http(200, "arrived")},
                   Outcome::Complete,
                   "arrived"},
        ServedCase{
            "RedirectWithoutALocation", {Reply::http(302, "nowhere")}, Outcome::IoError, "HTTP status 302"},
        ServedCase{"NotAnHttpAnswer", {Reply::raw("SSH-2.0-OpenSSH_9.2\r\n")}, Outcome::IoError, "GET"},
        ServedCase{"EndlessHeaders",
                   {{Reply::Kind::Flood, "HTTP/1.1 200 OK\r\n", "X-Pad: pad\r\n", 0}},
                   Outcome::IoError,
                   "headers over 65536 bytes"},
        ServedCase{"ChunkSizeOverflowing",
                   {Reply::raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                               "fffffffffffffffffffffff\r\nx\r\n0\r\n\r\n")},
                   Outcome::IoError,
                   "larger than"}),
    [](const auto& info) { return info.param.label; });

// A body must match completely, whereas a message only has to contain the expected part, because
// it also carries details such as the address with its changing port.
TEST_P(ServedRequestTest, DeliversTheExpectedOutcome) {
    CannedHttpServer server(GetParam().replies);
    EXPECT_EQ(outcomeOf(server.url()), GetParam().expected);
    if (GetParam().expected == Outcome::Complete) {
        EXPECT_EQ(text, GetParam().expectedText);
    } else {
        EXPECT_NE(text.find(GetParam().expectedText), std::string::npos) << text;
    }
}

TEST_F(DesktopHttpClientTest, OutcomeWaitsInTheQueueUntilDrained) {
    CannedHttpServer server({Reply::http(200, "hello")});
    const auto delivered = get(server.url());
    // Watches the queue without draining it, so the outcome is there but its callback has not run.
    ASSERT_TRUE(waitFor([&] { return !queue.empty(); }));
    EXPECT_TRUE(delivered->outcomes.empty());
    // A request counts as pending until its callback has been called, not just until the reply is
    // in.
    EXPECT_EQ(client.pending(), 1);
    queue.drain();
    EXPECT_EQ(delivered->outcomes, std::vector{Outcome::Complete});
    EXPECT_EQ(delivered->text, "hello");
    EXPECT_EQ(client.pending(), 0);
}

// A form goes as the body of a POST, with the form's content type; the outcome comes as a GET's does.
TEST_F(DesktopHttpClientTest, APostSendsItsFormAsTheBody) {
    CannedHttpServer server({Reply::http(200, "taken"), Reply::http(500, "broken")});
    auto delivered = std::make_shared<Delivered>();
    const auto record = [delivered](Outcome outcome) {
        return [delivered, outcome](const std::string& text) {
            delivered->outcomes.push_back(outcome);
            delivered->text = text;
        };
    };
    client.post(server.url("/log"), "log=a%20b%0A",
                {record(Outcome::Complete), record(Outcome::IoError), record(Outcome::SecurityError)});
    ASSERT_TRUE(drainUntil([&] { return !delivered->outcomes.empty(); }));
    EXPECT_EQ(delivered->outcomes, std::vector{Outcome::Complete});
    EXPECT_EQ(delivered->text, "taken");
    // The server keeps the text of each request, so the method, headers and body can be checked as
    // they were sent.
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    // rfind with position 0 matches only at the very start, which makes this a test for the first
    // line.
    EXPECT_EQ(requests[0].rfind("POST /log HTTP/1.1\r\n", 0), 0u) << requests[0];
    EXPECT_NE(requests[0].find("Content-Type: application/x-www-form-urlencoded\r\n"), std::string::npos);
    // The form is 12 characters long and must end the request unchanged: already encoded, it must
    // not be encoded a second time.
    EXPECT_EQ(requests[0].substr(requests[0].size() - 12), "log=a%20b%0A");

    // The second connection gets the 500. Both posts write into the same delivered, so the wait
    // below is for a list of two.
    client.post(server.url("/log"), "log=", {record(Outcome::Complete), record(Outcome::IoError), {}});
    ASSERT_TRUE(drainUntil([&] { return delivered->outcomes.size() == 2; }));
    EXPECT_EQ(delivered->outcomes.back(), Outcome::IoError);
    // The message names the method that was used, so a failed POST does not read like a GET.
    EXPECT_NE(delivered->text.find("POST"), std::string::npos) << delivered->text;
}

// The time limit covers the whole request, so a server that never finishes holds up the request after it
// no longer than that.
TEST_F(DesktopHttpClientTest, ARequestAfterASilentServerRunsOnceTheTimeLimitHasPassed) {
    CannedHttpServer silent({Reply::hold()});
    CannedHttpServer sound({Reply::http(200, "next")});
    const auto started = std::chrono::steady_clock::now();
    const auto first = get(silent.url());
    // Waits for the second request only. That the first has its outcome by then shows that the
    // requests are taken in order.
    EXPECT_EQ(outcomeOf(sound.url()), Outcome::Complete);
    EXPECT_EQ(text, "next");
    EXPECT_EQ(first->outcomes, std::vector{Outcome::IoError});
    // At least 700 ms must have passed, or the second request did not wait for the first to reach
    // its limit.
    EXPECT_GE(std::chrono::steady_clock::now() - started, timeLimit);
}

// The server gives the length of 100 MiB and sends none of it: only the length can refuse it.
TEST_F(DesktopHttpClientTest, ALengthOverTheCapIsRefusedBeforeTheBodyComes) {
    // 104857600 is 100 * 1024 * 1024. A client that waited for the body would run into the time
    // limit and report that instead, so the message tells the two apart.
    CannedHttpServer server({Reply::holdAfter("HTTP/1.1 200 OK\r\nContent-Length: 104857600\r\n\r\n")});
    EXPECT_EQ(outcomeOf(server.url()), Outcome::IoError);
    EXPECT_NE(text.find("larger than 1024 bytes"), std::string::npos) << text;
}

TEST_F(DesktopHttpClientTest, RedirectLoopStopsAfterFiveRedirects) {
    CannedHttpServer server({Reply::redirectTo("/")});
    EXPECT_EQ(outcomeOf(server.url()), Outcome::IoError);
    EXPECT_NE(text.find("Maximum (5) redirects followed"), std::string::npos) << text;
    // One connection for the address asked for and five for the redirects followed. The single
    // reply is repeated for each of them.
    EXPECT_EQ(server.connections(), 6);
}

TEST_F(DesktopHttpClientTest, RefusedConnectionIsAnIoError) {
    // Closed only after the request has ended, so its port cannot go to another program in the
    // meantime.
    const int unused = CannedHttpServer::bindLoopback();
    EXPECT_EQ(outcomeOf("http://127.0.0.1:" + std::to_string(CannedHttpServer::portOf(unused)) + "/"),
              Outcome::IoError);
    ::close(unused);
}

TEST_F(DesktopHttpClientTest, FileUrlIsRefusedWithoutReadingTheFile) {
    EXPECT_EQ(outcomeOf("file:///etc/passwd"), Outcome::IoError);
    // The message may name the file but must hold none of its contents; an entry for root would
    // give them away.
    EXPECT_EQ(text.find("root:"), std::string::npos) << text;
}

// The library is opened on the first request that needs it; a system without it still asks plain http,
// and each request that needs it fails with the reason.
TEST_F(DesktopHttpClientTest, WithoutTheLibraryPlainHttpWorksAndEveryOtherRequestSaysWhy) {
    DesktopHttpClient withoutCurl(queue, {maxBody, timeLimit}, "libcurl-not-installed.so.4");
    // Two replies for the two plain requests in the loop: the first completes, the second is
    // redirected to https and so needs the library. The order of the loop must match them.
    CannedHttpServer server({Reply::http(200, "plain"), Reply::redirectTo("https://127.0.0.1:9/")});
    std::string https = server.url();
    https.replace(0, 4, "https");
    // Both https requests fail without reaching a server. Asking a second time checks that the
    // failure to open the library is reported again and not just once.
    for (const auto& [url, expected] :
         {std::pair{server.url(), Outcome::Complete}, std::pair{https, Outcome::IoError},
          std::pair{server.url(), Outcome::IoError}, std::pair{https, Outcome::IoError}}) {
        // Each request is finished before the next one starts, so the plain ones meet the server's
        // replies in the order planned.
        const auto delivered = getWith(withoutCurl, url);
        ASSERT_TRUE(drainUntil([&] { return !delivered->outcomes.empty(); }));
        EXPECT_EQ(delivered->outcomes, std::vector<Outcome>{expected}) << url;
        EXPECT_NE(delivered->text.find(expected == Outcome::Complete
                                           ? "plain"
                                           : "no HTTP library: libcurl-not-installed.so.4"),
                  std::string::npos)
            << delivered->text;
    }
    EXPECT_EQ(server.connections(), 2) << "the https requests never reached the plain server";
    EXPECT_EQ(withoutCurl.pending(), 0);
}

// A proxy set in the environment is libcurl's to use: the plain client would go around it.
TEST_F(DesktopHttpClientTest, AProxyInTheEnvironmentTakesThePlainRequestThroughLibcurl) {
    CannedHttpServer proxy({Reply::http(200, "via the proxy")});
    // The variables are set one at a time, which shows that either alone sends the request to the
    // proxy.
    for (const char* variable : {"http_proxy", "all_proxy"}) {
        SCOPED_TRACE(variable);
        ::setenv(variable, proxy.url().c_str(), 1);
        // The host name does not have to resolve here, since the connection goes to the proxy.
        EXPECT_EQ(outcomeOf("http://config.tessamor.example/public/project/x.json"), Outcome::Complete)
            << text;
        ::unsetenv(variable);
        EXPECT_EQ(text, "via the proxy");
    }
    // Asked of a proxy, the target is the whole address.
    EXPECT_EQ(proxy.paths(),
              std::vector<std::string>(2, "http://config.tessamor.example/public/project/x.json"));

    ::setenv("http_proxy", proxy.url().c_str(), 1);
    // With a proxy set, even plain http needs the library, so a client that cannot open it must
    // fail and not quietly connect directly. The variable stays set until the outcome is in.
    DesktopHttpClient withoutCurl(queue, {maxBody, timeLimit}, "libcurl-not-installed.so.4");
    const auto delivered = getWith(withoutCurl, "http://config.tessamor.example/");
    ASSERT_TRUE(drainUntil([&] { return !delivered->outcomes.empty(); }));
    ::unsetenv("http_proxy");
    EXPECT_NE(delivered->text.find("no HTTP library"), std::string::npos) << delivered->text;
}

// A redirect to https leaves the plain client: libcurl checks the certificate and refuses it.
TEST_F(DesktopHttpClientTest, ARedirectToHttpsIsHandedToLibcurl) {
    SelfSignedTlsServer secure("secret");
    // The plain server's only task is to point at the TLS server, so the first connection is made
    // without libcurl and the second with it.
    CannedHttpServer server({Reply::redirectTo(secure.url())});
    EXPECT_EQ(outcomeOf(server.url()), Outcome::SecurityError) << text;
    EXPECT_NE(text.find("certificate"), std::string::npos) << text;
    // The message begins with the address the caller gave, not the one the redirect led to, so the
    // caller can recognise its own request.
    EXPECT_EQ(text.rfind("GET " + server.url() + ": ", 0), 0u) << "named by the address asked for: " << text;
    // The TLS server was really contacted, so the refusal comes from the handshake and not from an
    // earlier check of the address.
    EXPECT_EQ(secure.connections(), 1);
}

// The redirects taken over plain http count against the same five when libcurl carries on: here at an
// address with a user name, which only libcurl takes.
TEST_F(DesktopHttpClientTest, AHandedOverRequestHasOnlyTheRedirectsLeft) {
    // Redirects to itself without end, so only the limit can stop the request here.
    CannedHttpServer curlSide({Reply::redirectTo("/again")});
    // Replies 1 to 4 lead to /1 to /4 and the fifth to the other server, which uses up all five
    // redirects. The first answer from curlSide would be the sixth, so it is asked once and its
    // redirect is not followed. Had the count started afresh at the handover, it would have been
    // asked six times.
    CannedHttpServer plainSide(
        {Reply::redirectTo("/1"), Reply::redirectTo("/2"), Reply::redirectTo("/3"), Reply::redirectTo("/4"),
         Reply::redirectTo("http://user@127.0.0.1:" + std::to_string(curlSide.port()) + "/")});
    EXPECT_EQ(outcomeOf(plainSide.url()), Outcome::IoError);
    EXPECT_NE(text.find("Maximum (5) redirects followed"), std::string::npos) << text;
    EXPECT_EQ(plainSide.connections(), 5);
    ASSERT_EQ(curlSide.connections(), 1);
    // The user name in the address is what leads to this header, so finding it shows who sent the
    // request.
    EXPECT_NE(curlSide.requests()[0].find("Authorization: Basic"), std::string::npos) << "sent by libcurl";
}

TEST_F(DesktopHttpClientTest, TheRequestNamesItsHostAndPortAndAsksToClose) {
    CannedHttpServer server({Reply::http(200, "ok")});
    EXPECT_EQ(outcomeOf(server.url("/public/project/a.json?v=1")), Outcome::Complete);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    // The query is part of the request target and must be sent along with the path.
    EXPECT_EQ(requests[0].rfind("GET /public/project/a.json?v=1 HTTP/1.1\r\n", 0), 0u) << requests[0];
    // The port belongs in the Host header because it is not the default one for http.
    EXPECT_NE(requests[0].find("\r\nHost: 127.0.0.1:" + std::to_string(server.port()) + "\r\n"),
              std::string::npos)
        << requests[0];
    // Asking to close suits a client that makes a new connection for each request.
    EXPECT_NE(requests[0].find("\r\nConnection: close\r\n"), std::string::npos) << requests[0];
}

// "localhost" is looked up, its IPv6 address tried first where it comes first; the server is on IPv4.
TEST_F(DesktopHttpClientTest, AHostNameIsLookedUpAndEachAddressTried) {
    CannedHttpServer server({Reply::http(200, "found")});
    EXPECT_EQ(outcomeOf("http://localhost:" + std::to_string(server.port()) + "/"), Outcome::Complete)
        << text;
    EXPECT_EQ(text, "found");
    // The header carries the name as it was asked for, not the address found for it.
    EXPECT_NE(server.requests().at(0).find("\r\nHost: localhost:"), std::string::npos);
    // The .invalid domain is reserved and never resolves, so this fails the same way on any
    // network.
    EXPECT_EQ(outcomeOf("http://name-that-does-not-resolve.invalid/"), Outcome::IoError);
    EXPECT_NE(text.find("Could not resolve host: name-that-does-not-resolve.invalid"), std::string::npos)
        << text;
}

TEST_F(DesktopHttpClientTest, AnIpv6AddressIsAskedWithItsBracketedHost) {
    CannedHttpServer server({Reply::http(200, "over IPv6")}, CannedHttpServer::Family::Ipv6);
    EXPECT_EQ(outcomeOf(server.url("/x")), Outcome::Complete) << text;
    EXPECT_EQ(text, "over IPv6");
    // The brackets keep the colons of the address apart from the colon before the port.
    EXPECT_NE(server.requests().at(0).find("\r\nHost: [::1]:" + std::to_string(server.port()) + "\r\n"),
              std::string::npos)
        << server.requests()[0];
}

// A POST redirected by a 302 goes on as a GET without its form; by a 307 it stays a POST.
TEST_F(DesktopHttpClientTest, ARedirectedPostKeepsItsFormOnlyForA307) {
    // The first post takes replies 0 and 1, the second takes 2 and 3, so the requests that
    // followed a redirect are numbers 1 and 3.
    CannedHttpServer server({Reply::redirectTo("/found"), Reply::http(200, "one"),
                             Reply::raw("HTTP/1.1 307 Again\r\nLocation: /kept\r\nContent-Length: 0\r\n\r\n"),
                             Reply::http(200, "two")});
    for (int post = 0; post < 2; ++post) {
        auto delivered = std::make_shared<Delivered>();
        // Only the callback for success is given, and a body that is not empty ends the wait, so
        // both posts have to arrive at their final page.
        client.post(server.url("/log"), "log=x",
                    {[delivered](const std::string& body) { delivered->text = body; }, {}, {}});
        ASSERT_TRUE(drainUntil([&] { return !delivered->text.empty(); }));
    }
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[1].rfind("GET /found HTTP/1.1\r\n", 0), 0u) << requests[1];
    // After the change to GET nothing of the form may be sent, neither as a body nor in the
    // address.
    EXPECT_EQ(requests[1].find("log=x"), std::string::npos);
    EXPECT_EQ(requests[3].rfind("POST /kept HTTP/1.1\r\n", 0), 0u) << requests[3];
    // The last 5 characters are the whole form, sent again to the new address.
    EXPECT_EQ(requests[3].substr(requests[3].size() - 5), "log=x");
}

TEST_F(DesktopHttpClientTest, HttpsToAPlainServerNeverCompletes) {
    CannedHttpServer server({Reply::http(200, "plain")});
    std::string url = server.url();
    // Only the scheme changes, so a TLS handshake is started with a server that speaks plain HTTP.
    // Either kind of error will do; what matters is that its answer is not taken for a body.
    url.replace(0, 4, "https");
    EXPECT_NE(outcomeOf(url), Outcome::Complete) << text;
}

// The body of a GET that trusts exactly this certificate, or curl's message.
std::string fetchTrusting(const std::string& url, const std::string& certificatePem) {
    // The handle is freed on every way out of the function, by the cleanup function given as the
    // deleter.
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    std::string body;
    // The cast is needed because curl_blob takes a pointer to non-const data. CURL_BLOB_COPY makes
    // libcurl keep its own copy.
    curl_blob trusted{const_cast<char*>(certificatePem.data()), certificatePem.size(), CURL_BLOB_COPY};
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    // Replaces the default certificate file with this one from memory, so a self-signed server can
    // pass the check.
    curl_easy_setopt(curl.get(), CURLOPT_CAINFO_BLOB, &trusted);
    // Keeps libcurl from using signals, which suits a program with several threads.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    // libcurl passes an item size of 1, so n is the number of bytes. Returning any other count
    // would abort the transfer. The plus sign turns the lambda into a plain function pointer,
    // which a variadic call such as this one needs.
    curl_easy_setopt(
        curl.get(), CURLOPT_WRITEFUNCTION, +[](char* data, std::size_t, std::size_t n, void* out) {
            static_cast<std::string*>(out)->append(data, n);
            return n;
        });
    const CURLcode code = curl_easy_perform(curl.get());
    // An error comes back as text, so a comparison with the expected body fails and shows the
    // reason.
    return code == CURLE_OK ? body : curl_easy_strerror(code);
}

// The server is sound and answers whoever trusts its certificate; the client trusts only the system's
// authorities, so it must refuse the handshake and never see the body.
TEST_F(DesktopHttpClientTest, UntrustedCertificateIsASecurityError) {
    SelfSignedTlsServer server("secret");
    EXPECT_EQ(outcomeOf(server.url()), Outcome::SecurityError) << text;
    EXPECT_NE(text.find("certificate"), std::string::npos) << text;
    EXPECT_EQ(text.find("secret"), std::string::npos) << text;
    // Connected once but served nothing: the client got as far as the handshake and ended it
    // there.
    EXPECT_EQ(server.connections(), 1);
    EXPECT_EQ(server.served(), 0);

    // Rules out that the refusal above came from a broken server. It comes after the counts are
    // checked, because it adds to them.
    EXPECT_EQ(fetchTrusting(server.url(), server.certificatePem()), "secret") << "the server itself works";
    EXPECT_EQ(server.served(), 1);
}

TEST_F(DesktopHttpClientTest, PendingCountsUntilEachOutcomeIsDelivered) {
    CannedHttpServer server({Reply::http(200, "one")});
    const auto first = get(server.url());
    const auto second = get(server.url());
    // Checked before any drain, so both requests count however fast the server has been.
    EXPECT_EQ(client.pending(), 2);
    // The sum also reaches 2 if one request were answered twice and the other not at all; the
    // pending count below must be 0 as well.
    ASSERT_TRUE(drainUntil([&] { return first->outcomes.size() + second->outcomes.size() == 2; }));
    EXPECT_EQ(client.pending(), 0);
}

TEST_F(DesktopHttpClientTest, DestroyingTheClientDropsUnfinishedRequests) {
    CannedHttpServer server({Reply::hold()});
    // Held outside the inner block, so that what was recorded can still be read after the client
    // is gone.
    std::shared_ptr<Delivered> inFlight;
    std::shared_ptr<Delivered> waiting;
    {
        DesktopHttpClient shortLived(queue, {maxBody, timeLimit});
        inFlight = getWith(shortLived, server.url());
        waiting = getWith(shortLived, server.url());
        // Waits until the first request is on the wire, so the client is destroyed in the middle
        // of it and not before it began.
        ASSERT_TRUE(waitFor([&] { return server.connections() == 1; }));
    }
    // Runs whatever the client may have left in the queue. The lists must stay empty, because a
    // caller that has dropped its client no longer expects a callback.
    queue.drain();
    EXPECT_TRUE(inFlight->outcomes.empty());
    EXPECT_TRUE(waiting->outcomes.empty());
    EXPECT_TRUE(queue.empty());
}

} // namespace
} // namespace platform
