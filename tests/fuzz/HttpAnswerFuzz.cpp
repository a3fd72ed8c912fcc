// libFuzzer target: any bytes a server sends are read the same however the network splits them, never
// give a body over the cap, and a body read is read again, the same, when it comes chunked or with its
// length; never a crash, a hang or undefined behaviour.
#include "platform/net/HttpResponseParser.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using platform::HttpResponseParser;

constexpr std::size_t maxBody = 4096;

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// The bytes fed in pieces of the given size, then the connection closed.
HttpResponseParser parsedInPieces(std::string_view bytes, std::size_t piece) {
    HttpResponseParser parser(maxBody);
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        parser.feed(bytes.substr(at, piece));
    }
    parser.close();
    return parser;
}

bool sameReading(const HttpResponseParser& one, const HttpResponseParser& other) {
    return one.state() == other.state() && one.status() == other.status() && one.body() == other.body() &&
           one.error() == other.error() && one.tooLarge() == other.tooLarge();
}

std::string chunked(const std::string& body) {
    std::string answer = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Chunks of growing sizes, one of them with an extension.
    std::size_t size = 1;
    for (std::size_t at = 0; at < body.size(); at += size, size = size * 2 + 1) {
        const std::string chunk = body.substr(at, size);
        char hex[32];
        std::snprintf(hex, sizeof hex, "%zx", chunk.size());
        answer += std::string(hex) + (size == 3 ? ";ext=1" : "") + "\r\n" + chunk + "\r\n";
    }
    return answer + "0\r\nX-Trailer: end\r\n\r\n";
}

std::string withLength(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const HttpResponseParser whole = parsedInPieces(bytes, std::max<std::size_t>(bytes.size(), 1));
    require(whole.body().size() <= maxBody);
    require(whole.state() == HttpResponseParser::State::Done ||
            whole.state() == HttpResponseParser::State::Failed);
    require(whole.state() != HttpResponseParser::State::Failed || !whole.error().empty());
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}}) {
        require(sameReading(whole, parsedInPieces(bytes, piece)));
    }
    if (whole.state() == HttpResponseParser::State::Done) {
        for (const std::string& again : {chunked(whole.body()), withLength(whole.body())}) {
            const HttpResponseParser reread = parsedInPieces(again, 5);
            require(reread.state() == HttpResponseParser::State::Done && reread.body() == whole.body());
        }
    }
    return 0;
}
