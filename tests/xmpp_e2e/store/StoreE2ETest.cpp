// Admin messages and private chat over the real network stack: a Prosody
// set-up of tools/peers over TLS with the scripted game service (store.json)
// and a second player. The pushed admin message reaches the application and
// its dialog; a friend's chat message reaches the chat store and the lobby's
// incoming-message button.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/app/AppScreens.h"
#include "Classes/app/ChatSqliteHelper.h"
#include "E2eApp.h"
#include "EngineSandbox.h"
#include "LoginSession.h"
#include "MainThread.h"
#include "OnlineMainApp.h"
#include "ServerEnvironment.h"
#include "TestTls.h"
#include "xmpp/records/GameMessageStruct.h"
#include "xmpp/session/CFriendStore.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"

namespace {

// The user part and password of the account the game logs in with; main() registers the same pair
// with the server. The salt in SetUp() and the address the test expects spell out velmo8 again, so
// a new name has to be changed there too.
const char kUser[] = "velmo8";
const char kToken[] = "vtok-store-e2e";
// The second player, logged in by LoginSession with a password of its own. The test builds her
// address as asha@ plus the environment's host.
const char kOther[] = "asha";
const char kOtherPassword[] = "asha-secret";

const rummy_test::XmppTestEnv& Env() { return rummy_test::ServerEnv(); }

using Log = std::vector<std::string>;

// The lobby as these areas meet it.
class Lobby : public engine::Layer, public ScreenLayer, public AppStoreSceneLayer {
 public:
  // The log is set after init(), so no hook may fire before create() returns. The scene the lobby
  // is added to keeps it alive after autorelease().
  static Lobby* create(Log* log) {
    auto* lobby = new Lobby();
    lobby->init();
    lobby->autorelease();
    lobby->log_ = log;
    return lobby;
  }
  appcore::SceneLayerKind screenKind() const override { return appcore::SceneLayerKind::kLobby; }
  void updateIncomingMessageButton() override { log_->push_back("incoming button"); }
  void refreshIncomingMessageListView() override { log_->push_back("incoming list"); }

 private:
  // Not owned: the fixture's log, shared with Screens and App.
  Log* log_ = nullptr;
};

class Screens : public AppScreens, public AppStoreScreens {
 public:
  explicit Screens(Log* log) : log_(log) {}
  // Joins the fields into one line so a single comparison checks the whole dialog, and keeps a
  // copy so the test can press a button later through its callback.
  void createAndShowCustomPopUpDialog(const CustomPopup& dialog) override {
    log_->push_back("custom " + dialog.heading + "|" + dialog.subheading + "|" + dialog.message + "|" +
                    dialog.positive + "|" + dialog.negative + "|" + std::to_string(dialog.tag));
    custom.push_back(dialog);
  }
  std::vector<CustomPopup> custom;

 private:
  Log* log_;
};

class App : public rummy_test::E2eApp {
 public:
  // Both hooks run before the application's own members, so a count or a log line says that the
  // event arrived, not that the application has finished with it.
  explicit App(Log* log) : log_(log) {
    hooks.onLoggedIn = [this] { ++loggedIn; };
    hooks.onProcessAdminMsgData = [this](std::shared_ptr<CPPAdminMessage>) { log_->push_back("admin message"); };
  }
  int loggedIn = 0;

 private:
  Log* log_;
};

class StoreE2ETest : public ::testing::Test {
 protected:
  // The application is registered and given its screens and seams before StartApp(), so nothing
  // the session starts can meet a half-equipped application.
  void SetUp() override {
    RUMMY_E2E_SKIP_WITHOUT_SERVER();
    ASSERT_TRUE(sandbox_.Open("store-e2e"));
    session_ = rummy_test::OnlineSessionFor(Env());
    app_ = std::make_unique<App>(&log_);
    app_->registerWithSession(session_.get());
    app_->setScreens(&screens_);
    appcore::StoreSeams seams;
    // Only the address is logged; the other three arguments are ignored.
    seams.openWeb = [this](const std::string& address, const std::string&, const std::string&,
                           const std::string&) { log_.push_back("web " + address); };
    // A fixed suffix in place of a real salt, so the opened address can be compared whole.
    seams.getPromotionalSalt = [](const std::string& address) { return address + "&uid=velmo8&sig=1"; };
    app_->setStoreSeams(seams);
    session_->StartApp();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(Lobby::create(&log_));
    engine::Director::getInstance()->runWithScene(scene);
    engine::Director::getInstance()->tick();
  }
  // Also runs when SetUp() stopped early, with app_ and session_ still null. The session goes
  // before the sandbox closes, because Close() resets stores that are shared by the process.
  void TearDown() override {
    if (other_.state() == buzz::XmppEngine::STATE_OPEN) other_.Disconnect();
    for (int i = 0; i < 3; ++i) engine::Director::getInstance()->tick();
    app_.reset();
    session_.reset();
    sandbox_.Close();
  }
  // Asha's client shares this thread and moves only while pumped, so each check first gives her up
  // to 2 ms. Without that her message could stay unsent while the test waits for it.
  bool Until(const std::function<bool()>& done) {
    return rummy_test::TickUntil([&] {
      if (other_.state() == buzz::XmppEngine::STATE_OPEN) other_.Pump(2);
      return done();
    });
  }
  // Matches a whole line anywhere in the log; order and repeats are not checked.
  bool Logged(const std::string& line) const {
    for (const std::string& entry : log_) {
      if (entry == line) return true;
    }
    return false;
  }

  rummy_test::EngineSandbox sandbox_;
  // Declared before screens_ and app_, which hold its address: members are destroyed in reverse
  // order, so the log outlives both.
  Log log_;
  Screens screens_{&log_};
  std::unique_ptr<rummy_test::OnlineMainApp> session_;
  std::unique_ptr<App> app_;
  rummy_test::LoginSession other_;
};

TEST_F(StoreE2ETest, AnAdminMessageAndAFriendsChatReachTheApplicationAndTheirScreens) {
  rummy_test::StoreAccountLogin(kUser, kToken);
  session_->DoLoginMainApp();
  ASSERT_TRUE(Until([&] { return app_->loggedIn > 0; }));
  // In place before Asha sends anything, so her message lands in the store read below.
  app_->setChatSqliteHelperForTesting(std::make_unique<ChatSqliteHelper>());

  // The admin message, pushed after the leaderboard request, shows its dialog.
  ASSERT_TRUE(Until([&] { return !screens_.custom.empty(); })) << "no admin dialog";
  EXPECT_TRUE(Logged("admin message"));
  EXPECT_TRUE(Logged("custom Weekend offer|For you|Chips on us|Open|Later|6001"));
  // Answering with 2 leads to openWeb; the logged address is the offer's own, ending in id=7,
  // followed by the suffix from the salt seam.
  screens_.custom[0].callback(2);
  EXPECT_TRUE(Logged("web https://www.velmo.com/offer?id=7&uid=velmo8&sig=1"));

  // The leaderboard named Asha: she is a friend now.
  const std::string asha = std::string(kOther) + "@" + Env().host;
  // Waiting for the friend entry matters: the chat line expected below begins with her name.
  ASSERT_TRUE(Until([&] { return session_->GetFriendStore()->GetFriendByJabberId(asha) != nullptr; }));

  // Asha sends a chat message to our full address.
  ASSERT_EQ(other_.Run(rummy_test::LoginSession::Settings(Env(), kOther, kOtherPassword, Env().host)),
            buzz::XmppEngine::STATE_OPEN);
  // Taken from the live session, since the full address includes the resource bound at login.
  const std::string me = session_->GetJabber()->GetMyJid().Str();
  // The result says only that her client took the stanza; delivery is awaited by the next Until(),
  // which pumps both sides.
  ASSERT_EQ(other_.client()->SendRaw("<message to='" + me + "' type='chat' id='c1'><body>gg, rematch?</body></message>"),
            buzz::XMPP_RETURN_OK);
  ChatSqliteHelper* store = app_->getChatSqliteHelper();
  ASSERT_TRUE(Until([&] { return store->getIncomingMessageList()->size() == 1; })) << "the message never arrived";
  const Zuver_Ediriz::GameMessageStruct* line = store->getIncomingMessageList()->front();
  EXPECT_EQ(line->sender, asha);
  // The stored text is the friend's name, " says: " and the message body, not the bare body.
  EXPECT_EQ(line->text, "Asha says: gg, rematch?");
  EXPECT_EQ(line->msgType, 1);  // unread: no chat window is open
  EXPECT_EQ(store->GetChatMessageCountForPlayer(asha), 1);
  EXPECT_TRUE(Logged("incoming button"));
  EXPECT_TRUE(Logged("incoming list"));
}

}  // namespace

// Each account is given as user:password, and for the game's player the token is the password.
int main(int argc, char** argv) {
  return rummy_test::runTests(
      argc, argv,
      new rummy_test::ServerEnvironment("store-e2e-server",
                                        {std::string(kUser) + ":" + kToken, std::string(kOther) + ":" + kOtherPassword},
                                        std::string(RUMMY_STORE_E2E_DIR) + "/store.json"));
}
