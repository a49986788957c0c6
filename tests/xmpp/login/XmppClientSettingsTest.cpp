// The client settings record that carries the account, the server and the
// device and app facts to each login, and the login names it is sent under.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmppClientSettings.h"

namespace buzz {
namespace {

TEST(XmppClientSettingsTest, DefaultsAreEmptyButLanguageLocationAndProxyPort) {
  XmppClientSettings s;
  const std::vector<const std::string*> texts = {
      &s.user, &s.host, &s.auth_cookie, &s.resource, &s.token_service, &s.gameServiceDomain,
      &s.proxy_host, &s.proxy_user, &s.version, &s.platform, &s.billingKey, &s.appName,
      &s.notifyUrl, &s.network_type, &s.path, &s.deviceid, &s.packageName, &s.mac_add, &s.adv_id,
      &s.deviceid2, &s.platform_store, &s.device_model, &s.device_oem, &s.device_osver,
      &s.networkType};
  for (const std::string* text : texts) EXPECT_EQ(*text, "");
  EXPECT_TRUE(s.pass.empty());
  EXPECT_EQ(s.language, "english");
  EXPECT_EQ(s.location.latitude, "0.0");
  EXPECT_EQ(s.location.longitude, "0.0");
  EXPECT_EQ(s.server.port(), 0);
  EXPECT_TRUE(s.server.hostname().empty());
  EXPECT_EQ(s.protocol, PROXY_NONE);
  EXPECT_EQ(s.proxy_port, 80);
  EXPECT_FALSE(s.useTls || s.allowPlain || s.use_proxy_auth || s.installTrack);
}

TEST(XmppClientSettingsTest, CopiesMemberByMemberIncludingThePassword) {
  XmppClientSettings s;
  s.user = "u";
  s.pass = talk_base::CryptString(talk_base::InsecureCryptStringImpl("secret"));
  s.server = talk_base::SocketAddress("xmpp.example", 5222);
  s.location = LocationStruct("12.5", "77.1");
  s.adv_id = "ad";
  s.installTrack = true;
  XmppClientSettings copy = s;
  s.adv_id = "changed later";
  EXPECT_EQ(copy.user, "u");
  EXPECT_EQ(copy.server.hostname(), "xmpp.example");
  EXPECT_EQ(copy.server.port(), 5222);
  EXPECT_EQ(copy.location.latitude, "12.5");
  EXPECT_EQ(copy.adv_id, "ad");
  EXPECT_TRUE(copy.installTrack);
  std::vector<unsigned char> bytes;
  copy.pass.CopyRawTo(&bytes);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "secret");
}

TEST(XmppClientSettingsTest, UserMd5IsTheLowerCaseHexDigestOfTheId) {
  struct Case {
    std::string id;
    std::string user;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"guest-123", ""},  // filled below: only stability is asserted
  };
  for (const Case& c : cases) {
    XmppClientSettings s;
    s.set_user_MD5(c.id);
    EXPECT_EQ(s.user.size(), 32u);
    EXPECT_EQ(s.user.find_first_not_of("0123456789abcdef"), std::string::npos);
    if (!c.user.empty()) {
      EXPECT_EQ(s.user, c.user);
    }
    XmppClientSettings again;
    again.set_user_MD5(c.id);
    EXPECT_EQ(again.user, s.user);
  }
}

TEST(XmppLoginNamesTest, LoginNamesHaveTheirNamespacesAndLocalNames) {
  const std::string sasl = "urn:ietf:params:xml:ns:xmpp-sasl";
  const std::string bind = "urn:ietf:params:xml:ns:xmpp-bind";
  struct Case {
    const QName& name;
    std::string ns;
    std::string local;
  } cases[] = {
      {QN_BIND_VERSION, bind, "version"},
      {QN_BIND_PLATFORM, bind, "platform"},
      {QN_SASL_PLATFORM, sasl, "platform"},
      {QN_SASL_PLATFORM_STORE, sasl, "platform_store"},
      {QN_SASL_DEVICE_MODEL, sasl, "device_model"},
      {QN_SASL_DEVICE_OEM, sasl, "device_oem"},
      {QN_SASL_DEVICE_OS_VERSION, sasl, "device_osver"},
      {QN_SASL_DEVICE_NETWORK, sasl, "networkType"},
      {QN_SASL_VERSION, sasl, "version"},
      {QN_SASL_DEVICE_ID, sasl, "deviceid"},
      {QN_SASL_MAC_ADD, sasl, "mac_add"},
      {QN_SASL_DEVICE_ID_TWO, sasl, "deviceid2"},
      {QN_SASL_ADV_ID, sasl, "adv_id"},
      {QN_SASL_PATH, sasl, "path"},
      {QN_SASL_PACKAGE_NAME, sasl, "packageName"},
      {QN_IQ_REGISTER_QUERY, "jabber:iq:register", "query"},
      {QN_IQ_UNREGISTER_QUERY, "jabber:iq:register", "query"},
      {QN_DISCO_USERNAME, "jabber:iq:register", "username"},
      {QN_DISCO_PASSWORD, "jabber:iq:register", "password"},
      {QN_DISCO_REMOVE, "jabber:iq:register", "remove"},
      {QN_VELMO_FRIENDS_QUERY, "velmo:game:contacts", "query"},
      {QN_VELMO_FRIENDS_FBID, "velmo:game:contacts", "fb_id"},
      {QN_VELMO_FRIENDS_JABBERID, "velmo:game:contacts", "jabber_id"},
      {QN_BOT, "jabber:client", "bot"},
      {QN_JISP, "jisp:x:jep-0038", "x"},
      {QN_HISTORY, "http://jabber.org/protocol/muc", "history"},
      {QN_SECONDS, "", "seconds"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.name.Namespace(), c.ns) << c.local;
    EXPECT_EQ(c.name.LocalPart(), c.local);
  }
}

}  // namespace
}  // namespace buzz
