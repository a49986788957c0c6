// The information lines of tournament and pool tables beside the table's
// title at the top of the running table: for every seat count the two stand
// apart and the lines stay on the screen.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Director.h"
#include "tests/Classes/ui/table/TableHudFixture.h"

namespace table_screen {
namespace {

using TableInfoLinesTest = TableHudFixture;

TEST_F(TableInfoLinesTest, TheLinesAndTheTitleDoNotOverlap) {
  const struct { const char* type; const char* seats; const char* shot; } cases[] = {
      {"Tournament", "6", "hud_tournament_lines_6_seats"},
      {"Tournament", "5", nullptr},
      {"Tournament", "3", nullptr},
      {"Tournament", "2", nullptr},
      {"Pool101", "6", "hud_pool_lines_6_seats"},
      {"Pool101", "3", nullptr},
      {"Pool101", "4", nullptr},
  };
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  for (const auto& c : cases) {
    const std::string why = std::string(c.type) + " with " + c.seats + " seats";
    auto info = snapshot();
    info->type = c.type;
    info->maxplayers = c.seats;
    show(std::move(info));
    controller()->setPointValue(0);
    controller()->setTournamentBuyInAmt("2500");
    controller()->setTournamentWinAmt("125000");
    layer()->showTableId();
    layer()->showGameInfoLines();
    engine::Node* title = layer()->getChildByTag(GamePlayLayer::kTableIdLabelTag);
    ASSERT_NE(title, nullptr) << why;
    int lines = 0;
    for (int tag = GamePlayLayer::kInfoLinesTag; engine::Node* line = layer()->getChildByTag(tag); ++tag, ++lines) {
      const engine::Rect box = line->getBoundingBox();
      EXPECT_FALSE(box.intersectsRect(title->getBoundingBox())) << why << ": line " << lines;
      EXPECT_GE(box.getMinX(), 0) << why;
      EXPECT_LE(box.getMaxX(), win.width) << why;
    }
    EXPECT_GE(lines, 2) << why;
    if (c.shot) screenshot(c.shot);
  }
}

}  // namespace
}  // namespace table_screen
