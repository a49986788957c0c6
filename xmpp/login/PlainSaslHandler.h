#pragma once
// The login's SASL handler: PLAIN and nothing else, only on an encrypted
// stream unless plain text is explicitly permitted (the game never permits
// it).
//
// Lives on the XMPP thread: created by the client connection's start step
// (XmppClientConnection), owned by the engine, used by the login task.

#include <memory>
#include <string>
#include <vector>

#include "SaslPlainMechanism.h"
#include "jingle/buzz/Jid.h"
#include "jingle/buzz/SaslHandler.h"
#include "jingle/talk_base/CryptString.h"

namespace buzz {

struct XmppClientSettings;

class PlainSaslHandler : public SaslHandler {
 public:
  // Copies everything; the password stays a CryptString copy.
  PlainSaslHandler(const Jid& user, const talk_base::CryptString& password, bool allow_plain,
                   const SaslDeviceFields& fields);
  ~PlainSaslHandler() override;

  // The thirteen device fields of `settings`, under the same names.
  static SaslDeviceFields DeviceFieldsOf(const XmppClientSettings& settings);

  // "PLAIN" when one of `mechanisms` is exactly "PLAIN" (case and length)
  // and the stream is encrypted or plain text is permitted; else "".
  std::string ChooseBestSaslMechanism(const std::vector<std::string>& mechanisms,
                                      bool encrypted) override;
  // A SaslPlainMechanism with this handler's facts for "PLAIN"; null for
  // any other name.
  std::unique_ptr<SaslMechanism> CreateSaslMechanism(const std::string& mechanism) override;

 private:
  Jid user_;
  talk_base::CryptString password_;
  bool allow_plain_;
  SaslDeviceFields fields_;
};

}  // namespace buzz
