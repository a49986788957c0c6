// The game's XMPP login against the real Prosody of tools/peers: STARTTLS
// with the certificate checked against the test authority, SASL PLAIN with
// the device fields, binding with version and platform, and the refusals.

#include <gtest/gtest.h>

#include <string>

#include "LoginSession.h"

namespace rummy_test {
namespace {

class LoginE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!XmppTestEnv::Load(&env_, &why)) GTEST_SKIP() << why;
    LoginSession::SetUpTls(env_.ca);
  }

  buzz::XmppClientSettings Alice(const std::string& host = "") {
    return LoginSession::Settings(env_, "alice", env_.passwords["alice"],
                                  host.empty() ? env_.host : host);
  }

  XmppTestEnv env_;
};

TEST_F(LoginE2ETest, LogsInWithDeviceFieldsAndBindsWithVersionAndPlatform) {
  LoginSession session;
  ASSERT_EQ(session.Run(Alice()), buzz::XmppEngine::STATE_OPEN)
      << "error " << session.client()->GetError(nullptr) << "\nwritten: " << session.written;
  EXPECT_EQ(session.client()->jid().BareJid().Str(), "alice@" + env_.host);
  EXPECT_EQ(session.client()->jid().resource().rfind("Rummy", 0), 0u);
  EXPECT_EQ(session.states, (std::vector<int>{buzz::XmppEngine::STATE_START,
                                              buzz::XmppEngine::STATE_OPENING,
                                              buzz::XmppEngine::STATE_OPEN}));
  // What went over the encrypted stream, in order.
  const std::string sasl = " xmlns=\"urn:ietf:params:xml:ns:xmpp-sasl\"";
  const std::string parts[] = {
      "<starttls xmlns=\"urn:ietf:params:xml:ns:xmpp-tls\"/>",
      "<auth" + sasl + " mechanism=\"PLAIN\">",
      "<platform" + sasl + ">android</platform><platform_store" + sasl + ">playstore_android",
      "<mac_add" + sasl + ">02:00:00:00:00:00</mac_add><adv_id" + sasl + "/><deviceid2" + sasl +
          ">a1b2c3</deviceid2><packageName" + sasl + ">com.example.rummy</packageName></auth>",
      "<bind xmlns=\"urn:ietf:params:xml:ns:xmpp-bind\"><resource>Rummy</resource>"
      "<version>4.2.1</version><platform>android</platform></bind>",
      "<session xmlns=\"urn:ietf:params:xml:ns:xmpp-session\"/>",
  };
  size_t at = 0;
  for (const std::string& part : parts) {
    size_t found = session.written.find(part, at);
    ASSERT_NE(found, std::string::npos) << "not sent in order: " << part;
    at = found + part.size();
  }
  session.Disconnect();
  EXPECT_EQ(session.state(), buzz::XmppEngine::STATE_CLOSED);
  EXPECT_EQ(session.client()->GetError(nullptr), buzz::XmppEngine::ERROR_NONE);
}

TEST_F(LoginE2ETest, WrongPasswordIsRefusedAsNotAuthorised) {
  LoginSession session;
  buzz::XmppClientSettings settings = Alice();
  settings.pass = talk_base::CryptString(talk_base::InsecureCryptStringImpl("not-the-password"));
  EXPECT_EQ(session.Run(settings), buzz::XmppEngine::STATE_CLOSED);
  EXPECT_EQ(session.client()->GetError(nullptr), buzz::XmppEngine::ERROR_UNAUTHORIZED);
}

TEST_F(LoginE2ETest, BadCertificatesAreRefusedBeforeAnyCredentialIsSent) {
  // Prosody shows these hosts a certificate for another name, and one that
  // chains to no root; without the test authority, its own is untrusted too.
  struct Case {
    const char* what;
    std::string host;
    bool trust_test_ca;
  } cases[] = {
      {"wrong host name", env_.bad_cert_hosts["wrong_host"], true},
      {"self-signed", env_.bad_cert_hosts["self_signed"], true},
      {"unknown authority", env_.host, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoginSession::SetUpTls(c.trust_test_ca ? env_.ca : "");
    LoginSession session;
    EXPECT_EQ(session.Run(Alice(c.host)), buzz::XmppEngine::STATE_CLOSED);
    // Refused during the handshake's socket events or within StartSSL
    // itself (a fast server on loopback), the connection closes (8): one
    // road, which the application takes as a lost connection. The subcode
    // is the TLS adapter's -1 (a socket's own error is an errno).
    int subcode = 0;
    EXPECT_EQ(session.client()->GetError(&subcode), buzz::XmppEngine::ERROR_CONNECTION_CLOSED);
    EXPECT_EQ(subcode, -1);
    EXPECT_NE(session.written.find("<starttls"), std::string::npos);
    EXPECT_EQ(session.written.find("<auth"), std::string::npos) << "credentials sent";
  }
}

}  // namespace
}  // namespace rummy_test
