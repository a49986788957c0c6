/*
 * Asks where a given player is seated and reads the table's details from the reply. The request
 * stores the player's id in the instance, and ExtractFromPacket passes it on to the static Parse,
 * so the two calls share that one field.
 */
#include "LeaderboardFriendInfoTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(LeaderboardFriendInfoTask::kNamespace);
  return names;
}
}  // namespace

void LeaderboardFriendInfoTask::GetLeaderboardFriendInfo(const std::string& to, const std::string& player_id) {
  // Kept for the reply; a second call on the same instance would overwrite it.
  player = player_id;
  buzz::XmlElement* iq = MakePacket(buzz::STR_SET, buzz::Jid(to));
  auto* query = new buzz::XmlElement(N()("query"), true);
  iq->AddElement(query);
  internal::AddText(query, N()("player"), player_id);
}

PlayerTableInfo* LeaderboardFriendInfoTask::Parse(bool ok, const buzz::XmlElement* reply,
                                                  const std::string& requested_player) {
  const buzz::XmlElement* query = internal::Query(reply, N());
  if (!query) return nullptr;
  auto* info = new PlayerTableInfo();
  info->tableid = internal::Text(query, N()("tableid"));
  if (!ok) {
    info->error = kError;
    return info;
  }
  info->tabletype = internal::Text(query, N()("tabletype"));
  info->text = internal::Text(query, N()("text"));
  // The requested id goes in first and the reply may replace it: asked for "p7", a reply without
  // "player" gives "p7", one naming "p8" gives "p8".
  info->player = requested_player;
  internal::TextIfPresent(query, N()("player"), &info->player);
  info->join = internal::Has(query, N()("join"));
  return info;
}

}  // namespace Zuver_Ediriz
