#pragma once
// The player's date-of-birth check status ("rummy:iq:dobverificationdata"):
// the "dob_status" text, empty when missing.
// Lives on the XMPP thread for the connection; the receiver owns the record
// (never null).

#include <string>

#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class DobInfoListenerTask : public buzz::XmppListenerTask<std::string> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:dobverificationdata";

  DobInfoListenerTask();
  ~DobInfoListenerTask() override = default;

  static std::string* Parse(const buzz::XmlElement* push);

 protected:
  std::string* ExtractFromPacket(const buzz::XmlElement* push) override { return Parse(push); }
};

}  // namespace Zuver_Ediriz
