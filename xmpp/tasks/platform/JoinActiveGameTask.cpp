/*
 * Builds the rejoin query and turns its reply into a record. Both directions use the same
 * qualified names, so the reply's choice is found only under the namespace the request was written
 * in.
 */
#include "JoinActiveGameTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace talk_common {

namespace {
const char kNs[] = "game:iq:joinactivetable";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kChoice(kNs, "choice");
const buzz::QName kError(kNs, "error");
}  // namespace

using namespace Zuver_Ediriz::internal;

JoinActiveGameTask::~JoinActiveGameTask() = default;

buzz::XmlElement* JoinActiveGameTask::JoinActiveTable(const buzz::Jid& to, const std::string& choice) {
  buzz::XmlElement* iq = MakePacket(buzz::STR_GET, to);
  AddText(AddQuery(iq, kQuery), kChoice, choice);
  return iq;
}

JoinActiveGameStruct* JoinActiveGameTask::ExtractFromPacket(bool ok, const buzz::XmlElement* reply) {
  auto* record = new JoinActiveGameStruct();
  // A missing reply still yields a record, left as constructed, so the result is never null.
  if (!reply) return record;
  record->from = buzz::Jid(reply->Attr(buzz::QN_FROM)).BareJid();
  record->choice = Text(Child(reply, kQuery), kChoice);
  if (!ok) record->error = Text(reply, kError);
  return record;
}

}  // namespace talk_common
