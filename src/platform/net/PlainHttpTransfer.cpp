/*
 * Carries out a plain http request and follows its redirects, each exchange on a connection of its
 * own. run sends the request, reads the status and Location of the answer, and either ends or
 * changes the address in the request and goes round again. All exchanges share deadline_, so a
 * redirect gains no extra time. A redirect that cannot be followed here is returned with its
 * address, form and redirect count, for the caller to carry on. The scheme of the first address is
 * not checked, so it must already be http.
 */
#include "platform/net/PlainHttpTransfer.h"

namespace platform {

namespace {

bool isSuccess(int status) {
    return status >= 200 && status <= 299;
}

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// A POST redirected by these carries on as a GET, as browsers and libcurl do.
bool dropsTheForm(int status) {
    return status == 301 || status == 302 || status == 303;
}

PlainHttpTransfer::Result ended(TransferResult::Outcome outcome, std::string text) {
    // The two empty fields and the zero mean that there is no redirect to carry on with.
    return {{outcome, std::move(text)}, std::nullopt, std::nullopt, 0};
}

PlainHttpTransfer::Result failed(std::string reason) {
    return ended(TransferResult::Outcome::IoError, std::move(reason));
}

// For anything but a success the head is enough, as run uses only the status and Location then;
// the body of a redirect or an error page is not waited for.
bool answered(const HttpResponseParser& answer) {
    return answer.state() == HttpResponseParser::State::Done ||
           (answer.headComplete() && !isSuccess(answer.status()));
}

} // namespace

PlainHttpTransfer::Result PlainHttpTransfer::run(Request request) const {
    for (int redirects = 0;; ++redirects) {
        std::string error;
        const std::optional<HttpResponseParser> answer = exchange(request, error);
        if (!answer) {
            return failed(error);
        }
        const int status = answer->status();
        const std::optional<std::string> location = answer->header("location");
        // A redirect without a Location leads nowhere and fails with its status, such as "HTTP
        // status 302".
        if (!isRedirect(status) || !location) {
            return isSuccess(status) ? ended(TransferResult::Outcome::Complete, answer->body())
                                     : failed("HTTP status " + std::to_string(status));
        }
        // With a limit of 5, five redirects are followed and a sixth one fails; an ordinary answer
        // after the fifth is still taken.
        if (redirects == limits_.maxRedirects) {
            return failed("Maximum (" + std::to_string(limits_.maxRedirects) + ") redirects followed");
        }
        const std::string next = request.address.resolve(*location);
        // Done before the hand-over below, so that the caller also gets no form. Once dropped, it
        // stays dropped for later redirects; 307 and 308 keep it.
        if (dropsTheForm(status)) {
            request.form.reset();
        }
        const std::string scheme = HttpAddress::schemeOf(next);
        std::optional<HttpAddress> plain = scheme == "http" ? HttpAddress::parse(next) : std::nullopt;
        if (plain) {
            // An http address that parse refuses, such as one with a user name, is handed over
            // just as https is. The count is redirects + 1 because the loop has not yet counted
            // this one.
            request.address = std::move(*plain);
        } else if (scheme == "http" || scheme == "https") {
            return {{TransferResult::Outcome::IoError, ""}, next, request.form, redirects + 1};
        } else {
            return failed("Protocol \"" + scheme + "\" not supported");
        }
    }
}

std::optional<HttpResponseParser> PlainHttpTransfer::exchange(const Request& request,
                                                              std::string& error) const {
    TcpConnection::Status status = TcpConnection::Status::Ok;
    std::optional<TcpConnection> connection =
        TcpConnection::open(request.address.host(), request.address.port(), deadline_, status, error);
    if (!connection) {
        if (status == TcpConnection::Status::TimedOut) {
            error += " after " + std::to_string(elapsedMs()) + " milliseconds";
        }
        return std::nullopt;
    }
    HttpResponseParser answer(limits_.maxBodyBytes);
    status = connection->send(requestBytes(request), deadline_, error);
    std::string bytes;
    // A send that failed skips the loop and leaves its own error in place.
    while (status == TcpConnection::Status::Ok && !answered(answer)) {
        status = connection->receive(bytes, deadline_, error);
        if (status == TcpConnection::Status::Ok) {
            answer.feed(bytes);
        } else if (status == TcpConnection::Status::Closed) {
            // A close is not an error in itself: the parser decides whether the answer was whole.
            // It is Done or Failed afterwards, so setting the status back to Ok cannot make the
            // loop receive again.
            answer.close();
            status = TcpConnection::Status::Ok;
        }
        if (answer.state() == HttpResponseParser::State::Failed) {
            error = answer.error();
            return std::nullopt;
        }
    }
    if (status == TcpConnection::Status::TimedOut) {
        // Replaces the connection's message with one that counts the body bytes received in this
        // exchange, not those of the head.
        error = timedOut(answer.body().size());
    }
    return status == TcpConnection::Status::Ok ? std::optional(std::move(answer)) : std::nullopt;
}

std::string PlainHttpTransfer::requestBytes(const Request& request) const {
    const HttpAddress& address = request.address;
    // The target is already encoded and the host checked by HttpAddress::parse, so neither can
    // break these lines. "Connection: close" fits the one exchange per connection and lets the
    // close end a body without a length.
    std::string bytes = (request.form ? "POST " : "GET ") + address.target() + " HTTP/1.1\r\n" +
                        "Host: " + address.hostHeader() + "\r\nAccept: */*\r\nConnection: close\r\n";
    // An empty form is still a POST, with a Content-Length of 0; only an absent one makes a GET.
    if (request.form) {
        bytes += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                 std::to_string(request.form->size()) + "\r\n\r\n" + *request.form;
    } else {
        bytes += "\r\n";
    }
    return bytes;
}

std::string PlainHttpTransfer::timedOut(std::size_t bytesReceived) const {
    return "Operation timed out after " + std::to_string(elapsedMs()) + " milliseconds with " +
           std::to_string(bytesReceived) + " bytes received";
}

long long PlainHttpTransfer::elapsedMs() const {
    // Counted from started_, which no redirect resets, so messages give the time of the whole
    // request.
    return std::chrono::duration_cast<std::chrono::milliseconds>(TcpConnection::Clock::now() - started_)
        .count();
}

} // namespace platform
