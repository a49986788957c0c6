#pragma once
// The server offers the tutorial ("rummy:iq:broadcast:showtutorial"). The
// push carries nothing: the callback always gets null. Lives on the XMPP
// thread for the connection.

#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class ShowTutorialViewListenerTask : public buzz::XmppListenerTask<void> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:broadcast:showtutorial";

  ShowTutorialViewListenerTask();
  ~ShowTutorialViewListenerTask() override = default;

  static void* Parse(const buzz::XmlElement* push);

 protected:
  void* ExtractFromPacket(const buzz::XmlElement* push) override { return Parse(push); }
};

}  // namespace Zuver_Ediriz
