#include "platform/net/HttpResponseParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

using State = HttpResponseParser::State;

constexpr std::size_t maxBody = 64;

struct ParseCase {
    std::string label;
    std::string bytes;
    bool closed; // the connection closed after the bytes
    State expected;
    int status;
    std::string text; // the body when done, a part of the error when failed
};

void PrintTo(const ParseCase& parseCase, std::ostream* out) {
    *out << parseCase.label;
}

const std::string OK = "HTTP/1.1 200 OK\r\n";

std::vector<ParseCase> parseCases() {
    const std::string hugeHeader = "X-Pad: " + std::string(HttpResponseParser::MAX_HEAD_BYTES, 'p') + "\r\n";
    return {
        // Status lines.
        {"StatusWithReason", OK + "Content-Length: 2\r\n\r\nhi", false, State::Done, 200, "hi"},
        {"StatusWithoutReason", "HTTP/1.1 204\r\n\r\n", false, State::Done, 204, ""},
        {"StatusWithEmptyReason", "HTTP/1.0 200 \r\n\r\nold", true, State::Done, 200, "old"},
        {"BareLineFeeds", "HTTP/1.1 200 OK\nContent-Length: 1\n\nx", false, State::Done, 200, "x"},
        {"BlankLinesBeforeTheStatus", "\r\n\r\n" + OK + "Content-Length: 0\r\n\r\n", false, State::Done, 200,
         ""},
        {"NotHttp", "SSH-2.0-OpenSSH\r\n\r\n", false, State::Failed, 0, "not an HTTP/1 answer"},
        {"HttpTwo", "HTTP/2 200\r\n\r\n", false, State::Failed, 0, "not an HTTP/1 answer"},
        {"TwoDigitStatus", "HTTP/1.1 20 OK\r\n\r\n", false, State::Failed, 0, "not an HTTP/1 answer"},
        {"FourDigitStatus", "HTTP/1.1 2000 OK\r\n\r\n", false, State::Failed, 0, "not an HTTP/1 answer"},
        {"StatusOutOfRange", "HTTP/1.1 700 Odd\r\n\r\n", false, State::Failed, 0, "not an HTTP/1 answer"},
        {"StatusNotDigits", "HTTP/1.1 2x0 OK\r\n\r\n", false, State::Failed, 0, "not an HTTP/1 answer"},
        // Header lines.
        {"SpacesAroundTheValue", OK + "Content-Length: \t 3 \t\r\n\r\nabc", false, State::Done, 200, "abc"},
        {"NoSpaceAfterTheColon", OK + "Content-Length:3\r\n\r\nabc", false, State::Done, 200, "abc"},
        {"FoldedHeaderJoined", OK + "X-Long: one\r\n two\r\nContent-Length: 1\r\n\r\nz", false, State::Done,
         200, "z"},
        {"FoldBeforeAnyHeader", OK + " folded\r\n\r\n", false, State::Failed, 200, "continued header line"},
        {"SpaceBeforeTheColon", OK + "Content-Length : 3\r\n\r\nabc", false, State::Failed, 200,
         "malformed header"},
        {"LineWithoutAColon", OK + "garbage\r\n\r\n", false, State::Failed, 200, "malformed header"},
        {"HeadOverTheBound", OK + hugeHeader + "\r\n", false, State::Failed, 200, "headers over 65536 bytes"},
        {"HeadWithoutEndOverTheBound", OK + std::string(HttpResponseParser::MAX_HEAD_BYTES, 'h'), false,
         State::Failed, 200, "headers over 65536 bytes"},
        {"ClosedInTheHead", OK + "Content-Le", true, State::Failed, 200, "before the headers ended"},
        {"NothingBeforeTheClose", "", true, State::Failed, 0, "Empty reply from server"},
        // Lengths.
        {"LengthAtTheCap", OK + "Content-Length: 64\r\n\r\n" + std::string(maxBody, 'a'), false, State::Done,
         200, std::string(maxBody, 'a')},
        {"LengthOverTheCap", OK + "Content-Length: 65\r\n\r\n", false, State::Failed, 200,
         "body larger than 64 bytes"},
        {"LengthOverflowingAnyNumber", OK + "Content-Length: 99999999999999999999999999999\r\n\r\n", false,
         State::Failed, 200, "body larger than 64 bytes"},
        {"BytesAfterTheLengthIgnored", OK + "Content-Length: 2\r\n\r\nhiEXTRA", false, State::Done, 200,
         "hi"},
        {"ShorterThanTheLength", OK + "Content-Length: 10\r\n\r\nhello", true, State::Failed, 200,
         "transfer closed with 5 bytes remaining to read"},
        {"RepeatedEqualLengths", OK + "Content-Length: 2\r\nContent-Length: 2\r\n\r\nok", false, State::Done,
         200, "ok"},
        {"ListOfEqualLengths", OK + "Content-Length: 2, 2\r\n\r\nok", false, State::Done, 200, "ok"},
        {"ConflictingLengths", OK + "Content-Length: 2\r\nContent-Length: 3\r\n\r\nok!", false, State::Failed,
         200, "conflicting Content-Length"},
        {"NegativeLength", OK + "Content-Length: -1\r\n\r\n", false, State::Failed, 200,
         "invalid Content-Length"},
        {"EmptyLength", OK + "Content-Length:\r\n\r\n", false, State::Failed, 200, "invalid Content-Length"},
        {"HexLength", OK + "Content-Length: 0x10\r\n\r\n", false, State::Failed, 200,
         "invalid Content-Length"},
        {"BodyToTheClose", OK + "\r\nall of it", true, State::Done, 200, "all of it"},
        {"BodyToTheCloseOverTheCap", OK + "\r\n" + std::string(maxBody + 1, 'c'), false, State::Failed, 200,
         "body larger than 64 bytes"},
        // Chunked bodies.
        {"Chunked", OK + "Transfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n", false,
         State::Done, 200, "hello world"},
        {"ChunkedUpperCaseAndHex", OK + "Transfer-Encoding: Chunked\r\n\r\nA\r\n0123456789\r\n0\r\n\r\n",
         false, State::Done, 200, "0123456789"},
        {"ChunkExtensions", OK + "Transfer-Encoding: chunked\r\n\r\n3;name=value\r\nabc\r\n0 ; last\r\n\r\n",
         false, State::Done, 200, "abc"},
        {"ChunkTrailers",
         OK + "Transfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\nX-Sum: 1\r\nX-More: 2\r\n\r\n", false,
         State::Done, 200, "ok"},
        {"ChunkedWinsOverALength",
         OK + "Content-Length: 100\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n", false,
         State::Done, 200, "ok"},
        {"ChunkSizeNotHex", OK + "Transfer-Encoding: chunked\r\n\r\nzz\r\n", false, State::Failed, 200,
         "malformed chunk size"},
        {"ChunkSizeMissing", OK + "Transfer-Encoding: chunked\r\n\r\n;ext\r\n", false, State::Failed, 200,
         "malformed chunk size"},
        {"ChunkSizeNegative", OK + "Transfer-Encoding: chunked\r\n\r\n-5\r\n", false, State::Failed, 200,
         "malformed chunk size"},
        {"ChunkSizeWithJunk", OK + "Transfer-Encoding: chunked\r\n\r\n5 x\r\n", false, State::Failed, 200,
         "malformed chunk size"},
        {"ChunkSizeOverflowing", OK + "Transfer-Encoding: chunked\r\n\r\nffffffffffffffffffff\r\n", false,
         State::Failed, 200, "body larger than 64 bytes"},
        {"ChunkSizeWrappingToSmall",
         OK + "Transfer-Encoding: chunked\r\n\r\n10000000000000001\r\nx\r\n0\r\n\r\n", false, State::Failed,
         200, "body larger than 64 bytes"},
        {"ChunksAddingUpOverTheCap",
         OK + "Transfer-Encoding: chunked\r\n\r\n20\r\n" + std::string(32, 'a') + "\r\n21\r\n", false,
         State::Failed, 200, "body larger than 64 bytes"},
        {"ChunkLongerThanItsSize", OK + "Transfer-Encoding: chunked\r\n\r\n2\r\nabc\r\n0\r\n\r\n", false,
         State::Failed, 200, "longer than its size"},
        {"ChunkSizeLineOverTheBound",
         OK + "Transfer-Encoding: chunked\r\n\r\n1;" + std::string(HttpResponseParser::MAX_HEAD_BYTES, 'e'),
         false, State::Failed, 200, "chunk size line over"},
        {"ClosedMidChunk", OK + "Transfer-Encoding: chunked\r\n\r\n5\r\nhel", true, State::Failed, 200,
         "outstanding read data"},
        {"ClosedBeforeTheLastChunk", OK + "Transfer-Encoding: chunked\r\n\r\n2\r\nok\r\n", true,
         State::Failed, 200, "outstanding read data"},
        {"OtherTransferCoding", OK + "Transfer-Encoding: gzip\r\n\r\n", false, State::Failed, 200,
         "unsupported transfer coding"},
        // Answers without a body, and interim answers.
        {"NoContentIgnoresItsLength", "HTTP/1.1 204 No Content\r\nContent-Length: 5\r\n\r\n", false,
         State::Done, 204, ""},
        {"NotModifiedIgnoresChunked", "HTTP/1.1 304 Not Modified\r\nTransfer-Encoding: chunked\r\n\r\n",
         false, State::Done, 304, ""},
        {"ContinueBeforeTheAnswer",
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 103 Early Hints\r\nLink: </a>\r\n\r\n" + OK +
             "Content-Length: 4\r\n\r\nlate",
         false, State::Done, 200, "late"},
        {"SwitchingProtocols", "HTTP/1.1 101 Switching Protocols\r\nUpgrade: h2c\r\n\r\n", false,
         State::Failed, 101, "switches protocols"},
        {"ErrorStatusReadLikeAnyOther", "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone", false,
         State::Done, 404, "gone"},
    };
}

class HttpResponseParserTest : public ::testing::TestWithParam<ParseCase> {};

INSTANTIATE_TEST_SUITE_P(Answers, HttpResponseParserTest, ::testing::ValuesIn(parseCases()),
                         [](const auto& info) { return info.param.label; });

void expectParsedAsTheCaseSays(const HttpResponseParser& parser, const ParseCase& parseCase) {
    EXPECT_EQ(parser.state(), parseCase.expected) << parser.error();
    EXPECT_EQ(parser.status(), parseCase.status);
    if (parseCase.expected == State::Done) {
        EXPECT_EQ(parser.body(), parseCase.text);
    } else {
        EXPECT_NE(parser.error().find(parseCase.text), std::string::npos) << parser.error();
    }
    EXPECT_LE(parser.body().size(), maxBody);
}

TEST_P(HttpResponseParserTest, AllAtOnce) {
    HttpResponseParser parser(maxBody);
    parser.feed(GetParam().bytes);
    if (GetParam().closed) {
        parser.close();
    }
    expectParsedAsTheCaseSays(parser, GetParam());
}

// The network may split an answer anywhere.
TEST_P(HttpResponseParserTest, OneByteAtATime) {
    HttpResponseParser parser(maxBody);
    for (const char byte : GetParam().bytes) {
        parser.feed(std::string_view(&byte, 1));
    }
    if (GetParam().closed) {
        parser.close();
    }
    expectParsedAsTheCaseSays(parser, GetParam());
}

TEST(HttpResponseParser, HeadersAreFoundInAnyCaseAndRepeatedOnesJoined) {
    HttpResponseParser parser(maxBody);
    parser.feed(OK +
                "location: /a\r\nX-Folded: one\r\n\t two\r\nVary: a\r\nVARY: b\r\nContent-Length: 0\r\n\r\n");
    ASSERT_EQ(parser.state(), State::Done);
    EXPECT_EQ(parser.header("Location"), "/a");
    EXPECT_EQ(parser.header("x-folded"), "one two");
    EXPECT_EQ(parser.header("vary"), "a, b");
    EXPECT_EQ(parser.header("etag"), std::nullopt);
}

TEST(HttpResponseParser, TheHeadIsCompleteBeforeTheBodyComes) {
    HttpResponseParser parser(maxBody);
    EXPECT_EQ(parser.feed("HTTP/1.1 302 Found\r\nLocation: /next\r\nContent-Length: 10\r\n"), State::Head);
    EXPECT_FALSE(parser.headComplete());
    EXPECT_EQ(parser.feed("\r\npart"), State::Body);
    EXPECT_TRUE(parser.headComplete());
    EXPECT_EQ(parser.status(), 302);
    EXPECT_EQ(parser.header("location"), "/next");
}

// An interim answer's headers are not the final answer's.
TEST(HttpResponseParser, InterimHeadersAreDropped) {
    HttpResponseParser parser(maxBody);
    parser.feed("HTTP/1.1 103 Early Hints\r\nLocation: /hint\r\n\r\n" + OK + "Content-Length: 0\r\n\r\n");
    ASSERT_EQ(parser.state(), State::Done);
    EXPECT_EQ(parser.header("location"), std::nullopt);
}

TEST(HttpResponseParser, OnlyTheFailuresOverTheCapSayTooLarge) {
    HttpResponseParser overTheCap(maxBody);
    overTheCap.feed(OK + "Content-Length: 1000\r\n\r\n");
    EXPECT_TRUE(overTheCap.tooLarge());
    HttpResponseParser truncated(maxBody);
    truncated.feed(OK + "Content-Length: 10\r\n\r\nabc");
    truncated.close();
    EXPECT_EQ(truncated.state(), State::Failed);
    EXPECT_FALSE(truncated.tooLarge());
}

} // namespace
} // namespace platform
