#ifndef JINGLE_BUZZ_ASYNCSOCKET_H_
#define JINGLE_BUZZ_ASYNCSOCKET_H_

#include <cstddef>
#include <string>

#include "jingle/sigslot/sigslot.h"
#include "jingle/talk_base/SocketAddress.h"

namespace buzz {

// The byte stream an XmppClient talks over. Lives on the XMPP thread;
// signals fire there.
class AsyncSocket {
 public:
  enum State {
    STATE_CLOSED = 0,
    STATE_CLOSING = 1,
    STATE_CONNECTING = 2,
    STATE_OPEN = 3,
    STATE_TLS_CONNECTING = 4,
    STATE_TLS_OPEN = 5,
  };
  enum Error {
    ERROR_NONE = 0,
    ERROR_WINSOCK = 1,  // a socket call failed; GetError() has the errno
    ERROR_DNS = 2,
    ERROR_WRONGSTATE = 3,
    ERROR_SSL = 4,
  };

  virtual ~AsyncSocket() = default;
  virtual State state() = 0;
  virtual Error error() = 0;
  virtual int GetError() = 0;  // errno-style detail of error()

  // Starts connecting; SignalConnected or SignalClosed follows.
  virtual bool Connect(const talk_base::SocketAddress& address) = 0;
  // Reads what is there; true with `*len_read` > 0 when something was read.
  virtual bool Read(char* data, size_t len, size_t* len_read) = 0;
  // Queues the bytes and sends what the socket takes.
  virtual bool Write(const char* data, size_t len) = 0;
  // Closes; raises SignalClosed unless already closed.
  virtual bool Close() = 0;
  // Secures the connection, checking the server's certificate against
  // `domain`; SignalSSLConnected follows.
  virtual bool StartTls(const std::string& domain) = 0;

  sigslot::signal0<> SignalConnected;
  sigslot::signal0<> SignalSSLConnected;
  sigslot::signal0<> SignalClosed;
  sigslot::signal0<> SignalRead;
  sigslot::signal0<> SignalError;
};

}  // namespace buzz

#endif  // JINGLE_BUZZ_ASYNCSOCKET_H_
