/*
 * Turns a push about rejected declarations into an InvalidDeclareResult that holds one
 * PlayerResultStruct for each player element. Three nested loops follow players, houses and cards.
 * A house or player is filled completely on the stack and then moved into its parent's list, so
 * document order is kept.
 */
#include "PlayerInvalidDeclareListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:broadcast:invaliddeclare";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kPlayer(kNs, "player");
const buzz::QName kPlayerId(kNs, "playerid");
const buzz::QName kReason(kNs, "reason");
const buzz::QName kInvalidType(kNs, "invalid_type");
const buzz::QName kHouse(kNs, "house");
const buzz::QName kCard(kNs, "card");
const buzz::QName kType(kNs, "type");
const buzz::QName kPoints(kNs, "points");

}  // namespace

using namespace internal;

PlayerInvalidDeclareListenerTask::PlayerInvalidDeclareListenerTask() : XmppListenerTask(kQuery) {}

InvalidDeclareResult* PlayerInvalidDeclareListenerTask::ExtractFromPacket(const buzz::XmlElement* push) {
  auto* r = new InvalidDeclareResult();
  r->table_jid = BareFrom(push);
  for (const buzz::XmlElement* p = Child(Child(push, kQuery), kPlayer); p; p = p->NextNamed(kPlayer)) {
    PlayerResultStruct player;
    TextIfPresent(p, kPlayerId, &player.playerid);
    // These two are assigned even when the element is missing, whereas playerid, type and points
    // then keep their defaults.
    player.reason = Text(p, kReason);
    player.invalid_type = Text(p, kInvalidType);
    for (const buzz::XmlElement* h = p->FirstNamed(kHouse); h; h = h->NextNamed(kHouse)) {
      RummyHouseStruct house;
      for (const buzz::XmlElement* c = h->FirstNamed(kCard); c; c = c->NextNamed(kCard))
        if (IsCardCode(c->BodyText())) house.cards.push_back(c->BodyText());
      TextIfPresent(h, kType, &house.type);
      TextIfPresent(h, kPoints, &house.points);
      // Moved last, because house must not be relied on afterwards; a house without valid cards is
      // still listed.
      player.houses.push_back(std::move(house));
    }
    r->players.push_back(std::move(player));
  }
  return r;
}

}  // namespace Zuver_Ediriz
