// The in-table panels on the virtual clock: the previous-hand panel sliding
// in with its waiting state, its rows for a given result, an error text and
// the back key sliding it out; the tournament ranking popup listing the
// seated players by chips with its information lines, and closing on a tap
// outside its panel.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/model/RummyGame.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/ui/lobby/PreviousHandRows.h"
#include "Classes/ui/lobby/SlideLeaderBoardLayer.h"
#include "Classes/ui/lobby/TournamentRanking.h"
#include "Classes/ui/lobby/TournamentRankingRows.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/gfx/Label.h"
#include "engine/ui/extension/TableViewCell.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/records/TableInfoStruct.h"

namespace {

std::string textOf(engine::Node* node) {
  auto* label = dynamic_cast<engine::Label*>(node);
  return label ? label->getString() : std::string("<none>");
}

// The fixture takes the place of the server: opening the panel merely raises a counter, and the
// test hands over the result or the error text itself, so the waiting state lasts as long as the
// test needs.
class InTablePanelsTest : public ScreenHarness {
 protected:
  void SetUp() override {
    ScreenHarness::SetUp();
    TournamentHooks hooks;
    // Nothing is answered here, so the panel stays in its waiting state until a test calls it.
    hooks.getAndShowPreviousHandInfo = [this] { ++previousHandRequests; };
    app_->setTournamentHooks(std::move(hooks));
    runPlainScene();
  }
  // Puts the panel on the layer in its collapsed place and runs a frame before handing it out.
  SlideLeaderBoardLayer* addSlidingPanel() {
    SlideLeaderBoardLayer* panel = SlideLeaderBoardLayer::createLeaderBoard();
    panel->setAnchorPoint(engine::Vec2(0, 0));
    // With the anchor at the lower left corner, x equal to the visible width puts the panel just
    // past the right edge; only the tab, which stands left of it, can be seen.
    panel->setPosition(visible().width, 0);
    sceneLayer()->addChild(panel, SlideLeaderBoardLayer::kTableTag, SlideLeaderBoardLayer::kTableTag);
    driver_->tick();
    return panel;
  }
  static engine::Size visible() { return engine::Director::getInstance()->getVisibleSize(); }
  // Builds one player's line of the result. The id is the name with "@host" added, and the money
  // is the same for everyone because its row text stays hidden in this test.
  static Zuver_Ediriz::PlayerResultStruct player(const std::string& name, const std::string& points,
                                                const std::string& winloss,
                                                std::vector<Zuver_Ediriz::RummyHouseStruct> houses) {
    Zuver_Ediriz::PlayerResultStruct p;
    p.playerid = name + "@host";
    p.playername = name;
    p.points = points;
    p.winloss = winloss;
    p.money = "250";
    p.houses = std::move(houses);
    return p;
  }
  // Cards are given as number strings, as they stand in the result record.
  static Zuver_Ediriz::RummyHouseStruct group(const std::string& type, const std::string& points,
                                             std::vector<std::string> cards) {
    Zuver_Ediriz::RummyHouseStruct g;
    g.type = type;
    g.points = points;
    g.cards = std::move(cards);
    return g;
  }
  // Counts how often the panel asked for the previous hand; a second request for one opening would
  // show here.
  int previousHandRequests = 0;
};

TEST_F(InTablePanelsTest, PreviousHandPanelSlidesInWaitsShowsRowsAndSlidesOut) {
  SlideLeaderBoardLayer* panel = addSlidingPanel();
  const float width = panel->getPanelSize().width;
  // The width is cut down to a whole number and not rounded: for a visible width of 1001, 850.85
  // becomes 850.
  EXPECT_FLOAT_EQ(width, static_cast<float>(static_cast<int>(0.85f * visible().width)));
  EXPECT_TRUE(panel->isCollapsed());
  engine::Node* tab = driver_->findByTagPath("1312/1310", panel);
  ASSERT_NE(tab, nullptr);
  // The tab stands left of the panel, so it shows at the screen's edge.
  EXPECT_LT(tab->getParent()->getPosition().x, 0);
  // For a visible height of 640 this is 448 less half the tab's height.
  EXPECT_FLOAT_EQ(tab->getParent()->getPosition().y, 0.70f * visible().height - 0.5f * tab->getContentSize().height);
  screenshot("table", "previous_hand_collapsed");

  ASSERT_TRUE(driver_->tap(tab));
  EXPECT_FALSE(panel->isCollapsed());
  // Opening asks for the data once, and at once, before the slide has ended.
  EXPECT_EQ(previousHandRequests, 1);
  EXPECT_EQ(app_->journeyEvents, std::vector<std::string>{app_->addTableTypeAndChipsToEventName("Table_Hand_Pass_Result_")});
  EXPECT_EQ(textOf(panel->getChildByTag(SlideLeaderBoardLayer::kWaitingLabelTag)), "Getting Info...");
  EXPECT_NE(panel->getChildByTag(SlideLeaderBoardLayer::kSpinnerTag), nullptr);
  driver_->advance(0.6);
  // 0.6 s is enough for the slide. At a visible width of 960 the panel is 816 wide and comes to
  // rest at x = 144.
  EXPECT_NEAR(panel->getPosition().x, visible().width - width, 0.5);
  screenshot("table", "previous_hand_waiting");

  Zuver_Ediriz::RummyResultStruct result;
  // Asha has two valid groups and no points; Ravi's 30 points all come from his invalid group. The
  // amounts have opposite signs, so both forms of the won or lost line are covered.
  result.players.push_back(player("Asha", "0", "1500", {group("Pure Sequence", "0", {"1", "2", "3"}),
                                                       group("Set", "0", {"5", "18", "31"})}));
  result.players.push_back(player("Ravi", "30", "-1500", {group("Pure Sequence", "0", {"40", "41", "42"}),
                                                         group("invalid", "30", {"7", "22"})}));
  panel->setPreviousHandInfoData(result);
  driver_->tick();
  // The label and the spinner have to be removed, not just covered, or they would remain on the
  // layer with the rows.
  EXPECT_EQ(panel->getChildByTag(SlideLeaderBoardLayer::kWaitingLabelTag), nullptr);
  EXPECT_EQ(panel->getChildByTag(SlideLeaderBoardLayer::kSpinnerTag), nullptr);
  ASSERT_TRUE(panel->getTable()->isVisible());
  struct Row {
    int index;
    std::string name, points, wonLost;
  };
  // The rows follow the order of result.players. The won or lost text is built with the same
  // function the expectation calls, so this checks the value that is shown and not the wording.
  for (const Row& row : {Row{0, "Name : Asha", "Points : 0", previous_hand::wonLostLine("1500", false)},
                         Row{1, "Name : Ravi", "Points : 30", previous_hand::wonLostLine("-1500", false)}}) {
    engine::Node* cell = panel->getTable()->cellAtIndex(row.index);
    ASSERT_NE(cell, nullptr) << row.index;
    // The texts hang on the row's background and not on the cell, so both steps are needed.
    engine::Node* background = cell->getChildByTag(548);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(textOf(background->getChildByTag(554)), row.name);
    EXPECT_EQ(textOf(background->getChildByTag(545)), row.points);
    EXPECT_EQ(textOf(background->getChildByTag(546)), row.wonLost);
    // No own player at this table: nobody's money left is shown.
    ASSERT_NE(background->getChildByTag(547), nullptr);
    EXPECT_FALSE(background->getChildByTag(547)->isVisible());
    EXPECT_NE(background->getChildByTag(550), nullptr);
  }
  screenshot("table", "previous_hand_rows");

  // The back key slides it out and drops the held result.
  driver_->pressBack();
  EXPECT_TRUE(panel->isCollapsed());
  // The result is dropped as soon as the panel starts to close, so the next opening cannot show an
  // old hand.
  EXPECT_FALSE(panel->holdsResult());
  driver_->advance(0.6);
  // Back where addSlidingPanel() put it, with the tab at the edge again.
  EXPECT_NEAR(panel->getPosition().x, visible().width, 0.5);
  // A back key while collapsed slides nothing.
  driver_->pressBack();
  EXPECT_TRUE(panel->isCollapsed());

  // Reopened, an error text replaces the waiting text.
  ASSERT_TRUE(driver_->tap(tab));
  driver_->advance(0.6);
  // The error goes into the waiting label itself, which the reopening has to create anew because
  // the rows had replaced it.
  panel->OnGetPreviousHandInfoError("Previous hand information is not available");
  EXPECT_EQ(textOf(panel->getChildByTag(SlideLeaderBoardLayer::kWaitingLabelTag)),
            "Previous hand information is not available");
  screenshot("table", "previous_hand_error");
  // A touch outside the open panel slides it out.
  driver_->tap(engine::Vec2(10, 10));
  EXPECT_TRUE(panel->isCollapsed());
}

// The back key is the panel's only while it is open: collapsed, the key
// goes on to whatever listens behind it (the table's own menu).
TEST_F(InTablePanelsTest, ThePanelTakesTheBackKeyOnlyWhileOpen) {
  SlideLeaderBoardLayer* panel = addSlidingPanel();
  int behind = 0;
  auto* keys = engine::EventListenerKeyboard::create();
  // The comparison is added as 0 or 1, so keys other than the back key do not count.
  keys->onKeyReleased = [&behind](engine::KeyCode key, engine::Event*) { behind += key == engine::KeyCode::KEY_BACK; };
  engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
  // This listener stands for the table's menu behind the panel and counts the back keys that get
  // past it.
  events->addEventListenerWithFixedPriority(keys, 1);
  driver_->pressBack();
  EXPECT_EQ(behind, 1);
  EXPECT_TRUE(panel->isCollapsed());
  ASSERT_TRUE(driver_->tap(driver_->findByTagPath("1312/1310", panel)));
  driver_->pressBack();
  EXPECT_EQ(behind, 1);  // taken by the open panel, which slides out
  EXPECT_TRUE(panel->isCollapsed());
  // Lets the slide end, so the next key meets a panel that is fully closed.
  driver_->advance(0.6);
  driver_->pressBack();
  EXPECT_EQ(behind, 2);
  // The listener is not tied to a node, so no scene takes it away. Its callback refers to a local
  // of this test and must not stay registered after it.
  events->removeEventListener(keys);
}

// Adds a game with seated players, which the ranking popup lists. seatPlayers() has to run before
// the popup is created.
class TournamentRankingTest : public InTablePanelsTest {
 protected:
  void seatPlayers() {
    Zuver_Ediriz::TableInfoStruct snapshot;
    // The record holds the number as text, while the controller below is given the same six as an
    // int.
    snapshot.maxplayers = "6";
    auto game = std::make_unique<RummyGame>(&snapshot, TableServices{});
    struct Seat {
      int seat;
      const char* name;
      double chips;
    };
    // The seats have gaps, and their order (Asha, Ravi, Meera) differs from the order by chips
    // (Ravi, Asha, Meera), so a list that was not sorted would fail.
    for (const Seat& s : {Seat{1, "Asha", 120000}, Seat{3, "Ravi", 450000}, Seat{6, "Meera", 9000}}) {
      auto p = std::make_unique<RummyPlayerWithCards>(std::string(s.name) + "@host", s.name, s.name, "",
                                                      TABLE_TYPE_PUBLIC);
      // The chips are set before the player is moved into the game, as the pointer is empty
      // afterwards.
      p->setChipsForGamePlay(s.chips);
      game->addPlayer(std::move(p), s.seat);
    }
    // The application owns the game from here on, so a test must not keep a pointer to it past the
    // application.
    app_->setRummyGame(std::move(game));
    controller_.setmaxPlayers(6);
  }
  // The popup is given this object's address, so it is a member and lives as long as the test
  // does.
  RummyViewController controller_;
};

TEST_F(TournamentRankingTest, SeatedPlayersByChipsWithTheInformationLines) {
  seatPlayers();
  // The blanks around the text are there to be trimmed; the top line is expected without them.
  TournamentRanking* popup = TournamentRanking::createLeaderBoard(&controller_, "  Level 2 : 10 / 20  ");
  sceneLayer()->addChild(popup, TournamentRanking::kTag, TournamentRanking::kTag);
  driver_->tick();
  EXPECT_EQ(popup->getTitleText(), "Tournament Ranking");
  engine::Node* panel = popup->getPanel();
  EXPECT_EQ(textOf(panel->getChildByTag(TournamentRanking::kTopLabelTag)), "Level 2 : 10 / 20");
  // With an empty bottom line the table reaches down to 5.
  EXPECT_FLOAT_EQ(popup->getTable()->getPosition().y, 5);
  // Empty texts change nothing.
  popup->setInfoMessage1("");
  // An empty timeout text is ignored and does not clear the line, just as an empty message leaves
  // the title alone.
  popup->updateTimeoutStringInTournamentRanking("");
  EXPECT_EQ(popup->getTitleText(), "Tournament Ranking");
  // The message takes the place of the default title, so the popup has one heading and not two.
  popup->setInfoMessage1("Round 3");
  popup->updateTimeoutStringInTournamentRanking("Next round starts in 00:20");
  EXPECT_EQ(popup->getTitleText(), "Round 3");
  EXPECT_EQ(textOf(panel->getChildByTag(TournamentRanking::kBottomLabelTag)), "Next round starts in 00:20");

  // Three of the six seats are taken; the empty ones must not give a row.
  ASSERT_EQ(popup->getPlayers().size(), 3u);
  const char* order[] = {"Ravi", "Asha", "Meera"};
  const double chips[] = {450000, 120000, 9000};
  for (int i = 0; i < 3; ++i) {
    engine::Node* cell = popup->getTable()->cellAtIndex(i);
    ASSERT_NE(cell, nullptr) << i;
    engine::Node* row = cell->getChildByTag(TournamentRanking::kRowBackgroundTag);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(textOf(row->getChildByTag(TournamentRanking::kNameTag)), order[i]);
    // The expected text comes from the popup's own formatter, so this checks which player's chips
    // stand in the row and not how they are written.
    EXPECT_EQ(textOf(row->getChildByTag(TournamentRanking::kChipsTag)), tournament_ranking::chipsText(chips[i], false));
    EXPECT_NE(row->getChildByTag(TournamentRanking::kAvatarTag), nullptr);
  }
  screenshot("table", "tournament_ranking");

  // A tap on the panel keeps it; a tap on the veil closes it.
  const engine::Rect box = panel->getBoundingBox();
  driver_->tap(engine::Vec2(box.getMidX(), box.getMidY()));
  // The same pointer is expected, so a popup that closed and opened again would fail.
  EXPECT_EQ(child(TournamentRanking::kTag), popup);
  driver_->tap(engine::Vec2(3, 3));
  // The frame gives the popup time to go before the layer is searched.
  driver_->tick();
  EXPECT_EQ(child(TournamentRanking::kTag), nullptr);
}

TEST_F(TournamentRankingTest, BackKeyClosesIt) {
  seatPlayers();
  // Created and added in one go: the test needs no pointer, as it looks for the popup by its tag
  // afterwards.
  sceneLayer()->addChild(TournamentRanking::createLeaderBoard(&controller_, "x"), TournamentRanking::kTag,
                         TournamentRanking::kTag);
  driver_->tick();
  driver_->pressBack();
  driver_->tick();
  // The key takes the popup off the layer, just as a tap on the veil does.
  EXPECT_EQ(child(TournamentRanking::kTag), nullptr);
}

}  // namespace
