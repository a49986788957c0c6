#pragma once
// Listener of the friends list the game server pushes after login: an iq
// with "query" in "velmo:game:contacts" holding "friend" elements and
// optionally "end". Each push becomes a new FriendInfoStrct for the callback
// on the main thread (the receiver owns it); a "set" is answered with an
// empty result.
//
// Lives on the XMPP thread for the whole connection (see XmppListenerTask).

#include "xmpp/records/FriendInfoStrct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace buzz {

class FriendsInfoTask : public XmppListenerTask<FriendInfoStrct> {
 public:
  FriendsInfoTask();
  ~FriendsInfoTask() override = default;

  // Never null; a push without "query" gives an empty list.
  static FriendInfoStrct* Parse(const XmlElement* push);

 protected:
  FriendInfoStrct* ExtractFromPacket(const XmlElement* push) override { return Parse(push); }
};

}  // namespace buzz
