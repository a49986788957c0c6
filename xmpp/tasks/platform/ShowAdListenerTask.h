#pragma once
// A request to show an ad ("game:iq:ad"). Lives on the XMPP thread; the
// signal is raised there (see PlatformIqListener_internal.h).

#include <string>

#include "PlatformIqListener_internal.h"
#include "jingle/sigslot/sigslot.h"

namespace buzz {

class ShowAdListenerTask : public internal::PlatformIqListener {
 public:
  explicit ShowAdListenerTask(XmppTaskParentInterface* parent);

  // (time value, provider): the time value is the XMPP clock's current time
  // in milliseconds plus the "timeout" (a decimal integer, 0 when missing or
  // not a number) divided by 1000; the provider is empty when missing.
  sigslot::signal2<double, const std::string&> SignalShowAd;

 protected:
  void OnPush(const XmlElement& push, const XmlElement& query) override;
};

}  // namespace buzz
