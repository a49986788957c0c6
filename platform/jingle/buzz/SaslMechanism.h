#ifndef JINGLE_BUZZ_SASLMECHANISM_H_
#define JINGLE_BUZZ_SASLMECHANISM_H_

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace buzz {

class XmlElement;

// One SASL mechanism in use during a login. The login task asks it for the
// first element (<auth>), hands it every <challenge>, and tells it of
// success or failure. Created by a SaslHandler; used on the XMPP thread.
class SaslMechanism {
 public:
  virtual ~SaslMechanism() = default;

  // The mechanism's name as offered by servers ("PLAIN").
  virtual std::string GetMechanismName() = 0;
  // The <auth> element to send; the caller owns it. Null when the mechanism
  // cannot start.
  virtual std::unique_ptr<XmlElement> StartSaslAuth() = 0;
  // The answer to a challenge; the caller owns it. By default an empty
  // <abort> in the SASL namespace: mechanisms without challenges give up.
  virtual std::unique_ptr<XmlElement> HandleSaslChallenge(const XmlElement* challenge);
  // The server's verdict; by default nothing is done.
  virtual void HandleSaslSuccess(const XmlElement* success) {}
  virtual void HandleSaslFailure(const XmlElement* failure) {}

  // Base64 of RFC 4648 (standard alphabet, "=" padding, no line breaks).
  static std::string Base64EncodeFromArray(const char* data, size_t len);
  static std::string Base64Encode(std::string_view data) {
    return Base64EncodeFromArray(data.data(), data.size());
  }
  // Decodes Base64, ignoring whitespace; false on any other bad character
  // or bad padding.
  static bool Base64Decode(std::string_view text, std::string* out);
  // The value (0-63) of one digit of the standard alphabet, -1 for any other character.
  static int Base64DigitValue(char c);
};

}  // namespace buzz

#endif  // JINGLE_BUZZ_SASLMECHANISM_H_
