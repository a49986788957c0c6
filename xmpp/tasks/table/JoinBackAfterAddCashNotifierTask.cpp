/*
 * Sends a query without content to a table and reduces the answer to one word.
 */
#include "JoinBackAfterAddCashNotifierTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const buzz::QName kQuery("rummy:iq:joinbackafteraddcash", "query");
}  // namespace

void JoinBackAfterAddCashNotifierTask::sendDataToServer(const std::string& to) {
  internal::AddQuery(MakePacket("set", buzz::Jid(to)), kQuery);
}

std::string* JoinBackAfterAddCashNotifierTask::ExtractFromPacket(bool ok, const buzz::XmlElement*) {
  // The reply's content is not read; ok alone decides the word.
  return new std::string(ok ? "Success" : "Error");
}

}  // namespace Zuver_Ediriz
