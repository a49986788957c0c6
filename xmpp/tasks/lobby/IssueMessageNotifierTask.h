#pragma once
// A typed support message ("rummy:iq:supportmessage"), sent to the current
// table. The callback gets a new text: "Success" or kError.
// Lives on the XMPP thread; the receiver owns the record.

#include <string>

#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class IssueMessageNotifierTask : public buzz::XmppNotifierTask<std::string> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:supportmessage";

  IssueMessageNotifierTask() = default;
  ~IssueMessageNotifierTask() override = default;

  static constexpr char kError[] = "Error occured while sending support message";

  // "type", "message", "platform", "version", to `to`.
  void sendIssueMessage(const std::string& to, const std::string& type, const std::string& message,
                        const std::string& platform, const std::string& version);

  static std::string* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  std::string* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override { return Parse(ok, reply); }
};

}  // namespace Zuver_Ediriz
