#ifndef TESTS_PLATFORM_JINGLE_BUZZ_FAKEXMPPSOCKET_H_
#define TESTS_PLATFORM_JINGLE_BUZZ_FAKEXMPPSOCKET_H_

#include <cstring>
#include <string>

#include "jingle/buzz/AsyncSocket.h"

namespace buzz {
namespace testing {

// A socket the test plays the server on: Connect only records the address;
// the test raises the connection (Open) and feeds the server's bytes
// (Receive); what the client writes collects in `written`.
class FakeXmppSocket : public AsyncSocket {
 public:
  State state() override { return state_; }
  Error error() override { return ERROR_NONE; }
  int GetError() override { return 0; }
  bool Connect(const talk_base::SocketAddress& address) override {
    connected_to = address.ToString();
    state_ = STATE_CONNECTING;
    return connect_result;
  }
  bool Read(char* data, size_t len, size_t* len_read) override {
    *len_read = std::min(len, inbox_.size());
    std::memcpy(data, inbox_.data(), *len_read);
    inbox_.erase(0, *len_read);
    return *len_read > 0;
  }
  bool Write(const char* data, size_t len) override {
    written.append(data, len);
    return true;
  }
  bool Close() override {
    if (state_ == STATE_CLOSED) return false;
    state_ = STATE_CLOSED;
    SignalClosed();
    return true;
  }
  bool StartTls(const std::string& domain) override {
    tls_domain = domain;
    return tls_result;
  }

  void Open() {
    state_ = STATE_OPEN;
    SignalConnected();
  }
  void Receive(const std::string& bytes) {
    inbox_ += bytes;
    SignalRead();
  }
  std::string Take() {
    std::string out;
    out.swap(written);
    return out;
  }

  std::string written;
  std::string connected_to;
  std::string tls_domain;
  bool connect_result = true;
  bool tls_result = true;

 private:
  State state_ = STATE_CLOSED;
  std::string inbox_;
};

}  // namespace testing
}  // namespace buzz

#endif  // TESTS_PLATFORM_JINGLE_BUZZ_FAKEXMPPSOCKET_H_
