// The previous hand, through the screens (pasthand.json): at a 13-card
// points table, the past-hand panel's tab at the
// screen's edge slides the panel in and asks the table for the last deal
// (the table's round number); the answer's result board shows both
// players with their points; the tab slides it out again.

#include "TableRoadsFixture.h"

#include <string>

#include "Classes/ui/lobby/SlideLeaderBoardLayer.h"

namespace rounds_e2e {
namespace {

constexpr char kTable[] = "pasthr@game.rummy.test";

class PastHandE2ETest : public TableRoadsFixture {
 protected:
  SlideLeaderBoardLayer* panel() const {
    return dynamic_cast<SlideLeaderBoardLayer*>(table()->getChildByTag(SlideLeaderBoardLayer::kTableTag));
  }
  engine::Node* tab() const {
    return panel() ? driver_.findByTagPath(std::to_string(SlideLeaderBoardLayer::kTabMenuTag) + "/" +
                                               std::to_string(SlideLeaderBoardLayer::kTabItemTag),
                                           panel())
                   : nullptr;
  }
  float panelX() const { return panel()->convertToWorldSpace(engine::Vec2::ZERO).x; }
};

TEST_F(PastHandE2ETest, TheTabAsksForTheLastDealAndShowsItsResultBoard) {
  begin("pasthand.json");
  ASSERT_TRUE(joinPointsTable());
  ASSERT_EQ(app()->getRummyGame()->getTableId(), kTable);
  ASSERT_TRUE(playUntil([&] { return tab() != nullptr; }));
  // The deal has come (it names the same round as the table's snapshot).
  ASSERT_TRUE(playUntil([&] {
    RummyPlayerWithCards* me = app()->getRummyGame()->myPlayer();
    return me && me->gethandCards().size() == 13;
  }));
  const std::string round = std::to_string(app()->getRummyGame()->getRoundCount());
  const float closedX = panelX();
  EXPECT_GE(closedX, engine::Director::getInstance()->getVisibleSize().width - 1) << "beyond the right edge";

  ASSERT_TRUE(tap(tab()));
  std::string sent;
  ASSERT_TRUE(requestSeen("rummy:iq:previoushandinfo", &sent));
  EXPECT_NE(sent.find(">" + round + "</round_num>"), std::string::npos) << sent;
  EXPECT_NE(sent.find(std::string(">") + kTable + "</tableid>"), std::string::npos) << sent;
  EXPECT_NE(sent.find(std::string("to=\"") + kTable), std::string::npos) << sent;
  ASSERT_TRUE(playUntil([&] { return shownLabel("roundsmeera") && panelX() < closedX - 100; }));
  playFor(1.0);
  EXPECT_NE(shownLabel("Past Hand Result"), nullptr);
  EXPECT_EQ(shownLabel("Getting Info..."), nullptr);
  EXPECT_NE(panel()->getChildByTag(SlideLeaderBoardLayer::kResultBoardTag), nullptr) << driver_.printTree(panel());
  screenshot("past_hand_board");

  ASSERT_TRUE(tap(tab()));
  ASSERT_TRUE(playUntil([&] { return panelX() >= closedX - 1; }));
  screenshot("past_hand_closed");
}

}  // namespace
}  // namespace rounds_e2e
