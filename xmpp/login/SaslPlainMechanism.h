#pragma once
// SASL PLAIN as the game server wants it: the credentials, then thirteen
// facts about the device and the app as children of the <auth> element.
//
// Lives on the XMPP thread: created there by PlainSaslHandler for the login
// task, used and destroyed there.

#include <memory>
#include <string>

#include "jingle/buzz/Jid.h"
#include "jingle/buzz/SaslMechanism.h"
#include "jingle/talk_base/CryptString.h"

namespace buzz {

// The device and app facts that the login sends, in the order of the
// <auth> element's children. Plain texts; an empty one is still sent.
struct SaslDeviceFields {
  std::string platform;
  std::string platform_store;
  std::string device_model;
  std::string device_oem;
  std::string device_osver;
  std::string networkType;
  std::string version;
  std::string deviceid;
  std::string path;
  std::string mac_add;
  std::string adv_id;
  std::string deviceid2;
  std::string packageName;
};

class SaslPlainMechanism : public SaslMechanism {
 public:
  // Copies everything; `password` stays a CryptString copy.
  SaslPlainMechanism(const Jid& user, const talk_base::CryptString& password,
                     const SaslDeviceFields& fields);
  ~SaslPlainMechanism() override;

  // "PLAIN".
  std::string GetMechanismName() override;
  // <auth mechanism="PLAIN" xmlns="urn:ietf:params:xml:ns:xmpp-sasl">, its
  // text the Base64 of "\0user\0password", followed by one child per device
  // field, each declaring the SASL namespace. The caller owns and sends it;
  // it carries the password, so it must never be logged.
  std::unique_ptr<XmlElement> StartSaslAuth() override;

 private:
  Jid user_;
  talk_base::CryptString password_;
  SaslDeviceFields fields_;
};

}  // namespace buzz
