#pragma once
// Invites friends to a private table ("rummy:iq:invitefriend"); the record
// is never null.
// Lives on the XMPP thread; the receiver owns the record.

#include <string>
#include <vector>

#include "xmpp/records/GameRequestSuccessStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class InviteFriendsToPrivateTableTask : public buzz::XmppNotifierTask<GameRequestSuccessStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:invitefriend";

  InviteFriendsToPrivateTableTask() = default;
  ~InviteFriendsToPrivateTableTask() override = default;

  static constexpr char kDefaultError[] = "Error occured while syncing game";
  // One "friend" (the bare address) per entry of `friends`, to `to` (the
  // table); `friends` stays the caller's.
  void inviteFriend(const std::string& to, const std::vector<buzz::Jid>& friends);

  static GameRequestSuccessStruct* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  GameRequestSuccessStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override {
    return Parse(ok, reply);
  }
};

}  // namespace Zuver_Ediriz
