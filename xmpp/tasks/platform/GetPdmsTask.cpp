/*
 * Sends an empty query and collects the returned message texts in document order into a heap
 * record.
 */
#include "GetPdmsTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace talk_common {

namespace {
const char kNs[] = "game:iq:pdm";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kPdm(kNs, "pdm");
}  // namespace

using namespace Zuver_Ediriz::internal;

void GetPdmsTask::GetPdms(const buzz::Jid& to) { AddQuery(MakePacket(buzz::STR_GET, to), kQuery); }

Zuver_Ediriz::GamePdmsStruct* GetPdmsTask::ExtractFromPacket(bool ok, const buzz::XmlElement* reply) {
  auto* record = new Zuver_Ediriz::GamePdmsStruct();
  // Treats a failed reply like a result without "query", so the one check below covers both and
  // returns the empty record.
  const buzz::XmlElement* query = ok ? Child(reply, kQuery) : nullptr;
  if (!query) return record;
  for (const buzz::XmlElement* pdm = query->FirstNamed(kPdm); pdm; pdm = pdm->NextNamed(kPdm)) {
    record->pdm.push_back(pdm->BodyText());
  }
  return record;
}

}  // namespace talk_common
