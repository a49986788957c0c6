#include "PlatformPush_internal.h"

#include "GameTaskHooks.h"
#include "jingle/buzz/Jid.h"
#include "jingle/buzz/XmppClient.h"

namespace buzz {
namespace internal {

bool PushSenderAllowed(XmppClient* client, const std::string& from) {
  if (from.empty()) return true;
  Jid sender(from);
  if (!sender.IsValid()) return false;
  const std::string service = GameTaskHooks::GameServiceDomain();
  if (!service.empty() && sender.domain() == Jid(service).domain()) return true;
  return client && client->jid().IsValid() && sender.domain() == client->jid().domain();
}

}  // namespace internal
}  // namespace buzz
