#pragma once
// Reports the chosen card layout; sent to the game service ("rummy:iq:tierselection"). Lives on
// the XMPP thread (see XmppNotifierTask).

#include <string>

#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class TierSelectionNotifierTask : public buzz::XmppNotifierTask<std::string> {
 public:
  void notifyTierStatus(const std::string& tier_data, const std::string& tableid);

 protected:
  // Always null: the callback learns only ok.
  std::string* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace Zuver_Ediriz
