/*
 * Runs a small HTTPS server on its own thread. The constructor makes a key and certificate, sets
 * up the TLS context, listens on a loopback port and only then starts the thread. That thread
 * waits on both the listener and a pipe, and answers connections one at a time; the destructor
 * writes to the pipe to end it. The two counters are atomic because the test reads them while the
 * server thread raises them.
 */
#include "SelfSignedTlsServer.h"

#include "CannedHttpServer.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <csignal>
#include <memory>
#include <poll.h>
#include <pthread.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

constexpr const char* HOST = "127.0.0.1";

// The text completes the sentence "the TLS test server cannot ...", so it should start with a
// verb.
void require(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(std::string("the TLS test server cannot ") + what);
    }
}

// Fills in all fields before signing, since the signature covers them; a change made afterwards
// would invalidate it.
Certificate selfSigned(EVP_PKEY* key) {
    Certificate certificate(X509_new(), &X509_free);
    require(certificate != nullptr, "make a certificate");
    X509* cert = certificate.get();
    X509_set_version(cert, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from a minute ago until a day from now, so a client checking it at once does not find
    // it not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 60 * 60);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(HOST), -1, -1,
                               0);
    // Issuer and subject are the same name, as the certificate vouches for itself.
    X509_set_issuer_name(cert, name);
    X509V3_CTX extensions;
    X509V3_set_ctx_nodb(&extensions);
    X509V3_set_ctx(&extensions, cert, cert, nullptr, nullptr, 0);
    // Clients that connect to an IP address look for it in the alternative names as an IP entry,
    // so the common name alone would not do.
    X509_EXTENSION* altName =
        X509V3_EXT_conf_nid(nullptr, &extensions, NID_subject_alt_name, (std::string("IP:") + HOST).c_str());
    require(altName != nullptr && X509_add_ext(cert, altName, -1) == 1, "name 127.0.0.1");
    // The certificate took its own copy of the extension, so this one is freed here.
    X509_EXTENSION_free(altName);
    require(X509_sign(cert, key, EVP_sha256()) > 0, "sign its certificate");
    return certificate;
}

std::string pemOf(X509* certificate) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    require(bio != nullptr && PEM_write_bio_X509(bio.get(), certificate) == 1, "write its certificate");
    char* data = nullptr;
    // The data still belongs to the BIO, so it is copied into the string before the BIO is freed.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

// The length is counted in bytes: a body of "hi" gives Content-Length: 2.
std::string reply(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}
} // namespace

SelfSignedTlsServer::SelfSignedTlsServer(std::string body) : body_(std::move(body)) {
    const Key key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    require(key != nullptr, "make a key");
    const Certificate certificate = selfSigned(key.get());
    certificatePem_ = pemOf(certificate.get());
    context_ = SSL_CTX_new(TLS_server_method());
    // The context takes its own references to the certificate and key, so the local ones may go
    // when the constructor ends.
    require(context_ != nullptr && SSL_CTX_use_certificate(context_, certificate.get()) == 1 &&
                SSL_CTX_use_PrivateKey(context_, key.get()) == 1,
            "set up TLS");
    listener_ = CannedHttpServer::bindLoopback();
    require(::listen(listener_, 8) == 0 && ::pipe(stopPipe_) == 0, "start");
    // Started last, as serve() at once uses the context, the listener and the pipe.
    thread_ = std::thread([this] { serve(); });
}

SelfSignedTlsServer::~SelfSignedTlsServer() {
    // One byte makes the pipe readable, which wakes the poll even when no client ever comes.
    if (::write(stopPipe_[1], "x", 1) != 1) {
        ADD_FAILURE() << "the TLS test server cannot be stopped";
    }
    // The thread must be finished before the descriptors and the context it uses are released.
    thread_.join();
    ::close(listener_);
    ::close(stopPipe_[0]);
    ::close(stopPipe_[1]);
    SSL_CTX_free(context_);
}

std::string SelfSignedTlsServer::url(const std::string& path) const {
    return "https://" + std::string(HOST) + ":" + std::to_string(CannedHttpServer::portOf(listener_)) + path;
}

void SelfSignedTlsServer::serve() {
    // A client that hangs up early makes a write fail here rather than end the test run.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    // Blocks the signal for this thread only; the rest of the test process keeps its own handling.
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    for (;;) {
        pollfd fds[] = {{listener_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        // There is no timeout. When a client and the stop byte are both waiting, stopping wins.
        if (::poll(fds, 2, -1) <= 0 || fds[1].revents != 0) {
            return;
        }
        const int fd = ::accept(listener_, nullptr, nullptr);
        // Counted before the handshake, so a client that rejects the certificate raises
        // connections() but not served().
        ++connections_;
        answer(fd);
        ::close(fd);
    }
}

// One request, one reply. A client that goes quiet mid-handshake is given up after a few seconds, so
// the server can always stop.
void SelfSignedTlsServer::answer(int fd) {
    // Set before the handshake so that it covers both that and reading the request; a receive that
    // times out makes the call fail and the method return without a reply.
    const timeval patience{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(context_), &SSL_free);
    if (!ssl || SSL_set_fd(ssl.get(), fd) != 1 || SSL_accept(ssl.get()) != 1) {
        return;
    }
    std::string request;
    char buffer[4096];
    // Searches all the text so far, as the blank line ending the headers may be split between two
    // reads. The request itself is not examined, so any path gets the same body.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const int n = SSL_read(ssl.get(), buffer, sizeof buffer);
        if (n <= 0) {
            return;
        }
        request.append(buffer, static_cast<std::size_t>(n));
    }
    const std::string bytes = reply(body_);
    // Only a reply written in full counts as served.
    if (SSL_write(ssl.get(), bytes.data(), static_cast<int>(bytes.size())) ==
        static_cast<int>(bytes.size())) {
        ++served_;
    }
    SSL_shutdown(ssl.get());
}
