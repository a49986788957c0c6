#pragma once
// The analytics parameters pushed by the server
// ("game:iq:analyticsparameters"). Lives on the XMPP thread for the whole
// connection (see XmppListenerTask).

#include "xmpp/records/AnalyticsParameter.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace talk_common {

class AnalyticsParameterTask : public buzz::XmppListenerTask<AnalyticsParameter> {
 public:
  AnalyticsParameterTask();

 protected:
  // Each field takes the text of the "query" child of its name; missing ones stay empty.
  AnalyticsParameter* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace talk_common
