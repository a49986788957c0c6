// What the application's money, friends and invitation services change on the
// lobby: the balance after a money push, the bonus visibility, the forced
// update layer, the player's avatar after a friends-list merge, and the game
// requests count from real invitations of friends in the session's store; in
// landscape and portrait.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/ui/common/ForceUpdateLayer.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/social/GameRequestLayer.h"
#include "engine/gfx/Label.h"
#include "engine/core/UserDefault.h"
#include "engine/ui/Button.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "tests/xmpp/support/PushSession.h"
#include "xmpp/records/CPPFriendsList.h"
#include "xmpp/records/CPPInviteReceived.h"
#include "xmpp/records/FriendInfo.h"
#include "xmpp/records/RummyPlayerUpdateMoneyStruct.h"
#include "xmpp/records/UtcClock.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CFriendStore.h"

namespace {

class MainSceneSocialTest : public ScreenHarness {
 protected:
  void TearDown() override {
    orient(false);
    ScreenHarness::TearDown();
  }

  MainScene* lobby() const { return dynamic_cast<MainScene*>(sceneLayer()); }
  std::string labelText(const std::string& path) const {
    auto* label = dynamic_cast<engine::Label*>(driver_->findByTagPath(path, lobby()));
    return label ? label->getString() : "<none>";
  }
  static Zuver_Ediriz::RummyPlayerUpdateMoneyStruct* moneyPush(const std::string& playable, bool bonus) {
    auto* push = new Zuver_Ediriz::RummyPlayerUpdateMoneyStruct();
    push->money = playable;
    push->playable_money = playable;
    push->time_bonus = bonus;
    return push;
  }
};

TEST_F(MainSceneSocialTest, AMoneyPushRedrawsTheBalanceInBothOrientations) {
  app_->setMyName("Ravi Kumar");
  for (bool upright : {false, true}) {
    orient(upright);
    runLobby();
    ASSERT_NE(lobby(), nullptr);
    const std::string before = labelText("23/21");
    // The balance shows in the money display form.
    EXPECT_EQ(before, rummy_test::AppUnderTest::getMoneyInFormat(app_->getMyMoney()));
    app_->OnPlayerUpdateMoneyReceived(moneyPush(upright ? "99900" : "125050", false));
    ASSERT_FALSE(app_->getMyMoney().empty());
    EXPECT_EQ(labelText("23/21"), rummy_test::AppUnderTest::getMoneyInFormat(app_->getMyMoney()));
    EXPECT_NE(labelText("23/21"), before);
    EXPECT_EQ(labelText("102/20"), "Ravi Kumar");
    screenshot("lobby/social", "money" + suffix(upright));
  }
}

// The bonus panel and the free-chips button are not part of this layout: the
// bonus operations change nothing without them, and follow the flag and the
// time left when they are there.
TEST_F(MainSceneSocialTest, TheBonusFollowsTheFlagAndTheTimeLeft) {
  constexpr double kNow = 5000.0;
  UtcClock::Set([] { return kNow; });
  runLobby();
  app_->showBonus(true);  // nothing to show: no crash, nothing added
  EXPECT_EQ(child(MainScene::kBonusPanelTag), nullptr);
  EXPECT_EQ(child(MainScene::kFreeChipsButtonTag), nullptr);

  engine::ui::Button* panel = engine::ui::Button::create("bonus_bg.png");
  engine::Node* free = engine::Node::create();
  lobby()->addChild(panel, 1, MainScene::kBonusPanelTag);
  lobby()->addChild(free, 1, MainScene::kFreeChipsButtonTag);
  struct Case {
    bool shown;
    double secondsLeft;
    bool panelVisible;
    bool freeVisible;
  };
  const Case cases[] = {
      {true, 0.5, true, true},   {true, 1.0, true, true},   {true, 30.0, true, false},
      {false, 0.5, false, false}, {false, 30.0, false, false},
  };
  for (const Case& c : cases) {
    app_->setNextBonuxTimeoutTime(kNow + c.secondsLeft);
    app_->showBonus(c.shown);
    EXPECT_EQ(panel->isVisible(), c.panelVisible) << c.shown << " " << c.secondsLeft;
    EXPECT_EQ(free->isVisible(), c.freeVisible) << c.shown << " " << c.secondsLeft;
  }
  UtcClock::Set(nullptr);
}

TEST_F(MainSceneSocialTest, AForcedUpdatePushShowsOneUpdateLayer) {
  for (bool upright : {false, true}) {
    orient(upright);
    runLobby();
    for (int push = 0; push < 2; ++push) {
      auto* record = moneyPush("100", false);
      record->update_info.update_force = true;
      app_->OnPlayerUpdateMoneyReceived(record);
      driver_->tick();
    }
    EXPECT_EQ(countChildren(MainScene::kForceUpdateLayerTag), 1);
    auto* layer = dynamic_cast<ForceUpdateLayer*>(lobby()->getForceUpdateLayer());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLocalZOrder(), MainScene::kForceUpdateZOrder);
    EXPECT_EQ(app_->getLayerState(), MainScene::kForceUpdateSubLayer);
    // The forced update stops the push: the balance is not touched (none: "₹0").
    EXPECT_EQ(labelText("23/21"), "\u20b90");
    screenshot("lobby/social", "forced_update" + suffix(upright));
  }
}

// The account's own entry in a friends push refreshes the header: the money
// and name labels are redrawn and the default avatar is built afresh.
TEST_F(MainSceneSocialTest, TheOwnEntryOfAFriendsPushRefreshesTheHeader) {
  engine::UserDefault::getInstance()->setStringForKey("", "u1");
  app_->setMyName("Asha Rao");
  runLobby();
  engine::Node* oldClip = driver_->findByTagPath("102/22/110", lobby());
  ASSERT_NE(oldClip, nullptr);
  oldClip->setName("before the push");
  app_->setMyMoney("75.25");
  std::vector<FriendInfo> entries(1);
  entries[0].name = "Asha Rao";
  entries[0].fb_id = "u1";
  entries[0].status = "online";
  CPPFriendsList push;
  push.friends = &entries;
  app_->UpdateFriendsList(&push);
  EXPECT_EQ(labelText("102/20"), "Asha Rao");
  EXPECT_EQ(labelText("23/21"), "\u20b975.25");
  engine::Node* clip = driver_->findByTagPath("102/22/110", lobby());
  ASSERT_NE(clip, nullptr);
  EXPECT_NE(clip->getName(), "before the push");
  EXPECT_NE(driver_->findByTagPath("102/22/110/109", lobby()), nullptr);
}

// Requests from friends in the session's store: the game-requests button
// shows their number; a withdrawal of every request hides it and closes the
// open request list.
class MainSceneRequestsTest : public MainSceneSocialTest {
 protected:
  void SetUp() override {
    MainSceneSocialTest::SetUp();
    session_ = std::make_unique<push_testing::PushSession>("game.rummy.test");
    app_->registerWithSession(session_->app.get());
    CFriendStore* store = session_->app->GetFriendStore();
    store->AddFriend(std::make_unique<CFriend>("Asha", "asha", "asha@rummy.test", "online"));
    store->AddFriend(std::make_unique<CFriend>("Ravi", "ravi", "ravi@rummy.test", "online"));
  }
  void TearDown() override {
    app_->registerWithSession(nullptr);
    session_.reset();
    MainSceneSocialTest::TearDown();
  }
  static CPPInviteReceived* invite(const std::string& table, const std::string& sender, bool destroy = false) {
    auto* record = new CPPInviteReceived();
    record->tableid = table;
    record->sender = sender;
    record->pointvalue = "5";
    record->tabletype = "101";
    record->destroy = destroy;
    return record;
  }
  std::unique_ptr<push_testing::PushSession> session_;
};

TEST_F(MainSceneRequestsTest, TheRequestsButtonCountsTheFriendsRequests) {
  for (bool upright : {false, true}) {
    orient(upright);
    runLobby();
    ASSERT_NE(lobby(), nullptr);
    EXPECT_FALSE(child(MainScene::kRequestsButtonTag)->isVisible());
    app_->OnFriendInvitationReceived(invite("pt1@game.rummy.test", "asha@rummy.test"));
    EXPECT_TRUE(child(MainScene::kRequestsButtonTag)->isVisible());
    EXPECT_TRUE(child(MainScene::kRequestsIconTag)->isVisible());
    EXPECT_EQ(labelText("119/140"), "1");
    app_->OnFriendInvitationReceived(invite("pt2@game.rummy.test", "ravi@rummy.test"));
    // A stranger's request is dropped and counts for nothing.
    app_->OnFriendInvitationReceived(invite("pt3@game.rummy.test", "nobody@rummy.test"));
    EXPECT_EQ(labelText("119/140"), "2");
    screenshot("lobby/social", "requests" + suffix(upright));

    // A new lobby counts the held requests as it is laid out.
    runLobby();
    EXPECT_TRUE(child(MainScene::kRequestsButtonTag)->isVisible());
    EXPECT_EQ(labelText("119/140"), "2");

    lobby()->addChild(engine::Node::create(), MainScene::kRequestListTag, MainScene::kRequestListTag);
    app_->OnFriendInvitationReceived(invite("pt1@game.rummy.test", "asha@rummy.test", true));
    EXPECT_EQ(labelText("119/140"), "1");
    EXPECT_NE(child(MainScene::kRequestListTag), nullptr);
    app_->OnFriendInvitationReceived(invite("pt2@game.rummy.test", "ravi@rummy.test", true));
    EXPECT_FALSE(child(MainScene::kRequestsButtonTag)->isVisible());
    EXPECT_FALSE(child(MainScene::kRequestsIconTag)->isVisible());
    EXPECT_EQ(child(MainScene::kRequestListTag), nullptr);
    screenshot("lobby/social", "requests_withdrawn" + suffix(upright));
  }
}

// The requests button, above the game buttons' scroll view, opens the list
// popup (GameRequestLayer, 1428 at z 1428) once; the emptied list closes.
TEST_F(MainSceneRequestsTest, TheRequestsButtonOpensTheRequestList) {
  runLobby();
  app_->OnFriendInvitationReceived(invite("pt1@game.rummy.test", "asha@rummy.test"));
  ASSERT_TRUE(child(MainScene::kRequestsButtonTag)->isVisible());
  // The harness's session shows its state in the loading dialog over everything; it is put aside.
  if (engine::Node* loading = child(3001)) loading->removeFromParentAndCleanup(true);
  ASSERT_TRUE(driver_->tap(child(MainScene::kRequestsButtonTag)));
  driver_->tick();
  auto* list = dynamic_cast<GameRequestLayer*>(child(MainScene::kRequestListTag));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->getLocalZOrder(), MainScene::kRequestListTag);
  lobby()->showRequestLayer();
  int lists = 0;
  for (engine::Node* node : lobby()->getChildren()) lists += node->getTag() == MainScene::kRequestListTag;
  EXPECT_EQ(lists, 1);
  screenshot("lobby/social", "request_list");
  // The request withdrawn: the emptied list closes.
  app_->OnFriendInvitationReceived(invite("pt1@game.rummy.test", "asha@rummy.test", true));
  EXPECT_EQ(child(MainScene::kRequestListTag), nullptr);
}

// A new request while the list is open shows in it: the panel makes room for its row.
TEST_F(MainSceneRequestsTest, ANewRequestShowsInTheOpenList) {
  runLobby();
  app_->OnFriendInvitationReceived(invite("pt1@game.rummy.test", "asha@rummy.test"));
  lobby()->showRequestLayer();
  driver_->tick();
  auto* list = dynamic_cast<GameRequestLayer*>(child(MainScene::kRequestListTag));
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->panel(), nullptr);
  const float oneRow = list->panel()->getContentSize().height;
  app_->OnFriendInvitationReceived(invite("pt2@game.rummy.test", "ravi@rummy.test"));
  EXPECT_GT(list->panel()->getContentSize().height, oneRow);
  EXPECT_EQ(list->numberOfCellsInTableView(nullptr), 2);
  screenshot("lobby/social", "request_list_two");
}

}  // namespace
