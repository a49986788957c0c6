#pragma once
// The in-app review prompt ("rummy:iq:inappreview").
// Lives on the XMPP thread for the connection; the receiver owns the record
// (never null).

#include "xmpp/records/ShowInAppReviewStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class ShowInAppReviewTask : public buzz::XmppListenerTask<ShowInAppReviewStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:inappreview";

  ShowInAppReviewTask();
  ~ShowInAppReviewTask() override = default;

  static ShowInAppReviewStruct* Parse(const buzz::XmlElement* push);

 protected:
  ShowInAppReviewStruct* ExtractFromPacket(const buzz::XmlElement* push) override { return Parse(push); }
};

}  // namespace Zuver_Ediriz
