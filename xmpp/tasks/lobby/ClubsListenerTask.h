#pragma once
// The club banner picture address ("rummy:iq:clubbanner"); empty when missing.
// Lives on the XMPP thread for the connection; the callback's receiver owns
// the record.

#include <string>

#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class ClubsListenerTask : public buzz::XmppListenerTask<std::string> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:clubbanner";

  ClubsListenerTask();
  ~ClubsListenerTask() override = default;

  // Never throws; returns a new record.
  static std::string* Parse(const buzz::XmlElement* push);

 protected:
  std::string* ExtractFromPacket(const buzz::XmlElement* push) override { return Parse(push); }
};

}  // namespace Zuver_Ediriz
