/*
 * Asks a table to let the player stand up and turns the answer into a StandupStruct. In both
 * directions the next element marks a delayed request and its absence an immediate one.
 */
#include "PlayerStandUpTableTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:standup";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kNext(kNs, "next");
const buzz::QName kError(kNs, "error");

}  // namespace

using namespace internal;

void PlayerStandUpTableTask::StandUpFromTable(const std::string& to, bool immediate, int next) {
  buzz::XmlElement* query = AddQuery(MakePacket("set", buzz::Jid(to)), kQuery);
  // The next argument is ignored when immediate is true.
  if (!immediate) AddText(query, kNext, std::to_string(next));
}

StandupStruct* PlayerStandUpTableTask::ExtractFromPacket(bool ok, const buzz::XmlElement* reply) {
  const buzz::XmlElement* query = Child(reply, kQuery);
  if (ok) {
    if (!query) return nullptr;
    auto* record = new StandupStruct();
    record->table_jid = BareFrom(reply);
    record->immediate = !Has(query, kNext);
    // With next "2" in the reply, immediate is false and next is 2.
    record->next = record->immediate ? 0 : ReadInt(Text(query, kNext));
    return record;
  }
  auto* record = new StandupStruct();
  if (query) {
    record->table_jid = BareFrom(reply);
    record->error = Text(query, kError);
  }
  // The error is still empty here when the query is missing or had none; the one beside the query
  // is then used.
  if (record->error.empty()) record->error = Text(reply, kError);
  return record;
}

}  // namespace Zuver_Ediriz
