#pragma once
// Asks the game service for the lobby's button order again
// ("rummy:iq:getbuttonorder"); the order itself comes back as a
// ButtonOrderListenerTask push. The callback gets a new text, "Success" for
// a "result" and "Error" otherwise. Lives on the XMPP thread.

#include <string>

#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class GetButtonOrderTask : public buzz::XmppNotifierTask<std::string> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:getbuttonorder";

  GetButtonOrderTask() = default;
  ~GetButtonOrderTask() override = default;

  // Builds the empty query to the game-service address.
  void sendGetButtonOrderTask();

  static std::string* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  std::string* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override { return Parse(ok, reply); }
};

}  // namespace Zuver_Ediriz
