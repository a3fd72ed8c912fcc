#pragma once

#include <optional>
#include <string>

namespace platform {

// An absolute http or https address split into what a request needs: the host to connect to, its port
// and the target to ask for. Only the forms a request can be made from are taken: no user name or
// password, a host of letters, digits, dots, dashes and underscores or a bracketed IPv6 address, a port
// from 1 to 65535. Bytes a request line cannot carry (controls, spaces, non-ASCII) are percent-encoded,
// so no address, a redirect's included, can add a line to a request.
class HttpAddress {
public:
    // Empty when the text is not such an address.
    static std::optional<HttpAddress> parse(const std::string& text);
    // The scheme of an absolute address in lower case ("http"), empty when it has none.
    static std::string schemeOf(const std::string& text);

    // A redirect's Location taken against this address: absolute, from the host ("//host/path"), from the
    // root ("/path"), or relative to this address's folder ("next", "../up", "?query"). The text of the
    // address it names, which may be any scheme's.
    std::string resolve(const std::string& location) const;

    const std::string& scheme() const { return scheme_; }
    const std::string& host() const { return host_; } // an IPv6 address without its brackets
    int port() const { return port_; }
    // The path and query, never empty: "/" at least.
    const std::string& target() const { return target_; }
    // The Host header's value: the host, with the port unless it is the scheme's own.
    std::string hostHeader() const;
    std::string text() const;

private:
    static int defaultPort(const std::string& scheme);
    std::string origin() const;

    std::string scheme_;
    std::string host_;
    int port_ = 0;
    std::string target_;
};

} // namespace platform
