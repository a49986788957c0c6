#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

int bindLoopback(int* port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) std::abort();
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  *port = ntohs(addr.sin_port);
  return fd;
}

// Waits for fd or the stop pipe; false when stopping.
bool waitReadable(int fd, int stopFd) {
  pollfd fds[2] = {{fd, POLLIN, 0}, {stopFd, POLLIN, 0}};
  for (;;) {
    int n = ::poll(fds, 2, -1);
    if (n < 0) continue;
    if (fds[1].revents) return false;
    if (fds[0].revents) return true;
  }
}

void writeAll(int fd, const std::string& text) {
  size_t sent = 0;
  while (sent < text.size()) {
    ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

}  // namespace

LocalHttpServer::LocalHttpServer(SSL_CTX* tls) : tls_(tls) {
  // TLS writes to a client that hung up must fail, not end the test program.
  ::signal(SIGPIPE, SIG_IGN);
  listenFd_ = bindLoopback(&port_);
  if (::listen(listenFd_, 16) != 0 || ::pipe(stopPipe_) != 0) std::abort();
  thread_ = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer() {
  stop_ = true;
  (void)!::write(stopPipe_[1], "x", 1);
  thread_.join();
  ::close(listenFd_);
  ::close(stopPipe_[0]);
  ::close(stopPipe_[1]);
}

int LocalHttpServer::closedPort() {
  int port = 0;
  int fd = bindLoopback(&port);
  ::close(fd);
  return port;
}

std::vector<LocalHttpServer::Received> LocalHttpServer::received() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return received_;
}

void LocalHttpServer::serve() {
  while (waitReadable(listenFd_, stopPipe_[0])) {
    int fd = ::accept(listenFd_, nullptr, nullptr);
    if (fd < 0) continue;
    if (tls_) {
      handleTls(fd);
    } else {
      handle(fd);
    }
    ::close(fd);
  }
}

void LocalHttpServer::handle(int fd) {
  converse(
      [&](char* buf, size_t size) -> long {
        if (!waitReadable(fd, stopPipe_[0])) return -1;
        return ::recv(fd, buf, size, 0);
      },
      [&](const std::string& text) { writeAll(fd, text); },
      [&] { waitReadable(fd, stopPipe_[0]); });
}

void LocalHttpServer::handleTls(int fd) {
  SSL* ssl = SSL_new(tls_);
  timeval limit{10, 0};  // a client that never handshakes cannot hold the server
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  SSL_set_fd(ssl, fd);
  if (SSL_accept(ssl) == 1) {
    converse(
        [&](char* buf, size_t size) -> long {
          if (SSL_pending(ssl) == 0 && !waitReadable(fd, stopPipe_[0])) return -1;
          return SSL_read(ssl, buf, static_cast<int>(size));
        },
        [&](const std::string& text) { SSL_write(ssl, text.data(), static_cast<int>(text.size())); },
        [&] { waitReadable(fd, stopPipe_[0]); });
    SSL_shutdown(ssl);
  }
  SSL_free(ssl);
}

void LocalHttpServer::converse(const std::function<long(char*, size_t)>& readSome,
                               const std::function<void(const std::string&)>& write,
                               const std::function<void()>& waitForHangUp) {
  std::string data;
  size_t headerEnd = std::string::npos;
  size_t wanted = 0;
  char buf[4096];
  while (headerEnd == std::string::npos || data.size() < headerEnd + 4 + wanted) {
    long n = readSome(buf, sizeof buf);
    if (n <= 0) return;
    data.append(buf, static_cast<size_t>(n));
    if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
      const char* key = "Content-Length:";
      size_t at = data.find(key);
      if (at != std::string::npos && at < headerEnd) wanted = std::strtoul(data.c_str() + at + 15, nullptr, 10);
    }
  }
  Received r;
  size_t sp1 = data.find(' '), sp2 = data.find(' ', sp1 + 1);
  r.method = data.substr(0, sp1);
  r.path = data.substr(sp1 + 1, sp2 - sp1 - 1);
  r.headers = data.substr(0, headerEnd);
  r.body = data.substr(headerEnd + 4, wanted);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    received_.push_back(r);
  }
  if (r.path == "/hang") {
    waitForHangUp();  // never answers; the next client waits until this one gives up
    return;
  }
  std::string status = "200 OK", body = "hello";
  if (r.path == "/missing") status = "404 Not Found", body = "not here";
  if (r.path == "/echo") body = r.body;
  write("HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                   "\r\nConnection: close\r\nX-Test: yes\r\n\r\n" + body);
}
