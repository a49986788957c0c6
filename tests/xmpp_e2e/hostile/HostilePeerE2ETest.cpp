// Another player's chat messages past the client's limits, through a real
// Prosody set-up of tools/peers: each must be dropped on its own, leaving
// the process's session (CMainApp, logged in over TLS) open, and the
// ordinary message sent after it must arrive. A message within the limits
// that is merely costly (many new names, each in a namespace of its own)
// arrives with its text. The other player is a kit-level login on the
// test's thread (support's LoginSession).
//
// No timing is asserted: the waits are generous guards against a hang.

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

// The session's login (Facebook "3004") and the other player.
const char kFacebookId[] = "3004";
const char kFacebookToken[] = "fbtok-hostile";
const char kOther[] = "eve";
const char kOtherPassword[] = "eve-pw";

// Prosody 0.12's c2s_stanza_size_limit by default (mod_c2s): a client's
// stanza longer than this closes its stream, so every row stays below it.
constexpr std::size_t kServerStanzaLimit = 256 * 1024;
// Waits: guards against a hang, not time limits of the behaviour.
constexpr int kWaitSeconds = 240;

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

class ServerEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    server.Start("hostile-e2e-server", {std::string("fb_") + kFacebookId + ":" + kFacebookToken,
                                     std::string(kOther) + ":" + kOtherPassword});
  }
  void TearDown() override { server.Stop(); }
  rummy_test::ServerSetup server;
};

ServerEnvironment* g_environment = nullptr;

const rummy_test::XmppTestEnv& Env() { return g_environment->server.env(); }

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

class HostilePeerE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!g_environment || !g_environment->server.started())
      GTEST_SKIP() << (g_environment ? g_environment->server.why() : "no server");
    ASSERT_TRUE(sandbox_.Open("hostile-e2e"));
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

TEST_F(HostilePeerE2ETest, MessagesPastTheLimitsAreDroppedAndTheSessionStaysOpen) {
  std::string manyNames;
  for (int i = 0; i < 1500; ++i) {
    manyNames += "<n" + std::to_string(i) + " xmlns='urn:names:" + std::to_string(i) + ":" +
                 std::string(60, 'u') + "'/>";
  }
  struct Row {
    const char* what;
    std::string inside;  // after the body, inside the message
    std::string marker;  // a piece of it that must reach our client's socket
    bool dropped;
  } rows[] = {
      {"nested 257 deep", "<x xmlns='urn:x'>" + Repeat("<a>", 257) + Repeat("</a>", 257) + "</x>",
       Repeat("<a>", 20), true},
      {"50,001 elements", "<x xmlns='urn:x'>" + Repeat("<a/>", 50001) + "</x>", Repeat("<a/>", 20), true},
      // The server writes names again with prefixes of its own choosing, so
      // the name is long in itself.
      {"a 1,025-byte name", "<" + std::string(1025, 'l') + " xmlns='urn:x'/>", std::string(1025, 'l'), true},
      {"many new names, each in a namespace of its own", manyNames, "urn:names:1499:", false},
  };
  const std::string otherBare = std::string(kOther) + "@" + Env().host;
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const std::string tag = std::to_string(n++);
    const std::string hostileText = "hostile " + tag;
    const std::string ordinaryText = "ordinary " + tag;
    const std::string hostile = "<message to='" + jabber()->GetMyJid().Str() + "' type='chat' id='h" + tag +
                                "'><body>" + hostileText + "</body>" + row.inside + "</message>";
    ASSERT_LT(hostile.size() + 256, kServerStanzaLimit) << hostile.size();
    const std::size_t before = chat_.lines.size();
    OtherSends(hostile);
    OtherSends(Chat("o" + tag, "", "", ordinaryText));
    ASSERT_TRUE(Until([&] { return chat_.IndexOf(ordinaryText) >= 0 || events_.loggedOut > 0; }))
        << "the ordinary message never arrived";

    // The server passed the stanza on: it reached our client.
    EXPECT_TRUE(record_->Contains(row.marker));
    // Still logged in, the session's stream open.
    EXPECT_EQ(events_.loggedOut, 0) << "error " << events_.error;
    EXPECT_TRUE(jabber()->IsLoggedIn());
    const int ordinary = chat_.IndexOf(ordinaryText);
    const int hostileAt = chat_.IndexOf(hostileText);
    ASSERT_GE(ordinary, 0);
    EXPECT_EQ(chat_.lines[ordinary].from, otherBare);
    EXPECT_EQ(chat_.lines[ordinary].type, buzz::MESSAGE_TYPE_CHAT);
    if (row.dropped) {
      EXPECT_EQ(hostileAt, -1);
      EXPECT_EQ(chat_.lines.size() - before, 1u);
    } else {
      ASSERT_GE(hostileAt, 0);
      EXPECT_LT(hostileAt, ordinary);
      EXPECT_EQ(chat_.lines[hostileAt].from, otherBare);
      EXPECT_EQ(chat_.lines.size() - before, 2u);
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
