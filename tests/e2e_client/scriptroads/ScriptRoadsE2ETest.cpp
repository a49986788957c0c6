// The shipped rules scripts, found by the launched app as the program finds
// them: the app launched as on a phone with a stored login (its deployment's
// settings point at a Prosody set-up of tools/peers playing the session
// scenario, tools/peers/scenarios/session.json, and the login web server),
// no search path of the test's own, the server's tutorial offer closed with
// the back key, the lobby's points button, the first stake and Confirm. At
// the 13-card table the hand lies in the groups the rules script made, each
// holder says what its group is, and my seat shows the points the script
// counted.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ClientScreens.h"
#include "LaunchedAppFixture.h"
#include "WebServerEnvironment.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/ui/table/MyPlayerSprite.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "Classes/ui/tutorial/AskForInteractiveTutorialLayer.h"
#include "engine/gfx/Label.h"
#include "engine/lifecycle/HostLifecycle.h"

namespace {

constexpr char kUser[] = "player";
constexpr char kToken[] = "vtok-session";
constexpr char kArea[] = "scriptroads";
// The group holders under the hand (one tag per possible group) and the word on each.
constexpr int kFirstHolderTag = 3010;
constexpr int kLastHolderTag = kFirstHolderTag + 13;
constexpr int kHolderWordTag = 5;

class ScriptRoadsEnvironment : public e2e_client::WebServerEnvironment {
 public:
  ScriptRoadsEnvironment()
      : WebServerEnvironment("script-roads-e2e", RUMMY_SESSION_WEB_SCENARIO, {std::string(kUser) + ":" + kToken},
                             RUMMY_SESSION_SCENARIO) {}
};
ScriptRoadsEnvironment* g_environment = nullptr;

class ScriptRoadsE2ETest : public e2e_client::LaunchedAppFixture {
 protected:
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web->ok()) << g_environment->web->error();
    if (!g_environment->server.started()) GTEST_SKIP() << g_environment->server.why();
    launchReady(g_environment->server.env(), *g_environment->web, "script-roads-device");
    engine::HostLifecycle::install();
    storeReturningLogin(kUser, kToken);
  }
  void TearDown() override {
    engine::HostLifecycle::uninstall();
    LaunchedAppFixture::TearDown();
  }

  bool tablePlayed() const {
    RummyViewController* controller = app_->getTableController();
    return table() && controller && controller->getanimationArray() && controller->getanimationArray()->empty();
  }
  std::vector<std::string> holderWords() const {
    std::vector<std::string> words;
    for (int tag = kFirstHolderTag; tag <= kLastHolderTag; ++tag) {
      engine::Node* holder = table()->getChildByTag(tag);
      if (!holder || !holder->isVisible()) continue;
      auto* word = dynamic_cast<engine::Label*>(holder->getChildByTag(kHolderWordTag));
      words.push_back(word ? word->getString() : "?");
    }
    return words;
  }
  // My seat's points line ("" when none is shown).
  std::string seatPoints() const {
    RummyTableSprite* ring = table()->getTableSprite();
    auto* seat = ring ? dynamic_cast<MyPlayerSprite*>(ring->getPlayerSpriteForPlayer(ring->getMyRummyPlayer())) : nullptr;
    engine::Label* label = seat ? seat->getDeclarationPointsLabel() : nullptr;
    return label && label->isVisible() ? label->getString() : "";
  }
};

TEST_F(ScriptRoadsE2ETest, TheTableShowsTheGroupsAndPointsOfTheShippedRulesScript) {
  ASSERT_TRUE(static_cast<engine::Application*>(engine::Application::getInstance())->start());
  driver_->tick();
  ASSERT_TRUE(play([&] { return inLobby(); }, 40)) << driver_->printTree(scene());
  const auto offered = [&] { return tagged(scene(), AskForInteractiveTutorialLayer::kTag) != nullptr; };
  play(offered, 5);
  if (offered()) driver_->pressBack();
  ASSERT_TRUE(play([&] { return !offered(); }));
  ASSERT_NO_FATAL_FAILURE(joinFromLobby([&](const std::function<bool()>& done) { return play(done); }));
  ASSERT_TRUE(play([&] {
    return table() && table()->getRummyCardCount() == 13 && table()->areCardHoldersPlacedSuccessfully() &&
           tablePlayed();
  }, 30)) << (table() ? "no group holders placed" : "no table");
  e2e_client::playFor(*driver_, 1.5);  // the sort after the deal and the holders that follow it
  e2e_client::screenshot(kArea, "table_grouped");

  // A♣ 2♣ 3♣ | A♦ 2♦ 3♦ 4♦ | A♠ 2♠ 3♠ | 8♣ | 8♦ | 4♥: the two lives and a pure sequence, then
  // the unmatched cards one group each (no word), 8 + 8 + 4 points.
  EXPECT_EQ(holderWords(), (std::vector<std::string>{"1st Life", "2nd Life", "pure", "", "", ""}));
  EXPECT_EQ(seatPoints(), "Points : 20");
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new ScriptRoadsEnvironment();
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
