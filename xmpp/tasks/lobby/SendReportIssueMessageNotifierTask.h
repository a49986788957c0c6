#pragma once
// Reports a player at the table ("rummy:iq:supportmessage"). The callback
// gets only ok (the record is always null).
// Lives on the XMPP thread; the receiver owns the record.

#include <string>

#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class SendReportIssueMessageNotifierTask : public buzz::XmppNotifierTask<std::string> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:supportmessage";

  SendReportIssueMessageNotifierTask() = default;
  ~SendReportIssueMessageNotifierTask() override = default;

  // "issue_string" and "player_id", to `to` (the current table).
  void sendReportIssueMessage(const std::string& issue, const std::string& to, const std::string& player_id);

  static std::string* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  std::string* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override { return Parse(ok, reply); }
};

}  // namespace Zuver_Ediriz
