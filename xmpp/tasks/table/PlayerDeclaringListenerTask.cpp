/*
 * Turns a pushed notice into a PlayerDeclaringStruct with the table, the player, the card and a
 * local deadline for the declaration.
 */
#include "PlayerDeclaringListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:broadcast:declaring";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kCard(kNs, "card");
const buzz::QName kTimeout(kNs, "timeout");
const buzz::QName kPlayer(kNs, "player");
const buzz::QName kCardsHash(kNs, "cardshash");

}  // namespace

using namespace internal;

PlayerDeclaringListenerTask::PlayerDeclaringListenerTask() : XmppListenerTask(kQuery) {}

PlayerDeclaringStruct* PlayerDeclaringListenerTask::ExtractFromPacket(const buzz::XmlElement* push) {
  auto* r = new PlayerDeclaringStruct();
  const buzz::XmlElement* query = Child(push, kQuery);
  r->table_jid = BareFrom(push);
  CardIfPresent(query, kCard, &r->card);
  // The push carries a duration in milliseconds, turned here into a point on the local clock:
  // 15500 gives Now() + 15.5. Dividing by 1000.0 keeps the fraction; without the element the
  // deadline keeps its default.
  if (Has(query, kTimeout)) r->declare_deadline = Now() + ReadInt64(Text(query, kTimeout)) / 1000.0;
  TextIfPresent(query, kPlayer, &r->player);
  TextIfPresent(query, kCardsHash, &r->cardshash);
  return r;
}

}  // namespace Zuver_Ediriz
