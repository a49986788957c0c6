#pragma once
// An ad pushed by the server ("game:iq:velmoad"). Lives on the XMPP thread;
// the signal is raised there (see PlatformIqListener_internal.h).

#include <string>

#include "PlatformIqListener_internal.h"
#include "jingle/sigslot/sigslot.h"

namespace buzz {

class VelmoAdListenerTask : public internal::PlatformIqListener {
 public:
  explicit VelmoAdListenerTask(XmppTaskParentInterface* parent);

  // (link, clicklink); missing texts are empty.
  sigslot::signal2<const std::string&, const std::string&> SignalAd;

 protected:
  void OnPush(const XmlElement& push, const XmlElement& query) override;
};

}  // namespace buzz
