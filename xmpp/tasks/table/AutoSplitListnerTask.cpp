/*
 * Turns a push with this query name into a heap-allocated record: one message text plus a list of
 * players, kept in the order the elements arrive.
 */
#include "AutoSplitListnerTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:broadcast:poolautosplit";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kPoolSplitMsg(kNs, "poolsplitmsg");
const buzz::QName kPlayer(kNs, "player");
const buzz::QName kPlayerId(kNs, "playerid");
const buzz::QName kPlayerName(kNs, "playername");
const buzz::QName kSplitMoney(kNs, "splitmoney");
const buzz::QName kPlayerImagePath(kNs, "player_image_path");

}  // namespace

using namespace internal;

AutoSplitListnerTask::AutoSplitListnerTask() : XmppListenerTask(kQuery) {}

// The record is allocated before anything is read and returned on the one path out, so the result
// is never null. A push with no player elements gives an empty list.
AutoSplitPlayerResultStruct* AutoSplitListnerTask::ExtractFromPacket(const buzz::XmlElement* push) {
  auto* r = new AutoSplitPlayerResultStruct();
  const buzz::XmlElement* query = Child(push, kQuery);
  TextIfPresent(query, kPoolSplitMsg, &r->poolsplitmsg);
  for (const buzz::XmlElement* p = Child(query, kPlayer); p; p = p->NextNamed(kPlayer)) {
    // A fresh struct for each element keeps one player's texts from carrying over to the next.
    AutoSplitPlayerStruct player;
    TextIfPresent(p, kPlayerId, &player.playerid);
    TextIfPresent(p, kPlayerName, &player.playername);
    TextIfPresent(p, kSplitMoney, &player.splitmoney);
    TextIfPresent(p, kPlayerImagePath, &player.player_image_path);
    r->players.push_back(std::move(player));
  }
  return r;
}

}  // namespace Zuver_Ediriz
