#pragma once
// A web page to open ("rummy:iq:openwebview").
// Lives on the XMPP thread for the connection; the receiver owns the record
// (never null).

#include "xmpp/records/OpenWebViewStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class OpenWebViewListnerTask : public buzz::XmppListenerTask<OpenWebViewStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:openwebview";

  OpenWebViewListnerTask();
  ~OpenWebViewListnerTask() override = default;

  static OpenWebViewStruct* Parse(const buzz::XmlElement* push);

 protected:
  OpenWebViewStruct* ExtractFromPacket(const buzz::XmlElement* push) override { return Parse(push); }
};

}  // namespace Zuver_Ediriz
