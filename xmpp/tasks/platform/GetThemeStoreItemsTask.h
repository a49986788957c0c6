#pragma once
// Asks for the theme catalogue ("game:iq:themeitems"). Lives on the XMPP
// thread; signals are raised there (see PlatformIqRequest_internal.h).

#include <string>

#include "PlatformIqRequest_internal.h"
#include "xmpp/records/VirtualThemeStore.h"
#include "jingle/sigslot/sigslot.h"

namespace buzz {

class GetThemeStoreItemsTask : public internal::PlatformIqRequest {
 public:
  explicit GetThemeStoreItemsTask(XmppTaskParentInterface* parent);

  // An iq "get" to `to` with an empty "query"; `tag` is kept and given back
  // with the result. XMPP_RETURN_BADSTATE once started.
  XmppReturnStatus GetThemeStoreItems(const Jid& to, const std::string& tag);

  sigslot::signal1<const std::string&> SignalError;  // always the empty text
  // (tag, store): the slot owns the store; with no slot connected the store
  // is freed and nothing is raised.
  sigslot::signal2<const std::string&, VirtualThemeStore*> SignalThemeStore;

 protected:
  void OnReplyArrived(const XmlElement& reply) override;

 private:
  std::string tag_;
};

}  // namespace buzz
