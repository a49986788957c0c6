// The tournament standings panel of a knock-out table: which ranks are top
// ranks and their medals, and, on the virtual clock, the panel sliding in,
// waiting, showing the player's own standing and the other players, an
// error hiding the own standing, and sliding out.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/model/RummyGame.h"
#include "Classes/ui/lobby/TournamentLeaderBoardLayer.h"
#include "Classes/ui/lobby/TournamentSlideLeaderBoardLayer.h"
#include "Classes/ui/lobby/TournamentStandings.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/RefPtr.h"
#include "engine/gfx/Label.h"
#include "engine/ui/extension/TableViewCell.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/MttLeaderBoardInfoStruct.h"
#include "xmpp/records/TableInfoStruct.h"

namespace {

TEST(TournamentStandingsRulesTest, TopRanksAndMedals) {
  Zuver_Ediriz::GameStuffStruct config;
  config.goldMedal = "https://host/gold.png";
  config.silverMedal = "https://host/silver.png";
  config.bronzeMedal = "https://host/bronze.png";
  struct Case {
    std::string rank;
    bool top;
    std::string background, medal;
  };
  // Ranks are compared as text, not as numbers: "01" and "1 " would both parse to 1, yet they get
  // the ordinary background and no medal.
  const Case cases[] = {
      {"1", true, "topPlayerBG.png", "https://host/gold.png"},
      {"2", true, "topPlayerBG.png", "https://host/silver.png"},
      {"3", true, "topPlayerBG.png", "https://host/bronze.png"},
      {"01", false, "otherPlayerBG.png", ""},
      {"1 ", false, "otherPlayerBG.png", ""},
      {"4", false, "otherPlayerBG.png", ""},
      {"", false, "otherPlayerBG.png", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tournament_standings::isTopRank(c.rank), c.top) << c.rank;
    EXPECT_EQ(tournament_standings::rowBackground(c.rank), c.background) << c.rank;
    EXPECT_EQ(tournament_standings::medalAddress(c.rank, &config), c.medal) << c.rank;
  }
  // Without a configuration there is no address to give, so even rank "1" yields an empty text.
  EXPECT_EQ(tournament_standings::medalAddress("1", nullptr), "");
}

std::string textOf(engine::Node* node) {
  auto* label = dynamic_cast<engine::Label*>(node);
  return label ? label->getString() : std::string("<none>");
}

class TournamentStandingsTest : public ScreenHarness {
 protected:
  void SetUp() override {
    ScreenHarness::SetUp();
    TournamentHooks hooks;
    // Counts the request instead of sending it, so the tests themselves decide when the standings
    // or an error arrive.
    hooks.getAndShowLeaderBoardInfo = [this] { ++standingsRequests; };
    app_->setTournamentHooks(std::move(hooks));
    Zuver_Ediriz::TableInfoStruct snapshot;
    snapshot.maxplayers = "6";
    app_->setRummyGame(std::make_unique<RummyGame>(&snapshot, TableServices{}));
    runPlainScene();
  }
  static engine::Size visible() { return engine::Director::getInstance()->getVisibleSize(); }
  // Every value is text, the rank included, as the rank rules compare it.
  static Zuver_Ediriz::MttPlayerInfoStruct entry(const char* rank, const char* name, const char* chips) {
    Zuver_Ediriz::MttPlayerInfoStruct e;
    e.rank = rank;
    e.name = name;
    e.chips = chips;
    return e;
  }
  int standingsRequests = 0;
};

TEST_F(TournamentStandingsTest, SlidesInWaitsShowsStandingsAndSlidesOut) {
  auto* panel = TournamentSlideLeaderBoardLayer::createLeaderBoard();
  // With the anchor at the lower left corner, the x position is the panel's left edge; the
  // positions checked below rely on that.
  panel->setAnchorPoint(engine::Vec2(0, 0));
  // Starts just past the right edge of the screen, which is the collapsed position.
  panel->setPosition(visible().width, 0);
  sceneLayer()->addChild(panel, 1392, 1392);
  driver_->tick();
  // The width is 80 percent of the screen cut to a whole number: a screen 1136 wide gives 908.8,
  // so 908.
  EXPECT_FLOAT_EQ(panel->getPanelSize().width, static_cast<float>(static_cast<int>(0.8f * visible().width)));
  engine::Node* tab = driver_->findByTagPath("1312/1310", panel);
  ASSERT_NE(tab, nullptr);
  ASSERT_TRUE(driver_->tap(tab));
  // The state, the request and the waiting text all change with the tap itself, before the slide
  // has moved the panel on the clock.
  EXPECT_FALSE(panel->isCollapsed());
  EXPECT_EQ(standingsRequests, 1);
  EXPECT_EQ(textOf(panel->getChildByTag(sliding_panel::kWaitingLabelTag)), "Getting Info...");
  driver_->advance(0.6);
  // Fully open, the right edges meet: with a width of 908 on a screen of 1136 the panel stands at
  // x = 228.
  EXPECT_NEAR(panel->getPosition().x, visible().width - panel->getPanelSize().width, 0.5);
  screenshot("table", "tournament_standings_waiting");

  Zuver_Ediriz::MttLeaderBoardInfoStruct record;
  // "Me" comes first in the record in spite of rank 7 and goes to the own bar; the others keep the
  // record's order as rows 0 to 2.
  record.players = {entry("7", "Me", "2400"), entry("1", "Ravi", "9000"), entry("2", "Asha", "8000"),
                    entry("12", "Meera", "300")};
  panel->setLeaderBoardInfoData(record);
  driver_->tick();
  EXPECT_EQ(panel->getChildByTag(sliding_panel::kWaitingLabelTag), nullptr);
  engine::Node* own = panel->getChildByTag(TournamentSlideLeaderBoardLayer::kOwnBarTag);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(textOf(own->getChildByTag(TournamentSlideLeaderBoardLayer::kOwnRankTag)), "7");
  EXPECT_EQ(textOf(own->getChildByTag(TournamentSlideLeaderBoardLayer::kOwnNameTag)), "Me");
  EXPECT_EQ(textOf(own->getChildByTag(TournamentSlideLeaderBoardLayer::kOwnPointsTag)), "2400");
  // Rank 7 earns no medal, but the medal node is there all the same and is only hidden.
  EXPECT_FALSE(own->getChildByTag(TournamentSlideLeaderBoardLayer::kOwnMedalTag)->isVisible());
  // The own entry is never a row: three rows for the three others.
  EXPECT_EQ(panel->numberOfCellsInTableView(panel->getTable()), 3);
  struct Row {
    int index;
    std::string name;
    bool rankShown;
  };
  // Ranks 1 and 2 hide the rank text, since a medal takes its place; rank 12 shows it.
  for (const Row& row : {Row{0, "Ravi", false}, Row{1, "Asha", false}, Row{2, "Meera", true}}) {
    engine::Node* cell = panel->getTable()->cellAtIndex(row.index);
    ASSERT_NE(cell, nullptr) << row.index;
    engine::Node* background = cell->getChildByTag(TournamentSlideLeaderBoardLayer::kRowBackgroundTag);
    ASSERT_NE(background, nullptr);
    // The rows reuse the tags of the own bar, so a lookup has to start from the row's background
    // and not from the panel.
    EXPECT_EQ(textOf(background->getChildByTag(TournamentSlideLeaderBoardLayer::kOwnNameTag)), row.name);
    EXPECT_EQ(background->getChildByTag(TournamentSlideLeaderBoardLayer::kOwnRankTag)->isVisible(), row.rankShown);
  }
  screenshot("table", "tournament_standings");

  driver_->pressBack();
  // The flag flips with the key, while the position reaches the screen edge only after the slide
  // has run.
  EXPECT_TRUE(panel->isCollapsed());
  driver_->advance(0.6);
  EXPECT_NEAR(panel->getPosition().x, visible().width, 0.5);

  ASSERT_TRUE(driver_->tap(tab));
  // Each opening asks anew, although standings from the first one are already there.
  EXPECT_EQ(standingsRequests, 2);
  driver_->advance(0.6);
  panel->OnGetLeaderBoardInfoError("Error occured while retrieving leaderboard");
  // The error hides the own bar and does not remove it, so the pointer taken earlier still serves.
  // The message appears under the tag of the waiting label.
  EXPECT_FALSE(own->isVisible());
  EXPECT_EQ(textOf(panel->getChildByTag(sliding_panel::kWaitingLabelTag)), "Error occured while retrieving leaderboard");
  screenshot("table", "tournament_standings_error");
  // The open panel starts at about a fifth of the screen width, so this point lies to its left: a
  // tap outside collapses it.
  driver_->tap(engine::Vec2(10, 10));
  EXPECT_TRUE(panel->isCollapsed());
}

// The standings popup: the header, the hidden cross and the two bars; no
// rows until standings are given; then the own bar and the other players;
// every key release stops at it and the back key closes it.
TEST_F(TournamentStandingsTest, ThePopupShowsTheStandingsAndTheBackKeyClosesIt) {
  int shown = 0;
  engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
  // Registered before the popup is made, so that the event it sends when shown cannot be missed.
  events->addCustomEventListener(TournamentLeaderBoardLayer::kShownEvent, [&shown](engine::EventCustom*) { ++shown; });
  TournamentLeaderBoardLayer* popup = TournamentLeaderBoardLayer::createLeaderBoard();
  ASSERT_NE(popup, nullptr);
  // Closing takes the popup out of its parent, which may hold the last reference. This one keeps
  // the object alive for the getParent() check after the back key.
  engine::RefPtr<TournamentLeaderBoardLayer> hold(popup);
  sceneLayer()->addChild(popup, 50);
  driver_->tick();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(textOf(driver_->findByTagPath("544/546", popup)), "Rummy Leaderboard");
  ASSERT_NE(driver_->findByTagPath("544/537", popup), nullptr);
  EXPECT_FALSE(driver_->findByTagPath("544/537", popup)->isVisible());
  // A full-width list: rows 1.5 row units high.
  EXPECT_FLOAT_EQ(popup->getCellSize().height, 60);
  // Before any record there is no own entry to leave out, and the count has to be 0.
  EXPECT_EQ(popup->numberOfCellsInTableView(popup->getTable()), 0);

  Zuver_Ediriz::MttLeaderBoardInfoStruct record;
  record.players = {entry("7", "Me", "2400"), entry("1", "Asha", "9000"), entry("2", "Ravi", "8000"),
                    entry("12", "Meera", "100")};
  popup->setLeaderBoardInfoData(record);
  // Four entries less the own one make three rows, available without another frame.
  EXPECT_EQ(popup->numberOfCellsInTableView(popup->getTable()), 3);
  EXPECT_EQ(textOf(driver_->findByTagPath("6969/6971", popup)), "Me");
  EXPECT_EQ(textOf(driver_->findByTagPath("6969/6972", popup)), "2400");
  engine::Node* first = popup->getTable()->cellAtIndex(0)->getChildByTag(tournament_rows::kRowBackgroundTag);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->getChildByTag(tournament_rows::kOwnRankTag)->isVisible());  // a medal instead
  engine::Node* last = popup->getTable()->cellAtIndex(2)->getChildByTag(tournament_rows::kRowBackgroundTag);
  EXPECT_EQ(textOf(last->getChildByTag(tournament_rows::kOwnRankTag)), "12");
  screenshot("lobby", "tournament_leaderboard_popup");

  int behind = 0;
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [&behind](engine::KeyCode, engine::Event*) { ++behind; };
  // This listener stands for whatever lies behind the popup; its count stays at 0 only if the
  // popup stops the key release before it gets here.
  events->addEventListenerWithFixedPriority(keys, 1);
  driver_->pressBack();
  EXPECT_EQ(popup->getParent(), nullptr);
  EXPECT_EQ(behind, 0);
  // Both listeners hold references to locals of this test, while the dispatcher belongs to the
  // Director and lives on, so they have to go before the test returns.
  events->removeEventListener(keys);
  events->removeCustomEventListeners(TournamentLeaderBoardLayer::kShownEvent);
}

}  // namespace
