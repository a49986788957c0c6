#pragma once
// Asks to join a multi-table tournament ("rummy:iq:newtournamentjoin"). The
// callback gets a new text, "Success" for a "result" and "Error" otherwise.
// Lives on the XMPP thread.

#include <string>

#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class TournamentJoinNotifierTask : public buzz::XmppNotifierTask<std::string> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:newtournamentjoin";

  TournamentJoinNotifierTask() = default;
  ~TournamentJoinNotifierTask() override = default;

  // "user_id", "mtt_id", "platform", to `to`.
  void askMTTJoinConfirmation(const std::string& to, const std::string& user_id, const std::string& mtt_id,
                              const std::string& platform);

  static std::string* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  std::string* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override { return Parse(ok, reply); }
};

}  // namespace Zuver_Ediriz
