#pragma once
// A game request from another player ("game:iq:confirm"). Lives on the XMPP
// thread; the signal is raised there (see PlatformIqListener_internal.h).

#include <string>

#include "PlatformIqListener_internal.h"
#include "jingle/sigslot/sigslot.h"

namespace buzz {

class GameRequestListenerTask : public internal::PlatformIqListener {
 public:
  explicit GameRequestListenerTask(XmppTaskParentInterface* parent);

  // (game, gameid, player, dealer, baazi), only for pushes of type "set";
  // missing texts are empty, the flags tell whether the element is present.
  sigslot::signal5<const std::string&, const std::string&, const std::string&, bool, bool> SignalGameRequest;

 protected:
  void OnPush(const XmlElement& push, const XmlElement& query) override;
};

}  // namespace buzz
