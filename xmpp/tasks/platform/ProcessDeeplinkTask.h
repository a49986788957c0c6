#pragma once
// Listener of the server's deep-link pushes: an iq with "query" in
// "velmo:game:deeplink" holding "deeplink". Each push becomes a new
// DeeplinkData handed to the callback on the main thread (the receiver owns
// it); a "set" is answered with an empty result.
//
// Lives on the XMPP thread for the whole connection (see XmppListenerTask).

#include "xmpp/records/DeeplinkData.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace talk_common {

class ProcessDeeplinkTask : public buzz::XmppListenerTask<DeeplinkData> {
 public:
  static constexpr char kNamespace[] = "velmo:game:deeplink";

  ProcessDeeplinkTask();
  ~ProcessDeeplinkTask() override = default;

  // Never null; a missing "query" or "deeplink" gives an empty link.
  static DeeplinkData* Parse(const buzz::XmlElement* push);

 protected:
  DeeplinkData* ExtractFromPacket(const buzz::XmlElement* push) override { return Parse(push); }
};

}  // namespace talk_common
