/*
 * Sends registration details and answers both success and failure with a default record, so ok
 * alone tells the outcome.
 */
#include "RegisterAndLoginNotifierTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(RegisterAndLoginNotifierTask::kNamespace);
  return names;
}
}  // namespace

void RegisterAndLoginNotifierTask::sendRegisterDetails(const std::string& to, const std::string& name,
                                                       const std::string& mobileno,
                                                       const std::string& referral_code) {
  buzz::XmlElement* query = internal::AddQuery(MakePacket(buzz::STR_SET, buzz::Jid(to)), N());
  internal::AddText(query, N()("name"), name);
  internal::AddText(query, N()("mobileno"), mobileno);
  // This spelling is the name that goes on the wire. Renaming it to match the parameter would
  // change the message the server receives.
  if (!referral_code.empty()) internal::AddText(query, N()("refralCode"), referral_code);
}

RegisterAndLoginStruct* RegisterAndLoginNotifierTask::Parse(bool, const buzz::XmlElement*) {
  return new RegisterAndLoginStruct();
}

}  // namespace Zuver_Ediriz
