#pragma once

// A tiny HTTP/1.1 server for tests: listens on 127.0.0.1 on a free port and
// serves each connection on a thread of its own, side by side. Paths:
//   /hang       never answers (until the client hangs up or the server stops)
//   /missing    404 "not here"
//   /echo       200 with the request body as the reply body
//   /bytes/N    200 with N bytes "x", length declared
//   /chunked/N  200 with N bytes "x", chunked (no length declared)
//   /endless    200 without a length, "x" sent until the client hangs up
//   /drip/N     200 with N bytes "x", length declared, sent at 1,100 bytes a
//               second (110 every 0.1 s): just above the client's stall floor
//   /gzip/N     200 with N zero bytes gzip-compressed (zlib, at request time)
//               and "Content-Encoding: gzip": a small reply that inflates to N
//   a path given to setRedirect: 302 to its location
//   other       200 "hello"
// Every request received is recorded (method, path, body).

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

typedef struct ssl_ctx_st SSL_CTX;

class LocalHttpServer {
 public:
  struct Received {
    std::string method, path, body, headers;
  };

  // With a TLS context (borrowed, must outlive the server) it speaks HTTPS.
  explicit LocalHttpServer(SSL_CTX* tls = nullptr);
  ~LocalHttpServer();

  int port() const { return port_; }
  std::string url(const std::string& path) const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
  }
  std::vector<Received> received() const;
  // Answers requests for `path` (exact, query included) with 302 to `location`.
  void setRedirect(const std::string& path, const std::string& location);

  // A port on which nothing listens (bound, then closed).
  static int closedPort();

 private:
  void serve();
  void handle(int fd);
  void handleTls(int fd);
  // Reads and answers one request through the given byte pipes.
  // writeAll returns false once the client is gone.
  void converse(const std::function<long(char*, size_t)>& readSome,
                const std::function<bool(const std::string&)>& writeAll,
                const std::function<void()>& waitForHangUp);
  // The reply to a request other than /hang, whole, or "" for /endless.
  std::string reply(const std::string& path, const std::string& body) const;

  SSL_CTX* tls_ = nullptr;
  int listenFd_ = -1;
  int stopPipe_[2] = {-1, -1};
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<Received> received_;
  std::map<std::string, std::string> redirects_;  // guarded by mutex_
  std::thread thread_;
  std::vector<std::thread> connections_;  // serve()'s thread only; joined by the destructor
};
