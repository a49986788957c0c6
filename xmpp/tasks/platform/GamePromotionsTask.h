#pragma once
// Asks for the other games the lobby advertises ("game:iq:promotions"); sent
// to the XMPP domain. Lives on the XMPP thread (see XmppNotifierTask).

#include <string>
#include <vector>

#include "xmpp/records/PromotionalGame.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace buzz {

class GamePromotionsTask : public XmppNotifierTask<std::vector<PromotionalGame>> {
 public:
  // An iq "get" to `to` whose "query" holds "platform". Returns
  // XMPP_RETURN_OK, or XMPP_RETURN_BADSTATE (nothing built) once started.
  XmppReturnStatus GetPromotionalGames(const std::string& to, const std::string& platform);

 protected:
  // Whatever the type, a new list: one game per "app" of "query", in order.
  std::vector<PromotionalGame>* ExtractFromPacket(bool ok, const XmlElement* reply) override;
};

}  // namespace buzz
