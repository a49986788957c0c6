/*
 * Asks for the active table with an empty "query" and reads the answer from a single child of the
 * reply's "query". The record keeps that child's raw text beside the field made from it.
 */
#include "CheckActiveGameTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace talk_common {

namespace {
const char kNs[] = "game:iq:activetable";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kTable(kNs, "table");
const buzz::QName kError(kNs, "error");
}  // namespace

using namespace Zuver_Ediriz::internal;

CheckActiveGameTask::~CheckActiveGameTask() = default;

buzz::XmlElement* CheckActiveGameTask::GetActiveTable(const buzz::Jid& to) {
  buzz::XmlElement* iq = MakePacket(buzz::STR_GET, to);
  AddQuery(iq, kQuery);
  return iq;
}

ActiveGameCheckStruct* CheckActiveGameTask::ExtractFromPacket(bool ok, const buzz::XmlElement* reply) {
  auto* record = new ActiveGameCheckStruct();
  // One lookup serves both outcomes, with `ok` choosing the name. If the element is missing, the
  // record goes back as it was constructed.
  const buzz::XmlElement* element = Child(Child(reply, kQuery), ok ? kTable : kError);
  if (!element) return record;
  record->bodyText = element->BodyText();
  // Just one of the two fields is filled: the address for a result, the error text for a failure.
  if (ok) {
    record->table = buzz::Jid(record->bodyText);
  } else {
    record->error = record->bodyText;
  }
  return record;
}

}  // namespace talk_common
