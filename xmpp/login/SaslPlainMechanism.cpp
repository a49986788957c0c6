/*
 * Builds the SASL PLAIN <auth> element from the credentials and device fields copied at
 * construction. StartSaslAuth assembles the raw credential bytes, encodes them as the element's
 * text and then appends the device children. Both Wipe overloads serve that one method, clearing
 * its temporary buffers once their content has moved on.
 */
#include "SaslPlainMechanism.h"

#include <algorithm>
#include <vector>

#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmlElement.h"

namespace buzz {

SaslPlainMechanism::SaslPlainMechanism(const Jid& user, const talk_base::CryptString& password,
                                       const SaslDeviceFields& fields)
    : user_(user), password_(password), fields_(fields) {}

SaslPlainMechanism::~SaslPlainMechanism() = default;

std::string SaslPlainMechanism::GetMechanismName() { return STR_PLAIN; }

namespace {

// Overwrites a buffer that held credentials before it is freed.
void Wipe(std::vector<unsigned char>* bytes) {
  // Writing through a volatile pointer keeps the compiler from dropping these stores as dead,
  // since nothing reads the buffer afterwards.
  volatile unsigned char* p = bytes->data();
  for (size_t i = 0; i < bytes->size(); ++i) p[i] = 0;
}

void Wipe(std::string* text) {
  volatile char* p = text->empty() ? nullptr : &(*text)[0];
  for (size_t i = 0; i < text->size(); ++i) p[i] = 0;
}

}  // namespace

std::unique_ptr<XmlElement> SaslPlainMechanism::StartSaslAuth() {
  auto auth = std::make_unique<XmlElement>(QN_SASL_AUTH, true);
  auth->SetAttr(QN_MECHANISM, STR_PLAIN);

  // "\0" authentication identity "\0" password; no authorisation identity.
  std::vector<unsigned char> credentials;
  // Node "bob" with password "pw" gives 0 b o b 0 p w: 7 bytes, so 12 Base64 characters.
  credentials.push_back(0);
  const std::string& node = user_.node();
  credentials.insert(credentials.end(), node.begin(), node.end());
  credentials.push_back(0);
  password_.CopyRawTo(&credentials);
  std::string encoded = Base64EncodeFromArray(reinterpret_cast<const char*>(credentials.data()),
                                              credentials.size());
  Wipe(&credentials);
  auth->AddText(encoded);
  Wipe(&encoded);

  // Holds pointers into constants and fields_, so no text is copied; the array's order is the
  // order of the children sent.
  const std::pair<const QName*, const std::string*> children[] = {
      {&QN_SASL_PLATFORM, &fields_.platform},
      {&QN_SASL_PLATFORM_STORE, &fields_.platform_store},
      {&QN_SASL_DEVICE_MODEL, &fields_.device_model},
      {&QN_SASL_DEVICE_OEM, &fields_.device_oem},
      {&QN_SASL_DEVICE_OS_VERSION, &fields_.device_osver},
      {&QN_SASL_DEVICE_NETWORK, &fields_.networkType},
      {&QN_SASL_VERSION, &fields_.version},
      {&QN_SASL_DEVICE_ID, &fields_.deviceid},
      {&QN_SASL_PATH, &fields_.path},
      {&QN_SASL_MAC_ADD, &fields_.mac_add},
      {&QN_SASL_ADV_ID, &fields_.adv_id},
      {&QN_SASL_DEVICE_ID_TWO, &fields_.deviceid2},
      {&QN_SASL_PACKAGE_NAME, &fields_.packageName},
  };
  for (const auto& [name, text] : children) {
    XmlElement* child = auth->AddElement(std::make_unique<XmlElement>(*name, true));
    // An empty field still yields its element, just without a text node.
    if (!text->empty()) child->AddText(*text);
  }
  return auth;
}

}  // namespace buzz
