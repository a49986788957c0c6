/*
 * Builds a query without children and reports the outcome as a fixed word. Parse ignores the
 * reply's content, so the flag alone decides.
 */
#include "GetButtonOrderTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

void GetButtonOrderTask::sendGetButtonOrderTask() {
  buzz::XmlElement* iq = MakePacket(buzz::STR_SET, buzz::Jid(internal::GameServiceAddress()));
  iq->AddElement(new buzz::XmlElement(buzz::QName(kNamespace, "query"), true));
}

std::string* GetButtonOrderTask::Parse(bool ok, const buzz::XmlElement*) {
  return new std::string(ok ? "Success" : "Error");
}

}  // namespace Zuver_Ediriz
