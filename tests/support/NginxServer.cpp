/*
 * Writes an nginx configuration, starts nginx on it as a child process and talks to it over
 * loopback sockets. The constructor prepares the folders and then calls start up to five times.
 * Each attempt picks a port, rewrites the configuration, launches the child and polls until a
 * connection is accepted. A constructed server has therefore accepted a connection, and its port
 * stays the same from then on. The logs are read back from the caller's folder.
 */
#include "support/NginxServer.h"

#include "support/CannedHttpServer.h"

#include <arpa/inet.h>
#include <fstream>
#include <netinet/in.h>
#include <sstream>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/time.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// This and the root directive are found by plain text search, so the site file must spell them
// exactly like this, down to the spaces.
constexpr const char* SITE_LISTEN = "listen 80;";
constexpr const char* SITE_ROOT = "root /srv/tessamor;";
// Another program may take the free port between the look and nginx's bind.
constexpr int ATTEMPTS = 5;

// A file that does not exist reads as empty text, so a log can be asked for before nginx has made
// it.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the one place of a directive in the site; false when it is not there exactly once.
bool replaceOnce(std::string& text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at == std::string::npos || text.find(from, at + 1) != std::string::npos) {
        return false;
    }
    text.replace(at, from.size(), to);
    return true;
}

int freePort() {
    const int fd = CannedHttpServer::bindLoopback();
    // The port is released before it is returned, since nginx has to bind it itself.
    const int port = CannedHttpServer::portOf(fd);
    ::close(fd);
    return port;
}

int connectTo(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    // A read that gets nothing for ten seconds fails, so exchange ends even when the server keeps
    // the connection open.
    const timeval limit{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    return fd;
}

std::string quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

// As root the workers give up root for nobody, who must be able to reach the files.
std::string mainConfig(const std::filesystem::path& folder) {
    // The pid file, logs and temp folders are all named here, because nginx's built-in places for
    // them are often writable by root only.
    std::string config = "worker_processes 1;\n";
    if (::geteuid() == 0) {
        // The group is given because nginx would otherwise look for one named like the user.
        config += "user nobody nogroup;\n";
    }
    config += "pid " + quoted(folder / "nginx.pid") + ";\nerror_log " + quoted(folder / "error.log") +
              ";\nevents { worker_connections 64; }\nhttp {\n    access_log " +
              quoted(folder / "access.log") + ";\n";
    for (const char* temp : {"client_body", "proxy", "fastcgi", "uwsgi", "scgi"}) {
        config += "    " + std::string(temp) + "_temp_path " + quoted(folder / "temp" / temp) + ";\n";
    }
    return config + "    include " + quoted(folder / "site.conf") + ";\n}\n";
}

// Lets nobody into a folder and every folder above it up to the system's temp folder; a folder
// elsewhere is left as it is.
void openToWorkers(const std::filesystem::path& folder) {
    using std::filesystem::perms;
    const auto temp = std::filesystem::temp_directory_path();
    // With /tmp as the temp folder, /tmp/a/b gives a/b, and the loop opens /tmp/a/b and /tmp/a but
    // not /tmp. /srv/web gives ../srv/web and is left alone. A relative folder gives an empty path
    // and is left alone too, as climbing from it would not meet the temp folder.
    const auto relative = folder.lexically_relative(temp);
    if (relative.empty() || *relative.begin() == "..") {
        return;
    }
    for (auto at = folder; at != temp; at = at.parent_path()) {
        std::filesystem::permissions(at, perms::others_read | perms::others_exec,
                                     std::filesystem::perm_options::add);
    }
}

} // namespace

std::filesystem::path NginxServer::program() {
    for (const char* candidate : {"/usr/sbin/nginx", "/usr/bin/nginx"}) {
        if (::access(candidate, X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

NginxServer::NginxServer(const std::filesystem::path& site, const std::filesystem::path& webRoot,
                         const std::filesystem::path& folder)
    : folder_(folder) {
    if (program().empty()) {
        throw std::runtime_error("nginx is not installed: scripts/install-deps --test installs it");
    }
    std::filesystem::create_directories(folder_ / "temp");
    // Needed as root only; otherwise the workers run as the test's own user.
    if (::geteuid() == 0) {
        openToWorkers(webRoot);
        openToWorkers(folder_);
    }
    const std::string text = readAll(site);
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        if (start(text, webRoot)) {
            return;
        }
    }
    throw std::runtime_error("nginx did not come up: " + errorLog());
}

NginxServer::~NginxServer() {
    // A destructor runs only after the constructor has finished, so the process is set here.
    process_->stop(5s);
}

bool NginxServer::start(const std::string& site, const std::filesystem::path& webRoot) {
    port_ = freePort();
    // A copy, because replacing removes the very text that the next attempt has to find.
    std::string text = site;
    if (!replaceOnce(text, SITE_LISTEN, "listen 127.0.0.1:" + std::to_string(port_) + ";") ||
        !replaceOnce(text, SITE_ROOT, "root " + quoted(webRoot) + ";")) {
        // Thrown instead of returning false: another attempt on the same site would fail the same
        // way.
        throw std::runtime_error(std::string("the site needs one \"") + SITE_LISTEN + "\" and one \"" +
                                 SITE_ROOT + "\"");
    }
    // Each unnamed stream closes at the end of its statement, so both files are complete before
    // nginx starts.
    std::ofstream(folder_ / "site.conf") << text;
    std::ofstream(folder_ / "nginx.conf") << mainConfig(folder_);
    // Clears what an earlier attempt left, so that error.log tells of this one; a missing file is
    // no error.
    std::filesystem::remove(folder_ / "error.log");
    // "daemon off;" keeps nginx in the foreground. Otherwise it would fork and the started process
    // would end, so running() would be false and stop() would have nothing to signal while the
    // server was up.
    process_ = std::make_unique<ChildProcess>(ChildProcess::Launch{
        {program().string(), "-p", folder_.string(), "-c", (folder_ / "nginx.conf").string(), "-e",
         (folder_ / "error.log").string(), "-g", "daemon off;"},
        {},
        folder_ / "nginx.stderr",
        std::nullopt});
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // An nginx that gives up, for instance because the port was taken, ends the loop early, and
    // the next attempt need not wait out the ten seconds.
    while (process_->running() && std::chrono::steady_clock::now() < deadline) {
        if (answers()) {
            return true;
        }
        std::this_thread::sleep_for(20ms);
    }
    process_->stop(5s);
    return false;
}

bool NginxServer::answers() const {
    // An accepted connection is enough; no request is sent.
    const int fd = connectTo(port_);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    return true;
}

std::string NginxServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// Empty when no connection can be made. MSG_NOSIGNAL makes sending on a broken connection an error
// instead of a SIGPIPE, which would end the test program.
std::string NginxServer::exchange(const std::string& request) const {
    const int fd = connectTo(port_);
    if (fd < 0) {
        return "";
    }
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    char buffer[4096];
    // Reads until the server closes the connection, so a request that asks for "Connection: close"
    // returns promptly, while one kept alive costs the ten second limit.
    for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) {
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return answer;
}

std::string NginxServer::accessLog() const {
    // nginx logs a request once it is finished with it, so the line may appear slightly after the
    // client has its answer.
    return readAll(folder_ / "access.log");
}

std::string NginxServer::errorLog() const {
    // Both are needed: trouble met before the log is open shows up on standard error.
    return readAll(folder_ / "error.log") + readAll(folder_ / "nginx.stderr");
}
