#pragma once
// Buys a theme ("game:iq:purchasetheme"). Lives on the XMPP thread; signals
// are raised there (see PlatformIqRequest_internal.h).

#include <string>

#include "PlatformIqRequest_internal.h"
#include "xmpp/records/VirtualTheme.h"
#include "jingle/sigslot/sigslot.h"

namespace buzz {

class GamePurchaseThemeTask : public internal::PlatformIqRequest {
 public:
  explicit GamePurchaseThemeTask(XmppTaskParentInterface* parent);

  // An iq "get" to `to` whose "query" holds "index" (left out when the index
  // is "0"); name, index and cost are kept for the reply. XMPP_RETURN_BADSTATE
  // once started.
  XmppReturnStatus purchaseTheme(const Jid& to, const std::string& name, const std::string& index,
                                 const std::string& cost);

  // A failed reply: `from`, the iq's "error" text and the kept name, index, cost.
  sigslot::signal1<VirtualTheme> SignalPurchaseError;
  // A result: `from`, the kept name, and "cost" ("0"), "index" ("-1"), "url"
  // and "hash" of "query" (defaults in brackets).
  sigslot::signal1<VirtualTheme> SignalPurchaseSuccess;

 protected:
  void OnReplyArrived(const XmlElement& reply) override;

 private:
  std::string name_;
  std::string index_;
  std::string cost_;
};

}  // namespace buzz
