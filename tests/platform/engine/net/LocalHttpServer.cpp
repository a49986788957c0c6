/*
 * Accepts connections on a loopback port and answers one request on each, choosing the reply by
 * its path. serve() runs on its own thread and starts another for each connection. handle() and
 * handleTls() turn the socket into read, write and wait functions, so converse() holds the HTTP
 * part once for both. The record of requests and the redirects are shared with the test's thread
 * under mutex_. Blocking waits also watch a stop pipe, through which the destructor ends them.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int bindLoopback(int* port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port; getsockname() then tells which one it was.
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
    // An interrupted poll() is simply tried again.
    if (n < 0) continue;
    // Checked first, so stopping wins when both are ready. The byte in the pipe is never read, so
    // it wakes every waiting thread and not just one.
    if (fds[1].revents) return false;
    if (fds[0].revents) return true;
  }
}

bool writeAll(int fd, const std::string& text) {
  size_t sent = 0;
  while (sent < text.size()) {
    // send() may take only part of the text, so the loop goes on from where it stopped.
    // MSG_NOSIGNAL makes a closed connection an error here instead of a signal.
    ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

// N zero bytes as one gzip member, compressed here with zlib.
std::string gzipOfZeros(size_t size) {
  z_stream z{};
  // 15 is the largest window, and adding 16 makes zlib write a gzip header and trailer instead of
  // its own.
  if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK) std::abort();
  const std::vector<unsigned char> zeros(64 * 1024, 0);
  std::string out;
  unsigned char buffer[16 * 1024];
  size_t left = size;
  int flush = Z_NO_FLUSH;
  do {
    // Input is fed in pieces of 64 KiB, each only when the last is used up. For 1,048,576 bytes
    // the sixteenth piece sets Z_FINISH, and from then on the loop only collects output until
    // Z_STREAM_END.
    if (z.avail_in == 0 && flush != Z_FINISH) {
      const size_t take = left < zeros.size() ? left : zeros.size();
      z.next_in = const_cast<unsigned char*>(zeros.data());
      z.avail_in = static_cast<uInt>(take);
      left -= take;
      if (left == 0) flush = Z_FINISH;
    }
    z.next_out = buffer;
    z.avail_out = sizeof buffer;
    const int result = deflate(&z, flush);
    if (result == Z_STREAM_ERROR) std::abort();
    out.append(reinterpret_cast<char*>(buffer), sizeof buffer - z.avail_out);
    if (result == Z_STREAM_END) break;
  } while (true);
  deflateEnd(&z);
  return out;
}

// The decimal after `prefix` in `path`, or -1 when path does not start so.
long sizeAfter(const std::string& path, const char* prefix) {
  const size_t length = std::strlen(prefix);
  if (path.compare(0, length, prefix) != 0) return -1;
  // "/bytes/65537" with the prefix "/bytes/" gives 65537; a path with no digits after the prefix
  // gives 0.
  return std::strtol(path.c_str() + length, nullptr, 10);
}

// Each line in extra must bring its own line ending. "Connection: close" matches the one request
// per connection, and lets a reply without a length end when the socket closes.
std::string head(const std::string& status, const std::string& extra) {
  return "HTTP/1.1 " + status + "\r\n" + extra + "Connection: close\r\nX-Test: yes\r\n\r\n";
}

}  // namespace

LocalHttpServer::LocalHttpServer(SSL_CTX* tls) : tls_(tls) {
  // TLS writes to a client that hung up must fail, not end the test program.
  ::signal(SIGPIPE, SIG_IGN);
  listenFd_ = bindLoopback(&port_);
  if (::listen(listenFd_, 16) != 0 || ::pipe(stopPipe_) != 0) std::abort();
  // Started last, because serve() uses the listening socket and the stop pipe at once.
  thread_ = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer() {
  // stop_ ends the loops that keep writing, for /drip and /endless, while the byte in the pipe
  // wakes threads blocked in poll(). Both are needed before the join, and the descriptors may be
  // closed only after it.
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
  // Returns a copy, so a test can walk through it while connections go on adding requests.
  return received_;
}

void LocalHttpServer::setRedirect(const std::string& path, const std::string& location) {
  std::lock_guard<std::mutex> lock(mutex_);
  redirects_[path] = location;
}

void LocalHttpServer::serve() {
  while (waitReadable(listenFd_, stopPipe_[0])) {
    int fd = ::accept(listenFd_, nullptr, nullptr);
    if (fd < 0) continue;
    // fd is captured by value because each connection needs its own. The thread closes it when the
    // conversation ends.
    connections_.emplace_back([this, fd] {
      if (tls_) {
        handleTls(fd);
      } else {
        handle(fd);
      }
      ::close(fd);
    });
  }
  for (std::thread& connection : connections_) connection.join();
}

void LocalHttpServer::handle(int fd) {
  converse(
      [&](char* buf, size_t size) -> long {
        if (!waitReadable(fd, stopPipe_[0])) return -1;
        return ::recv(fd, buf, size, 0);
      },
      [&](const std::string& text) { return writeAll(fd, text); },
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
          // Bytes that OpenSSL has already decrypted no longer show on the socket, so waiting in
          // poll() for them could block for good.
          if (SSL_pending(ssl) == 0 && !waitReadable(fd, stopPipe_[0])) return -1;
          return SSL_read(ssl, buf, static_cast<int>(size));
        },
        [&](const std::string& text) {
          // Empty text counts as sent, because SSL_write() is not meant to be called with a length
          // of zero.
          return text.empty() || SSL_write(ssl, text.data(), static_cast<int>(text.size())) > 0;
        },
        [&] { waitReadable(fd, stopPipe_[0]); });
    SSL_shutdown(ssl);
  }
  SSL_free(ssl);
}

void LocalHttpServer::converse(const std::function<long(char*, size_t)>& readSome,
                               const std::function<bool(const std::string&)>& write,
                               const std::function<void()>& waitForHangUp) {
  std::string data;
  size_t headerEnd = std::string::npos;
  size_t wanted = 0;
  char buf[4096];
  // Reads until the blank line is found and then until the body is complete. With 100 bytes of
  // headers and a Content-Length of 5 it stops at 109 bytes, 4 of them the blank line's.
  while (headerEnd == std::string::npos || data.size() < headerEnd + 4 + wanted) {
    long n = readSome(buf, sizeof buf);
    // The client left or the server is stopping: a request cut short is neither recorded nor
    // answered.
    if (n <= 0) return;
    data.append(buf, static_cast<size_t>(n));
    if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
      const char* key = "Content-Length:";
      size_t at = data.find(key);
      // The name must stand before the blank line, so the same text in a body does not count. 15
      // is the length of the key.
      if (at != std::string::npos && at < headerEnd) wanted = std::strtoul(data.c_str() + at + 15, nullptr, 10);
    }
  }
  Received r;
  // In "GET /hello HTTP/1.1" the spaces are at 3 and 10, so the path is the 6 characters from
  // position 4.
  size_t sp1 = data.find(' '), sp2 = data.find(' ', sp1 + 1);
  r.method = data.substr(0, sp1);
  r.path = data.substr(sp1 + 1, sp2 - sp1 - 1);
  r.headers = data.substr(0, headerEnd);
  r.body = data.substr(headerEnd + 4, wanted);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Recorded before any answer, so a test can see a request to /hang or /drip while it is still
    // open.
    received_.push_back(r);
  }
  if (r.path == "/hang") {
    waitForHangUp();  // never answers; the next client waits until this one gives up
    return;
  }
  const long dripped = sizeAfter(r.path, "/drip/");
  if (dripped >= 0) {
    if (!write(head("200 OK", "Content-Length: " + std::to_string(dripped) + "\r\n"))) return;
    const std::string step(110, 'x');
    for (long sent = 0; sent < dripped && !stop_; sent += static_cast<long>(step.size())) {
      // The last piece is cut to fit the declared length: /drip/250 sends 110, 110 and 30 bytes.
      if (!write(step.substr(0, static_cast<size_t>(std::min<long>(110, dripped - sent))))) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return;
  }
  if (r.path == "/endless") {
    if (!write(head("200 OK", ""))) return;
    const std::string block(16 * 1024, 'x');
    while (!stop_ && write(block)) {
    }
    return;
  }
  write(reply(r.path, r.body));
}

std::string LocalHttpServer::reply(const std::string& path, const std::string& body) const {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // A redirect wins over the paths below, but not over /hang, /drip and /endless, which
    // converse() handles before it calls this.
    auto redirect = redirects_.find(path);
    if (redirect != redirects_.end()) {
      return head("302 Found", "Location: " + redirect->second + "\r\nContent-Length: 0\r\n");
    }
  }
  long size = sizeAfter(path, "/chunked/");
  if (size >= 0) {
    char line[32];
    // The chunk size is written in hexadecimal, so 65,537 becomes 10001. For size 0 the data chunk
    // is left out, since a chunk of size zero already ends the body.
    std::snprintf(line, sizeof line, "%lx\r\n", size);
    const std::string chunk = size > 0 ? line + std::string(static_cast<size_t>(size), 'x') + "\r\n" : "";
    return head("200 OK", "Transfer-Encoding: chunked\r\n") + chunk + "0\r\n\r\n";
  }
  std::string status = "200 OK", text = "hello", extra;
  if ((size = sizeAfter(path, "/bytes/")) >= 0) text.assign(static_cast<size_t>(size), 'x');
  if ((size = sizeAfter(path, "/gzip/")) >= 0) {
    text = gzipOfZeros(static_cast<size_t>(size));
    extra = "Content-Encoding: gzip\r\n";
  }
  if (path == "/missing") status = "404 Not Found", text = "not here";
  if (path == "/echo") text = body;
  // The length is taken last, from the text as sent, so for /gzip it is the compressed size.
  return head(status, extra + "Content-Length: " + std::to_string(text.size()) + "\r\n") + text;
}
