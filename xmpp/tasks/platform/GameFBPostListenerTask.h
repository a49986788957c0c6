#pragma once
// A text for a Facebook post pushed by the server ("game:iq:fbpost"). Lives
// on the XMPP thread for the whole connection (see XmppListenerTask).

#include <string>

#include "xmpp/tasks/XmppListenerTask.h"

namespace buzz {

class GameFBPostListenerTask : public XmppListenerTask<std::string> {
 public:
  GameFBPostListenerTask();

 protected:
  // A new text: the "post" of a "set" push (empty when missing); empty for
  // any other type.
  std::string* ExtractFromPacket(const XmlElement* push) override;
};

}  // namespace buzz
