#pragma once
// Asks for the games list ("game:iq:list"). Lives on the XMPP thread;
// signals are raised there (see PlatformIqRequest_internal.h).

#include <string>
#include <vector>

#include "xmpp/records/GamesListItemStruct.h"
#include "PlatformIqRequest_internal.h"
#include "jingle/sigslot/sigslot.h"

namespace buzz {

class GetGamesListTask : public internal::PlatformIqRequest {
 public:
  using GamesList = std::vector<Zuver_Ediriz::GamesListItemStruct>;

  explicit GetGamesListTask(XmppTaskParentInterface* parent);

  // An iq "get" to `to` with an empty "query"; XMPP_RETURN_BADSTATE once started.
  XmppReturnStatus GetGamesList(const Jid& to);

  // A failed reply: the iq's "error" text, or a fixed text when there is none.
  sigslot::signal1<const std::string&> SignalError;
  // A result with "query": one item per "game", in order. The slot owns the
  // list; with no slot connected it is freed and nothing is raised.
  sigslot::signal1<GamesList*> SignalGamesList;

 protected:
  void OnReplyProcessed(const XmlElement& reply) override;
};

}  // namespace buzz
