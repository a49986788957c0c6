#pragma once
// A new display name, picture or expiry token for the logged-in player
// ("rummy:iq:playerinfoupdate"). Lives on the XMPP thread for the
// connection; the receiver owns the record (never null).

#include "xmpp/records/PlayerInfoUpdateStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class PlayerInfoUpdateListenerTask : public buzz::XmppListenerTask<PlayerInfoUpdateStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:playerinfoupdate";

  PlayerInfoUpdateListenerTask();
  ~PlayerInfoUpdateListenerTask() override = default;

  static PlayerInfoUpdateStruct* Parse(const buzz::XmlElement* push);

 protected:
  PlayerInfoUpdateStruct* ExtractFromPacket(const buzz::XmlElement* push) override { return Parse(push); }
};

}  // namespace Zuver_Ediriz
