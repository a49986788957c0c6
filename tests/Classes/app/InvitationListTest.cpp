// Game requests kept by the application object: a friend's invitation is
// listed oldest first and announced, a stranger's is dropped, a withdrawal
// takes every request of its table; only a table of the game service names
// a request; answers leave the table for an acceptance and go at once; the
// invitations sent from a private table; the list fetched after login.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/app/GameSoundManager.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "tests/Classes/app/SocialTestSupport.h"
#include "xmpp/records/CPPInviteReceived.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/UtcClock.h"
#include "xmpp/session/CFriendStore.h"

namespace social_test {
namespace {

constexpr const char* kTableA = "pt1@game.rummy.test";
constexpr const char* kTableB = "pt2@game.rummy.test";

CPPInviteReceived* invite(const std::string& table, const std::string& sender, const std::string& name = "",
                          bool destroy = false) {
  auto* record = new CPPInviteReceived();
  record->tableid = table;
  record->sender = sender;
  record->name = name;
  record->pointvalue = "5";
  record->tabletype = "101";
  record->destroy = destroy;
  return record;
}

class InvitationListTest : public SocialFixture {
 protected:
  void SetUp() override {
    SocialFixture::SetUp();
    UtcClock::Set([this] { return now_; });
    CFriendStore* store = session_->app->GetFriendStore();
    store->AddFriend(std::make_unique<CFriend>("Asha", "asha", "asha@rummy.test", "online"));
    store->AddFriend(std::make_unique<CFriend>("Ravi", "ravi", "ravi@rummy.test", "online"));
  }
  // The listed requests as "table/sender/name".
  Log listed() const {
    Log out;
    if (const RummyApplication::InvitationList* list = app_->getInvitationList()) {
      for (const auto& request : *list) out.push_back(request->tableid + "/" + request->sender + "/" + request->name);
    }
    return out;
  }
  std::size_t effects() { return engine::SimpleAudioEngine::getInstance()->countForTesting("playEffect"); }

  double now_ = 1000.0;
};

TEST_F(InvitationListTest, FriendsRequestsAreListedOldestFirstAndAnnounced) {
  showSocialScreen(appcore::SceneLayerKind::kLobby);
  EXPECT_EQ(app_->getInvitationList(), nullptr);
  const std::size_t before = effects();
  app_->OnFriendInvitationReceived(invite(kTableA, "asha@rummy.test"));
  now_ = 1010.0;
  app_->OnFriendInvitationReceived(invite(kTableB, "ravi@rummy.test", "Ravi R"));
  now_ = 1020.0;
  app_->OnFriendInvitationReceived(invite(kTableA, "asha@rummy.test"));  // sent again: a second entry
  EXPECT_EQ(listed(), (Log{std::string(kTableA) + "/asha@rummy.test/Asha", std::string(kTableB) + "/ravi@rummy.test/Ravi R",
                           std::string(kTableA) + "/asha@rummy.test/Asha"}));
  EXPECT_EQ(logOf("top"), (Log{"top Game request from Asha.", "top Game request from Ravi R.",
                               "top Game request from Asha."}));
  EXPECT_EQ(logOf("screen"), (Log{"screen requests", "screen requests", "screen requests"}));
  // Each request played the game-request sound (as the sound switches allow it).
  const std::size_t announced = effects() - before;
  const std::size_t direct = effects();
  GameSoundManager::getInstance()->playGameRequestSound();
  EXPECT_EQ(announced, 3 * (effects() - direct));
  // A wall clock set back: the list still goes by the received times.
  now_ = 1005.0;
  app_->OnFriendInvitationReceived(invite(kTableB, "asha@rummy.test"));
  EXPECT_EQ(listed()[1], std::string(kTableB) + "/asha@rummy.test/Asha");
  EXPECT_DOUBLE_EQ((*app_->getInvitationList())[1]->time, 1005.0);

  // A stranger's request, or one that names no table of the game service, is dropped unannounced.
  log_.clear();
  const std::size_t quiet = effects();
  app_->OnFriendInvitationReceived(invite(kTableA, "mallory@rummy.test", "Mallory"));
  app_->OnFriendInvitationReceived(invite("rummy.test", "asha@rummy.test"));
  app_->OnFriendInvitationReceived(invite("", "asha@rummy.test"));
  app_->OnFriendInvitationReceived(invite("pt9@elsewhere.test", "asha@rummy.test"));
  EXPECT_EQ(listed().size(), 4u);
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(effects(), quiet);
}

TEST_F(InvitationListTest, AWithdrawalTakesEveryRequestOfItsTable) {
  seatAtTable();
  showSocialScreen(appcore::SceneLayerKind::kTableScene);
  app_->OnFriendInvitationReceived(invite(kTableA, "asha@rummy.test"));
  app_->OnFriendInvitationReceived(invite(kTableB, "asha@rummy.test"));
  app_->OnFriendInvitationReceived(invite(kTableA, "ravi@rummy.test"));
  log_.clear();
  // The withdrawal comes from the table; its sender element is not needed.
  app_->OnFriendInvitationReceived(invite(kTableA, "", "", true));
  EXPECT_EQ(listed(), Log{std::string(kTableB) + "/asha@rummy.test/Asha"});
  app_->OnFriendInvitationReceived(invite("pt8@game.rummy.test", "", "", true));
  EXPECT_EQ(listed().size(), 1u);
  EXPECT_EQ(logOf("screen"), (Log{"screen request button 1 withdrawn", "screen request button 1"}));
  EXPECT_TRUE(logOf("top").empty());
}

TEST_F(InvitationListTest, InTheBackgroundTheDeviceIsNotifiedToo) {
  app_->setApplicationRunningInBackground(true);
  app_->OnFriendInvitationReceived(invite(kTableA, "asha@rummy.test"));
  app_->setApplicationRunningInBackground(false);
  app_->OnFriendInvitationReceived(invite(kTableB, "asha@rummy.test"));
  EXPECT_EQ(logOf("device"),
            Log{"device 1 point : 5 chips.|" + std::string(kTableA) + "|player_male.png|Game request from Asha, for table|Asha"});
}

TEST_F(InvitationListTest, AnswersLeaveTheTableForAnAcceptanceAndGoAtOnce) {
  logIn();
  app_->OnFriendInvitationReceived(invite(kTableA, "asha@rummy.test"));
  app_->OnFriendInvitationReceived(invite(kTableB, "ravi@rummy.test"));
  RummyGame* game = seatAtTable();
  log_.clear();
  app_->replyInvitation(std::string("pt9@game.rummy.test"), true);  // no such request
  app_->replyInvitation(7, true);
  EXPECT_TRUE(logOf("hide table").empty());
  app_->replyInvitation(std::string(kTableB), false);  // declining leaves the table alone
  EXPECT_TRUE(logOf("hide table").empty());
  EXPECT_EQ(game->getPendingKind(), 0);
  app_->replyInvitation(0, true);
  EXPECT_EQ(logOf("hide table"), Log{"hide table 0"});
  EXPECT_NE(game->getPendingKind(), 0);  // the leave request
  EXPECT_TRUE(listed().empty());
  const std::string sent = written();
  EXPECT_NE(sent.find("to=\"" + std::string(kTableB) + "\""), std::string::npos) << sent;
  EXPECT_NE(sent.find("to=\"" + std::string(kTableA) + "\""), std::string::npos) << sent;
  EXPECT_NE(sent.find("rummy:iq:invitereply"), std::string::npos) << sent;

  // The reply's outcomes.
  app_->OnReplyInviteToPrivateTableSuccess(new std::string("ok"));
  EXPECT_TRUE(logOf("popup").empty());
  app_->OnReplyInviteToPrivateTableError(new std::string("full"));
  // On the next frame: the lobby left for may not have entered yet, and its entry clears open pop-ups.
  EXPECT_TRUE(logOf("popup").empty());
  driver_->tick();
  EXPECT_EQ(logOf("popup"), Log{"popup Quandrelo|Unable To Join Private table!|3211"});
}

TEST_F(InvitationListTest, InvitationsFromAPrivateTableCarryTheirOwnCopyOfTheAddresses) {
  logIn();
  {
    std::vector<std::string> friends{"asha@rummy.test", "ravi@rummy.test"};
    app_->InviteFriend("pt5@game.rummy.test", friends);
  }  // the caller's list is gone before the job runs
  const std::string sent = written();
  EXPECT_NE(sent.find("rummy:iq:invitefriend"), std::string::npos) << sent;
  EXPECT_NE(sent.find("asha@rummy.test"), std::string::npos) << sent;
  EXPECT_NE(sent.find("ravi@rummy.test"), std::string::npos) << sent;
  app_->FacebookInvitationSent();
  EXPECT_EQ(logOf("top"), Log{"top Request sent successfully."});
}

TEST_F(InvitationListTest, TheListAfterLoginAndTheInviteFeature) {
  showSocialScreen(appcore::SceneLayerKind::kLobby);
  std::vector<std::unique_ptr<CPPInviteReceived>> fetched;
  fetched.emplace_back(invite(kTableA, "asha@rummy.test"));
  fetched.emplace_back(invite(kTableB, "stranger@rummy.test"));
  app_->RummyApplication::OnGetInvitationListSuccess(std::move(fetched));
  EXPECT_EQ(listed(), Log{std::string(kTableA) + "/asha@rummy.test/Asha"});
  EXPECT_EQ(logOf("screen").size(), 2u);  // the request, then the list

  EXPECT_FALSE(app_->isInviteFeatureEnabled());
  EXPECT_EQ(app_->getInviteFeatureInfoStruct(), nullptr);
  Zuver_Ediriz::GameStuffStruct config;
  app_->OnGetRummyGameStuffSuccess(&config);
  EXPECT_FALSE(app_->isInviteFeatureEnabled());
  config.invite_feature_info.enabled = true;
  app_->OnGetRummyGameStuffSuccess(&config);
  EXPECT_TRUE(app_->isInviteFeatureEnabled());
}

}  // namespace
}  // namespace social_test
