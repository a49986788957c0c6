/*
 * Picks SASL PLAIN for a login when the server offers it and the connection permits it, then
 * builds the mechanism that performs it. The name chosen by ChooseBestSaslMechanism is what
 * CreateSaslMechanism expects back; the user, password and device fields held since construction
 * go into the result.
 */
#include "PlainSaslHandler.h"

#include <algorithm>

#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmppClientSettings.h"

namespace buzz {

PlainSaslHandler::PlainSaslHandler(const Jid& user, const talk_base::CryptString& password,
                                   bool allow_plain, const SaslDeviceFields& fields)
    : user_(user), password_(password), allow_plain_(allow_plain), fields_(fields) {}

PlainSaslHandler::~PlainSaslHandler() = default;

// Copied field by field, so a field added to SaslDeviceFields keeps its default until it is also
// assigned here.
SaslDeviceFields PlainSaslHandler::DeviceFieldsOf(const XmppClientSettings& settings) {
  SaslDeviceFields fields;
  fields.platform = settings.platform;
  fields.platform_store = settings.platform_store;
  fields.device_model = settings.device_model;
  fields.device_oem = settings.device_oem;
  fields.device_osver = settings.device_osver;
  fields.networkType = settings.networkType;
  fields.version = settings.version;
  fields.deviceid = settings.deviceid;
  fields.path = settings.path;
  fields.mac_add = settings.mac_add;
  fields.adv_id = settings.adv_id;
  fields.deviceid2 = settings.deviceid2;
  fields.packageName = settings.packageName;
  return fields;
}

std::string PlainSaslHandler::ChooseBestSaslMechanism(const std::vector<std::string>& mechanisms,
                                                       bool encrypted) {
  // On an unencrypted stream PLAIN needs allow_plain_, even if offered. The empty result is the
  // same as for "not offered", so callers cannot tell the two apart.
  if (!encrypted && !allow_plain_) return std::string();
  const bool offered = std::find(mechanisms.begin(), mechanisms.end(), STR_PLAIN) != mechanisms.end();
  return offered ? std::string(STR_PLAIN) : std::string();
}

std::unique_ptr<SaslMechanism> PlainSaslHandler::CreateSaslMechanism(const std::string& mechanism) {
  // The match is exact and case-sensitive; any other name gives null, which the caller must
  // handle.
  if (mechanism != STR_PLAIN) return nullptr;
  return std::make_unique<SaslPlainMechanism>(user_, password_, fields_);
}

}  // namespace buzz
