#pragma once

#include "support/ChildProcess.h"

#include <filesystem>
#include <memory>
#include <string>

// A real nginx serving a web root through a site file, on a free port of 127.0.0.1, with its own
// configuration, logs and temp folders in a folder of the test's: it needs no system nginx set-up and
// runs as a normal user, or as root with its workers as nobody. It is stopped at the end.
class NginxServer {
public:
    // The nginx program, or nothing when it is not installed (it is often outside a user's PATH).
    static std::filesystem::path program();

    // The site's `listen 80;` and `root /srv/tessamor;` are pointed at the free port and the web root.
    // Throws std::runtime_error when the site lacks either or nginx does not come up.
    NginxServer(const std::filesystem::path& site, const std::filesystem::path& webRoot,
                const std::filesystem::path& folder);
    ~NginxServer();
    NginxServer(const NginxServer&) = delete;
    NginxServer& operator=(const NginxServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path) const;
    // The whole answer to a request written out, as the server sent it.
    std::string exchange(const std::string& request) const;
    // What nginx wrote of each request, a line each.
    std::string accessLog() const;

private:
    bool start(const std::string& site, const std::filesystem::path& webRoot);
    bool answers() const;
    std::string errorLog() const;

    std::filesystem::path folder_;
    int port_ = 0;
    std::unique_ptr<ChildProcess> process_;
};
