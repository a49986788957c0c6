/*
 * Sends the table type, point value and level as an iq "set" and turns the reply into a record
 * with the confirmation texts.
 */
#include "TableJoinConfirmTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:tablejoinconfirm";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kTableType(kNs, "tabletype");
const buzz::QName kPoint(kNs, "point");
const buzz::QName kLevel(kNs, "level");
const buzz::QName kHeading(kNs, "heading");
const buzz::QName kMsg(kNs, "msg");

}  // namespace

using namespace internal;

void TableJoinConfirmTask::getJoinConfirmationMsg(const std::string& to, const std::string& table_type,
                                                  const std::string& point_value, const std::string& level) {
  buzz::XmlElement* query = AddQuery(MakePacket("set", buzz::Jid(to)), kQuery);
  // All three fields go through AddText even when empty, so the request has no optional parts.
  AddText(query, kTableType, table_type);
  AddText(query, kPoint, point_value);
  AddText(query, kLevel, level);
}

TableJoinConfirmStruct* TableJoinConfirmTask::ExtractFromPacket(bool ok, const buzz::XmlElement* reply) {
  // Checked before anything is allocated; callers must expect null after a failed request.
  if (!ok) return nullptr;
  auto* record = new TableJoinConfirmStruct();
  const buzz::XmlElement* query = Child(reply, kQuery);
  TextIfPresent(query, kHeading, &record->heading);
  TextIfPresent(query, kMsg, &record->msg);
  // The type and level use the same element names in both directions, while the point value is
  // only sent, not read back.
  TextIfPresent(query, kTableType, &record->tabletype);
  TextIfPresent(query, kLevel, &record->level);
  return record;
}

}  // namespace Zuver_Ediriz
