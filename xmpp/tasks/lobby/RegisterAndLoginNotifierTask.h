#pragma once
// Registers the player with a name, a mobile number and a referral code
// ("rummy:iq:registerandplay"). The callback always gets an empty record.
// Defined; the application does not start it.
// Lives on the XMPP thread; the receiver owns the record.

#include <string>

#include "xmpp/records/RegisterAndLoginStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class RegisterAndLoginNotifierTask : public buzz::XmppNotifierTask<RegisterAndLoginStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:registerandplay";

  RegisterAndLoginNotifierTask() = default;
  ~RegisterAndLoginNotifierTask() override = default;

  // "name", "mobileno", then "refralCode" when not empty, to `to`.
  void sendRegisterDetails(const std::string& to, const std::string& name, const std::string& mobileno,
                           const std::string& referral_code);

  static RegisterAndLoginStruct* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  RegisterAndLoginStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override {
    return Parse(ok, reply);
  }
};

}  // namespace Zuver_Ediriz
