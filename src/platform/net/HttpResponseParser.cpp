/*
 * Turns the bytes of a connection into a status, headers and a body, keeping its place between
 * calls so that a piece may end anywhere. feed takes whole lines or runs of body bytes, as part_
 * says, and each step sets the part that comes next; state_ is the coarser view that callers see
 * and that stops the loop. remaining_ counts down a sized body or one chunk, and lineBytes_ is a
 * budget that starts again at each new section. Call feed for each piece received and close once
 * when the connection ends, since only close can complete a body without a length.
 */
#include "platform/net/HttpResponseParser.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace platform {

namespace {

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// The result points into the text passed in, so it must not outlive it.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool isTokenCharacter(unsigned char c) {
    return std::isalnum(c) ||
           std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

// Takes hex digits only, in either case: 'F' gives 'f' - 'a' + 10 = 15.
int hexValue(char c) {
    return isDigit(c) ? c - '0' : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

} // namespace

HttpResponseParser::State HttpResponseParser::feed(std::string_view bytes) {
    receivedAny_ = receivedAny_ || !bytes.empty();
    // Each turn takes one line or one run of body bytes. The chunked bytes of "hello" pass as the
    // line "5", five bytes of data, the blank line that ends the chunk, the line "0" and a blank
    // line after the trailers, whether they come in one piece or many.
    while (!bytes.empty() && (state_ == State::Head || state_ == State::Body)) {
        if (part_ == Part::SizedBody || part_ == Part::BodyToClose || part_ == Part::ChunkData) {
            takeBodyBytes(bytes);
            continue;
        }
        const std::optional<std::string> line = takeLine(bytes);
        // Either the piece ran out in mid-line, with its start kept in line_, or the line broke
        // the limit; the loop's condition ends it in both cases.
        if (!line) {
            continue;
        }
        switch (part_) {
        case Part::ChunkSize:
            takeChunkSize(*line);
            break;
        case Part::ChunkEnd:
            // The line break after a chunk's data reads as an empty line, so text here means that
            // the data did not stop where its size said.
            if (!line->empty()) {
                fail("a chunk longer than its size");
            }
            part_ = Part::ChunkSize;
            // Each size line has its own budget; without the reset, a long body of many small
            // chunks would run into the limit.
            lineBytes_ = 0;
            break;
        case Part::Trailers:
            takeTrailerLine(*line);
            break;
        // Only the status line and the headers get here, the body parts having been handled above.
        default:
            takeHeadLine(*line);
            break;
        }
    }
    return state_;
}

// Safe to call after the end, as a finished or failed answer is kept. Otherwise the result is Done
// or Failed: a chunked body fails here even when just the blank line after its trailers is
// lacking.
HttpResponseParser::State HttpResponseParser::close() {
    if (state_ == State::Done || state_ == State::Failed) {
        return state_;
    }
    if (!receivedAny_) {
        fail("Empty reply from server");
    } else if (state_ == State::Head) {
        fail("the connection closed before the headers ended");
    } else if (part_ == Part::BodyToClose) {
        finish();
    } else if (part_ == Part::SizedBody) {
        fail("transfer closed with " + std::to_string(remaining_) + " bytes remaining to read");
    } else {
        fail("transfer closed with outstanding read data remaining");
    }
    return state_;
}

std::optional<std::string> HttpResponseParser::header(std::string_view name) const {
    const std::string wanted = lowerCase(name);
    std::optional<std::string> value;
    for (const auto& [headerName, headerValue] : headers_) {
        // Values join in the order they arrived. Two Content-Length headers of 5 come out as "5,
        // 5", which is why contentLength splits at commas.
        if (headerName == wanted) {
            value = value ? *value + ", " + headerValue : headerValue;
        }
    }
    return value;
}

std::optional<std::string> HttpResponseParser::takeLine(std::string_view& bytes) {
    const auto newline = bytes.find('\n');
    const std::size_t taken = newline == std::string_view::npos ? bytes.size() : newline + 1;
    // Counted before the bytes are stored, so line_ cannot outgrow the limit even if no line break
    // ever comes. Line breaks and blank lines count too.
    lineBytes_ += taken;
    if (lineBytes_ > MAX_HEAD_BYTES) {
        fail(part_ == Part::ChunkSize || part_ == Part::ChunkEnd
                 ? "a chunk size line over " + std::to_string(MAX_HEAD_BYTES) + " bytes"
                 : "headers over " + std::to_string(MAX_HEAD_BYTES) + " bytes");
        return std::nullopt;
    }
    line_.append(bytes.substr(0, taken));
    bytes.remove_prefix(taken);
    if (newline == std::string_view::npos) {
        return std::nullopt;
    }
    std::string line = std::move(line_);
    // A moved-from string has no promised content, so it is emptied before the next line is added
    // to it.
    line_.clear();
    line.pop_back();
    // A line ended by a bare LF is taken as well.
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

void HttpResponseParser::takeHeadLine(const std::string& line) {
    if (part_ == Part::StatusLine) {
        // Blank lines before an answer are passed over.
        if (!line.empty()) {
            takeStatusLine(line);
        }
    } else if (line.empty()) {
        startBody();
    } else {
        takeHeaderLine(line);
    }
}

// "HTTP/1.1 200 OK"; the reason may be empty or left out.
void HttpResponseParser::takeStatusLine(const std::string& line) {
    // The length is tested first because the indexes after it rely on it: "HTTP/1.1 200" is
    // exactly 12 characters. "HTTP/1.1 2000" fails on its thirteenth.
    const bool wellFormed = line.size() >= 12 && line.compare(0, 7, "HTTP/1.") == 0 && isDigit(line[7]) &&
                            line[8] == ' ' && isDigit(line[9]) && isDigit(line[10]) && isDigit(line[11]) &&
                            (line.size() == 12 || line[12] == ' ');
    const int status = wellFormed ? std::stoi(line.substr(9, 3)) : 0;
    if (status < 100 || status > 599) {
        fail("not an HTTP/1 answer");
        return;
    }
    status_ = status;
    part_ = Part::Headers;
}

void HttpResponseParser::takeHeaderLine(const std::string& line) {
    // The line is not empty here, since takeHeadLine sends an empty one to startBody. A header "X:
    // a" followed by a line "  b" has the value "a b".
    if (line.front() == ' ' || line.front() == '\t') {
        if (headers_.empty()) {
            fail("a continued header line before any header");
            return;
        }
        std::string& value = headers_.back().second;
        value += ' ';
        value += trimmed(line);
        return;
    }
    const auto colon = line.find(':');
    // A space is not a token character, so "Content-Length : 5" is refused and not stored under a
    // name that no lookup would find.
    if (colon == std::string::npos || colon == 0 ||
        !std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(colon), isTokenCharacter)) {
        fail("a malformed header line");
        return;
    }
    headers_.emplace_back(lowerCase(std::string_view(line).substr(0, colon)),
                          std::string(trimmed(std::string_view(line).substr(colon + 1))));
}

void HttpResponseParser::startBody() {
    // state_ stays Head for an interim answer, so headComplete does not report it. Its headers are
    // dropped to keep them out of the final answer, which gets a fresh budget.
    if (status_ < 200) {
        if (status_ == 101) {
            fail("an answer that switches protocols");
            return;
        }
        headers_.clear();
        part_ = Part::StatusLine;
        lineBytes_ = 0;
        return;
    }
    state_ = State::Body;
    // Ends here whatever the headers say, as a 304 may give the length of a body that it does not
    // send.
    if (status_ == 204 || status_ == 304) {
        finish();
        return;
    }
    // Looked at before Content-Length, which is ignored when both are present. "gzip, chunked" is
    // refused because the body would come out still compressed.
    if (const auto coding = header("transfer-encoding")) {
        if (lowerCase(trimmed(*coding)) != "chunked") {
            fail("an unsupported transfer coding");
            return;
        }
        part_ = Part::ChunkSize;
        lineBytes_ = 0;
        return;
    }
    if (!header("content-length")) {
        part_ = Part::BodyToClose;
        return;
    }
    const std::optional<std::size_t> length = contentLength();
    // contentLength has already failed the answer with its reason.
    if (!length) {
        return;
    }
    expectNoMoreThan(*length);
    remaining_ = *length;
    part_ = Part::SizedBody;
    // Without this, an empty body would wait for bytes that need not come, and close would report
    // it as cut short.
    if (state_ == State::Body && remaining_ == 0) {
        finish();
    }
}

// The one length that every Content-Length value gives (several must agree), past the cap counted as just
// over it; empty, failed, when one is not a number or two differ.
std::optional<std::size_t> HttpResponseParser::contentLength() {
    const std::string values = *header("content-length");
    std::optional<std::size_t> length;
    std::size_t start = 0;
    while (start <= values.size()) {
        const auto end = std::min(values.find(',', start), values.size());
        const std::string_view value = trimmed(std::string_view(values).substr(start, end - start));
        if (value.empty() || !std::all_of(value.begin(), value.end(), isDigit)) {
            fail("an invalid Content-Length");
            return std::nullopt;
        }
        std::size_t number = 0;
        for (const char digit : value) {
            // A number stops growing once it is past the cap: with a cap of 100, "12345" goes 1,
            // 12, 123 and stays there, enough to be refused.
            const bool over = number > maxBodyBytes_ || number > SIZE_MAX / 10;
            number = over ? number : number * 10 + static_cast<std::size_t>(digit - '0');
        }
        if (length && *length != number) {
            fail("conflicting Content-Length values");
            return std::nullopt;
        }
        length = number;
        start = end + 1;
    }
    return length;
}

void HttpResponseParser::takeBodyBytes(std::string_view& bytes) {
    if (part_ == Part::BodyToClose) {
        // With no length given ahead, each piece is checked as it comes, and one that would pass
        // the cap is not stored at all.
        expectNoMoreThan(bytes.size());
        if (state_ == State::Body) {
            body_.append(bytes);
        }
        bytes = {};
        return;
    }
    // Takes no more than the body or chunk still needs; what follows stays in bytes for feed's
    // next turn.
    const std::size_t taken = std::min(remaining_, bytes.size());
    body_.append(bytes.substr(0, taken));
    bytes.remove_prefix(taken);
    remaining_ -= taken;
    if (remaining_ > 0) {
        return;
    }
    if (part_ == Part::SizedBody) {
        finish();
    } else {
        part_ = Part::ChunkEnd;
        lineBytes_ = 0;
    }
}

// "1a3f", maybe with extensions after a ';', which are passed over.
void HttpResponseParser::takeChunkSize(const std::string& line) {
    std::size_t digits = 0;
    std::size_t size = 0;
    bool overTheCap = false;
    for (; digits < line.size() && std::isxdigit(static_cast<unsigned char>(line[digits])); ++digits) {
        // Past the cap further digits are read but not added, so a long row of them cannot wrap
        // round to a small size. "1a3f" gives 6719.
        overTheCap = overTheCap || size > maxBodyBytes_ || size > SIZE_MAX / 16;
        size = overTheCap ? size : size * 16 + static_cast<std::size_t>(hexValue(line[digits]));
    }
    const std::string_view rest = trimmed(std::string_view(line).substr(digits));
    if (digits == 0 || (!rest.empty() && rest.front() != ';')) {
        fail("a malformed chunk size");
        return;
    }
    expectNoMoreThan(overTheCap ? SIZE_MAX : size);
    if (state_ == State::Failed) {
        return;
    }
    remaining_ = size;
    part_ = size == 0 ? Part::Trailers : Part::ChunkData;
    lineBytes_ = 0;
}

void HttpResponseParser::expectNoMoreThan(std::size_t bodyBytes) {
    // body_ never exceeds the cap, because bytes are checked before they are added, so the
    // subtraction cannot wrap. With a cap of 100 and 60 bytes in, a chunk of 40 passes and one of
    // 41 fails.
    if (bodyBytes > maxBodyBytes_ - body_.size()) {
        tooLarge_ = true;
        fail("body larger than " + std::to_string(maxBodyBytes_) + " bytes");
    }
}

void HttpResponseParser::takeTrailerLine(const std::string& line) {
    // Trailers are read and dropped, all of them together within one budget.
    if (line.empty()) {
        finish();
    }
}

// Only records the failure; a caller with more to do must return or test state_ itself.
void HttpResponseParser::fail(std::string reason) {
    state_ = State::Failed;
    error_ = std::move(reason);
}

} // namespace platform
