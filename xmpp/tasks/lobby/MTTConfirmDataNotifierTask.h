#pragma once
// Answers a seat-confirmation prompt ("rummy:iq:mttconfirmdata"), echoing
// its id. The callback gets only ok (the record is always null). Lives on
// the XMPP thread.

#include <string>

#include "xmpp/records/MTTConfirmDataStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class MTTConfirmDataNotifierTask : public buzz::XmppNotifierTask<MTTConfirmDataStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:mttconfirmdata";

  MTTConfirmDataNotifierTask() = default;
  ~MTTConfirmDataNotifierTask() override = default;

  // "confirmation" ("yes" or "no") and "id", to `to`.
  void sendConfirmationToServer(const std::string& to, const std::string& confirmation, const std::string& id);

  static MTTConfirmDataStruct* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  MTTConfirmDataStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override {
    return Parse(ok, reply);
  }
};

}  // namespace Zuver_Ediriz
