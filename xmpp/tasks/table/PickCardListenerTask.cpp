/*
 * Turns a pushed pick into a PickCardStruct with the table, the player, the card and where it came
 * from. The element that carries the card also names the source, so its presence sets the matching
 * flag.
 */
#include "PickCardListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:broadcast:cardpick";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kPlayer(kNs, "player");
const buzz::QName kCardFromDeck(kNs, "cardfromdeck");
const buzz::QName kCardFromTable(kNs, "cardfromtable");
const buzz::QName kCardsHash(kNs, "cardshash");

}  // namespace

using namespace internal;

PickCardListenerTask::PickCardListenerTask() : XmppListenerTask(kQuery) {}

PickCardStruct* PickCardListenerTask::ExtractFromPacket(const buzz::XmlElement* push) {
  auto* r = new PickCardStruct();
  const buzz::XmlElement* query = Child(push, kQuery);
  r->table_jid = BareFrom(push);
  TextIfPresent(query, kPlayer, &r->player);
  if (Has(query, kCardFromDeck)) {
    r->card = CardText(query, kCardFromDeck);
    r->cardfromdeck = true;
  }
  // Tested after the deck, so with both elements present both flags are set and the table's card
  // is kept.
  if (Has(query, kCardFromTable)) {
    r->card = CardText(query, kCardFromTable);
    r->cardfromtable = true;
  }
  TextIfPresent(query, kCardsHash, &r->cardshash);
  return r;
}

}  // namespace Zuver_Ediriz
