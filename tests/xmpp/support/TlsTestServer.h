#pragma once
// A tiny blocking TLS server on loopback for one connection, run on a
// thread of its own: it accepts, handshakes with the given certificate,
// then plays its mode (by default it answers "ping" with "pong" and
// closes). Every wait gives up after a generous limit, so a broken client
// cannot hang the test.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

#include <atomic>
#include <string>
#include <thread>
#include <utility>

#include "TestAuthority.h"

namespace rummy_test {

class TlsTestServer {
 public:
  static constexpr int kLimitSeconds = 10;

  // What the server does once the handshake succeeded.
  enum class Mode {
    kPingPong,           // answers "ping" with "pong", then close_notify and FIN
    kByeAndClose,        // sends "bye", then close_notify and FIN at once
    kByeAndCloseNotify,  // sends "bye" and close_notify, then keeps the TCP
                         // connection open until the client hangs up
  };

  // `groups`: the key-exchange groups the server accepts, in OpenSSL's list
  // form ("P-384"); empty: OpenSSL's choice.
  explicit TlsTestServer(const CertFiles& files, Mode mode = Mode::kPingPong, std::string groups = "")
      : mode_(mode), groups_(std::move(groups)) {
    // OpenSSL writes to the plain descriptor: a client that hung up must
    // not kill the test with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    listen(listener_, 1);
    timeval limit{kLimitSeconds, 0};
    setsockopt(listener_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    socklen_t length = sizeof(address);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, files] { Serve(files); });
  }
  ~TlsTestServer() {
    Join();
    close(listener_);
  }

  int port() const { return port_; }
  void Join() {
    if (thread_.joinable()) thread_.join();
  }
  // After Join: whether the handshake succeeded and what the client sent.
  bool handshake_ok() const { return handshake_ok_; }
  const std::string& received() const { return received_; }
  const std::string& server_name() const { return server_name_; }
  // The key-exchange group of the handshake (an OpenSSL NID), 0 when none.
  int negotiated_group() const { return negotiated_group_; }
  // After Join, in mode kByeAndCloseNotify: the client hung up before the
  // limit.
  bool client_hung_up() const { return client_hung_up_; }

 private:
  void Serve(const CertFiles& files) {
    int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) return;
    timeval limit{kLimitSeconds, 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate_file(context, files.cert.c_str(), SSL_FILETYPE_PEM);
    SSL_CTX_use_PrivateKey_file(context, files.key.c_str(), SSL_FILETYPE_PEM);
    if (!groups_.empty()) SSL_CTX_set1_groups_list(context, groups_.c_str());
    SSL* ssl = SSL_new(context);
    SSL_set_fd(ssl, connection);
    if (SSL_accept(ssl) == 1) {
      handshake_ok_ = true;
      negotiated_group_ = SSL_get_negotiated_group(ssl);
      if (const char* name = SSL_get_servername(ssl, TLSEXT_NAMETYPE_host_name)) server_name_ = name;
      Converse(ssl, connection);
    }
    SSL_free(ssl);
    SSL_CTX_free(context);
    close(connection);
  }

  void Converse(SSL* ssl, int connection) {
    if (mode_ != Mode::kPingPong) {
      SSL_write(ssl, "bye", 3);
      SSL_shutdown(ssl);
      if (mode_ == Mode::kByeAndCloseNotify) {
        // Only close_notify tells the client: it must hang up by itself.
        char byte;
        ssize_t got;
        do {
          got = recv(connection, &byte, 1, 0);
        } while (got > 0);
        client_hung_up_ = got == 0;  // else the limit passed
      }
      return;
    }
    char buffer[64];
    while (received_.size() < 4) {
      int n = SSL_read(ssl, buffer, sizeof(buffer));
      if (n <= 0) break;
      received_.append(buffer, static_cast<size_t>(n));
    }
    if (received_ == "ping") SSL_write(ssl, "pong", 4);
    SSL_shutdown(ssl);
  }

  Mode mode_;
  std::string groups_;
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> handshake_ok_{false};
  bool client_hung_up_ = false;
  std::string received_;
  std::string server_name_;
  int negotiated_group_ = 0;
};

}  // namespace rummy_test
