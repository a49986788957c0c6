#pragma once
// Sender checks shared by the push tasks.
//
// An iq push (game broadcasts, platform pushes) is taken only from the
// connected server itself (no "from", or its bare domain) or from an address
// on the game service's domain (tables included). A user on the server's
// domain is not the server: another player could otherwise forge results,
// turns or deep links.
//
// A chat message may also come from any user of the server's domain (players
// write to each other); other senders are refused. Refusals are logged as
// warnings by the caller.

#include <string>

namespace buzz {
class XmppClient;

namespace internal {

// True when `from` is empty, the client's bare domain, or a valid address on
// the game service's domain (GameTaskHooks::GameServiceDomain).
bool PushSenderAllowed(XmppClient* client, const std::string& from);

// PushSenderAllowed, or any valid address on the client's domain.
bool MessageSenderAllowed(XmppClient* client, const std::string& from);

}  // namespace internal
}  // namespace buzz
