/*
 * Builds a query with one child per name and reduces the reply to a fixed word. An empty list
 * still adds the query, without children. Parse looks at the flag alone, never at the reply.
 */
#include "ButtonOrderErrorNotifiertask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

void ButtonOrderErrorNotifiertask::sendButtonOrderIssue(const std::vector<std::string>& names) {
  buzz::XmlElement* iq = MakePacket(buzz::STR_SET, buzz::Jid(internal::GameServiceAddress()));
  auto* query = new buzz::XmlElement(buzz::QName(kNamespace, "query"), true);
  iq->AddElement(query);
  for (const std::string& name : names) internal::AddText(query, buzz::QName(kNamespace, "buttonname"), name);
}

std::string* ButtonOrderErrorNotifiertask::Parse(bool ok, const buzz::XmlElement*) {
  return new std::string(ok ? "Success" : "Error");
}

}  // namespace Zuver_Ediriz
