#pragma once
// Claims the time bonus ("rummy:iq:timebonus"). The callback gets a new
// text: "Success" or "Error While Claiming".
// Lives on the XMPP thread; the receiver owns the record.

#include <string>

#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class ClaimBonusNotifierTask : public buzz::XmppNotifierTask<std::string> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:timebonus";

  ClaimBonusNotifierTask() = default;
  ~ClaimBonusNotifierTask() override = default;

  static constexpr char kError[] = "Error While Claiming";

  // An empty "query" to `to`.
  void SetClaimed(const buzz::Jid& to);

  static std::string* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  std::string* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override { return Parse(ok, reply); }
};

}  // namespace Zuver_Ediriz
