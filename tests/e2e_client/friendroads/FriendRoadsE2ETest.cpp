// The friends and invitations roads of the launched app, through its screens
// on the test driver's clock: a Facebook player (fb_friendasha) launched with
// a stored login against a Prosody set-up of tools/peers playing
// friendroads.json; a peer the test drives asks the service in the test's
// namespaces, so that the scenario's pushes after it go out then.
//
// The contacts of each login fill the friend store (online friends first,
// players before Facebook-only friends, an entry without id kept apart from
// the player's own); the friends list on the lobby lists the Facebook-only
// friends, names as sent, and a tap asks the Facebook plug-in for a game
// request: its answer is told to the service and confirmed on the top bar,
// a cancelled or failed request tells nobody. A contacts push while the list
// is open brings a friend online on the top bar and a new row. The back key
// closes the list; after a restart the store holds what the next login's
// contacts say. On a private table reached from a friend's invitation (a
// stranger's is not listed), the list invites a ticked friend to that table;
// that friend's invitation to another table, accepted at the table, leaves
// the table first, and the refused answer says so on the lobby.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ClientScreens.h"
#include "LaunchedAppFixture.h"
#include "LoginSession.h"
#include "ServiceRequests.h"
#include "WebServerEnvironment.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/RummyFriendListLayer.h"
#include "Classes/ui/social/GameRequestLayer.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "ServerSetup.h"
#include "ServiceLog.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/plugin/DesktopFacebook.h"
#include "engine/plugin/PluginManager.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/extension/TableView.h"
#include "velmo/FacebookHandler.h"
#include "xmpp/records/CPPInviteReceived.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CFriendStore.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

namespace {

constexpr char kUser[] = "fb_friendasha";
constexpr char kToken[] = "vtok-friendasha";
constexpr char kPeer[] = "friendpeer";
constexpr char kPeerPassword[] = "vtok-friendpeer";
constexpr char kArea[] = "friendroads";
constexpr char kMarkupName[] = "<b>Zoe & co</b>";
constexpr int kFriendListTag = 1415;

e2e_client::WebServerEnvironment* g_environment = nullptr;

class FriendRoadsE2ETest : public e2e_client::LaunchedAppFixture {
 protected:
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web->ok()) << g_environment->web->error();
    if (!g_environment->server.started()) GTEST_SKIP() << g_environment->server.why();
    launchReady(g_environment->server.env(), *g_environment->web, "friendroads-device-1");
    storeValidLogin();
    facebook()->script().clear();
  }
  void TearDown() override {
    if (plugin::DesktopFacebook* plugin = facebook()) plugin->script().clear();
    LaunchedAppFixture::TearDown();
  }

  static void storeValidLogin() {
    storeReturningLogin(kUser, kToken);
  }
  static plugin::DesktopFacebook* facebook() {
    return dynamic_cast<plugin::DesktopFacebook*>(
        plugin::PluginManager::getInstance()->loadPlugin(plugin::DesktopFacebook::kName));
  }

  std::string address(const char* user) const { return std::string(user) + "@" + env().host; }
  std::string table(const char* node) const { return std::string(node) + "@" + env().service_domain; }
  CFriendStore* store() const { return app_->getSession() ? app_->getSession()->GetFriendStore() : nullptr; }
  // The friend store's names in display order, the player left out.
  std::vector<std::string> friendNames() const {
    std::vector<std::string> names;
    if (CFriendStore* friends = store()) {
      for (const CFriend* person : friends->GetFriendList()) names.push_back(person->GetFriendName());
    }
    return names;
  }
  bool contactsCame() const {
    CFriendStore* friends = store();
    return friends && friends->GetFriendByJabberId(address("friendravi")) != nullptr &&
           friends->GetFriend("100200300") != nullptr;
  }

  // Launched; true once the lobby shows with the configuration and the contacts.
  bool launchToLobby() {
    if (!static_cast<engine::Application*>(engine::Application::getInstance())->start()) return false;
    driver_->tick();
    return play([&] { return inLobby() && contactsCame(); }, 40);
  }
  // The app ends and is launched again over the same files.
  bool relaunch() {
    logOutAndMakeAgain(storeValidLogin);
    return launchToLobby();
  }
  // The test's peer logs in on a thread of its own, asks the service in
  // that namespace and logs out.
  void trigger(const std::string& ns) {
    bool sent = false;
    std::thread([&] {
      rummy_test::LoginSession peer;
      if (peer.Run(rummy_test::LoginSession::Settings(env(), kPeer, kPeerPassword, env().host)) !=
          buzz::XmppEngine::STATE_OPEN) {
        return;
      }
      sent = peer.AskService(env().service_domain, ns);
      for (int i = 0; i < 20; ++i) peer.Pump(5);
      peer.Disconnect();
    }).join();
    ASSERT_TRUE(sent) << ns;
  }


  RummyFriendListLayer* friendList() const {
    engine::Node* layer = app_->getSceneLayer();
    return layer ? dynamic_cast<RummyFriendListLayer*>(layer->getChildByTag(kFriendListTag)) : nullptr;
  }
  std::vector<std::string> shownNames() const {
    std::vector<std::string> names;
    if (RummyFriendListLayer* list = friendList()) {
      for (const FriendListEntry& entry : list->shownFriends()) names.push_back(entry.name);
    }
    return names;
  }
  engine::extension::TableViewCell* rowOf(const std::string& name) const {
    RummyFriendListLayer* list = friendList();
    auto* view = list ? dynamic_cast<engine::extension::TableView*>(list->getChildByTag(RummyFriendListLayer::kTableViewTag))
                      : nullptr;
    const std::vector<std::string> names = shownNames();
    for (std::size_t i = 0; view && i < names.size(); ++i) {
      if (names[i] == name) return view->cellAtIndex(static_cast<ssize_t>(i));
    }
    return nullptr;
  }
  void tapFriend(const std::string& name) {
    RummyFriendListLayer* list = friendList();
    ASSERT_NE(list, nullptr);
    auto* view = dynamic_cast<engine::extension::TableView*>(list->getChildByTag(RummyFriendListLayer::kTableViewTag));
    ASSERT_NE(view, nullptr) << driver_->printTree(list);
    tapRow(view, shownNames(), name, RummyFriendListLayer::kRowBackgroundTag);
    e2e_client::playFor(*driver_, 0.3);
  }
  std::size_t served(const char* ns) const { return e2e_client::serviceRequestCount(env().service_log, ns); }
  // The requests in that namespace the service received, in order.
  std::vector<std::string> requests(const char* ns) const {
    std::vector<std::string> found;
    for (const rummy_test::ServiceLogLine& line : rummy_test::ServiceLog(env().service_log).Read()) {
      if (line.dir == "in" && line.kind == "iq" && (line.type == "get" || line.type == "set") && line.ns == ns) {
        found.push_back(line.xml);
      }
    }
    return found;
  }
  // Where in the service's log the last request in that namespace came, -1 for none.
  int lastIndexOf(const char* ns) const {
    int index = -1, at = 0;
    for (const rummy_test::ServiceLogLine& line : rummy_test::ServiceLog(env().service_log).Read()) {
      if (line.dir == "in" && line.kind == "iq" && line.ns == ns) index = at;
      ++at;
    }
    return index;
  }
  std::size_t invitations() const { return app_->getInvitationList() ? app_->getInvitationList()->size() : 0; }
  // The first (Accept) or second (Ignore) item of the only row's menu.
  static engine::Node* answerItem(engine::Node* list, bool accept) {
    return e2e_client::findNode(list, [accept](engine::Node* node) {
      if (!dynamic_cast<engine::MenuItem*>(node) || node->getTag() != 0 || !node->getParent()) return false;
      const auto& items = node->getParent()->getChildren();
      return items.size() == 2 && (accept ? items.front() : items.back()) == node;
    });
  }
};

// The lobby's friends list for a Facebook player: the Facebook-only friends,
// a game request per tap and what the service hears of it; a push while the
// list is open; the back key; a restart.
TEST_F(FriendRoadsE2ETest, FacebookFriendsInvitedFromTheLobbyList) {
  ASSERT_TRUE(launchToLobby()) << driver_->printTree(scene()) << " friends " << friendNames().size();
  e2e_client::playFor(*driver_, 1.0);
  // The store in display order: online first, then players, then the
  // Facebook-only friends; the player's own entry names her and is also
  // kept as a record of the store.
  ASSERT_NE(app_->getMineInfo(), nullptr);
  EXPECT_EQ(app_->getMineInfo()->GetFriendName(), "Asha");
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("UserScreenName", ""), "Asha");
  EXPECT_EQ(friendNames(), (std::vector<std::string>{"Asha", "friendmeera", "friendravi", kMarkupName}));
  EXPECT_FALSE(app_->isGuestUser());
  e2e_client::screenshot(kArea, "lobby_with_friends");

  // The list on the lobby: Facebook-only friends, named as sent, with the badge; no Invite or Cancel.
  app_->showFriendList();
  ASSERT_TRUE(play([&] { return friendList() != nullptr && rowOf(kMarkupName) != nullptr; }))
      << driver_->printTree(scene());
  e2e_client::playFor(*driver_, 0.5);
  e2e_client::screenshot(kArea, "facebook_list");
  EXPECT_TRUE(friendList()->isInvitableFacebookFriend());
  EXPECT_EQ(shownNames(), (std::vector<std::string>{kMarkupName}));
  engine::extension::TableViewCell* row = rowOf(kMarkupName);
  ASSERT_NE(row, nullptr);
  EXPECT_NE(row->getChildByTag(RummyFriendListLayer::kBadgeTag), nullptr);
  EXPECT_EQ(row->getChildByTag(RummyFriendListLayer::kCheckMarkTag), nullptr);
  EXPECT_NE(shownLabel(kMarkupName), nullptr) << driver_->printTree(row);
  for (int tag : {RummyFriendListLayer::kInviteMenuTag, RummyFriendListLayer::kCancelMenuTag}) {
    engine::Node* button = friendList()->getChildByTag(tag);
    EXPECT_TRUE(button == nullptr || !button->isVisible()) << tag;
  }

  // A game request the plug-in sends: the service hears its id and the friend, the top bar confirms.
  const std::size_t told = requests("game:iq:facebook:invitation").size();
  ASSERT_NO_FATAL_FAILURE(tapFriend(kMarkupName));
  ASSERT_TRUE(play([&] { return requests("game:iq:facebook:invitation").size() == told + 1; }))
      << driver_->printTree(scene());
  const std::string invitation = requests("game:iq:facebook:invitation").back();
  EXPECT_NE(invitation.find("<player>100200300</player><requestid>req"), std::string::npos) << invitation;
  ASSERT_TRUE(play([&] { return bannerShown("Request sent successfully."); })) << driver_->printTree(scene());
  e2e_client::screenshot(kArea, "facebook_request_sent");
  ASSERT_NE(friendList(), nullptr) << "the list stays open for the next friend";

  // Cancelled, then failed in the plug-in: nobody is told.
  for (const plugin::Outcome& outcome : {plugin::Outcome::cancel(0.2f), plugin::Outcome::fail(0.2f)}) {
    facebook()->script().set("gameRequest", outcome);
    ASSERT_NO_FATAL_FAILURE(tapFriend(kMarkupName));
    e2e_client::playFor(*driver_, 3.0);
    EXPECT_EQ(requests("game:iq:facebook:invitation").size(), told + 1);
    EXPECT_EQ(shownLabel("Request sent successfully."), nullptr);
  }
  facebook()->script().clear();
  e2e_client::screenshot(kArea, "facebook_request_not_sent");

  // The service's contacts while the list is open: friendravi comes online
  // on the top bar, the new Facebook-only friend is a new row.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:friendroads:added"));
  ASSERT_TRUE(play([&] { return bannerShown("friendravi is online"); })) << driver_->printTree(scene());
  ASSERT_TRUE(play([&] { return rowOf("Kiran") != nullptr; })) << driver_->printTree(friendList());
  EXPECT_EQ(shownNames(), (std::vector<std::string>{kMarkupName, "Kiran"}));
  EXPECT_EQ(friendNames(), (std::vector<std::string>{"Asha", "friendmeera", "friendravi", kMarkupName, "Kiran"}));
  e2e_client::playFor(*driver_, 0.5);
  e2e_client::screenshot(kArea, "facebook_list_pushed");

  // The back key closes the list; the lobby stays.
  driver_->pressBack();
  ASSERT_TRUE(play([&] { return friendList() == nullptr; }));
  e2e_client::playFor(*driver_, 0.5);
  EXPECT_NE(lobby(), nullptr);
  e2e_client::screenshot(kArea, "facebook_list_closed");

  // A restart: the store holds what the next login's contacts say.
  ASSERT_TRUE(relaunch()) << driver_->printTree(scene());
  EXPECT_EQ(friendNames(), (std::vector<std::string>{"Asha", "friendmeera", "friendravi", kMarkupName}));
  EXPECT_EQ(app_->getMineInfo()->GetFriendName(), "Asha");
  e2e_client::screenshot(kArea, "relaunched");
}

// A friend's invitation to her private table; the list invites a ticked
// friend there; that friend's invitation to another table accepted at the
// table leaves it first; the refused answer is said on the lobby.
TEST_F(FriendRoadsE2ETest, InvitationsToAndFromAPrivateTable) {
  ASSERT_TRUE(launchToLobby()) << driver_->printTree(scene());
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:friendroads:invite"));
  ASSERT_TRUE(play([&] { return requestsCount() == "1"; })) << "count " << requestsCount();
  ASSERT_TRUE(play([&] { return bannerShown("Game request from friendmeera."); })) << driver_->printTree(scene());
  e2e_client::playFor(*driver_, 1.0);
  ASSERT_EQ(invitations(), 1u) << "a stranger's invitation was listed";
  EXPECT_EQ(app_->getInvitationList()->at(0)->tableid, table("privr"));
  EXPECT_EQ(app_->getInvitationList()->at(0)->name, "friendmeera") << "the store's name for an unnamed sender";
  e2e_client::screenshot(kArea, "lobby_request");

  // Accepted from the lobby's list: the snapshot seats her at privr.
  ASSERT_TRUE(driver_->tap(lobby()->getChildByTag(MainScene::kRequestsButtonTag)));
  GameRequestLayer* list = nullptr;
  ASSERT_TRUE(play([&] {
    return (list = dynamic_cast<GameRequestLayer*>(lobby()->getChildByTag(MainScene::kRequestListTag))) != nullptr;
  }));
  e2e_client::playFor(*driver_, 0.5);
  ASSERT_TRUE(driver_->tap(answerItem(list, true))) << driver_->printTree(list);
  ASSERT_TRUE(play([&] {
    return app_->getRummyGame() && app_->getRummyGame()->getTableId() == table("privr") &&
           app_->getGamePlayLayer() != nullptr;
  })) << driver_->printTree(scene());
  e2e_client::playFor(*driver_, 1.0);
  e2e_client::screenshot(kArea, "private_table");

  // The friends list on the table: players with a check box (friendmeera,
  // seated here, without), Facebook-only friends with the badge.
  app_->getTableController()->showFriendsList();
  ASSERT_TRUE(play([&] { return friendList() != nullptr && rowOf("friendravi") != nullptr; }))
      << driver_->printTree(scene());
  e2e_client::playFor(*driver_, 0.5);
  EXPECT_FALSE(friendList()->isInvitableFacebookFriend());
  EXPECT_EQ(friendList()->tableId(), table("privr"));
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"friendmeera", "friendravi", kMarkupName})) << "all but herself";
  ASSERT_NE(rowOf("friendmeera"), nullptr);
  EXPECT_EQ(rowOf("friendmeera")->getChildByTag(RummyFriendListLayer::kCheckMarkTag), nullptr);
  ASSERT_NE(rowOf("friendravi"), nullptr);
  EXPECT_NE(rowOf("friendravi")->getChildByTag(RummyFriendListLayer::kCheckMarkTag), nullptr);
  e2e_client::screenshot(kArea, "table_friend_list");

  // Invite with nobody ticked asks for a friend; ticked friendravi is invited to privr.
  engine::Node* invite = friendList()->getChildByTag(RummyFriendListLayer::kInviteMenuTag);
  ASSERT_TRUE(invite && invite->isVisible()) << driver_->printTree(friendList());
  ASSERT_TRUE(driver_->tap(invite->getChildren().front()));
  ASSERT_TRUE(play([&] { return shownLabel("Please select a friend to invite.") != nullptr; }))
      << driver_->printTree(scene());
  e2e_client::playFor(*driver_, 0.5);
  e2e_client::screenshot(kArea, "table_invite_nobody");
  const std::size_t invited = requests("rummy:iq:invitefriend").size();
  EXPECT_EQ(invited, 0u);
  driver_->pressBack();
  e2e_client::playFor(*driver_, 0.5);
  ASSERT_NE(friendList(), nullptr) << "the list stays open";
  ASSERT_NO_FATAL_FAILURE(tapFriend("friendravi"));
  ASSERT_TRUE(friendList()->isTicked(address("friendravi")));
  ASSERT_TRUE(driver_->tap(friendList()->getChildByTag(RummyFriendListLayer::kInviteMenuTag)->getChildren().front()));
  ASSERT_TRUE(play([&] { return requests("rummy:iq:invitefriend").size() == invited + 1; }))
      << driver_->printTree(scene());
  const std::string sent = requests("rummy:iq:invitefriend").back();
  EXPECT_NE(sent.find(table("privr")), std::string::npos) << sent;
  EXPECT_NE(sent.find(address("friendravi")), std::string::npos) << sent;
  EXPECT_EQ(sent.find(address("friendmeera")), std::string::npos) << sent;
  ASSERT_TRUE(play([&] { return friendList() == nullptr; }));

  // friendravi's invitation to privq comes to the table's request button.
  engine::Node* layer = app_->getGamePlayLayer();
  ASSERT_NE(layer, nullptr);
  engine::Node* button = nullptr;
  ASSERT_TRUE(play([&] {
    button = layer->getChildByTag(GamePlayLayer::kInvitationsButtonTag);
    return button && button->isVisible();
  })) << driver_->printTree(layer);
  e2e_client::playFor(*driver_, 1.0);
  e2e_client::screenshot(kArea, "table_request_button");
  ASSERT_TRUE(driver_->tap(button->getChildren().front()));
  GameRequestLayer* tableList = nullptr;
  ASSERT_TRUE(play([&] {
    return (tableList = dynamic_cast<GameRequestLayer*>(layer->getChildByTag(GamePlayLayer::kInvitationsListTag))) !=
           nullptr;
  })) << driver_->printTree(layer);
  e2e_client::playFor(*driver_, 0.5);
  e2e_client::screenshot(kArea, "table_request_list");
  ASSERT_EQ(tableList->numberOfCellsInTableView(nullptr), 1);
  const float oneRow = tableList->panel()->getContentSize().height;

  // friendmeera's invitation to privs arrives while the list is open: it grows to two rows; withdrawn, back to one.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:friendroads:more"));
  ASSERT_TRUE(play([&] { return invitations() == 2; })) << driver_->printTree(layer);
  ASSERT_EQ(layer->getChildByTag(GamePlayLayer::kInvitationsListTag), tableList);
  auto* rows = e2e_client::findFirst<engine::extension::TableView>(tableList);
  ASSERT_NE(rows, nullptr);
  EXPECT_NE(rows->cellAtIndex(1), nullptr) << "the open list was not refreshed";
  EXPECT_GT(tableList->panel()->getContentSize().height, oneRow);
  e2e_client::playFor(*driver_, 0.5);
  e2e_client::screenshot(kArea, "table_request_list_two");
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:friendroads:withdraw"));
  ASSERT_TRUE(play([&] { return invitations() == 1; })) << driver_->printTree(layer);
  ASSERT_EQ(layer->getChildByTag(GamePlayLayer::kInvitationsListTag), tableList);
  EXPECT_NE(rows->cellAtIndex(0), nullptr);
  EXPECT_EQ(rows->cellAtIndex(1), nullptr);
  EXPECT_FLOAT_EQ(tableList->panel()->getContentSize().height, oneRow);

  // Accepted at the table: privr is left before privq is answered; the refusal is said on the lobby.
  const std::size_t leaves = served("rummy:iq:leavetable");
  ASSERT_TRUE(driver_->tap(answerItem(tableList, true))) << driver_->printTree(tableList);
  // The table asks first; Yes answers.
  ASSERT_TRUE(play([&] { return shownLabel("Do you want to leave current table?") != nullptr; }))
      << driver_->printTree(scene());
  e2e_client::playFor(*driver_, 0.5);
  e2e_client::screenshot(kArea, "table_leave_question");
  EXPECT_EQ(served("rummy:iq:invitereply"), 1u);
  ASSERT_TRUE(driver_->tap(driver_->findByTagPath("3211/10100/10101/2100/2101", app_->getSceneLayer())))
      << driver_->printTree(scene());
  ASSERT_TRUE(play([&] { return served("rummy:iq:invitereply") == 2; })) << driver_->printTree(scene());
  EXPECT_EQ(served("rummy:iq:leavetable"), leaves + 1);
  EXPECT_LT(lastIndexOf("rummy:iq:leavetable"), lastIndexOf("rummy:iq:invitereply"));
  const std::string answer = requests("rummy:iq:invitereply").back();
  EXPECT_NE(answer.find(table("privq")), std::string::npos) << answer;
  EXPECT_NE(answer.find("<accept"), std::string::npos) << answer;
  ASSERT_TRUE(play([&] { return lobby() != nullptr && shownLabel("Unable To Join Private table!") != nullptr; }))
      << driver_->printTree(scene());
  e2e_client::playFor(*driver_, 0.5);
  e2e_client::screenshot(kArea, "join_refused");
  EXPECT_EQ(invitations(), 0u);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new e2e_client::WebServerEnvironment(
      "friend-roads-e2e", RUMMY_FRIENDROADS_WEB_SCENARIO,
      {std::string(kUser) + ":" + kToken, std::string(kPeer) + ":" + kPeerPassword}, RUMMY_FRIENDROADS_GAME_SCENARIO);
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
