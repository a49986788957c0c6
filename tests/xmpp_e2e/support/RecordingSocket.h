#pragma once
// The kit's XMPP socket with taps on the plain stream (above TLS): `onWrite`
// sees every chunk the client writes and may drop it (return false: the
// chunk is reported as written but never sent), `onRead` every chunk read.
//
// The taps run on the thread that drives the client; whatever they touch
// that another thread reads needs its own guard. Header-only (the login
// benchmark uses it too).

#include <cstddef>
#include <functional>
#include <string>

#include "jingle/buzz/AsyncSocket.h"
#include "jingle/buzz/XmppClientSettings.h"
#include "jingle/buzz/XmppSocket.h"
#include "jingle/sigslot/sigslot.h"

namespace rummy_test {

class RecordingSocket : public buzz::AsyncSocket, public sigslot::has_slots<> {
 public:
  struct Taps {
    std::function<bool(const char* data, size_t len)> onWrite;  // false: drop the chunk
    std::function<void(const char* data, size_t len)> onRead;
  };

  RecordingSocket(const buzz::XmppClientSettings& settings, Taps taps) : inner_(settings), taps_(std::move(taps)) {
    inner_.SignalConnected.connect(this, &RecordingSocket::OnConnected);
    inner_.SignalSSLConnected.connect(this, &RecordingSocket::OnSSLConnected);
    inner_.SignalClosed.connect(this, &RecordingSocket::OnClosed);
    inner_.SignalRead.connect(this, &RecordingSocket::OnRead);
    inner_.SignalError.connect(this, &RecordingSocket::OnError);
  }
  // Appends what the client writes to `*written` (same thread only).
  RecordingSocket(const buzz::XmppClientSettings& settings, std::string* written)
      : RecordingSocket(settings, Taps{[written](const char* data, size_t len) {
                                         written->append(data, len);
                                         return true;
                                       },
                                       nullptr}) {}

  State state() override { return inner_.state(); }
  Error error() override { return inner_.error(); }
  int GetError() override { return inner_.GetError(); }
  bool Connect(const talk_base::SocketAddress& address) override { return inner_.Connect(address); }
  bool Read(char* data, size_t len, size_t* len_read) override {
    const bool ok = inner_.Read(data, len, len_read);
    if (ok && *len_read > 0 && taps_.onRead) taps_.onRead(data, *len_read);
    return ok;
  }
  bool Write(const char* data, size_t len) override {
    if (taps_.onWrite && !taps_.onWrite(data, len)) return true;
    return inner_.Write(data, len);
  }
  bool Close() override { return inner_.Close(); }
  bool StartTls(const std::string& domain) override { return inner_.StartTls(domain); }

 private:
  void OnConnected() { SignalConnected(); }
  void OnSSLConnected() { SignalSSLConnected(); }
  void OnClosed() { SignalClosed(); }
  void OnRead() { SignalRead(); }
  void OnError() { SignalError(); }

  buzz::XmppSocket inner_;
  Taps taps_;
};

}  // namespace rummy_test
