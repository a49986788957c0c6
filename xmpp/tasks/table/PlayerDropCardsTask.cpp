/*
 * Sends a query without content to the table and hands back the bare address the reply came from,
 * so the result names the table and carries no error text.
 */
#include "PlayerDropCardsTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const buzz::QName kQuery("rummy:iq:drop", "query");
}  // namespace

void PlayerDropCardsTask::DropCards(const std::string& to) {
  internal::AddQuery(MakePacket("set", buzz::Jid(to)), kQuery);
}

std::string* PlayerDropCardsTask::ExtractFromPacket(bool, const buzz::XmlElement* reply) {
  return new std::string(internal::BareFrom(reply));
}

}  // namespace Zuver_Ediriz
