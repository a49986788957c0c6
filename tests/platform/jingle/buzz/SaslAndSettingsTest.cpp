/*
 * Checks the Base64 helpers of SaslMechanism, its default answer to a challenge, and the defaults
 * and user name hashing of XmppClientSettings. Expected values are written out in full, so a
 * change in encoding, printing or defaults shows up directly.
 */
#include <gtest/gtest.h>

#include "jingle/buzz/Constants.h"
#include "jingle/buzz/SaslMechanism.h"
#include "jingle/buzz/XmlElement.h"
#include "jingle/buzz/XmppClientSettings.h"

namespace buzz {
namespace {

TEST(SaslMechanismTest, Base64RoundTrips) {
  // The bytes are a std::string so that a row can contain zeros: the one with two of them passes
  // its length, 10, since a plain literal would stop at the first. One leftover byte pads with two
  // signs, two leftover bytes with one.
  struct Case {
    std::string bytes;
    const char* text;
  } cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {std::string("\0me\0secret", 10), "AG6yXJObC5PqwO=="},
      {"\xff\xfe\xfd", "//79"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SaslMechanism::Base64Encode(c.bytes), c.text);
    std::string decoded;
    ASSERT_TRUE(SaslMechanism::Base64Decode(c.text, &decoded)) << c.text;
    EXPECT_EQ(decoded, c.bytes) << c.text;
  }
  std::string out;
  // Line breaks inside the text are skipped.
  EXPECT_TRUE(SaslMechanism::Base64Decode("Zm9v\r\nYg==", &out));
  EXPECT_EQ(out, "foob");
  // A lone "Z" carries six bits, less than a byte. The others have a foreign character, data after
  // padding, too much padding or padding too early.
  for (const char* bad : {"Zm9v!", "Z", "Zg=a", "Zg===", "=Zg="}) {
    EXPECT_FALSE(SaslMechanism::Base64Decode(bad, &out)) << bad;
  }
}

// Overrides just what is needed to create an object, so HandleSaslChallenge stays the base
// class's.
class NoChallenges : public SaslMechanism {
 public:
  std::string GetMechanismName() override { return "TEST"; }
  std::unique_ptr<XmlElement> StartSaslAuth() override { return nullptr; }
};

TEST(SaslMechanismTest, ChallengesAreAbortedByDefault) {
  NoChallenges mechanism;
  XmlElement challenge(QN_SASL_CHALLENGE);
  std::unique_ptr<XmlElement> answer = mechanism.HandleSaslChallenge(&challenge);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->Str(), "<abort xmlns=\"urn:ietf:params:xml:ns:xmpp-sasl\"/>");
}

TEST(XmppClientSettingsTest, Defaults) {
  XmppClientSettings settings;
  EXPECT_EQ(settings.user, "");
  EXPECT_EQ(settings.language, "english");
  EXPECT_EQ(settings.location.latitude, "0.0");
  EXPECT_EQ(settings.location.longitude, "0.0");
  EXPECT_EQ(settings.server.port(), 0);
  EXPECT_TRUE(settings.server.IsNil());
  EXPECT_EQ(settings.proxy_port, 80);
  EXPECT_FALSE(settings.useTls || settings.allowPlain || settings.installTrack ||
               settings.use_proxy_auth);
  EXPECT_TRUE(settings.pass.empty());
}

TEST(XmppClientSettingsTest, UserMd5IsLowerCaseHex) {
  XmppClientSettings settings;
  settings.set_user_MD5("");
  EXPECT_EQ(settings.user, "d41d8cd98f00b204e9800998ecf8427e");
  settings.set_user_MD5("guest_abc_android");
  const std::string first = settings.user;
  // Hashing the same name again must give the same text, so nothing carries over from the earlier
  // call.
  settings.set_user_MD5("guest_abc_android");
  EXPECT_EQ(settings.user, first);
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
  // A widely used MD5 test sentence pins the algorithm itself, beyond the length and alphabet
  // checked above.
  settings.set_user_MD5("The quick brown fox jumps over the lazy dog");
  EXPECT_EQ(settings.user, "9e107d9d372bb6826bd81d3542a419d6");
}

}  // namespace
}  // namespace buzz
