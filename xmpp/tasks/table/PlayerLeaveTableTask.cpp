/*
 * Asks a table to let the player go and reduces the answer to a string whose meaning depends on
 * ok: an address on success, an error text on failure.
 */
#include "PlayerLeaveTableTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:leavetable";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kLevel(kNs, "level");
const buzz::QName kError(kNs, "error");

}  // namespace

using namespace internal;

void PlayerLeaveTableTask::LeaveTable(const std::string& to, int level) {
  AddText(AddQuery(MakePacket("set", buzz::Jid(to)), kQuery), kLevel, std::to_string(level));
}

std::string* PlayerLeaveTableTask::ExtractFromPacket(bool ok, const buzz::XmlElement* reply) {
  const buzz::XmlElement* query = Child(reply, kQuery);
  if (ok) return query ? new std::string(BareFrom(reply)) : nullptr;
  // The error inside the query wins over the one beside it.
  if (Has(query, kError)) return new std::string(Text(query, kError));
  if (Has(reply, kError)) return new std::string(Text(reply, kError));
  return nullptr;
}

}  // namespace Zuver_Ediriz
