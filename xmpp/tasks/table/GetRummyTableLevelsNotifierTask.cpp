/*
 * Sends an empty query to the game service and takes nothing from the reply.
 */
#include "GetRummyTableLevelsNotifierTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const buzz::QName kQuery("rummy:iq:replaytable", "query");
}  // namespace

void GetRummyTableLevelsNotifierTask::GetTableLevelsInfo() {
  internal::AddQuery(MakePacket("set", buzz::Jid(internal::GameServiceAddress())), kQuery);
}

// Both parameters are unnamed because the result is null for success and failure alike.
std::string* GetRummyTableLevelsNotifierTask::ExtractFromPacket(bool, const buzz::XmlElement*) { return nullptr; }

}  // namespace Zuver_Ediriz
