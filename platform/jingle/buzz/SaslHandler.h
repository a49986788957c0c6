#ifndef JINGLE_BUZZ_SASLHANDLER_H_
#define JINGLE_BUZZ_SASLHANDLER_H_

#include <memory>
#include <string>
#include <vector>

#include "jingle/buzz/SaslMechanism.h"

namespace buzz {

// Chooses and creates the SASL mechanism of a login. The engine owns it
// (XmppEngine::SetSaslHandler); the login task uses it on the XMPP thread.
class SaslHandler {
 public:
  virtual ~SaslHandler() = default;
  // One of `mechanisms` (the server's names, in its order), or empty when
  // none is acceptable. `encrypted`: the stream is secured by TLS.
  virtual std::string ChooseBestSaslMechanism(const std::vector<std::string>& mechanisms,
                                              bool encrypted) = 0;
  // A new mechanism of that name (the caller owns it), or null.
  virtual std::unique_ptr<SaslMechanism> CreateSaslMechanism(const std::string& mechanism) = 0;
};

}  // namespace buzz

#endif  // JINGLE_BUZZ_SASLHANDLER_H_
