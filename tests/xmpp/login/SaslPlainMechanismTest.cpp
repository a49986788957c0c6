// The SASL PLAIN handler and its <auth> element with the device fields.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xmpp/login/PlainSaslHandler.h"
#include "xmpp/login/SaslPlainMechanism.h"
#include "jingle/buzz/XmlElement.h"
#include "jingle/buzz/XmppClientSettings.h"

namespace buzz {
namespace {

talk_base::CryptString Secret(const std::string& text) {
  return talk_base::CryptString(talk_base::InsecureCryptStringImpl(text));
}

SaslDeviceFields SampleFields() {
  SaslDeviceFields f;
  f.platform = "android";
  f.platform_store = "playstore_android";
  f.device_model = "Kestrel 7";
  f.device_oem = "Fernwick";
  f.device_osver = "14";
  f.networkType = "WIFI";
  f.version = "4.2.1";
  f.deviceid = "dev-1";
  f.path = "/data/app/rummy";
  f.mac_add = "02:00:00:00:00:00";
  f.adv_id = "";  // not known yet
  f.deviceid2 = "a1b2";
  f.packageName = "com.example.rummy";
  return f;
}

std::string Decoded(const std::string& base64) {
  std::string out;
  EXPECT_TRUE(SaslMechanism::Base64Decode(base64, &out));
  return out;
}

TEST(SaslPlainMechanismTest, AuthElementCarriesCredentialsThenTheThirteenDeviceFields) {
  SaslPlainMechanism mechanism(Jid("Alice@rummy.test"), Secret("s3cret"), SampleFields());
  std::unique_ptr<XmlElement> auth = mechanism.StartSaslAuth();
  ASSERT_TRUE(auth);
  const std::string credentials = SaslMechanism::Base64Encode(std::string("\0alice\0s3cret", 13));
  const std::string ns = " xmlns=\"urn:ietf:params:xml:ns:xmpp-sasl\"";
  EXPECT_EQ(auth->Str(),
            "<auth" + ns + " mechanism=\"PLAIN\">" + credentials +
                "<platform" + ns + ">android</platform>"
                "<platform_store" + ns + ">playstore_android</platform_store>"
                "<device_model" + ns + ">Kestrel 7</device_model>"
                "<device_oem" + ns + ">Fernwick</device_oem>"
                "<device_osver" + ns + ">14</device_osver>"
                "<networkType" + ns + ">WIFI</networkType>"
                "<version" + ns + ">4.2.1</version>"
                "<deviceid" + ns + ">dev-1</deviceid>"
                "<path" + ns + ">/data/app/rummy</path>"
                "<mac_add" + ns + ">02:00:00:00:00:00</mac_add>"
                "<adv_id" + ns + "/>"
                "<deviceid2" + ns + ">a1b2</deviceid2>"
                "<packageName" + ns + ">com.example.rummy</packageName>"
                "</auth>");
  EXPECT_EQ(mechanism.GetMechanismName(), "PLAIN");
}

TEST(SaslPlainMechanismTest, CredentialsAreTheFirstContentAndKeepZeroBytesForAnEmptyPassword) {
  SaslPlainMechanism mechanism(Jid("0cc175b9c0f1b6a831c399e269772661@rummy.test"), Secret(""),
                               SaslDeviceFields());
  std::unique_ptr<XmlElement> auth = mechanism.StartSaslAuth();
  ASSERT_TRUE(auth && auth->FirstChild() && auth->FirstChild()->IsText());
  const std::string text(auth->FirstChild()->AsText()->Text());
  EXPECT_EQ(Decoded(text), std::string("\0" "0cc175b9c0f1b6a831c399e269772661\0", 34));
  // Every field element is there, empty.
  int children = 0;
  for (const XmlElement* child = auth->FirstElement(); child; child = child->NextElement()) {
    ++children;
    EXPECT_EQ(child->FirstChild(), nullptr) << child->Name().LocalPart();
  }
  EXPECT_EQ(children, 13);
}

TEST(PlainSaslHandlerTest, ChoosesOnlyAnExactPlainOnAnEncryptedOrPermittedStream) {
  struct Case {
    std::vector<std::string> offered;
    bool encrypted;
    bool allow_plain;
    std::string chosen;
  } cases[] = {
      {{"DIGEST-MD5", "PLAIN"}, true, false, "PLAIN"},
      {{"PLAIN"}, false, false, ""},  // never in the clear unless permitted
      {{"PLAIN"}, false, true, "PLAIN"},
      {{"plain"}, true, false, ""},
      {{"PLAIN "}, true, false, ""},
      {{"SCRAM-SHA-1", "DIGEST-MD5"}, true, false, ""},
      {{}, true, false, ""},
  };
  for (const Case& c : cases) {
    PlainSaslHandler handler(Jid("a@b"), Secret("p"), c.allow_plain, SaslDeviceFields());
    EXPECT_EQ(handler.ChooseBestSaslMechanism(c.offered, c.encrypted), c.chosen)
        << ::testing::PrintToString(c.offered) << " encrypted=" << c.encrypted;
  }
}

TEST(PlainSaslHandlerTest, CreatesPlainWithItsFactsAndNothingElse) {
  SaslDeviceFields fields = SampleFields();
  PlainSaslHandler handler(Jid("bob@rummy.test"), Secret("pw"), false, fields);
  EXPECT_EQ(handler.CreateSaslMechanism("SCRAM-SHA-1"), nullptr);
  EXPECT_EQ(handler.CreateSaslMechanism("plain"), nullptr);
  std::unique_ptr<SaslMechanism> mechanism = handler.CreateSaslMechanism("PLAIN");
  ASSERT_TRUE(mechanism);
  std::unique_ptr<XmlElement> auth = mechanism->StartSaslAuth();
  EXPECT_EQ(Decoded(std::string(auth->FirstChild()->AsText()->Text())),
            std::string("\0bob\0pw", 7));
  EXPECT_EQ(auth->TextNamed(QName("urn:ietf:params:xml:ns:xmpp-sasl", "packageName")),
            "com.example.rummy");
}

TEST(PlainSaslHandlerTest, DeviceFieldsComeFromTheSettingsOfTheSameNames) {
  XmppClientSettings settings;
  settings.platform = "1";
  settings.platform_store = "2";
  settings.device_model = "3";
  settings.device_oem = "4";
  settings.device_osver = "5";
  settings.networkType = "6";
  settings.version = "7";
  settings.deviceid = "8";
  settings.path = "9";
  settings.mac_add = "10";
  settings.adv_id = "11";
  settings.deviceid2 = "12";
  settings.packageName = "13";
  settings.network_type = "not sent";
  SaslDeviceFields f = PlainSaslHandler::DeviceFieldsOf(settings);
  EXPECT_EQ((std::vector<std::string>{f.platform, f.platform_store, f.device_model, f.device_oem,
                                      f.device_osver, f.networkType, f.version, f.deviceid, f.path,
                                      f.mac_add, f.adv_id, f.deviceid2, f.packageName}),
            (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11",
                                      "12", "13"}));
}

}  // namespace
}  // namespace buzz
