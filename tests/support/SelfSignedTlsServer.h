#pragma once

#include <atomic>
#include <string>
#include <thread>

typedef struct ssl_ctx_st SSL_CTX;

// HTTPS on 127.0.0.1 with a certificate it makes for itself: signed by its own key, naming 127.0.0.1,
// trusted by nobody. Each connection whose handshake completes gets one 200 reply with the body.
class SelfSignedTlsServer {
public:
    // Throws std::runtime_error when the certificate or the server cannot be made.
    explicit SelfSignedTlsServer(std::string body);
    ~SelfSignedTlsServer();
    SelfSignedTlsServer(const SelfSignedTlsServer&) = delete;
    SelfSignedTlsServer& operator=(const SelfSignedTlsServer&) = delete;

    std::string url(const std::string& path = "/") const;
    // The certificate as PEM text, for a client that chooses to trust it.
    const std::string& certificatePem() const { return certificatePem_; }
    int connections() const { return connections_; }
    // Replies sent: connections whose handshake the client accepted.
    int served() const { return served_; }

private:
    void serve();
    void answer(int fd);

    std::string body_;
    std::string certificatePem_;
    SSL_CTX* context_ = nullptr;
    int listener_ = -1;
    int stopPipe_[2] = {-1, -1};
    std::atomic<int> connections_ = 0;
    std::atomic<int> served_ = 0;
    std::thread thread_;
};
