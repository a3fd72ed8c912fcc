#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Reads one HTTP/1.x answer from the bytes of a connection as they arrive, in pieces of any size: the
// status line, the headers (obs-folded lines joined), then a body of its Content-Length, chunked, or up to
// the connection's close. Interim 1xx answers are passed over; a 204 or 304 has no body. Everything is
// bounded: the head (each answer's status line and headers) and a chunk's size line and the trailers at
// MAX_HEAD_BYTES, the body at the cap given, a Content-Length or a chunk size over what is left of the
// cap refused as soon as it is read, before any of its bytes. Any fault ends it with a reason.
class HttpResponseParser {
public:
    static constexpr std::size_t MAX_HEAD_BYTES = 64 * 1024;
    enum class State { Head, Body, Done, Failed };

    explicit HttpResponseParser(std::size_t maxBodyBytes) : maxBodyBytes_(maxBodyBytes) {}

    // Takes the next bytes received; bytes after a complete answer are ignored.
    State feed(std::string_view bytes);
    // The connection was closed: ends a body that runs to the close, fails anything cut short.
    State close();

    State state() const { return state_; }
    // Whether the final answer's status and headers are all in.
    bool headComplete() const { return state_ == State::Body || state_ == State::Done; }
    int status() const { return status_; }
    // A header's value (its name in any case), several of the same name joined with ", "; empty without.
    std::optional<std::string> header(std::string_view name) const;
    const std::string& body() const { return body_; }
    // Why it failed: "body larger than N bytes" when past the cap.
    const std::string& error() const { return error_; }
    bool tooLarge() const { return tooLarge_; }

private:
    enum class Part { StatusLine, Headers, SizedBody, BodyToClose, ChunkSize, ChunkData, ChunkEnd, Trailers };

    // Takes bytes up to the end of a line into line_; the line without its CR LF once it is whole.
    std::optional<std::string> takeLine(std::string_view& bytes);
    void takeHeadLine(const std::string& line);
    void takeStatusLine(const std::string& line);
    void takeHeaderLine(const std::string& line);
    void startBody();
    std::optional<std::size_t> contentLength();
    void takeBodyBytes(std::string_view& bytes);
    void takeChunkSize(const std::string& line);
    void expectNoMoreThan(std::size_t bodyBytes);
    void takeTrailerLine(const std::string& line);
    void fail(std::string reason);
    void finish() { state_ = State::Done; }

    const std::size_t maxBodyBytes_;
    State state_ = State::Head;
    Part part_ = Part::StatusLine;
    bool receivedAny_ = false;
    std::string line_;
    std::size_t lineBytes_ = 0; // of the head or the trailers, against MAX_HEAD_BYTES
    int status_ = 0;
    std::vector<std::pair<std::string, std::string>> headers_; // lower-case names
    std::size_t remaining_ = 0;                                // of the sized body or the chunk
    std::string body_;
    std::string error_;
    bool tooLarge_ = false;
};

} // namespace platform
