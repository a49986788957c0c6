/*
 * Sends the player's pool choices to the game service in a "set" iq and turns the reply into a
 * JoinTournamentStruct. Success and failure fill different fields of that record, so a consumer
 * has to tell them apart before reading it.
 */
#include "CreatePoolRummyTableNotifierTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:joinpool";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kLevel(kNs, "level");
const buzz::QName kPoolType(kNs, "pool_type");
const buzz::QName kNoOfPlayer(kNs, "no_of_player");
const buzz::QName kPosition(kNs, "position");
const buzz::QName kLatitude(kNs, "latitude");
const buzz::QName kLongitude(kNs, "longitude");
const buzz::QName kNetworkType(kNs, "network_type");
const buzz::QName kError(kNs, "error");
const buzz::QName kBuyChip(kNs, "buy_chip");

}  // namespace

using namespace internal;

void CreatePoolRummyTableNotifierTask::createPoolRummyTable(const std::string& level, const std::string& pool_type,
                                                            const std::string& number_of_players,
                                                            const std::map<std::string, std::string>& location,
                                                            const std::string& network_type) {
  buzz::XmlElement* query = AddQuery(MakePacket("set", buzz::Jid(GameServiceAddress())), kQuery);
  AddText(query, kLevel, level);
  AddText(query, kPoolType, pool_type);
  AddText(query, kNoOfPlayer, number_of_players);
  // The braces are positional: container name first, then latitude, then longitude.
  AddPosition(query, {kPosition, kLatitude, kLongitude}, location);
  AddText(query, kNetworkType, network_type);
}

JoinTournamentStruct* CreatePoolRummyTableNotifierTask::ExtractFromPacket(bool ok, const buzz::XmlElement* reply) {
  const buzz::XmlElement* query = Child(reply, kQuery);
  if (ok) {
    // Only a successful reply can give null; a failed one yields a record even when it has no
    // "query".
    if (!query) return nullptr;
    auto* record = new JoinTournamentStruct();
    // The table's address is the sender of the reply, not something named inside the query.
    record->table_jid = BareFrom(reply);
    record->level = Text(query, kLevel);
    return record;
  }
  auto* record = new JoinTournamentStruct();
  // The error text is looked up on the iq itself, while "buy_chip" is looked up inside the query.
  record->error = Text(reply, kError);
  record->buy_chip = Has(query, kBuyChip);
  return record;
}

}  // namespace Zuver_Ediriz
