/*
 * Forwards bytes between accepted client connections and one server connection opened for each,
 * all on a single thread around `poll()`. Other threads never touch the relayed sockets: they set
 * a flag and write to a pipe that wakes the poll, and the relay's thread then does the work. The
 * list of pairs and the cut request are shared under `lock_`, while the stop and refusal flags and
 * the counters are atomics. A pair lives until either side ends or fails, or until a cut resets
 * both.
 */
#include "TcpRelay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace rummy_test {

namespace {

sockaddr_in loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

}  // namespace

TcpRelay::~TcpRelay() {
  // The flag goes up before the wake-up, so the woken loop sees it. Descriptors are closed only
  // after the join, when nothing polls them any more.
  stop_ = true;
  wake();
  if (thread_.joinable()) thread_.join();
  for (const Pair& pair : pairs_) {
    ::close(pair.client);
    ::close(pair.server);
  }
  for (int fd : {listen_, wakeRead_, wakeWrite_}) {
    if (fd >= 0) ::close(fd);
  }
}

bool TcpRelay::start(int targetPort) {
  target_ = targetPort;
  listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (listen_ < 0) return false;
  const int on = 1;
  ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
  // Port 0 lets the system choose a free port; `getsockname()` below reads back which one.
  sockaddr_in address = loopback(0);
  if (::bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) return false;
  if (::listen(listen_, 8) != 0) return false;
  socklen_t length = sizeof(address);
  if (::getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length) != 0) return false;
  port_ = ntohs(address.sin_port);
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return false;
  wakeRead_ = pipeEnds[0];
  wakeWrite_ = pipeEnds[1];
  thread_ = std::thread([this] { run(); });
  return true;
}

int TcpRelay::cutAll() {
  std::unique_lock<std::mutex> hold(lock_);
  cutPending_ = true;
  wake();
  // The relay's thread does the cut, so no descriptor is closed under its poll.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (cutPending_ && std::chrono::steady_clock::now() < deadline) {
    // The lock is released while sleeping, since the relay's thread needs it to do the cut and
    // clear the flag.
    hold.unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    hold.lock();
  }
  return cutCount_;
}

void TcpRelay::wake() {
  if (wakeWrite_ < 0) return;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(wakeWrite_, &byte, 1);
}

void TcpRelay::reset(int fd) {
  // A zero linger makes close() send a reset instead of an orderly end.
  linger hard{1, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof(hard));
  ::close(fd);
}

void TcpRelay::acceptOne() {
  const int client = ::accept(listen_, nullptr, nullptr);
  if (client < 0) return;
  // The connection has to be accepted before it can be reset, so a refused client sees its
  // connection open and then break.
  if (refusing_) {
    ++refused_;
    reset(client);
    return;
  }
  const int server = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = loopback(target_);
  if (server < 0 || ::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    if (server >= 0) ::close(server);
    reset(client);
    return;
  }
  // Counts only connections whose server side was reached; refused ones and failed connects are
  // left out.
  ++accepted_;
  std::lock_guard<std::mutex> hold(lock_);
  pairs_.push_back({client, server});
}

bool TcpRelay::pump(int from, int to) {
  char buffer[16384];
  const ssize_t got = ::read(from, buffer, sizeof(buffer));
  // Zero is an orderly end and a negative value an error; both end the whole pair, so a
  // half-closed connection is not kept.
  if (got <= 0) return false;
  ssize_t sent = 0;
  // A write may take only part of the buffer: if 1000 bytes were read and 600 written, the next
  // round sends the remaining 400.
  while (sent < got) {
    const ssize_t n = ::write(to, buffer + sent, static_cast<size_t>(got - sent));
    if (n <= 0) return false;
    sent += n;
  }
  return true;
}

void TcpRelay::run() {
  while (!stop_) {
    std::vector<pollfd> fds{{listen_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
    std::vector<Pair> pairs;
    {
      std::lock_guard<std::mutex> hold(lock_);
      if (cutPending_) {
        // Counts pairs, not sockets: two relayed connections mean four resets and a result of 2.
        cutCount_ = static_cast<int>(pairs_.size());
        for (const Pair& pair : pairs_) {
          reset(pair.client);
          reset(pair.server);
        }
        pairs_.clear();
        cutPending_ = false;
      }
      // Polling and pumping work on a copy, so the lock is not held while they block. The copy
      // stays valid because only this thread changes the list once running.
      pairs = pairs_;
    }
    for (const Pair& pair : pairs) {
      fds.push_back({pair.client, POLLIN, 0});
      fds.push_back({pair.server, POLLIN, 0});
    }
    // The timeout makes the loop look at its flags at least every 200 ms while idle, even without
    // a wake-up.
    if (::poll(fds.data(), fds.size(), 200) <= 0) continue;
    if (fds[1].revents) {
      char drain[64];
      // Empties the pipe, which would otherwise keep every later poll returning at once.
      [[maybe_unused]] const ssize_t n = ::read(wakeRead_, drain, sizeof(drain));
    }
    if (fds[0].revents & POLLIN) acceptOne();
    std::vector<Pair> closed;
    for (size_t i = 0; i < pairs.size(); ++i) {
      // Slots 0 and 1 are the listener and the pipe, so pair 0 has slots 2 and 3, and pair 1 has 4
      // and 5. A pair accepted just above is not in the copy and waits for the next round.
      const pollfd& fromClient = fds[2 + 2 * i];
      const pollfd& fromServer = fds[3 + 2 * i];
      bool open = true;
      if (fromClient.revents) open = pump(pairs[i].client, pairs[i].server);
      if (open && fromServer.revents) open = pump(pairs[i].server, pairs[i].client);
      if (!open) closed.push_back(pairs[i]);
    }
    if (closed.empty()) continue;
    std::lock_guard<std::mutex> hold(lock_);
    for (const Pair& gone : closed) {
      ::close(gone.client);
      ::close(gone.server);
      for (auto it = pairs_.begin(); it != pairs_.end(); ++it) {
        // A client descriptor is unique among the listed pairs, so it is enough to find the entry.
        if (it->client == gone.client) {
          pairs_.erase(it);
          break;
        }
      }
    }
  }
}

}  // namespace rummy_test
