// The login task driven through a real engine by a scripted server: every
// step of STARTTLS, SASL PLAIN, binding and session, and the error each
// refusal ends in.

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "xmpp/login/PlainSaslHandler.h"
#include "xmpp/login/XmppLoginTask.h"
#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmppEngine.h"

namespace buzz {
namespace {

constexpr char kHeader[] =
    "<stream:stream xmlns:stream='http://etherx.jabber.org/streams' xmlns='jabber:client' "
    "version='1.0' id='s1' from='rummy.test'>";
constexpr char kTlsFeatures[] =
    "<stream:features><starttls xmlns='urn:ietf:params:xml:ns:xmpp-tls'><required/></starttls>"
    "</stream:features>";
constexpr char kProceed[] = "<proceed xmlns='urn:ietf:params:xml:ns:xmpp-tls'/>";
constexpr char kSaslFeatures[] =
    "<stream:features><mechanisms xmlns='urn:ietf:params:xml:ns:xmpp-sasl'>"
    "<mechanism>SCRAM-SHA-1</mechanism><mechanism>PLAIN</mechanism></mechanisms>"
    "</stream:features>";
constexpr char kSuccess[] = "<success xmlns='urn:ietf:params:xml:ns:xmpp-sasl'/>";
constexpr char kBindFeatures[] =
    "<stream:features><bind xmlns='urn:ietf:params:xml:ns:xmpp-bind'/>"
    "<session xmlns='urn:ietf:params:xml:ns:xmpp-session'/></stream:features>";

// The transport side of the engine: records what it writes and what it is
// asked to do.
class Transport : public XmppOutputHandler, public XmppSessionHandler {
 public:
  void WriteOutput(const char* bytes, size_t len) override { sent.append(bytes, len); }
  void StartTls(const std::string& domain) override {
    tls_domains.push_back(domain);
    sent += "[TLS]";
  }
  void CloseConnection() override { closed = true; }
  void OnStateChange(int state) override { states.push_back(state); }

  std::string sent;
  std::vector<std::string> tls_domains;
  std::vector<int> states;
  bool closed = false;
};

class XmppLoginTaskTest : public ::testing::Test {
 protected:
  void SetUp() override { Connect("Rummy", "4.2.1"); }

  void Connect(const std::string& resource, const std::string& version) {
    engine_ = XmppEngine::Create();
    transport_ = Transport();
    engine_->SetOutputHandler(&transport_);
    engine_->SetSessionHandler(&transport_);
    engine_->SetUser(Jid("alice", "rummy.test", ""));
    engine_->SetRequestedResource(resource);
    engine_->SetTls(true);
    engine_->SetTlsServer("rummy.test", "localhost");
    engine_->version = version;
    engine_->platform = "android";
    SaslDeviceFields fields;
    fields.platform = "android";
    engine_->SetSaslHandler(std::make_unique<PlainSaslHandler>(
        engine_->GetUser(), talk_base::CryptString(talk_base::InsecureCryptStringImpl("pw")),
        false, fields));
    auto task = std::make_unique<XmppLoginTask>();
    task_ = task.get();
    engine_->SetLoginHook(std::move(task));
    ASSERT_EQ(engine_->Connect(), XMPP_RETURN_OK);
  }

  void Server(const std::string& text) { engine_->HandleInput(text.data(), text.size()); }
  // Through STARTTLS to the features of the encrypted stream.
  void ReachAuth() { Server(std::string(kHeader) + kTlsFeatures + kProceed + kHeader + kSaslFeatures); }
  void ReachBind() { ReachAuth(); Server(std::string(kSuccess) + kHeader + kBindFeatures); }
  // The id of the last iq the client sent.
  std::string LastIqId() const {
    std::smatch match;
    std::string rest = transport_.sent;
    std::string id;
    while (std::regex_search(rest, match, std::regex("<iq type=\"set\" id=\"([^\"]+)\""))) {
      id = match[1];
      rest = match.suffix();
    }
    return id;
  }
  int Error() const { return engine_->GetError(nullptr); }

  Transport transport_;
  std::unique_ptr<XmppEngine> engine_;
  XmppLoginTask* task_ = nullptr;
};

TEST_F(XmppLoginTaskTest, LogsInThroughTlsPlainBindAndSession) {
  // A stanza sent while logging in waits for the session.
  XmlElement ping(QN_IQ);
  ping.SetAttr(QN_ID, "ping1");
  engine_->SendStanza(&ping);

  ReachBind();
  const std::string bind_id = LastIqId();
  Server("<iq type='result' id='" + bind_id +
         "'><bind xmlns='urn:ietf:params:xml:ns:xmpp-bind'><jid>alice@rummy.test/Rummy</jid>"
         "</bind></iq>");
  const std::string session_id = LastIqId();
  EXPECT_NE(session_id, bind_id);
  EXPECT_EQ(transport_.sent.find("ping1"), std::string::npos) << "ping sent before the session";
  Server("<iq type='result' id='" + session_id + "'/>");

  EXPECT_EQ(engine_->GetState(), XmppEngine::STATE_OPEN);
  EXPECT_EQ(transport_.states, (std::vector<int>{XmppEngine::STATE_OPENING, XmppEngine::STATE_OPEN}));
  EXPECT_EQ(engine_->FullJid().Str(), "alice@rummy.test/Rummy");
  EXPECT_EQ(transport_.tls_domains, (std::vector<std::string>{"localhost"}));
  EXPECT_EQ(task_->step(), XmppLoginTask::kDone);

  const std::string header =
      "<stream:stream to=\"rummy.test\" xml:lang=\"*\" version=\"1.0\" "
      "xmlns:stream=\"http://etherx.jabber.org/streams\" xmlns=\"jabber:client\">\r\n";
  const std::string expected_order[] = {
      header,
      "<starttls xmlns=\"urn:ietf:params:xml:ns:xmpp-tls\"/>",
      "[TLS]",
      header,
      "<auth xmlns=\"urn:ietf:params:xml:ns:xmpp-sasl\" mechanism=\"PLAIN\">AGFsaWNlAHB3"
      "<platform xmlns=\"urn:ietf:params:xml:ns:xmpp-sasl\">android</platform>",
      header,
      "<iq type=\"set\" id=\"" + bind_id +
          "\"><bind xmlns=\"urn:ietf:params:xml:ns:xmpp-bind\"><resource>Rummy</resource>"
          "<version>4.2.1</version><platform>android</platform></bind></iq>",
      "<iq type=\"set\" id=\"" + session_id +
          "\"><session xmlns=\"urn:ietf:params:xml:ns:xmpp-session\"/></iq>",
      "id=\"ping1\"",
  };
  size_t at = 0;
  for (const std::string& part : expected_order) {
    size_t found = transport_.sent.find(part, at);
    ASSERT_NE(found, std::string::npos) << "missing in order: " << part << "\nsent: " << transport_.sent;
    at = found + part.size();
  }
}

TEST_F(XmppLoginTaskTest, EachRefusalEndsWithItsEngineError) {
  const std::string tls = std::string(kHeader) + kTlsFeatures + kProceed + kHeader;
  const std::string bind = tls + kSaslFeatures + kSuccess + kHeader;
  const std::string bind_answer = "<iq type='result' id='0'><bind xmlns='urn:ietf:params:xml:ns:xmpp-bind'>";
  struct Case {
    const char* what;
    std::string server;
    XmppEngine::Error error;
  } cases[] = {
      {"no starttls offered", std::string(kHeader) + kSaslFeatures, XmppEngine::ERROR_TLS},
      {"starttls refused", std::string(kHeader) + kTlsFeatures +
                               "<failure xmlns='urn:ietf:params:xml:ns:xmpp-tls'/>",
       XmppEngine::ERROR_TLS},
      {"no mechanisms", tls + kBindFeatures, XmppEngine::ERROR_AUTH},
      {"no plain", tls + "<stream:features><mechanisms xmlns='urn:ietf:params:xml:ns:xmpp-sasl'>"
                         "<mechanism>plain</mechanism></mechanisms></stream:features>",
       XmppEngine::ERROR_AUTH},
      {"wrong password", tls + kSaslFeatures +
                             "<failure xmlns='urn:ietf:params:xml:ns:xmpp-sasl'><not-authorized/>"
                             "</failure>",
       XmppEngine::ERROR_UNAUTHORIZED},
      {"missing user name", tls + kSaslFeatures +
                                "<failure xmlns='urn:ietf:params:xml:ns:xmpp-sasl'>"
                                "<missing-username xmlns='google:auth'/></failure>",
       XmppEngine::ERROR_MISSING_USERNAME},
      {"answer outside sasl", tls + kSaslFeatures + "<success xmlns='jabber:client'/>",
       XmppEngine::ERROR_AUTH},
      {"challenge aborted then refused", tls + kSaslFeatures +
                                             "<challenge xmlns='urn:ietf:params:xml:ns:xmpp-sasl'>"
                                             "eA==</challenge><failure xmlns='urn:ietf:params:xml:"
                                             "ns:xmpp-sasl'><aborted/></failure>",
       XmppEngine::ERROR_UNAUTHORIZED},
      {"no session feature", bind + "<stream:features><bind xmlns='urn:ietf:params:xml:ns:xmpp-bind'/>"
                                    "</stream:features>",
       XmppEngine::ERROR_BIND},
      {"bare jid bound", bind + kBindFeatures + bind_answer + "<jid>alice@rummy.test</jid></bind></iq>",
       XmppEngine::ERROR_BIND},
      {"bind error", bind + kBindFeatures + "<iq type='error' id='0'/>", XmppEngine::ERROR_BIND},
      {"session error", bind + kBindFeatures + bind_answer +
                            "<jid>alice@rummy.test/Rummy</jid></bind></iq><iq type='error' id='1'/>",
       XmppEngine::ERROR_BIND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Connect("Rummy", "4.2.1");
    Server(c.server);
    EXPECT_EQ(engine_->GetState(), XmppEngine::STATE_CLOSED);
    EXPECT_EQ(Error(), c.error);
    EXPECT_TRUE(transport_.closed);
    EXPECT_EQ(task_->step(), XmppLoginTask::kDone);
    if (c.error == XmppEngine::ERROR_TLS) {
      EXPECT_EQ(transport_.sent.find("<auth"), std::string::npos) << "credentials sent in the clear";
    }
  }
}

TEST_F(XmppLoginTaskTest, AChallengeIsAnsweredWithAbort) {
  ReachAuth();
  Server("<challenge xmlns='urn:ietf:params:xml:ns:xmpp-sasl'>eA==</challenge>");
  EXPECT_NE(transport_.sent.find("<abort xmlns=\"urn:ietf:params:xml:ns:xmpp-sasl\"/>"),
            std::string::npos);
  EXPECT_EQ(task_->step(), XmppLoginTask::kAwaitAuth);
}

TEST_F(XmppLoginTaskTest, OtherIqsAreIgnoredWhileTheBindAnswerIsAwaited) {
  ReachBind();
  const std::string id = LastIqId();
  Server("<iq type='result' id='other'/><iq type='set' id='" + id + "'/><message><body>x</body></message>");
  EXPECT_EQ(task_->step(), XmppLoginTask::kAwaitBind);
  EXPECT_EQ(engine_->GetState(), XmppEngine::STATE_OPENING);
  Server("<iq type='result' id='" + id + "'><bind xmlns='urn:ietf:params:xml:ns:xmpp-bind'>"
         "<jid>alice@rummy.test/r2</jid></bind></iq>");
  EXPECT_EQ(task_->step(), XmppLoginTask::kAwaitSession);
}

TEST_F(XmppLoginTaskTest, WithoutResourceTheBindCarriesOnlyVersionAndPlatformEvenWhenEmpty) {
  Connect("", "");
  ReachBind();
  EXPECT_NE(transport_.sent.find("<bind xmlns=\"urn:ietf:params:xml:ns:xmpp-bind\"><version/>"
                                 "<platform>android</platform></bind>"),
            std::string::npos)
      << transport_.sent;
}

}  // namespace
}  // namespace buzz
