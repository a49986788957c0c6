/*
 * Builds an IQ set from a player id, a permission type and a platform, and ignores what the reply
 * contains.
 */
#include "NotifyPermissionDenial.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(NotifyPermissionDenial::kNamespace);
  return names;
}
}  // namespace

// The three strings look alike to the compiler, and the parameters run in the opposite order to
// the elements below, so a swapped argument goes unnoticed.
void NotifyPermissionDenial::sendToServer(const buzz::Jid& to, const std::string& platform,
                                          const std::string& permission_type, const std::string& player_id) {
  buzz::XmlElement* query = internal::AddQuery(MakePacket(buzz::STR_SET, to), N());
  internal::AddText(query, N()("playerid"), player_id);
  internal::AddText(query, N()("permission_type"), permission_type);
  internal::AddText(query, N()("platform"), platform);
}

CallInfoStruct* NotifyPermissionDenial::Parse(bool, const buzz::XmlElement*) { return nullptr; }

}  // namespace Zuver_Ediriz
