/*
 * Turns a pushed declaration into a PlayerDeclareStruct: who declared, with which houses, and with
 * what outcome. The data is nested as query, player, house and card, and ExtractFromPacket
 * descends in that order, copying what lies below the player into the nested result.
 */
#include "PlayerDeclareListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:broadcast:declare";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kPlayer(kNs, "player");
const buzz::QName kPlayerId(kNs, "playerid");
const buzz::QName kReason(kNs, "reason");
const buzz::QName kHouse(kNs, "house");
const buzz::QName kCard(kNs, "card");
const buzz::QName kType(kNs, "type");
const buzz::QName kPoints(kNs, "points");
const buzz::QName kWinLoss(kNs, "winloss");
const buzz::QName kMoneyLeft(kNs, "money_left");

}  // namespace

using namespace internal;

PlayerDeclareListenerTask::PlayerDeclareListenerTask() : XmppListenerTask(kQuery) {}

PlayerDeclareStruct* PlayerDeclareListenerTask::ExtractFromPacket(const buzz::XmlElement* push) {
  auto* r = new PlayerDeclareStruct();
  // Takes the first player element; later ones are not visited.
  const buzz::XmlElement* player = Child(Child(push, kQuery), kPlayer);
  r->table_jid = BareFrom(push);
  if (!player) return r;
  r->player = player->BodyText();
  // Relies on the new record already owning a result object; get() lends the pointer and ownership
  // stays with r.
  PlayerResultStruct* result = r->result.get();
  TextIfPresent(player, kPlayerId, &result->playerid);
  TextIfPresent(player, kReason, &result->reason);
  for (const buzz::XmlElement* h = player->FirstNamed(kHouse); h; h = h->NextNamed(kHouse)) {
    RummyHouseStruct house;
    for (const buzz::XmlElement* c = h->FirstNamed(kCard); c; c = c->NextNamed(kCard))
      if (IsCardCode(c->BodyText())) house.cards.push_back(c->BodyText());
    TextIfPresent(h, kType, &house.type);
    TextIfPresent(h, kPoints, &house.points);
    result->houses.push_back(std::move(house));
  }
  // The same name as in a house, but looked up on the player, so this is the player's own figure.
  TextIfPresent(player, kPoints, &result->points);
  TextIfPresent(player, kWinLoss, &result->winloss);
  TextIfPresent(player, kMoneyLeft, &result->money);
  return r;
}

}  // namespace Zuver_Ediriz
