/*
 * Turns the pushed result of a game into one SeatInfoStruct for each seat element, in document
 * order, under the table's address.
 */
#include "MoneyDistributionListenertTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:winners";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kSeat(kNs, "seat");
const buzz::QName kAmount(kNs, "amount");
const buzz::QName kCard(kNs, "card");
// Attributes written without a prefix belong to no namespace, hence the empty one here instead of
// kNs.
const buzz::QName kIndexAttr("", "index");

}  // namespace

using namespace internal;

MoneyDistributionListenertTask::MoneyDistributionListenertTask() : XmppListenerTask(kQuery) {}

MoneyDistributionStruct* MoneyDistributionListenertTask::ExtractFromPacket(const buzz::XmlElement* push) {
  auto* r = new MoneyDistributionStruct();
  r->table_jid = BareFrom(push);
  for (const buzz::XmlElement* s = Child(Child(push, kQuery), kSeat); s; s = s->NextNamed(kSeat)) {
    SeatInfoStruct seat;
    // A seat without an index is still listed, with the index it was constructed with.
    if (s->HasAttr(kIndexAttr)) seat.index = ReadInt(s->Attr(kIndexAttr));
    TextIfPresent(s, kAmount, &seat.money);
    for (const buzz::XmlElement* c = s->FirstNamed(kCard); c; c = c->NextNamed(kCard)) {
      if (IsCardCode(c->BodyText())) seat.hand_cards.emplace_back(c->BodyText(), -1);
    }
    r->seats.push_back(std::move(seat));
  }
  return r;
}

}  // namespace Zuver_Ediriz
