#pragma once
// Asks for the theme store's hash ("game:iq:themehash"). Lives on the XMPP
// thread; signals are raised there (see PlatformIqRequest_internal.h).

#include <string>

#include "PlatformIqRequest_internal.h"
#include "jingle/sigslot/sigslot.h"

namespace buzz {

class GetThemeStoreHashTask : public internal::PlatformIqRequest {
 public:
  explicit GetThemeStoreHashTask(XmppTaskParentInterface* parent);

  // An iq "get" to `to` with an empty "query"; XMPP_RETURN_BADSTATE once started.
  XmppReturnStatus GetThemeStoreHash(const Jid& to);

  sigslot::signal1<const std::string&> SignalError;      // always the empty text
  sigslot::signal1<const std::string&> SignalThemeHash;  // "themehash" of a result

 protected:
  void OnReplyArrived(const XmlElement& reply) override;
};

}  // namespace buzz
