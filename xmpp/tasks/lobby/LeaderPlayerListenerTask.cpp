/*
 * Listens for pushes that name a table's leader and turns each into a record of table and player.
 */
#include "LeaderPlayerListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(LeaderPlayerListenerTask::kNamespace);
  return names;
}
}  // namespace

LeaderPlayerListenerTask::LeaderPlayerListenerTask() : XmppListenerTask(N()("query")) {}

LeaderPlayerListenerStruct* LeaderPlayerListenerTask::Parse(const buzz::XmlElement* push) {
  auto* record = new LeaderPlayerListenerStruct();
  const buzz::XmlElement* query = internal::Query(push, N());
  // The table is identified by the sender of the push, not by a field in the query, so it is read
  // from `push` itself.
  record->table_jid = internal::BareFrom(push);
  internal::TextIfPresent(query, N()("player"), &record->player);
  return record;
}

}  // namespace Zuver_Ediriz
