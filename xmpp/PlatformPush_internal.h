#pragma once
// Sender checks shared by the platform push tasks (chat messages, roster
// pushes). A push is taken only from the connected server's domain (or with
// no "from": the server itself) or from the game service's domain; anything
// else is refused and logged as a warning by the caller.

#include <string>

namespace buzz {
class XmppClient;

namespace internal {

// True when `from` is empty, or a valid address on the client's domain or
// on the game service's domain (GameTaskHooks::GameServiceDomain).
bool PushSenderAllowed(XmppClient* client, const std::string& from);

}  // namespace internal
}  // namespace buzz
