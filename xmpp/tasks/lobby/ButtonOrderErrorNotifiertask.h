#pragma once
// Reports lobby buttons with an issue ("rummy:iq:buttonerror"): one
// "buttonname" per name. The callback gets a new text, "Success" for a
// "result" and "Error" otherwise. Lives on the XMPP thread.

#include <string>
#include <vector>

#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class ButtonOrderErrorNotifiertask : public buzz::XmppNotifierTask<std::string> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:buttonerror";

  ButtonOrderErrorNotifiertask() = default;
  ~ButtonOrderErrorNotifiertask() override = default;

  // Builds the query to the game-service address; `names` stays the caller's.
  void sendButtonOrderIssue(const std::vector<std::string>& names);

  static std::string* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  std::string* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override { return Parse(ok, reply); }
};

}  // namespace Zuver_Ediriz
