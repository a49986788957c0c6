// Private chat through the chat window over the real network stack: the
// Prosody set-up of tools/peers over TLS with the scripted game service
// (chat_window.json: no active table at any login, so each start and restart
// stays on the lobby) and a second player, Bob, who is a friend.
// A line typed in our chat window reaches Bob's client; Bob's answers reach
// our open window and the chat store, and with the window closed the unread
// list and the lobby's unread badge; the window is titled with his name and,
// opened again, lists the stored lines. Bob is a kit-level login pumped on the
// test's thread (support's LoginSession).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/app/ChatSqliteHelper.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/common/MessagePopupLayer.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/social/ChatLayer.h"
#include "EngineSandbox.h"
#include "LoginSession.h"
#include "MainThread.h"
#include "OnlineMainApp.h"
#include "ServerSetup.h"
#include "TestTls.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/TestDriver.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmppTask.h"
#include "xmpp/records/GameMessageStruct.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CFriendStore.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "tests/Classes/support/RunningSceneShot.h"
#include "tests/support/AppUnderTest.h"

namespace {

const char kUser[] = "appround";
const char kToken[] = "vtok-appround-e2e";
const char kBob[] = "bob";
const char kBobPassword[] = "bob-pw";
constexpr int kChatTag = 2205;

class ServerEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    server.Start("chat-window-e2e-server",
                 {std::string(kUser) + ":" + kToken, std::string(kBob) + ":" + kBobPassword},
                 RUMMY_CHAT_WINDOW_SCENARIO);
  }
  void TearDown() override { server.Stop(); }
  rummy_test::ServerSetup server;
};

ServerEnvironment* g_environment = nullptr;

const rummy_test::XmppTestEnv& Env() { return g_environment->server.env(); }

// The bodies of the chat messages Bob receives (his thread is the test's).
class BodyWatcher : public buzz::XmppTask {
 public:
  BodyWatcher(buzz::XmppTaskParentInterface* parent, std::vector<std::string>* bodies)
      : XmppTask(parent, buzz::XmppEngine::HL_PEEK), bodies_(bodies) {}
  bool HandleStanza(const buzz::XmlElement* stanza) override {
    if (stanza->Name() != buzz::QN_MESSAGE) return false;
    if (const buzz::XmlElement* body = stanza->FirstNamed(buzz::QN_BODY)) bodies_->push_back(body->BodyText());
    return false;
  }
  int ProcessStart() override { return STATE_BLOCKED; }

 private:
  std::vector<std::string>* bodies_;
};

class ChatWindowE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!g_environment || !g_environment->server.started())
      GTEST_SKIP() << (g_environment ? g_environment->server.why() : "no server");
    ASSERT_TRUE(sandbox_.Open("chat-window-e2e"));
    rummy_test::TrustRoots(Env().ca);
    engine::FileUtils::getInstance()->addSearchPath(std::string(RUMMY_RESOURCES_DIR) + "/art", true);
    for (const char* sheet : {"Plist_Rummy_1.plist", "Plist_Rummy_2.plist", "plist_3_rummy.plist"}) {
      ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
    }
    ASSERT_NO_FATAL_FAILURE(startApp());
    ASSERT_EQ(bob_.Run(rummy_test::LoginSession::Settings(Env(), kBob, kBobPassword, Env().host)),
              buzz::XmppEngine::STATE_OPEN);
    (new BodyWatcher(bob_.client(), &bobBodies_))->Start();  // the client's runner owns it
    // Available, so that chat to his bare address reaches him.
    ASSERT_EQ(bob_.client()->SendRaw("<presence/>"), buzz::XMPP_RETURN_OK);
    bobAddress_ = std::string(kBob) + "@" + Env().host;
    showLobbyWithBob();
  }
  void TearDown() override {
    if (bob_.state() == buzz::XmppEngine::STATE_OPEN) bob_.Disconnect();
    stopApp();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    sandbox_.Close();
  }

  // The application as a launch makes it: its screens, its session logged in
  // with the stored account, and the chat store on the file in the writable folder.
  void startApp() {
    session_ = std::make_unique<rummy_test::OnlineMainApp>();
    session_->SetConfig(rummy_test::MainAppConfig(Env()));
    app_ = rummy_test::AppUnderTest::make();
    Screens::install(app_->get());
    app_->registerWithSession(session_.get());
    app_->setChatSqliteHelperForTesting(std::make_unique<ChatSqliteHelper>());
    session_->StartApp();
    engine::UserDefault* plain = engine::UserDefault::getInstance();
    plain->setStringForKey("LoginKey", "VelmoLogin");
    plain->setStringForKey("", kUser);
    plain->setStringForKey("0",
                           std::to_string(static_cast<long long>(CMainApp::GetUTCTimeIntervalSince1970()) + 3600));
    engine::SecureStore::getInstance()->setStringForKey("Velmo_access_token_key", kToken);
    session_->DoLoginMainApp();
    ASSERT_TRUE(rummy_test::TickUntil([&] { return session_->GetJabber()->IsLoggedIn() && app_->getMineInfo(); }));
  }
  // Bob in the friend store (the roster would bring him) and the lobby running.
  void showLobbyWithBob() {
    session_->GetFriendStore()->AddFriend(std::make_unique<CFriend>("Bob", kBob, bobAddress_, "online"));
    engine::Director::getInstance()->runWithScene(app_->getScreens()->createLobbyScene());
    engine::Director::getInstance()->tick();
  }
  void stopApp() {
    for (int i = 0; i < 3; ++i) engine::Director::getInstance()->tick();
    if (app_) Screens::uninstall(app_->get());
    app_.reset();
    session_.reset();
  }
  // The process ends and starts again: the stores are read back from their files.
  void restartApp() {
    stopApp();
    engine::UserDefault::getInstance()->flush();
    engine::UserDefault::getInstance()->reloadForTesting();
    ASSERT_NO_FATAL_FAILURE(startApp());
    showLobbyWithBob();
  }

  // Ticks the engine and pumps Bob until `done` holds.
  bool until(const std::function<bool()>& done) {
    return rummy_test::TickUntil([&] {
      bob_.Pump(2);
      return done();
    });
  }
  ChatLayer* window() const {
    engine::Node* layer = app_->getSceneLayer();
    return layer ? dynamic_cast<ChatLayer*>(layer->getChildByTag(kChatTag)) : nullptr;
  }
  // Bob sends a chat line to our full address.
  void bobSays(const std::string& id, const std::string& text) {
    const std::string stanza = "<message to='" + session_->GetJabber()->GetMyJid().Str() + "' type='chat' id='" + id +
                               "'><body>" + text + "</body></message>";
    ASSERT_EQ(bob_.client()->SendRaw(stanza), buzz::XMPP_RETURN_OK);
  }
  bool windowShows(const std::string& chat) const {
    ChatLayer* open = window();
    for (size_t i = 0; open && i < open->messageCount(); ++i) {
      if (open->messageAt(i)->chat == chat) return true;
    }
    return false;
  }
  // The stored lines with Bob ("<name> says: <line>"), as their lines.
  std::vector<std::string> storedChats() {
    std::vector<std::unique_ptr<Zuver_Ediriz::GameMessageStruct>> rows;
    app_->getChatSqliteHelper()->GetMessageFromDataBaseForSender(rows, bobAddress_);
    std::vector<std::string> chats;
    for (const auto& row : rows) {
      const std::string::size_type says = row->text.find(" says: ");
      chats.push_back(says == std::string::npos ? row->text : row->text.substr(says + 7));
    }
    return chats;
  }
  void screenshot(const std::string& name) {
    rummy_test::saveRunningSceneShot(std::string(RUMMY_BINARY_ROOT) + "/screenshots/social", name);
  }

  rummy_test::EngineSandbox sandbox_;
  std::unique_ptr<rummy_test::OnlineMainApp> session_;
  std::unique_ptr<rummy_test::AppUnderTest> app_;
  rummy_test::LoginSession bob_;
  std::vector<std::string> bobBodies_;
  std::string bobAddress_;
  engine::TestDriver driver_;
};

TEST_F(ChatWindowE2ETest, ALineTypedInTheWindowReachesBobAndHisAnswersReachTheWindowTheStoreAndTheBadge) {
  app_->showChatLayerFor(bobAddress_, false);
  ASSERT_NE(window(), nullptr);
  ASSERT_TRUE(window()->isViewForPrivateChat());
  auto* title = dynamic_cast<engine::Label*>(driver_.findByTagPath("1/2/3", window()));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getString(), "Bob");
  auto* entry = dynamic_cast<engine::ui::EditBox*>(driver_.findByTagPath("1/578", window()));
  ASSERT_NE(entry, nullptr);
  entry->setText("  good game  ");
  ASSERT_TRUE(driver_.tap(driver_.findByTagPath("1/577/577", window())));
  ASSERT_TRUE(until([&] { return !bobBodies_.empty(); }));
  EXPECT_EQ(bobBodies_, std::vector<std::string>{"good game"});
  EXPECT_EQ(storedChats(), std::vector<std::string>{"good game"});

  // Bob answers while the window is open: it shows the line, the store keeps it, nothing is unread.
  bobSays("b1", "thanks, you too");
  ASSERT_TRUE(until([&] { return windowShows("thanks, you too"); }));
  EXPECT_EQ(storedChats(), (std::vector<std::string>{"good game", "thanks, you too"}));
  EXPECT_EQ(app_->getChatSqliteHelper()->getIncomingMessageListSize(), 0);
  screenshot("chat_window_e2e_open");

  // With the window closed his next line is unread: the list and the lobby's badge count it.
  app_->removeChatLayer();
  bobSays("b2", "another round?");
  ASSERT_TRUE(until([&] { return app_->getChatSqliteHelper()->getIncomingMessageListSize() == 1; }));
  EXPECT_EQ(app_->getChatSqliteHelper()->getIncomingMessageAtIndex(0)->chat, "another round?");
  EXPECT_EQ(storedChats().size(), 3u);
  engine::Node* lobby = app_->getSceneLayer();
  ASSERT_NE(dynamic_cast<MainScene*>(lobby), nullptr);
  engine::Node* badge = lobby->getChildByTag(MainScene::kMessagesButtonTag);
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(badge->isVisible());
  auto* count = dynamic_cast<engine::Label*>(badge->getChildByTag(MainScene::kCountLabelTag));
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->getString(), "1");
  screenshot("chat_window_e2e_badge");

  // Opened again, the window lists the three stored lines.
  app_->showChatLayerFor(bobAddress_, false);
  ASSERT_NE(window(), nullptr);
  ASSERT_EQ(window()->messageCount(), 3u);
  EXPECT_EQ(window()->messageAt(2)->text, "Bob says: another round?");
}

TEST_F(ChatWindowE2ETest, AfterARestartTheWindowListsTheStoredLinesAndTheUnreadLineStillCounts) {
  app_->showChatLayerFor(bobAddress_, false);
  ASSERT_NE(window(), nullptr);
  auto* entry = dynamic_cast<engine::ui::EditBox*>(driver_.findByTagPath("1/578", window()));
  ASSERT_NE(entry, nullptr);
  entry->setText("see you tomorrow");
  ASSERT_TRUE(driver_.tap(driver_.findByTagPath("1/577/577", window())));
  ASSERT_TRUE(until([&] { return !bobBodies_.empty(); }));
  // A predefined line of the player's own, added in the window, is kept in its file.
  ASSERT_TRUE(driver_.tap(driver_.findByTagPath("1/555/555", window())));
  auto* pdm = dynamic_cast<engine::ui::EditBox*>(driver_.findByTagPath("1/579", window()));
  ASSERT_NE(pdm, nullptr);
  pdm->setText("Sleep well");
  ASSERT_TRUE(driver_.tap(driver_.findByTagPath("1/556/556", window())));
  ASSERT_FALSE(app_->getPdmsArray().empty());
  EXPECT_EQ(app_->getPdmsArray().front(), "Sleep well");
  app_->removeChatLayer();
  bobSays("r1", "good night");
  ASSERT_TRUE(until([&] { return app_->getChatSqliteHelper()->getIncomingMessageListSize() == 1; }));

  ASSERT_NO_FATAL_FAILURE(restartApp());
  // The unread line was not answered: the new process counts it from the file.
  ASSERT_TRUE(until([&] { return app_->getChatSqliteHelper()->getIncomingMessageListSize() == 1; }));
  EXPECT_EQ(app_->getChatSqliteHelper()->getIncomingMessageAtIndex(0)->text, "Bob says: good night");
  engine::Node* badge = app_->getSceneLayer()->getChildByTag(MainScene::kMessagesButtonTag);
  ASSERT_NE(badge, nullptr);
  ASSERT_TRUE(until([&] { return badge->isVisible(); }));
  auto* count = dynamic_cast<engine::Label*>(badge->getChildByTag(MainScene::kCountLabelTag));
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->getString(), "1");

  // The window opened on Bob lists both lines from the file, oldest first, his on the left.
  app_->showChatLayerFor(bobAddress_, false);
  ASSERT_NE(window(), nullptr);
  ASSERT_EQ(window()->messageCount(), 2u);
  const std::string mine = window()->messageAt(0)->text;
  EXPECT_EQ(mine.substr(mine.find(" says: ")), " says: see you tomorrow");
  EXPECT_EQ(window()->messageAt(0)->msgReceivedType, 3);
  EXPECT_EQ(window()->messageAt(1)->text, "Bob says: good night");
  EXPECT_EQ(window()->messageAt(1)->msgReceivedType, 4);
  EXPECT_EQ(app_->getLocalSavedPdms(), std::vector<std::string>{"Sleep well"});
  ASSERT_FALSE(app_->getPdmsArray().empty());
  EXPECT_EQ(app_->getPdmsArray().front(), "Sleep well");
  screenshot("chat_window_e2e_after_restart");

  // A line sent after the restart joins the same history.
  entry = dynamic_cast<engine::ui::EditBox*>(driver_.findByTagPath("1/578", window()));
  ASSERT_NE(entry, nullptr);
  entry->setText("sleep well");
  bobBodies_.clear();
  ASSERT_TRUE(driver_.tap(driver_.findByTagPath("1/577/577", window())));
  ASSERT_TRUE(until([&] { return !bobBodies_.empty(); }));
  EXPECT_EQ(storedChats(), (std::vector<std::string>{"see you tomorrow", "good night", "sleep well"}));
}

TEST_F(ChatWindowE2ETest, TheInboxsReplyOpensTheChatAndTheLineStaysReadAfterARestart) {
  bobSays("i1", "are you there?");
  ASSERT_TRUE(until([&] { return app_->getChatSqliteHelper()->getIncomingMessageListSize() == 1; }));
  MainScene* lobby = dynamic_cast<MainScene*>(app_->getSceneLayer());
  ASSERT_NE(lobby, nullptr);
  engine::Node* badge = lobby->getChildByTag(MainScene::kMessagesButtonTag);
  ASSERT_TRUE(until([&] { return badge->isVisible(); }));
  ASSERT_TRUE(driver_.tap(badge));
  auto* inbox = dynamic_cast<MessagePopupLayer*>(lobby->getChildByTag(1050));
  ASSERT_NE(inbox, nullptr);
  driver_.tick();
  screenshot("chat_window_e2e_inbox");
  // The row's reply (the first item of its menu) opens the chat with Bob and takes his line off the list.
  engine::Node* reply = nullptr;
  std::vector<engine::Node*> stack = {inbox};
  while (!stack.empty() && !reply) {
    engine::Node* node = stack.back();
    stack.pop_back();
    if (dynamic_cast<engine::Menu*>(node) && node->getChildrenCount() == 2) reply = node->getChildren().front();
    for (engine::Node* child : node->getChildren()) stack.push_back(child);
  }
  ASSERT_NE(reply, nullptr);
  ASSERT_TRUE(driver_.tap(reply));
  driver_.tick();
  ASSERT_NE(window(), nullptr);
  EXPECT_EQ(window()->getJId(), bobAddress_);
  EXPECT_TRUE(windowShows("are you there?") || window()->messageAt(0)->text == "Bob says: are you there?");
  EXPECT_EQ(app_->getChatSqliteHelper()->getIncomingMessageListSize(), 0);

  // Read in the file too: after a restart nothing is unread and the badge stays out.
  app_->removeChatLayer();
  ASSERT_NO_FATAL_FAILURE(restartApp());
  for (int i = 0; i < 5; ++i) engine::Director::getInstance()->tick();
  EXPECT_EQ(app_->getChatSqliteHelper()->getIncomingMessageListSize(), 0);
  engine::Node* after = app_->getSceneLayer()->getChildByTag(MainScene::kMessagesButtonTag);
  ASSERT_NE(after, nullptr);
  EXPECT_FALSE(after->isVisible());
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new ServerEnvironment();
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
