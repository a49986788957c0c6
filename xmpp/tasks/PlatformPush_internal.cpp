/*
 * Decides from the "from" text alone whether a push or message may be taken, comparing parsed
 * domains with the service setting and the client's own address.
 */
#include "PlatformPush_internal.h"

#include "GameTaskHooks.h"
#include "jingle/buzz/Jid.h"
#include "jingle/buzz/XmppClient.h"

namespace buzz {
namespace internal {

namespace {

bool OnGameService(const Jid& sender) {
  const std::string service = GameTaskHooks::GameServiceDomain();
  // Without a configured service nothing matches. Parsing the setting compares both domains in the
  // same normalised form.
  return !service.empty() && sender.domain() == Jid(service).domain();
}

bool OnClientDomain(XmppClient* client, const Jid& sender) {
  // A task on the detached parent has a null client, which matches no sender.
  return client && client->jid().IsValid() && sender.domain() == client->jid().domain();
}

}  // namespace

bool PushSenderAllowed(XmppClient* client, const std::string& from) {
  if (from.empty()) return true;
  const Jid sender(from);
  if (!sender.IsValid()) return false;
  if (OnGameService(sender)) return true;
  // A bare domain passes here, but node@domain and domain/resource do not.
  return sender.node().empty() && sender.resource().empty() && OnClientDomain(client, sender);
}

bool MessageSenderAllowed(XmppClient* client, const std::string& from) {
  if (PushSenderAllowed(client, from)) return true;
  const Jid sender(from);
  return sender.IsValid() && OnClientDomain(client, sender);
}

}  // namespace internal
}  // namespace buzz
