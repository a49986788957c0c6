/*
 * Turns a card-throw push into a heap record with the table, the player, the card and the hash
 * text.
 */
#include "TableCardListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:broadcast:cardthrow";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kPlayer(kNs, "player");
const buzz::QName kCard(kNs, "card");
const buzz::QName kCardsHash(kNs, "cardshash");

}  // namespace

using namespace internal;

TableCardListenerTask::TableCardListenerTask() : XmppListenerTask(kQuery) {}

TableCardReceivedStruct* TableCardListenerTask::ExtractFromPacket(const buzz::XmlElement* push) {
  auto* r = new TableCardReceivedStruct();
  const buzz::XmlElement* query = Child(push, kQuery);
  // The address comes from the iq itself, so it is set even when the query is missing; the fields
  // below then keep their defaults.
  r->table_jid = BareFrom(push);
  TextIfPresent(query, kPlayer, &r->player);
  CardIfPresent(query, kCard, &r->card);
  TextIfPresent(query, kCardsHash, &r->cardshash);
  return r;
}

}  // namespace Zuver_Ediriz
