/*
 * Listens for "query" pushes in the confirm namespace and passes the values of a "set" push on in
 * one signal, keeping no state.
 */
#include "GameRequestListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "jingle/buzz/Constants.h"

namespace buzz {

namespace {
const char kNs[] = "game:iq:confirm";
const QName kQuery(kNs, "query");
const QName kGame(kNs, "game");
const QName kPlayer(kNs, "player");
const QName kGameId(kNs, "gameid");
const QName kDealer(kNs, "dealer");
const QName kBaazi(kNs, "baazi");
}  // namespace

using namespace Zuver_Ediriz::internal;

GameRequestListenerTask::GameRequestListenerTask(XmppTaskParentInterface* parent)
    : PlatformIqListener(parent, kQuery) {}

void GameRequestListenerTask::OnPush(const XmlElement& push, const XmlElement& query) {
  if (push.Attr(QN_TYPE) != STR_SET) return;
  // The last two are flags by presence: their text is not read, so a "dealer" holding "0" still
  // gives true.
  SignalGameRequest(Text(&query, kGame), Text(&query, kGameId), Text(&query, kPlayer), Has(&query, kDealer),
                    Has(&query, kBaazi));
}

}  // namespace buzz
