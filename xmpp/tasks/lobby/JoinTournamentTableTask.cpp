/*
 * Asks for a seat at a tournament level, optionally with the player's position, and reads back the
 * table that answered. requestTournamentTable builds the query field by field; Parse later
 * separates failure, a reply without a query, and success.
 */
#include "JoinTournamentTableTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(JoinTournamentTableTask::kNamespace);
  return names;
}

// Uses find rather than operator[], which could not be called on a const map; a missing key gives
// an empty string.
std::string Entry(const std::map<std::string, std::string>& map, const std::string& key) {
  auto it = map.find(key);
  return it == map.end() ? std::string() : it->second;
}
}  // namespace

void JoinTournamentTableTask::requestTournamentTable(const buzz::Jid& to, std::map<std::string, std::string> location,
                                                     const std::string& network_type, int level,
                                                     const std::string& extra) {
  buzz::XmlElement* query = internal::AddQuery(MakePacket(buzz::STR_SET, to), N());
  internal::AddOwn(query, N()("level"), std::to_string(level));
  if (!extra.empty()) internal::AddOwn(query, N()("Extra"), extra);
  // One entry is enough to send both coordinates: with only "latitude" set to "12.5", "longitude"
  // is added with an empty text.
  if (!location.empty()) {
    buzz::XmlElement* position = internal::AddOwn(query, N()("position"));
    internal::AddOwn(position, N()("latitude"), Entry(location, "latitude"));
    internal::AddOwn(position, N()("longitude"), Entry(location, "longitude"));
  }
  internal::AddOwn(query, N()("network_type"), network_type);
}

JoinTournamentStruct* JoinTournamentTableTask::Parse(bool ok, const buzz::XmlElement* reply) {
  // Failure is tested before the query is looked up, so a failed reply without a query still gives
  // a record and not null.
  if (!ok) {
    auto* failed = new JoinTournamentStruct();
    failed->error = internal::Text(reply, N()("error"));
    return failed;
  }
  const buzz::XmlElement* query = internal::Query(reply, N());
  if (!query) return nullptr;
  auto* joined = new JoinTournamentStruct();
  joined->table_jid = internal::BareFrom(reply);
  joined->level = internal::Text(query, N()("level"));
  return joined;
}

}  // namespace Zuver_Ediriz
