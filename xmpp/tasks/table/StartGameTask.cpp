/*
 * Asks a table to start its game with an empty query and reduces the reply to one string.
 */
#include "StartGameTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:start";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kError(kNs, "error");

}  // namespace

using namespace internal;

void StartGameTask::StartGame(const std::string& to) { AddQuery(MakePacket("set", buzz::Jid(to)), kQuery); }

std::string* StartGameTask::ExtractFromPacket(bool ok, const buzz::XmlElement* reply) {
  const buzz::XmlElement* query = Child(reply, kQuery);
  // The string means the table's address on success but the error text on failure, so it must be
  // read together with ok.
  if (ok) return query ? new std::string(BareFrom(reply)) : nullptr;
  return new std::string(Text(query, kError));
}

}  // namespace Zuver_Ediriz
