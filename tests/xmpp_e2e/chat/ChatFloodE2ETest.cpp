// Chat from another player that carries a very large number of attributes,
// through a real Prosody set-up of tools/peers: the process's session
// (CMainApp, logged in over TLS) must neither crash nor close, must still
// receive the ordinary message sent after it, and reports the hostile
// message, if at all, with its text and before the ordinary one. The other
// player is a kit-level login on the test's thread (support's LoginSession).
//
// No timing is asserted: the waits are generous guards against a hang, so
// the test holds whether the XML parser takes each attribute in constant or
// in linear time, and under the sanitizers.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "xmpp/session/CMainAppListener.h"
#include "xmpp/session/CMainAppPushListener.h"
#include "EngineSandbox.h"
#include "LoginSession.h"
#include "MainThread.h"
#include "OnlineMainApp.h"
#include "RecordingSocket.h"
#include "ServerSetup.h"
#include "TestTls.h"
#include "engine/core/Director.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmppTask.h"

namespace {

// The session's login (Facebook "3003") and the other player.
const char kFacebookId[] = "3003";
const char kFacebookToken[] = "fbtok-chat";
const char kOther[] = "bob";
const char kOtherPassword[] = "bob-pw";

// Prosody 0.12's c2s_stanza_size_limit by default (mod_c2s): a client's
// stanza longer than this closes its stream, so the hostile stanza stays
// below it with room to spare.
constexpr std::size_t kServerStanzaLimit = 256 * 1024;
constexpr int kAttributes = 20000;
// Waits: guards against a hang, not time limits of the behaviour.
constexpr int kWaitSeconds = 240;

class ServerEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    server.Start("chat-e2e-server", {std::string("fb_") + kFacebookId + ":" + kFacebookToken,
                                     std::string(kOther) + ":" + kOtherPassword});
  }
  void TearDown() override { server.Stop(); }
  rummy_test::ServerSetup server;
};

ServerEnvironment* g_environment = nullptr;

const rummy_test::XmppTestEnv& Env() { return g_environment->server.env(); }

// " a0='0' a1='1' ... " : `count` attributes of distinct names, as one
// opening tag carries them.
std::string ManyAttributes(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += " a" + std::to_string(i) + "='" + std::to_string(i % 10) + "'";
  return text;
}

struct Events : CMainAppListener {
  void OnLoggedIn() override { ++loggedIn; }
  void OnLoggedOut(int e, int, bool, bool) override {
    ++loggedOut;
    error = e;
  }
  int loggedIn = 0, loggedOut = 0, error = -1;
};

// The chat the session hands to the application (main thread), in order.
struct ChatListener : CMainAppPushListener {
  struct Line {
    std::string from;  // bare
    std::string text;
    buzz::MessageReceivedType type;
  };
  void OnMessageReceived(const buzz::Jid& from, const std::string& text, buzz::MessageReceivedType type,
                         bool) override {
    lines.push_back({from.BareJid().Str(), text, type});
  }
  // The index of the first line with `text`; -1 when none.
  int IndexOf(const std::string& text) const {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].text == text) return static_cast<int>(i);
    }
    return -1;
  }
  std::vector<Line> lines;
};

// What the session's socket read (XMPP thread writes, the test reads: guarded).
struct ReadRecord {
  std::mutex lock;
  std::string read;
  bool Contains(const std::string& text) {
    std::lock_guard<std::mutex> guard(lock);
    return read.find(text) != std::string::npos;
  }
};

// The bodies of the chat messages the other player receives (its thread is the test's).
class BodyWatcher : public buzz::XmppTask {
 public:
  BodyWatcher(buzz::XmppTaskParentInterface* parent, std::vector<std::string>* bodies)
      : XmppTask(parent, buzz::XmppEngine::HL_PEEK), bodies_(bodies) {}
  bool HandleStanza(const buzz::XmlElement* stanza) override {
    if (stanza->Name() == buzz::QN_MESSAGE) {
      const buzz::XmlElement* body = stanza->FirstNamed(buzz::QN_BODY);
      bodies_->push_back(body ? body->BodyText() : std::string());
    }
    return false;
  }
  int ProcessStart() override { return STATE_BLOCKED; }

 private:
  std::vector<std::string>* bodies_;
};

class ChatFloodE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!g_environment || !g_environment->server.started())
      GTEST_SKIP() << (g_environment ? g_environment->server.why() : "no server");
    ASSERT_TRUE(sandbox_.Open("chat-e2e"));
    rummy_test::TrustRoots(Env().ca);
    app_ = std::make_unique<rummy_test::OnlineMainApp>();
    app_->SetConfig(rummy_test::MainAppConfig(Env()));
    app_->SetListener(&events_);
    app_->SetPushListener(&chat_);
    app_->StartApp();
    auto record = record_;
    app_->GetJabber()->SetConnectionFactoryForTesting(
        [record](const buzz::XmppClientSettings& s) -> buzz::AsyncSocket* {
          rummy_test::RecordingSocket::Taps taps;
          taps.onRead = [record](const char* data, size_t len) {
            std::lock_guard<std::mutex> guard(record->lock);
            record->read.append(data, len);
          };
          return new rummy_test::RecordingSocket(s, std::move(taps));
        },
        nullptr);
    engine::UserDefault::getInstance()->setStringForKey("FB_AccountIdKey", kFacebookId);
    engine::SecureStore::getInstance()->setStringForKey("FB_AccessTokenKey", kFacebookToken);
    app_->DoLoginMainApp();
    ASSERT_TRUE(rummy_test::TickUntil([&] { return events_.loggedIn + events_.loggedOut > 0; }));
    ASSERT_EQ(events_.loggedIn, 1) << "error " << events_.error;

    ASSERT_EQ(other_.Run(rummy_test::LoginSession::Settings(Env(), kOther, kOtherPassword, Env().host)),
              buzz::XmppEngine::STATE_OPEN);
    (new BodyWatcher(other_.client(), &otherBodies_))->Start();  // the client's runner owns it
    // Available, so that the session's chat to the bare address reaches it.
    ASSERT_EQ(other_.client()->SendRaw("<presence/>"), buzz::XMPP_RETURN_OK);
  }
  void TearDown() override {
    if (other_.state() == buzz::XmppEngine::STATE_OPEN) other_.Disconnect();
    // Runs what the main-thread queue still holds while the session lives.
    for (int i = 0; i < 3; ++i) engine::Director::getInstance()->tick();
    app_.reset();
    sandbox_.Close();
  }

  CJabber* jabber() const { return app_->GetJabber(); }
  // Ticks the engine and pumps the other player until `done` holds.
  bool Until(const std::function<bool()>& done) {
    return rummy_test::TickUntil(
        [&] {
          other_.Pump(2);
          return done();
        },
        kWaitSeconds);
  }
  // The other player sends `stanza` as it is.
  void OtherSends(const std::string& stanza) {
    ASSERT_EQ(other_.client()->SendRaw(stanza), buzz::XMPP_RETURN_OK);
  }
  // A chat stanza from the other player to the session's full address.
  std::string Chat(const std::string& id, const std::string& messageAttributes, const std::string& bodyAttributes,
                   const std::string& text) const {
    return "<message to='" + jabber()->GetMyJid().Str() + "' type='chat' id='" + id + "'" + messageAttributes +
           "><body" + bodyAttributes + ">" + text + "</body></message>";
  }

  rummy_test::EngineSandbox sandbox_;
  Events events_;
  ChatListener chat_;  // outlives the session
  std::shared_ptr<ReadRecord> record_ = std::make_shared<ReadRecord>();
  std::unique_ptr<CMainApp> app_;
  rummy_test::LoginSession other_;
  std::vector<std::string> otherBodies_;
};

TEST_F(ChatFloodE2ETest, TwentyThousandAttributesNeitherCloseTheSessionNorStopTheNextMessage) {
  const std::string attributes = ManyAttributes(kAttributes);
  struct Row {
    const char* where;
    bool onMessage;  // else on its body
  } rows[] = {{"on the message", true}, {"on the body", false}};
  const std::string otherBare = std::string(kOther) + "@" + Env().host;
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.where);
    const std::string tag = std::to_string(n++);
    const std::string hostileText = "hostile " + tag;
    const std::string ordinaryText = "ordinary " + tag;
    const std::string hostile = Chat("h" + tag, row.onMessage ? attributes : "", row.onMessage ? "" : attributes,
                                     hostileText);
    // Below the server's limit even with what the server adds when it passes
    // the stanza on (the sender's full address, the stream's language).
    ASSERT_LT(hostile.size() + 256, kServerStanzaLimit) << hostile.size();
    ASSERT_GT(hostile.size(), kServerStanzaLimit * 3 / 4);  // large all the same: about 209 KB
    const std::size_t before = chat_.lines.size();
    OtherSends(hostile);
    OtherSends(Chat("o" + tag, "", "", ordinaryText));
    ASSERT_TRUE(Until([&] { return chat_.IndexOf(ordinaryText) >= 0 || events_.loggedOut > 0; }))
        << "the ordinary message never arrived";

    // The server passed every attribute on: the hostile stanza reached the client.
    EXPECT_TRUE(record_->Contains(" a" + std::to_string(kAttributes - 1) + "="));
    // Still logged in, the session's stream open.
    EXPECT_EQ(events_.loggedOut, 0) << "error " << events_.error;
    EXPECT_TRUE(jabber()->IsLoggedIn());
    // The ordinary message once, from the other player; the hostile one at
    // most once, with its text, before it; nothing else.
    const int ordinary = chat_.IndexOf(ordinaryText);
    const int hostileAt = chat_.IndexOf(hostileText);
    ASSERT_GE(ordinary, 0);
    EXPECT_EQ(chat_.lines[ordinary].from, otherBare);
    EXPECT_EQ(chat_.lines[ordinary].type, buzz::MESSAGE_TYPE_CHAT);
    const std::size_t expected = hostileAt >= 0 ? 2u : 1u;
    EXPECT_EQ(chat_.lines.size() - before, expected);
    std::printf("attributes %s: the hostile message was %s\n", row.where,
                hostileAt >= 0 ? "delivered with its text" : "dropped");
    if (hostileAt >= 0) {
      EXPECT_LT(hostileAt, ordinary);
      EXPECT_EQ(chat_.lines[hostileAt].from, otherBare);
      EXPECT_EQ(chat_.lines[hostileAt].type, buzz::MESSAGE_TYPE_CHAT);
    }
  }
  // And the session's own chat still goes out and arrives.
  jabber()->SendMessageW(buzz::Jid(otherBare), "still here");
  EXPECT_TRUE(Until([&] {
    for (const std::string& body : otherBodies_) {
      if (body == "still here") return true;
    }
    return false;
  }));
  EXPECT_EQ(events_.loggedOut, 0);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new ServerEnvironment();
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
