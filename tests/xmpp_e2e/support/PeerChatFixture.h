#pragma once
// A fixture for chat between the process's session and another player over a
// real Prosody set-up: the session (CMainApp, logged in over TLS with a
// Facebook login) records what its socket read and the chat it hands to the
// application; the other player is a kit-level login on the test's thread
// (LoginSession) that records the bodies of the chat it receives.
//
// Main thread. A test's SetUp calls Open with the server's environment, the
// two accounts and a sandbox name; Open's fatal failures skip the test body.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "EngineSandbox.h"
#include "LoginSession.h"
#include "MainThread.h"
#include "OnlineMainApp.h"
#include "RecordingSocket.h"
#include "TestTls.h"
#include "XmppTestEnv.h"
#include "engine/core/Director.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmppTask.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "xmpp/session/CMainAppListener.h"
#include "xmpp/session/CMainAppPushListener.h"

namespace rummy_test {

// The session's Facebook login and the other player's account.
struct PeerChatAccounts {
  std::string facebookId;
  std::string facebookToken;
  std::string other;
  std::string otherPassword;
};

class PeerChatFixture : public ::testing::Test {
 protected:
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

  // Logs the session in, then the other player, who becomes available so
  // that the session's chat to its bare address reaches it.
  void Open(const XmppTestEnv& env, const PeerChatAccounts& accounts, const std::string& sandbox) {
    ASSERT_TRUE(sandbox_.Open(sandbox));
    TrustRoots(env.ca);
    app_ = std::make_unique<OnlineMainApp>();
    app_->SetConfig(MainAppConfig(env));
    app_->SetListener(&events_);
    app_->SetPushListener(&chat_);
    app_->StartApp();
    auto record = record_;
    app_->GetJabber()->SetConnectionFactoryForTesting(
        [record](const buzz::XmppClientSettings& s) -> buzz::AsyncSocket* {
          RecordingSocket::Taps taps;
          taps.onRead = [record](const char* data, size_t len) {
            std::lock_guard<std::mutex> guard(record->lock);
            record->read.append(data, len);
          };
          return new RecordingSocket(s, std::move(taps));
        },
        nullptr);
    engine::UserDefault::getInstance()->setStringForKey("FB_AccountIdKey", accounts.facebookId);
    engine::SecureStore::getInstance()->setStringForKey("FB_AccessTokenKey", accounts.facebookToken);
    app_->DoLoginMainApp();
    ASSERT_TRUE(TickUntil([&] { return events_.loggedIn + events_.loggedOut > 0; }));
    ASSERT_EQ(events_.loggedIn, 1) << "error " << events_.error;

    ASSERT_EQ(other_.Run(LoginSession::Settings(env, accounts.other, accounts.otherPassword, env.host)),
              buzz::XmppEngine::STATE_OPEN);
    (new BodyWatcher(other_.client(), &otherBodies_))->Start();  // the client's runner owns it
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
  // Ticks the engine and pumps the other player until `done` holds; the
  // wait guards against a hang, it is no time limit of the behaviour.
  bool Until(const std::function<bool()>& done, int seconds = 240) {
    return TickUntil(
        [&] {
          other_.Pump(2);
          return done();
        },
        seconds);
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

  EngineSandbox sandbox_;
  Events events_;
  ChatListener chat_;  // outlives the session
  std::shared_ptr<ReadRecord> record_ = std::make_shared<ReadRecord>();
  std::unique_ptr<CMainApp> app_;
  LoginSession other_;
  std::vector<std::string> otherBodies_;
};

}  // namespace rummy_test
