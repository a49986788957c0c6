#ifndef JINGLE_BUZZ_XMPPOUTPUTHANDLER_H_
#define JINGLE_BUZZ_XMPPOUTPUTHANDLER_H_

#include <cstddef>
#include <string>

namespace buzz {

// Where the engine's bytes go: the transport (the XMPP client's socket, or a
// test). Called on the engine's thread, from inside engine calls.
class XmppOutputHandler {
 public:
  virtual ~XmppOutputHandler() = default;
  virtual void WriteOutput(const char* bytes, size_t len) = 0;
  // Secure the connection, checking the server against `domain`. Bytes
  // written from now on go out only once TLS is up.
  virtual void StartTls(const std::string& domain) = 0;
  // The session has ended: close the connection.
  virtual void CloseConnection() = 0;
};

}  // namespace buzz

#endif  // JINGLE_BUZZ_XMPPOUTPUTHANDLER_H_
