#pragma once
// A TCP relay on loopback between the client and the XMPP server, so a test
// can drop the connection under a live session: `cutAll()` resets every
// relayed connection on both sides (a reset, as when a phone loses its
// network), while the listener stays up for the reconnect.
//
// Lives on a thread of its own, started by `start()` and joined by the
// destructor; `cutAll()` and the counters may be called from any thread.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace rummy_test {

class TcpRelay {
 public:
  TcpRelay() = default;
  ~TcpRelay();
  TcpRelay(const TcpRelay&) = delete;
  TcpRelay& operator=(const TcpRelay&) = delete;

  // Listens on 127.0.0.1 on a free port and relays to 127.0.0.1:`targetPort`.
  bool start(int targetPort);
  int port() const { return port_; }
  // Resets every open relayed connection; returns how many were cut.
  int cutAll();
  // Connections accepted so far (the reconnect shows as one more).
  int accepted() const { return accepted_.load(); }
  // While refusing, a new connection is reset at once, as when the network
  // is gone; the listener stays up for the time it comes back.
  void setRefusing(bool refusing) { refusing_ = refusing; }
  // Connections reset by the refusal so far.
  int refused() const { return refused_.load(); }

 private:
  struct Pair {
    int client = -1;
    int server = -1;
  };
  void run();
  void acceptOne();
  bool pump(int from, int to);
  static void reset(int fd);
  void wake();

  int listen_ = -1;
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
  int port_ = 0;
  int target_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> accepted_{0};
  std::atomic<int> refused_{0};
  std::atomic<bool> refusing_{false};
  std::mutex lock_;
  std::vector<Pair> pairs_;  // guarded by lock_
  bool cutPending_ = false;  // guarded by lock_
  int cutCount_ = 0;         // guarded by lock_
  std::thread thread_;
};

}  // namespace rummy_test
