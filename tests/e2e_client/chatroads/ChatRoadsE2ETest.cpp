// The private chat roads of the launched app, through its screens on the test
// driver's clock: the app launched as on a phone with a stored login (its
// deployment's settings point at a Prosody set-up of tools/peers playing
// chatroads.json and at the web server of chatroads_web.json); chatmeera, a
// friend once the contacts name her, and chatravi, a stranger, are XMPP
// clients the test drives. A line from her while no window is open lights
// the lobby's messages button and waits unread in the chat file; the inbox's
// reply opens her window, whose lines go to her client as typed (markup
// characters included, a long line cut at the entry's limit, a blank line
// refused) and are kept read in the file; her line while the window is open
// lands in it, a stranger's does not; a line while the app is in the
// background is a phone notification; and after a restart over the same
// files the lines still unread wait in the inbox and her window shows the
// whole history again, oldest first.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ClientScreens.h"
#include "LaunchedAppFixture.h"
#include "LineWatcher.h"
#include "LoginSession.h"
#include "WebServerEnvironment.h"
#include "Classes/app/ChatSqliteHelper.h"
#include "Classes/ui/common/MessagePopupLayer.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/social/ChatLayer.h"
#include "Classes/ui/social/GameRequestLayer.h"
#include "ServerSetup.h"
#include "ServiceRequests.h"
#include "xmpp/records/CPPInviteReceived.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "engine/core/Scene.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/lifecycle/HostLifecycle.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItem.h"
#include "host/HostClasses.h"
#include "host/NativeCallbacks.h"
#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmppTask.h"
#include "Classes/model/RummyGame.h"
#include "xmpp/records/GameMessageStruct.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CFriendStore.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

namespace {

constexpr char kUser[] = "chatasha";
constexpr char kToken[] = "vtok-chatasha";
constexpr char kFriend[] = "chatmeera";
constexpr char kFriendPassword[] = "chatmeera-pw";
constexpr char kSecondFriend[] = "chatnila";
constexpr char kSecondFriendPassword[] = "chatnila-pw";
constexpr char kStranger[] = "chatravi";
constexpr char kStrangerPassword[] = "chatravi-pw";
constexpr char kArea[] = "chatroads";
constexpr int kChatWindowTag = 2205;

e2e_client::WebServerEnvironment* g_environment = nullptr;

// One row of the chat file.
struct StoredRow {
  std::string userid, sender, content;
  int kind = 0, readState = 0;
};

// The chat file's rows, read with SQLite itself in row order.
std::vector<StoredRow> storedRows(const std::string& path) {
  std::vector<StoredRow> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db,
                         "SELECT userid, sender, content, msgReceivedType, msgType FROM MsgLogTable_New_Rummy "
                         "ORDER BY rowid",
                         -1, &select, nullptr) == SQLITE_OK) {
    auto text = [&](int column) {
      const unsigned char* value = sqlite3_column_text(select, column);
      return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
    };
    while (sqlite3_step(select) == SQLITE_ROW) {
      rows.push_back({text(0), text(1), text(2), sqlite3_column_int(select, 3), sqlite3_column_int(select, 4)});
    }
  }
  sqlite3_finalize(select);
  sqlite3_close(db);
  return rows;
}

class ChatRoadsE2ETest : public e2e_client::LaunchedAppFixture {
 protected:
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web->ok()) << g_environment->web->error();
    if (!g_environment->server.started()) GTEST_SKIP() << g_environment->server.why();
    launchReady(g_environment->server.env(), *g_environment->web, "chatroads-device-1");
    storeValidLogin();
    // The host's pause and resume reach the launched app as on a phone.
    engine::HostLifecycle::install();
  }
  void TearDown() override {
    engine::HostLifecycle::uninstall();
    if (friend_ && friend_->state() == buzz::XmppEngine::STATE_OPEN) friend_->Disconnect();
    friend_.reset();
    LaunchedAppFixture::TearDown();
  }

  static void storeValidLogin() {
    storeReturningLogin(kUser, kToken);
  }

  std::string address(const char* user) const { return std::string(user) + "@" + env().host; }
  std::string chatFile() const { return folder_ + "chat_bd_test.sqlite"; }

  // Frames on the driver's clock, the test's clients pumped, until `done`
  // holds; false after `seconds` of real time.
  bool playUntil(const std::function<bool()>& done, int seconds = 25) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      driver_->tick(1.0 / 60);
      pumpClients();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  void pumpClients() {
    if (friend_ && friend_->state() == buzz::XmppEngine::STATE_OPEN) friend_->Pump(1);
  }
  void playFor(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      driver_->tick(1.0 / 60);
      pumpClients();
    }
  }

  // Launched; true once the lobby shows, logged in with the configuration.
  bool launchToLobby() {
    if (!static_cast<engine::Application*>(engine::Application::getInstance())->start()) return false;
    driver_->tick();
    return playUntil([&] { return lobby() && jabber() && jabber()->IsLoggedIn() && app_->getGameStuff(); }, 40);
  }

  // A test's XMPP client, logged in and available.
  std::unique_ptr<rummy_test::LoginSession> logIn(const char* user, const char* password,
                                                  std::vector<std::pair<std::string, std::string>>* lines) {
    auto client = std::make_unique<rummy_test::LoginSession>();
    if (client->Run(rummy_test::LoginSession::Settings(env(), user, password, env().host)) !=
        buzz::XmppEngine::STATE_OPEN) {
      ADD_FAILURE() << user << " could not log in";
      return nullptr;
    }
    client->client()->SendRaw("<presence/>");
    client->client()->SendRaw("<presence to='" + env().service_domain + "'/>");
    (new e2e_client::LineWatcher(client->client(), lines))->Start();
    return client;
  }
  // chatmeera logs in and asks the service for the contacts that name her my friend.
  void friendArrives() {
    friend_ = logIn(kFriend, kFriendPassword, &friendLines_);
    ASSERT_NE(friend_, nullptr);
    ASSERT_NO_FATAL_FAILURE(contactsCome());
  }
  // The service's contacts push, set off by chatmeera's request, reaches my
  // store (its entry of my own makes my own record anew).
  void contactsCome() {
    const CFriend* before = app_->getMineInfo();
    ASSERT_TRUE(friend_->AskService(env().service_domain, "test:iq:chatroads:contacts"));
    ASSERT_TRUE(playUntil([&] { return app_->getMineInfo() != before && app_->isInFriendStore(address(kFriend)); }))
        << "no contacts came";
  }
  // The app ends and is launched again over the same files: the session
  // goes, the application and its screens are made afresh, the stored
  // settings are read again from their file, and the stored login opens the lobby.
  bool relaunch() {
    logOutAndMakeAgain(storeValidLogin);
    return launchToLobby();
  }
  // Another account (chatravi, a stranger, or chatnila, a second friend) logs
  // in on a thread of its own (a client's pump needs its thread), sends me the
  // line and logs out; false when it could not.
  bool saysOnce(const char* user, const char* password, const std::string& escapedBody) {
    const std::string to = jabber()->GetMyJid().Str();
    bool sent = false;
    std::thread([&] {
      rummy_test::LoginSession other;
      if (other.Run(rummy_test::LoginSession::Settings(env(), user, password, env().host)) !=
          buzz::XmppEngine::STATE_OPEN) {
        return;
      }
      sent = other.client()->SendRaw("<message to='" + to + "' type='chat' id='s1'><body>" + escapedBody +
                                     "</body></message>") == buzz::XMPP_RETURN_OK;
      for (int i = 0; i < 20; ++i) other.Pump(5);
      other.Disconnect();
    }).join();
    return sent;
  }
  bool strangerSays(const std::string& escapedBody) { return saysOnce(kStranger, kStrangerPassword, escapedBody); }
  // chatmeera asks the service in that namespace of the test's, so that the scenario's pushes after it go out now.
  void trigger(const std::string& ns) {
    ASSERT_TRUE(friend_->AskService(env().service_domain, ns)) << ns;
  }
  std::size_t invitations() const { return app_->getInvitationList() ? app_->getInvitationList()->size() : 0; }
  // A chat line to my account from that client.
  void says(rummy_test::LoginSession* client, const std::string& escapedBody) {
    ASSERT_NE(client, nullptr);
    ASSERT_EQ(client->client()->SendRaw("<message to='" + jabber()->GetMyJid().Str() + "' type='chat' id='m" +
                                        std::to_string(++sent_) + "'><body>" + escapedBody + "</body></message>"),
              buzz::XMPP_RETURN_OK);
  }

  ChatLayer* chatWindow() const {
    engine::Node* layer = app_->getSceneLayer();
    return layer ? dynamic_cast<ChatLayer*>(layer->getChildByTag(kChatWindowTag)) : nullptr;
  }
  bool windowShows(const std::string& part) const {
    ChatLayer* open = chatWindow();
    for (std::size_t i = 0; open && i < open->messageCount(); ++i) {
      if (open->messageAt(i)->text.find(part) != std::string::npos) return true;
    }
    return false;
  }
  // A label under `root` whose text is exactly `text`.
  static engine::Label* labelReading(engine::Node* root, const std::string& text) {
    return dynamic_cast<engine::Label*>(e2e_client::findNode(root, [&](engine::Node* node) {
      auto* label = dynamic_cast<engine::Label*>(node);
      return label && label->getString() == text;
    }));
  }
  engine::ui::EditBox* entry() const {
    return chatWindow() ? dynamic_cast<engine::ui::EditBox*>(driver_->findByTagPath(
                              std::to_string(ChatLayer::kBackgroundTag) + "/" + std::to_string(ChatLayer::kEntryTag),
                              chatWindow()))
                        : nullptr;
  }
  // Types the line into the window's entry as the keyboard delivers it, key by key, and taps Send.
  void typeAndSend(const std::string& line) {
    engine::ui::EditBox* box = entry();
    ASSERT_NE(box, nullptr);
    type(box, line);
    engine::Node* send = driver_->findByTagPath(std::to_string(ChatLayer::kBackgroundTag) + "/" +
                                                    std::to_string(ChatLayer::kSendTag) + "/" +
                                                    std::to_string(ChatLayer::kSendTag),
                                                chatWindow());
    ASSERT_NE(send, nullptr);
    // The Send button is usable again at the window's next one-second tick after a send.
    playFor(1.1);
    ASSERT_TRUE(driver_->tap(send));
  }
  // The lobby's messages button and its count, once shown.
  std::string messagesCount() const {
    engine::Node* button = lobby() ? lobby()->getChildByTag(MainScene::kMessagesButtonTag) : nullptr;
    if (!button || !button->isVisible()) return "";
    auto* count = dynamic_cast<engine::Label*>(button->getChildByTag(MainScene::kCountLabelTag));
    return count ? count->getString() : "?";
  }
  std::vector<StoredRow> rowsWith(const std::string& part) const {
    std::vector<StoredRow> found;
    for (const StoredRow& row : storedRows(chatFile())) {
      if (row.content.find(part) != std::string::npos) found.push_back(row);
    }
    return found;
  }

  std::unique_ptr<rummy_test::LoginSession> friend_;
  std::vector<std::pair<std::string, std::string>> friendLines_;
  int sent_ = 0;
};

// What the player types into her window, what her client then receives, and
// what the window and the chat file keep of it.
struct TypedLine {
  const char* name;
  std::string typed;
  std::string received;  // "" when nothing may be sent
};

const std::vector<TypedLine>& typedLines() {
  static const std::vector<TypedLine> lines = {
      {"plain", "rematch later?", "rematch later?"},
      {"markup", "<b>bold</b> & <i>it's</i> \"ok\"", "<b>bold</b> & <i>it's</i> \"ok\""},
      {"padded", "   see you   ", "see you"},
      {"long", std::string(200, 'x'), std::string(ChatLayer::kTextLimit, 'x')},
      {"blank", "     ", ""},
  };
  return lines;
}

TEST_F(ChatRoadsE2ETest, AFriendsLinesTheInboxHerWindowAndTheStoredHistory) {
  ASSERT_TRUE(launchToLobby()) << driver_->printTree(scene());
  ASSERT_NO_FATAL_FAILURE(friendArrives());
  playFor(0.5);
  EXPECT_EQ(messagesCount(), "") << "the messages button shows before any message";

  // Her line while no window is open: the messages button with its count,
  // the line unread in the chat file.
  ASSERT_NO_FATAL_FAILURE(says(friend_.get(), "are you there?"));
  ASSERT_TRUE(playUntil([&] { return messagesCount() == "1"; })) << "count " << messagesCount();
  std::vector<StoredRow> rows = rowsWith("are you there?");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].sender, address(kFriend));
  EXPECT_EQ(rows[0].content, "chatmeera says: are you there?");
  EXPECT_EQ(rows[0].kind, 4);
  EXPECT_EQ(rows[0].readState, 1);
  EXPECT_EQ(rows[0].userid.rfind(address(kUser), 0), 0u) << rows[0].userid;
  playFor(0.5);
  e2e_client::screenshot(kArea, "lobby_unread_message");

  // The inbox lists it; its reply opens her window on the stored history and marks it read.
  ASSERT_TRUE(driver_->tap(lobby()->getChildByTag(MainScene::kMessagesButtonTag)));
  MessagePopupLayer* inbox = nullptr;
  ASSERT_TRUE(playUntil([&] {
    return (inbox = dynamic_cast<MessagePopupLayer*>(lobby()->getChildByTag(MainScene::kMessageListTag))) != nullptr;
  })) << driver_->printTree(scene());
  playFor(0.5);
  e2e_client::screenshot(kArea, "inbox");
  EXPECT_NE(labelReading(inbox, "chatmeera says: are you there?"), nullptr) << driver_->printTree(inbox);
  engine::Node* reply = e2e_client::findNode(inbox, [](engine::Node* node) {
    return dynamic_cast<engine::MenuItem*>(node) && node->getTag() == 0 && node->getParent() &&
           node->getParent()->getChildren().front() == node;  // reply is the first item of the row's menu
  });
  ASSERT_NE(reply, nullptr) << driver_->printTree(inbox);
  ASSERT_TRUE(driver_->tap(reply));
  ASSERT_TRUE(playUntil([&] { return chatWindow() != nullptr; })) << driver_->printTree(scene());
  EXPECT_TRUE(chatWindow()->isViewForPrivateChat());
  EXPECT_EQ(chatWindow()->getJId(), address(kFriend));
  EXPECT_TRUE(windowShows("chatmeera says: are you there?"));
  EXPECT_EQ(rowsWith("are you there?").at(0).readState, 2);
  EXPECT_EQ(messagesCount(), "");
  playFor(0.5);
  e2e_client::screenshot(kArea, "window_opened");

  // Each typed line reaches her client as typed (trimmed, cut at the entry's
  // limit), shows in the window and is kept read in the file; a blank one sends nothing.
  for (const TypedLine& line : typedLines()) {
    SCOPED_TRACE(line.name);
    friendLines_.clear();
    const std::size_t rowsBefore = storedRows(chatFile()).size();
    ASSERT_NO_FATAL_FAILURE(typeAndSend(line.typed));
    if (line.received.empty()) {
      playFor(1.0);
      EXPECT_TRUE(friendLines_.empty());
      EXPECT_EQ(storedRows(chatFile()).size(), rowsBefore);
      EXPECT_NE(chatWindow(), nullptr) << "the window stays open";
      continue;
    }
    ASSERT_TRUE(playUntil([&] { return !friendLines_.empty(); }));
    EXPECT_EQ(friendLines_.front().second, line.received);
    EXPECT_EQ(friendLines_.front().first.rfind(address(kUser) + "/", 0), 0u) << friendLines_.front().first;
    const std::string shown = "chatasha says: " + line.received;
    EXPECT_TRUE(windowShows(shown));
    EXPECT_NE(labelReading(chatWindow(), shown), nullptr) << "the line is drawn as typed";
    rows = rowsWith(line.received);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().content, shown);
    EXPECT_EQ(rows.back().sender, address(kFriend));
    EXPECT_EQ(rows.back().kind, 3);
    EXPECT_EQ(rows.back().readState, 2);
    playFor(0.3);
    e2e_client::screenshot(kArea, std::string("window_sent_") + line.name);
  }

  // Her answer while the window is open lands in it and is stored read; a
  // stranger's line does not land there and is not stored.
  ASSERT_NO_FATAL_FAILURE(says(friend_.get(), "sure, one more &lt;3"));
  ASSERT_TRUE(playUntil([&] { return windowShows("chatmeera says: sure, one more <3"); }));
  EXPECT_EQ(rowsWith("sure, one more <3").at(0).readState, 2);
  ASSERT_TRUE(strangerSays("psst, free chips here"));
  ASSERT_TRUE(playUntil([&] { return bannerShown("Someone says: psst, free chips here"); }));
  e2e_client::screenshot(kArea, "window_stranger_banner");
  ASSERT_NO_FATAL_FAILURE(says(friend_.get(), "after the stranger"));
  ASSERT_TRUE(playUntil([&] { return windowShows("after the stranger"); }));
  EXPECT_FALSE(windowShows("free chips"));
  EXPECT_TRUE(rowsWith("free chips").empty());
  EXPECT_EQ(messagesCount(), "");
  playFor(0.3);
  e2e_client::screenshot(kArea, "window_received");

  // The back key closes the window; her line after it waits unread again.
  driver_->pressBack();
  ASSERT_TRUE(playUntil([&] { return chatWindow() == nullptr; }));
  ASSERT_NO_FATAL_FAILURE(says(friend_.get(), "gone already?"));
  ASSERT_TRUE(playUntil([&] { return messagesCount() == "1"; })) << "count " << messagesCount();
  EXPECT_EQ(rowsWith("gone already?").at(0).readState, 1);

  // In the background her line is a phone notification with its text, and is kept unread.
  host::native::engineView::onPause();
  ASSERT_TRUE(playUntil([&] { return app_->IsApplicationRunningInBackground(); }));
  ASSERT_NO_FATAL_FAILURE(says(friend_.get(), "ping from afar"));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(25);
  auto notified = [&] {
    for (const host::HostCall& call : desktop_->calls(host::classes::kActivity, "generateNotification")) {
      if (!call.args.empty() && call.args[0].asString() == "ping from afar") return true;
    }
    return false;
  };
  while (!notified() && std::chrono::steady_clock::now() < deadline) {
    velmo::BackgroundRunner::HandlerCallback();
    pumpClients();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(notified()) << "no phone notification";
  ASSERT_NO_FATAL_FAILURE(backFromTheBackground());
  ASSERT_TRUE(playUntil([&] { return messagesCount() == "2"; })) << "count " << messagesCount();
  EXPECT_EQ(rowsWith("ping from afar").at(0).readState, 1);
  playFor(0.5);
  e2e_client::screenshot(kArea, "lobby_after_background");

  // The inbox's delete takes one line off the list (her lines are read from
  // then on), and "Clear All" the rest; the inbox closes and the button hides.
  ASSERT_TRUE(driver_->tap(lobby()->getChildByTag(MainScene::kMessagesButtonTag)));
  ASSERT_TRUE(playUntil([&] {
    return (inbox = dynamic_cast<MessagePopupLayer*>(lobby()->getChildByTag(MainScene::kMessageListTag))) != nullptr;
  }));
  playFor(0.5);
  e2e_client::screenshot(kArea, "inbox_two");
  engine::Node* remove = e2e_client::findNode(inbox, [](engine::Node* node) {
    return dynamic_cast<engine::MenuItem*>(node) && node->getTag() == 0 && node->getParent() &&
           node->getParent()->getChildren().size() == 2 && node->getParent()->getChildren().back() == node;
  });
  ASSERT_NE(remove, nullptr) << driver_->printTree(inbox);
  ASSERT_TRUE(driver_->tap(remove));
  ASSERT_TRUE(playUntil([&] { return messagesCount() == "1"; })) << "count " << messagesCount();
  EXPECT_EQ(lobby()->getChildByTag(MainScene::kMessageListTag), inbox) << "the inbox stays open for the other line";
  for (const StoredRow& row : storedRows(chatFile())) EXPECT_EQ(row.readState, 2) << row.content;
  engine::Node* clearAll = driver_->findByTagPath(
      std::to_string(MessagePopupLayer::kRedBoxTag) + "/" + std::to_string(MessagePopupLayer::kClearAllTag), inbox);
  ASSERT_NE(clearAll, nullptr) << driver_->printTree(inbox);
  ASSERT_FALSE(clearAll->getChildren().empty());
  ASSERT_TRUE(driver_->tap(clearAll->getChildren().front()));
  ASSERT_TRUE(playUntil([&] { return lobby()->getChildByTag(MainScene::kMessageListTag) == nullptr; }));
  EXPECT_EQ(messagesCount(), "");
}

TEST_F(ChatRoadsE2ETest, TheHistoryAndTheUnreadLinesOutliveARestart) {
  ASSERT_TRUE(launchToLobby()) << driver_->printTree(scene());
  ASSERT_NO_FATAL_FAILURE(friendArrives());
  // Two lines of hers while no window is open, then my answer from her window.
  ASSERT_NO_FATAL_FAILURE(says(friend_.get(), "first of two"));
  ASSERT_NO_FATAL_FAILURE(says(friend_.get(), "second of two"));
  ASSERT_TRUE(playUntil([&] { return messagesCount() == "2"; })) << "count " << messagesCount();
  app_->showChatLayerFor(address(kFriend), false);  // as her seat's and the leaderboard's chat buttons open it
  ASSERT_TRUE(playUntil([&] { return chatWindow() != nullptr; }));
  ASSERT_NO_FATAL_FAILURE(typeAndSend("kept for later"));
  ASSERT_TRUE(playUntil([&] { return !friendLines_.empty(); }));
  driver_->pressBack();
  ASSERT_TRUE(playUntil([&] { return chatWindow() == nullptr; }));
  const std::vector<std::string> history = {"chatmeera says: first of two", "chatmeera says: second of two",
                                            "chatasha says: kept for later"};

  ASSERT_TRUE(relaunch()) << driver_->printTree(scene());
  ASSERT_NO_FATAL_FAILURE(contactsCome());
  // Opening her window marked nothing read: both lines still wait, read again from the file.
  ASSERT_TRUE(playUntil([&] { return messagesCount() == "2"; })) << "count " << messagesCount();
  playFor(0.5);
  e2e_client::screenshot(kArea, "restart_lobby_unread");
  ASSERT_TRUE(driver_->tap(lobby()->getChildByTag(MainScene::kMessagesButtonTag)));
  MessagePopupLayer* inbox = nullptr;
  ASSERT_TRUE(playUntil([&] {
    return (inbox = dynamic_cast<MessagePopupLayer*>(lobby()->getChildByTag(MainScene::kMessageListTag))) != nullptr;
  }));
  playFor(0.5);
  EXPECT_NE(labelReading(inbox, "chatmeera says: first of two"), nullptr) << driver_->printTree(inbox);
  EXPECT_NE(labelReading(inbox, "chatmeera says: second of two"), nullptr) << driver_->printTree(inbox);
  engine::Node* reply = e2e_client::findNode(inbox, [](engine::Node* node) {
    return dynamic_cast<engine::MenuItem*>(node) && node->getTag() == 0 && node->getParent() &&
           node->getParent()->getChildren().front() == node;
  });
  ASSERT_TRUE(driver_->tap(reply));
  ASSERT_TRUE(playUntil([&] { return chatWindow() != nullptr; })) << driver_->printTree(scene());
  ASSERT_EQ(chatWindow()->messageCount(), history.size());
  for (std::size_t i = 0; i < history.size(); ++i) {
    EXPECT_EQ(chatWindow()->messageAt(i)->text, history[i]) << i;
  }
  EXPECT_EQ(chatWindow()->messageAt(2)->msgReceivedType, 3) << "my line is laid out as mine";
  EXPECT_EQ(messagesCount(), "");
  for (const StoredRow& row : storedRows(chatFile())) EXPECT_EQ(row.readState, 2) << row.content;
  playFor(0.5);
  e2e_client::screenshot(kArea, "restart_history");
}

TEST_F(ChatRoadsE2ETest, AFriendsGameRequestsIgnoredWithdrawnAndHerPresence) {
  ASSERT_TRUE(launchToLobby()) << driver_->printTree(scene());
  ASSERT_NO_FATAL_FAILURE(friendArrives());

  // An invitation she sends me herself, not through the game service, is dropped.
  ASSERT_EQ(friend_->client()->SendRaw("<iq type='set' id='forged1' to='" + jabber()->GetMyJid().Str() +
                                       "'><query xmlns='rummy:iq:invitation'><tabletype>Private</tabletype><sender>" +
                                       address(kFriend) +
                                       "</sender><name>chatmeera</name><pointvalue>9</pointvalue></query></iq>"),
            buzz::XMPP_RETURN_OK);
  // The service's invitations for two private tables, then the second one withdrawn.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:chatroads:invite"));
  ASSERT_TRUE(playUntil([&] { return requestsCount() == "1"; })) << "count " << requestsCount();
  ASSERT_TRUE(playUntil([&] { return bannerShown("Game request from chatmeera."); }));
  e2e_client::screenshot(kArea, "lobby_request_banner");
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:chatroads:invite2"));
  ASSERT_TRUE(playUntil([&] { return requestsCount() == "2"; })) << "count " << requestsCount();
  playFor(1.0);
  ASSERT_EQ(invitations(), 2u) << "an invitation from outside the game service was taken";
  EXPECT_EQ(app_->getInvitationList()->at(0)->tableid, "privr@" + env().service_domain);
  EXPECT_EQ(app_->getInvitationList()->at(1)->tableid, "privq@" + env().service_domain);
  e2e_client::screenshot(kArea, "lobby_two_requests");
  ASSERT_TRUE(driver_->tap(lobby()->getChildByTag(MainScene::kRequestsButtonTag)));
  GameRequestLayer* list = nullptr;
  ASSERT_TRUE(playUntil([&] {
    return (list = dynamic_cast<GameRequestLayer*>(lobby()->getChildByTag(MainScene::kRequestListTag))) != nullptr;
  }));
  playFor(0.5);
  e2e_client::screenshot(kArea, "request_list_two");
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:chatroads:withdraw"));
  ASSERT_TRUE(playUntil([&] { return requestsCount() == "1"; })) << "count " << requestsCount();
  ASSERT_EQ(invitations(), 1u);
  EXPECT_EQ(app_->getInvitationList()->at(0)->tableid, "privr@" + env().service_domain);
  ASSERT_EQ(lobby()->getChildByTag(MainScene::kRequestListTag), list) << "the list stays open for the other request";
  playFor(0.5);
  e2e_client::screenshot(kArea, "request_list_withdrawn");

  // Ignore answers no to that table; the list closes and the button hides.
  engine::Node* ignore = e2e_client::findNode(list, [](engine::Node* node) {
    return dynamic_cast<engine::MenuItem*>(node) && node->getTag() == 0 && node->getParent() &&
           node->getParent()->getChildren().size() == 2 && node->getParent()->getChildren().back() == node;
  });
  ASSERT_NE(ignore, nullptr) << driver_->printTree(list);
  ASSERT_TRUE(driver_->tap(ignore));
  std::string reply;
  ASSERT_TRUE(playUntil([&] { return e2e_client::serviceReceived(env().service_log, "rummy:iq:invitereply", &reply); }));
  EXPECT_NE(reply.find("privr@" + env().service_domain), std::string::npos) << reply;
  ASSERT_TRUE(playUntil([&] { return lobby()->getChildByTag(MainScene::kRequestListTag) == nullptr; }));
  EXPECT_EQ(invitations(), 0u);
  EXPECT_EQ(requestsCount(), "");
  EXPECT_EQ(app_->getRummyGame(), nullptr) << "no table is joined";
  playFor(0.5);
  e2e_client::screenshot(kArea, "request_ignored");
  EXPECT_NE(reply.find("<deny"), std::string::npos) << reply;

  // A third invitation accepted: the reply says yes to that table, whose snapshot then seats me there.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:chatroads:invite3"));
  ASSERT_TRUE(playUntil([&] { return requestsCount() == "1"; })) << "count " << requestsCount();
  ASSERT_TRUE(driver_->tap(lobby()->getChildByTag(MainScene::kRequestsButtonTag)));
  ASSERT_TRUE(playUntil([&] {
    return (list = dynamic_cast<GameRequestLayer*>(lobby()->getChildByTag(MainScene::kRequestListTag))) != nullptr;
  }));
  playFor(0.5);
  engine::Node* accept = e2e_client::findNode(list, [](engine::Node* node) {
    return dynamic_cast<engine::MenuItem*>(node) && node->getTag() == 0 && node->getParent() &&
           node->getParent()->getChildren().size() == 2 && node->getParent()->getChildren().front() == node;
  });
  ASSERT_NE(accept, nullptr) << driver_->printTree(list);
  const std::size_t replies = e2e_client::serviceRequestCount(env().service_log, "rummy:iq:invitereply");
  ASSERT_TRUE(driver_->tap(accept));
  ASSERT_TRUE(playUntil([&] {
    return e2e_client::serviceRequestCount(env().service_log, "rummy:iq:invitereply") > replies;
  }));
  const std::string log = rummy_test::ReadFile(env().service_log);
  const std::size_t last = log.rfind("rummy:iq:invitereply");
  const std::size_t start = log.rfind('\n', last);
  const std::string accepted = log.substr(start == std::string::npos ? 0 : start, log.find('\n', last) - start);
  EXPECT_NE(accepted.find("privs@" + env().service_domain), std::string::npos) << accepted;
  EXPECT_EQ(accepted.find("deny"), std::string::npos) << accepted;
  EXPECT_EQ(invitations(), 0u);
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:chatroads:seat"));
  ASSERT_TRUE(playUntil([&] {
    return app_->getRummyGame() && app_->getRummyGame()->getTableId() == "privs@" + env().service_domain &&
           app_->getGamePlayLayer() != nullptr;
  })) << driver_->printTree(scene());
  playFor(1.0);
  e2e_client::screenshot(kArea, "request_accepted_table");

  // Her presence as the service tells it: offline, then online again after she logs in anew.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:chatroads:offline"));
  ASSERT_TRUE(playUntil([&] { return bannerShown("chatmeera is offline"); }));
  e2e_client::screenshot(kArea, "friend_offline");
  friend_->Disconnect();
  friend_.reset();  // one client's pump on this thread at a time
  friend_ = logIn(kFriend, kFriendPassword, &friendLines_);
  ASSERT_NE(friend_, nullptr);
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:chatroads:online"));
  ASSERT_TRUE(playUntil([&] { return bannerShown("chatmeera is online"); }));
  e2e_client::screenshot(kArea, "friend_online");

  // In the background her next request is a phone notification naming the table and the stake.
  host::native::engineView::onPause();
  ASSERT_TRUE(playUntil([&] { return app_->IsApplicationRunningInBackground(); }));
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:chatroads:invite4"));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(25);
  auto notice = [&]() -> std::vector<std::string> {
    for (const host::HostCall& call : desktop_->calls(host::classes::kActivity, "generateGameRequestNotification")) {
      std::vector<std::string> texts;
      for (const host::Value& arg : call.args) texts.push_back(arg.asString());
      return texts;
    }
    return {};
  };
  while (notice().empty() && std::chrono::steady_clock::now() < deadline) {
    velmo::BackgroundRunner::HandlerCallback();
    pumpClients();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  const std::vector<std::string> texts = notice();
  ASSERT_EQ(texts.size(), 5u) << "no phone notification of the request";
  EXPECT_EQ(texts[0], "1 point : 3 chips.");
  EXPECT_EQ(texts[1], "privt@" + env().service_domain);
  EXPECT_EQ(texts[3], "Game request from chatmeera, for table");
  EXPECT_EQ(texts[4], "chatmeera");
  ASSERT_NO_FATAL_FAILURE(backFromTheBackground());
  EXPECT_EQ(invitations(), 1u);
}

// With chat switched off her line is neither kept nor shown; her window,
// opened from a line kept before, shows only the notice until Enable Chat.
// Then the predefined lines: one added (kept in its file), the same refused,
// one tapped into the entry and sent, one deleted; the panel hidden and shown.
TEST_F(ChatRoadsE2ETest, ChatSwitchedOffAndTheWindowsPredefinedLines) {
  ASSERT_TRUE(launchToLobby()) << driver_->printTree(scene());
  ASSERT_NO_FATAL_FAILURE(friendArrives());
  ASSERT_NO_FATAL_FAILURE(says(friend_.get(), "kept before"));
  ASSERT_TRUE(playUntil([&] { return messagesCount() == "1"; }));

  // Chat switched off, as the settings store it.
  engine::UserDefault::getInstance()->setBoolForKey("player_chat_activity", false);
  ASSERT_NO_FATAL_FAILURE(says(friend_.get(), "while you are deaf"));
  ASSERT_NO_FATAL_FAILURE(says(friend_.get(), "kept after"));
  playFor(3.0);
  EXPECT_TRUE(rowsWith("while you are deaf").empty());
  EXPECT_EQ(messagesCount(), "1");

  ASSERT_TRUE(driver_->tap(lobby()->getChildByTag(MainScene::kMessagesButtonTag)));
  MessagePopupLayer* inbox = nullptr;
  ASSERT_TRUE(playUntil([&] {
    return (inbox = dynamic_cast<MessagePopupLayer*>(lobby()->getChildByTag(MainScene::kMessageListTag))) != nullptr;
  }));
  playFor(0.5);
  engine::Node* reply = e2e_client::findNode(inbox, [](engine::Node* node) {
    return dynamic_cast<engine::MenuItem*>(node) && node->getTag() == 0 && node->getParent() &&
           node->getParent()->getChildren().front() == node;
  });
  ASSERT_TRUE(driver_->tap(reply));
  ASSERT_TRUE(playUntil([&] { return chatWindow() != nullptr; }));
  playFor(0.5);
  e2e_client::screenshot(kArea, "chat_off_window");
  engine::Node* background = chatWindow()->getChildByTag(ChatLayer::kBackgroundTag);
  ASSERT_NE(background, nullptr);
  EXPECT_NE(shownLabel("Your chat is disabled."), nullptr) << driver_->printTree(chatWindow());
  for (int tag : {ChatLayer::kEntryTag, ChatLayer::kSendTag, ChatLayer::kMessageListTag, ChatLayer::kPdmListTag}) {
    EXPECT_FALSE(background->getChildByTag(tag)->isVisible()) << tag;
  }
  EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("player_chat_activity", true))
      << "opening the window switched chat on";
  engine::Node* enable = driver_->findByTagPath(std::to_string(ChatLayer::kDisabledTag) + "/" +
                                                    std::to_string(ChatLayer::kEnableChatTag) + "/" +
                                                    std::to_string(ChatLayer::kEnableChatTag),
                                                background);
  ASSERT_NE(enable, nullptr) << driver_->printTree(background);
  ASSERT_TRUE(driver_->tap(enable));
  playFor(0.3);
  EXPECT_EQ(shownLabel("Your chat is disabled."), nullptr);
  EXPECT_TRUE(background->getChildByTag(ChatLayer::kEntryTag)->isVisible());
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("player_chat_activity", false));
  ASSERT_NO_FATAL_FAILURE(says(friend_.get(), "hear me now?"));
  ASSERT_TRUE(playUntil([&] { return windowShows("chatmeera says: hear me now?"); }));
  e2e_client::screenshot(kArea, "chat_on_again");

  // The predefined lines: "Add New PDM", a typed line and "Add PDM".
  auto button = [&](int tag) {
    return driver_->findByTagPath(std::to_string(tag) + "/" + std::to_string(tag), background);
  };
  auto addPdm = [&](const std::string& line) {
    ASSERT_TRUE(driver_->tap(button(ChatLayer::kAddNewPdmTag)));
    auto* pdmEntry = dynamic_cast<engine::ui::EditBox*>(background->getChildByTag(ChatLayer::kPdmEntryTag));
    ASSERT_NE(pdmEntry, nullptr);
    ASSERT_TRUE(pdmEntry->isVisible());
    type(pdmEntry, line);
    ASSERT_TRUE(driver_->tap(button(ChatLayer::kAddPdmTag)));
    playFor(0.3);
  };
  ASSERT_NO_FATAL_FAILURE(addPdm("good game!"));
  ASSERT_EQ(app_->getPdmsArray().front(), "good game!");
  EXPECT_NE(engine::FileUtils::getInstance()->getStringFromFile(folder_ + "PDM_PLIST_NAME").find("good game!"),
            std::string::npos);
  // The list is made again whenever the entry row opens or closes.
  auto pdmList = [&] {
    return dynamic_cast<engine::extension::TableView*>(background->getChildByTag(ChatLayer::kPdmListTag));
  };
  ASSERT_NE(pdmList(), nullptr);
  ASSERT_NE(labelReading(pdmList(), "good game!"), nullptr) << driver_->printTree(pdmList());
  EXPECT_TRUE(button(ChatLayer::kAddNewPdmTag)->getParent()->isVisible());
  e2e_client::screenshot(kArea, "pdm_added");
  ASSERT_NO_FATAL_FAILURE(addPdm("good game!"));
  PopUpDialog* duplicate = nullptr;
  ASSERT_TRUE(playUntil([&] {
    return (duplicate = dynamic_cast<PopUpDialog*>(e2e_client::findNode(
                scene(), [](engine::Node* node) { return node->getTag() == 3211; }))) != nullptr;
  })) << driver_->printTree(scene());
  EXPECT_EQ(duplicate->getMessage(), "PDM Already Added");
  playFor(0.5);
  e2e_client::screenshot(kArea, "pdm_duplicate");
  const std::vector<std::string> pdms = app_->getPdmsArray();
  EXPECT_EQ(std::count(pdms.begin(), pdms.end(), std::string("good game!")), 1);
  ASSERT_TRUE(driver_->tap(e2e_client::findNode(duplicate, [](engine::Node* node) {
    return node->getTag() == PopUpDialog::kNegativeButtonTag;  // its one button, Close
  })));
  ASSERT_TRUE(playUntil([&] {
    return e2e_client::findNode(scene(), [](engine::Node* node) { return node->getTag() == 3211; }) == nullptr;
  }));

  // A tap on the line puts it into the entry; Send sends it.
  friendLines_.clear();
  ASSERT_TRUE(driver_->tap(labelReading(pdmList(), "good game!")));
  EXPECT_EQ(std::string(entry()->getText()), "good game!");
  engine::Node* send = button(ChatLayer::kSendTag);
  playFor(1.1);
  ASSERT_TRUE(driver_->tap(send));
  ASSERT_TRUE(playUntil([&] { return !friendLines_.empty(); }));
  EXPECT_EQ(friendLines_.front().second, "good game!");

  // The panel hidden widens the messages and shown again brings it back.
  ASSERT_TRUE(driver_->tap(button(ChatLayer::kHidePdmTag)));
  playFor(0.3);
  EXPECT_FALSE(pdmList()->isVisible());
  e2e_client::screenshot(kArea, "pdm_hidden");
  ASSERT_TRUE(driver_->tap(button(ChatLayer::kShowPdmTag)));
  playFor(0.3);
  EXPECT_TRUE(pdmList()->isVisible());

  // Its cross deletes it, from the list and the file.
  engine::Label* added = labelReading(pdmList(), "good game!");
  ASSERT_NE(added, nullptr);
  engine::Node* cross = driver_->findByTagPath(std::to_string(ChatLayer::kPdmDeleteTag) + "/" +
                                                   std::to_string(ChatLayer::kPdmDeleteTag),
                                               added->getParent());
  ASSERT_NE(cross, nullptr) << driver_->printTree(added->getParent());
  ASSERT_TRUE(driver_->tap(cross));
  playFor(0.3);
  EXPECT_EQ(labelReading(pdmList(), "good game!"), nullptr);
  EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile(folder_ + "PDM_PLIST_NAME").find("good game!"),
            std::string::npos);
  e2e_client::screenshot(kArea, "pdm_deleted");
}

// The inbox keeps showing the unread lines of two friends while a friends
// list comes in (which drops the unread list and reads it again from the
// file, oldest first): the row the player deletes is the one she sees.
TEST_F(ChatRoadsE2ETest, TheInboxFollowsTheUnreadListReadAgainByAFriendsList) {
  ASSERT_TRUE(launchToLobby()) << driver_->printTree(scene());
  ASSERT_NO_FATAL_FAILURE(friendArrives());
  ASSERT_TRUE(saysOnce(kSecondFriend, kSecondFriendPassword, "from nila"));
  ASSERT_TRUE(playUntil([&] { return messagesCount() == "1"; })) << "count " << messagesCount();
  ASSERT_NO_FATAL_FAILURE(says(friend_.get(), "from meera"));
  ASSERT_TRUE(playUntil([&] { return messagesCount() == "2"; })) << "count " << messagesCount();
  ASSERT_TRUE(driver_->tap(lobby()->getChildByTag(MainScene::kMessagesButtonTag)));
  MessagePopupLayer* inbox = nullptr;
  ASSERT_TRUE(playUntil([&] {
    return (inbox = dynamic_cast<MessagePopupLayer*>(lobby()->getChildByTag(MainScene::kMessageListTag))) != nullptr;
  }));
  playFor(0.5);
  // The newest line first.
  auto rowText = [&](int row) -> std::string {
    engine::Node* cell = e2e_client::findNode(inbox, [row](engine::Node* node) {
      return dynamic_cast<engine::extension::TableViewCell*>(node) && node->getTag() == row;
    });
    auto* text = cell ? dynamic_cast<engine::Label*>(e2e_client::findNode(cell, [](engine::Node* node) {
      return node->getTag() == MessagePopupLayer::kTextTag && dynamic_cast<engine::Label*>(node);
    }))
                      : nullptr;
    return text ? text->getString() : "";
  };
  ASSERT_EQ(rowText(0), "chatmeera says: from meera") << driver_->printTree(inbox);
  ASSERT_EQ(rowText(1), "chatnila says: from nila");

  // The friends list comes again while the inbox is open.
  ASSERT_NO_FATAL_FAILURE(contactsCome());
  playFor(1.0);
  e2e_client::screenshot(kArea, "inbox_after_friends_list");
  ASSERT_EQ(lobby()->getChildByTag(MainScene::kMessageListTag), inbox);
  const std::string first = rowText(0);
  ASSERT_FALSE(first.empty());
  // The delete of the first row as the inbox now shows it.
  engine::Node* remove = e2e_client::findNode(inbox, [](engine::Node* node) {
    return dynamic_cast<engine::MenuItem*>(node) && node->getTag() == 0 && node->getParent() &&
           node->getParent()->getChildren().size() == 2 && node->getParent()->getChildren().back() == node;
  });
  ASSERT_NE(remove, nullptr) << driver_->printTree(inbox);
  ASSERT_TRUE(driver_->tap(remove));
  ASSERT_TRUE(playUntil([&] { return messagesCount() == "1"; })) << "count " << messagesCount();
  const std::string kept = first == "chatmeera says: from meera" ? "from nila" : "from meera";
  const std::string gone = first == "chatmeera says: from meera" ? "from meera" : "from nila";
  EXPECT_EQ(rowsWith(gone).at(0).readState, 2) << "the row deleted was not the one shown";
  EXPECT_EQ(rowsWith(kept).at(0).readState, 1) << "the row kept was marked read";
  ASSERT_EQ(app_->getIncomingMessageList()->size(), 1u);
  EXPECT_NE(app_->getIncomingMessageList()->front()->text.find(kept), std::string::npos);
  EXPECT_NE(rowText(0).find(kept), std::string::npos) << "the inbox shows " << rowText(0);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new e2e_client::WebServerEnvironment(
      "chatroads-e2e", RUMMY_CHATROADS_WEB_SCENARIO,
      {std::string(kUser) + ":" + kToken, std::string(kFriend) + ":" + kFriendPassword,
       std::string(kSecondFriend) + ":" + kSecondFriendPassword, std::string(kStranger) + ":" + kStrangerPassword},
      RUMMY_CHATROADS_GAME_SCENARIO);
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
