/*
 * Splits an absolute http or https address into scheme, host, port and target, and puts the parts
 * back together as text. parse hands out an address only when each part has passed its check, with
 * scheme and host in lower case and the target percent-encoded. resolve works on text: it joins a
 * Location to the stored parts and drops its fragment, but does not check or encode the result, so
 * that has to go through parse before a request is made from it.
 */
#include "platform/net/HttpAddress.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace platform {

namespace {

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool isHostCharacter(unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '-' || c == '_';
}

bool isIpv6Character(unsigned char c) {
    return std::isxdigit(c) || c == ':' || c == '.';
}

// Bytes a request line cannot carry as they are, percent-encoded; the rest kept.
std::string encodeTarget(const std::string& target) {
    static const char hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char c : target) {
        // A '%' is kept, so a target that is already encoded is not encoded twice: "/a%20b" stays
        // as it is, while "/a b" becomes "/a%20b".
        if (c <= 0x20 || c >= 0x7f) {
            encoded += {'%', hex[c >> 4], hex[c & 0xf]};
        } else {
            encoded += static_cast<char>(c);
        }
    }
    return encoded;
}

std::optional<int> portNumber(const std::string& digits) {
    // At most five digits keep std::stoi within an int, so it cannot throw; "99999" converts and
    // then fails the range check.
    if (digits.empty() || digits.size() > 5 ||
        !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); })) {
        return std::nullopt;
    }
    const int port = std::stoi(digits);
    return port >= 1 && port <= 65535 ? std::optional(port) : std::nullopt;
}

// "/a/b/../c/./d" gives "/a/c/d"; a query is left as it is.
std::string withoutDotSegments(const std::string& target) {
    const auto queryAt = target.find('?');
    const std::string path = target.substr(0, queryAt);
    std::vector<std::string> segments;
    std::size_t start = 1;
    bool endsInFolder = false;
    while (start <= path.size()) {
        const auto end = std::min(path.find('/', start), path.size());
        const std::string segment = path.substr(start, end - start);
        endsInFolder = segment == "." || segment == "..";
        if (segment == "..") {
            // A ".." with no folder left above it is dropped: "/../a" gives "/a".
            if (!segments.empty()) {
                segments.pop_back();
            }
        } else if (segment != ".") {
            segments.push_back(segment);
        }
        start = end + 1;
    }
    std::string clean;
    for (const std::string& segment : segments) {
        clean += "/" + segment;
    }
    // A last "." or ".." names a folder but leaves no segment behind, so the slash is put back:
    // "/a/b/.." gives "/a/", not "/a".
    if (clean.empty() || endsInFolder) {
        clean += "/";
    }
    return clean + (queryAt == std::string::npos ? "" : target.substr(queryAt));
}

} // namespace

std::string HttpAddress::schemeOf(const std::string& text) {
    const auto colon = text.find(':');
    // Needs a letter first and only scheme characters up to the colon, so a colon later in a
    // relative reference does not count: "/a:b" and "next?t=1:2" have no scheme.
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0]))) {
        return "";
    }
    const bool valid =
        std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon),
                    [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; });
    return valid ? lowerCase(text.substr(0, colon)) : "";
}

int HttpAddress::defaultPort(const std::string& scheme) {
    return scheme == "https" ? 443 : 80;
}

std::optional<HttpAddress> HttpAddress::parse(const std::string& text) {
    HttpAddress address;
    address.scheme_ = schemeOf(text);
    const std::string prefix = address.scheme_ + "://";
    if ((address.scheme_ != "http" && address.scheme_ != "https") ||
        lowerCase(text.substr(0, prefix.size())) != prefix) {
        return std::nullopt;
    }
    const auto authorityEnd = std::min(text.find_first_of("/?#", prefix.size()), text.size());
    const std::string authority = text.substr(prefix.size(), authorityEnd - prefix.size());
    std::string portText;
    // "[::1]:8080" gives the host "::1" and the port text "8080"; the brackets keep the address's
    // own colons apart from the port's.
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string::npos || close == 1) {
            return std::nullopt;
        }
        address.host_ = authority.substr(1, close - 1);
        if (!std::all_of(address.host_.begin(), address.host_.end(), isIpv6Character)) {
            return std::nullopt;
        }
        const std::string rest = authority.substr(close + 1);
        if (!rest.empty() && rest.front() != ':') {
            return std::nullopt;
        }
        portText = rest.empty() ? "" : rest.substr(1);
    } else {
        // The first colon ends the host, which also keeps user names out: "user:pw@host" leaves
        // "pw@host" as a port that is not a number, and "user@host" has a '@' in its host.
        const auto colon = authority.find(':');
        address.host_ = authority.substr(0, colon);
        portText = colon == std::string::npos ? "" : authority.substr(colon + 1);
        if (address.host_.empty() ||
            !std::all_of(address.host_.begin(), address.host_.end(), isHostCharacter)) {
            return std::nullopt;
        }
    }
    address.host_ = lowerCase(address.host_);
    const std::optional<int> port = portText.empty() ? defaultPort(address.scheme_) : portNumber(portText);
    if (!port) {
        return std::nullopt;
    }
    address.port_ = *port;
    const std::string target = text.substr(authorityEnd, text.find('#', authorityEnd) - authorityEnd);
    address.target_ = encodeTarget(target.empty() || target.front() != '/' ? "/" + target : target);
    return address;
}

std::string HttpAddress::hostHeader() const {
    // Only an IPv6 host can hold a colon, so a colon is enough to tell that the brackets parse
    // took off must return.
    const std::string host = host_.find(':') == std::string::npos ? host_ : "[" + host_ + "]";
    return port_ == defaultPort(scheme_) ? host : host + ":" + std::to_string(port_);
}

std::string HttpAddress::origin() const {
    return scheme_ + "://" + hostHeader();
}

std::string HttpAddress::text() const {
    return origin() + target_;
}

std::string HttpAddress::resolve(const std::string& location) const {
    const auto first = location.find_first_not_of(" \t");
    const auto last = location.find_last_not_of(" \t");
    const std::string trimmed = first == std::string::npos ? "" : location.substr(first, last - first + 1);
    const std::string reference = trimmed.substr(0, trimmed.find('#'));
    if (!schemeOf(reference).empty()) {
        return reference;
    }
    // Tested before the single slash below, which would otherwise take "//host/path" for a path on
    // this host.
    if (reference.rfind("//", 0) == 0) {
        return scheme_ + ":" + reference;
    }
    const std::string path = target_.substr(0, target_.find('?'));
    // An empty Location, or one with only a fragment, names this address itself, query included.
    if (reference.empty()) {
        return text();
    }
    if (reference.front() == '?') {
        return origin() + path + reference;
    }
    if (reference.front() == '/') {
        return origin() + withoutDotSegments(reference);
    }
    // The last name of the path gives way to the reference: "../up" against "/a/b/c" becomes
    // "/a/b/../up" and then "/a/up".
    return origin() + withoutDotSegments(path.substr(0, path.rfind('/') + 1) + reference);
}

} // namespace platform
