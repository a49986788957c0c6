/*
 * Sends an empty query to the table and turns the reply into a yes/no flag with an optional
 * message.
 */
#include "TableLeaveConfirmationNotifierTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:leaveconfirm";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kConfirm(kNs, "confirm");
const buzz::QName kMsg(kNs, "msg");

}  // namespace

using namespace internal;

void TableLeaveConfirmationNotifierTask::askIfMatchMakingDone(const std::string& to) {
  // The query has no children; its namespace alone carries the question.
  AddQuery(MakePacket("set", buzz::Jid(to)), kQuery);
}

TableLeaveConfirmInfoStruct* TableLeaveConfirmationNotifierTask::ExtractFromPacket(bool ok,
                                                                                   const buzz::XmlElement* reply) {
  if (!ok) return nullptr;
  auto* record = new TableLeaveConfirmInfoStruct();
  const buzz::XmlElement* query = Child(reply, kQuery);
  // Only the exact text "true" asks for a confirmation; other texts leave the flag false.
  record->confirm = Text(query, kConfirm) == "true";
  TextIfPresent(query, kMsg, &record->msg);
  return record;
}

}  // namespace Zuver_Ediriz
