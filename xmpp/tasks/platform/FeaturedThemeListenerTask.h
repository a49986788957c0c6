#pragma once
// The featured theme pushed by the server ("game:iq:broadcast:featuredtheme").
// Lives on the XMPP thread; the signal is raised there (see
// PlatformIqListener_internal.h).

#include "PlatformIqListener_internal.h"
#include "xmpp/records/VirtualTheme.h"
#include "jingle/sigslot/sigslot.h"

namespace buzz {

class FeaturedThemeListenerTask : public internal::PlatformIqListener {
 public:
  explicit FeaturedThemeListenerTask(XmppTaskParentInterface* parent);

  // The first "theme" of "query" (an empty theme when there is none).
  sigslot::signal1<VirtualTheme> SignalFeaturedTheme;

 protected:
  void OnPush(const XmlElement& push, const XmlElement& query) override;
};

}  // namespace buzz
