/*
 * Turns a pushed hand into a RummyHandCardsInfoStruct: the table's address, the special cards, the
 * round's texts and the cards held. The constructor passes kQuery to the base class, and
 * ExtractFromPacket walks the pushed stanza. Cards come either inside group elements or directly
 * under the query, and one group element is enough to select the first layout.
 */
#include "HandCardsReceivedListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:hand";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kWildcard(kNs, "wildcard");
const buzz::QName kFloorCard(kNs, "floorcard");
const buzz::QName kDeckCount(kNs, "deckcount");
const buzz::QName kPointValue(kNs, "pointvalue");
const buzz::QName kRoundNo(kNs, "roundno");
const buzz::QName kNewWildcard(kNs, "newwildcard");
const buzz::QName kUpperWildcard(kNs, "upperwildcard");
const buzz::QName kLowerWildcard(kNs, "lowerwildcard");
const buzz::QName kGroup(kNs, "group");
const buzz::QName kCard(kNs, "card");

}  // namespace

using namespace internal;

HandCardsReceivedListenerTask::HandCardsReceivedListenerTask() : XmppListenerTask(kQuery) {}

RummyHandCardsInfoStruct* HandCardsReceivedListenerTask::ExtractFromPacket(const buzz::XmlElement* push) {
  auto* r = new RummyHandCardsInfoStruct();
  const buzz::XmlElement* query = Child(push, kQuery);
  r->table_jid = BareFrom(push);
  CardIfPresent(query, kWildcard, &r->wildcard);
  CardIfPresent(query, kFloorCard, &r->floorcard);
  TextIfPresent(query, kDeckCount, &r->deckcount);
  TextIfPresent(query, kPointValue, &r->pointvalue);
  TextIfPresent(query, kRoundNo, &r->roundno);
  CardIfPresent(query, kNewWildcard, &r->newwildcard);
  CardIfPresent(query, kUpperWildcard, &r->upperwildcard);
  CardIfPresent(query, kLowerWildcard, &r->lowerwildcard);
  if (Has(query, kGroup)) {
    int group = -1;  // non-empty groups are numbered from 0
    for (const buzz::XmlElement* g = query->FirstNamed(kGroup); g; g = g->NextNamed(kGroup)) {
      // The number rises before the cards are read, so groups of [A, B], [] and [C] give A and B
      // group 0 and C group 1. A group whose codes are all rejected below still uses up a number.
      if (Has(g, kCard)) ++group;
      for (const buzz::XmlElement* c = g->FirstNamed(kCard); c; c = c->NextNamed(kCard)) {
        if (IsCardCode(c->BodyText())) r->hand_cards.emplace_back(c->BodyText(), group);
      }
    }
  } else {
    // Without groups the cards keep their document order and get -1, which no numbered group can
    // have.
    for (const buzz::XmlElement* c = Child(query, kCard); c; c = c->NextNamed(kCard)) {
      if (IsCardCode(c->BodyText())) r->hand_cards.emplace_back(c->BodyText(), -1);
    }
  }
  return r;
}

}  // namespace Zuver_Ediriz
