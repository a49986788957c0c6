#pragma once
// Another player's answer to a game request ("game:iq:reply"). Lives on the
// XMPP thread; the signal is raised there (see PlatformIqListener_internal.h).

#include <string>

#include "PlatformIqListener_internal.h"
#include "jingle/sigslot/sigslot.h"

namespace buzz {

class GameRequestResponseListenerTask : public internal::PlatformIqListener {
 public:
  explicit GameRequestResponseListenerTask(XmppTaskParentInterface* parent);

  // (game, gameid, player, accept, baazi), only for pushes of type "set"; the
  // three texts are taken only when all three are present (else all empty).
  sigslot::signal5<const std::string&, const std::string&, const std::string&, bool, bool>
      SignalGameRequestResponse;

 protected:
  void OnPush(const XmlElement& push, const XmlElement& query) override;
};

}  // namespace buzz
