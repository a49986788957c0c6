/*
 * Builds a fresh iq for each call and gives it to the caller, who picks the id that replies are
 * matched by.
 */
#include "PingStanza.h"

#include "jingle/buzz/Constants.h"
#include "jingle/buzz/Jid.h"
#include "jingle/buzz/XmppTask.h"

namespace buzz {

const QName& PingStanza::QueryName() {
  static const QName name("google:relay", "query");
  return name;
}

std::unique_ptr<XmlElement> PingStanza::Make(const std::string& id) {
  auto iq = XmppTask::MakeIq(STR_GET, Jid(), id);
  iq->AddElement(new XmlElement(QueryName(), true));
  return iq;
}

}  // namespace buzz
