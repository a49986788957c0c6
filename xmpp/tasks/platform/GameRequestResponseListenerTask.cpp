/*
 * Turns a pushed "set" answer into one signal and keeps nothing between pushes.
 */
#include "GameRequestResponseListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "jingle/buzz/Constants.h"

namespace buzz {

namespace {
const char kNs[] = "game:iq:reply";
const QName kQuery(kNs, "query");
const QName kGame(kNs, "game");
const QName kPlayer(kNs, "player");
const QName kGameId(kNs, "gameid");
const QName kAccept(kNs, "accept");
const QName kBaazi(kNs, "baazi");
}  // namespace

using namespace Zuver_Ediriz::internal;

GameRequestResponseListenerTask::GameRequestResponseListenerTask(XmppTaskParentInterface* parent)
    : PlatformIqListener(parent, kQuery) {}

void GameRequestResponseListenerTask::OnPush(const XmlElement& push, const XmlElement& query) {
  if (push.Attr(QN_TYPE) != STR_SET) return;
  std::string game, gameid, player;
  // All or nothing: with "game" and "player" but no "gameid", all three texts stay empty. The
  // signal is raised even then, and the two flags are read on their own.
  if (Has(&query, kGame) && Has(&query, kPlayer) && Has(&query, kGameId)) {
    game = Text(&query, kGame);
    gameid = Text(&query, kGameId);
    player = Text(&query, kPlayer);
  }
  SignalGameRequestResponse(game, gameid, player, Has(&query, kAccept), Has(&query, kBaazi));
}

}  // namespace buzz
