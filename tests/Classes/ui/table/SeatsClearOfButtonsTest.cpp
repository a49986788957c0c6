// The seats around the table and the table's corner buttons (back,
// information, settings): on the tables whose seats keep away from the top
// corners, no seat lies under a button, seated or watching; a public table of
// three seats shows its two other seats level on the top edge, in from the
// corners and mirrored about the table's middle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ui/table/PlayerSprite.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "tests/Classes/ui/table/TableScreenFixture.h"

namespace table_screen {
namespace {

engine::Rect worldBox(engine::Node* node) {
  const engine::Rect local = node->getBoundingBox();
  engine::Node* parent = node->getParent();
  if (!parent) return local;
  const engine::Vec2 low = parent->convertToWorldSpace(local.origin);
  const engine::Vec2 high = parent->convertToWorldSpace(engine::Vec2(local.getMaxX(), local.getMaxY()));
  return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

class SeatsClearOfButtonsTest : public TableScreenFixture {
 protected:
  // A running table of `type` with every seat taken; me at `mine`, or
  // watching when `mine` is 0.
  void showFull(const std::string& type, int seats, int mine) {
    auto info = snapshot();
    info->type = type;
    info->maxplayers = std::to_string(seats);
    info->seats.clear();
    for (int index = 1; index <= seats; ++index) {
      const bool me = index == mine;
      info->seats.push_back(table_test::seatRecord(
          index, me ? std::string(table_test::kMe) : "p" + std::to_string(index) + "@rummy.test", "playing",
          me ? table_test::clubs() : std::vector<std::string>{}));
    }
    show(std::move(info));
    advance(1.0);
  }

  // The boxes of the seats that show, by index.
  std::map<int, engine::Rect> seatBoxes() {
    std::map<int, engine::Rect> boxes;
    RummyTableSprite* ring = layer() ? layer()->getTableSprite() : nullptr;
    if (!ring) return boxes;
    for (const auto& [index, widget] : ring->getPlayerSpritesMap()) {
      if (auto* seat = dynamic_cast<PlayerSprite*>(widget.get()); seat && seat->getParent() && seat->isVisible()) {
        boxes[index] = worldBox(seat);
      }
    }
    return boxes;
  }
};

TEST_F(SeatsClearOfButtonsTest, NoSeatLiesUnderACornerButton) {
  const struct { const char* type; int seats; int mine; } cases[] = {
      {"Public", 2, 1},   {"Public", 3, 1},   {"Public", 3, 0},         {"Public", 4, 2},
      {"Public", 5, 1},   {"Public", 5, 0},   {"Pool 101", 2, 1},       {"Pool 101", 3, 1},
      {"Pool 201", 4, 1}, {"TwentyOneCards", 2, 1},
  };
  for (const auto& c : cases) {
    const std::string name = std::string(c.type) + ", " + std::to_string(c.seats) + " seats, mine " +
                             std::to_string(c.mine);
    showFull(c.type, c.seats, c.mine);
    ASSERT_NE(layer(), nullptr) << name;
    const std::map<int, engine::Rect> seats = seatBoxes();
    EXPECT_EQ(static_cast<int>(seats.size()), c.seats) << name;
    int buttons = 0;
    for (int tag : {GamePlayLayer::kBackButtonTag, 1304, 1301}) {
      engine::Node* menu = layer()->getChildByTag(tag);
      if (!menu || menu->getChildren().empty()) continue;
      ++buttons;
      const engine::Rect button = worldBox(menu->getChildren()[0]);
      for (const auto& [index, seat] : seats) {
        EXPECT_FALSE(seat.intersectsRect(button)) << name << ": seat " << index << " under button " << tag;
      }
    }
    EXPECT_EQ(buttons, 3) << name;
    std::string shot = "seats_clear_" + std::string(c.type) + "_" + std::to_string(c.seats) + "_" +
                       std::to_string(c.mine);
    for (char& ch : shot) {
      if (ch == ' ') ch = '_';
    }
    screenshot(shot);
  }
}

TEST_F(SeatsClearOfButtonsTest, ThePublicThreeSeatTableShowsItsOtherSeatsLevelAndMirrored) {
  showFull("Public", 3, 1);
  RummyTableSprite* ring = layer() ? layer()->getTableSprite() : nullptr;
  ASSERT_NE(ring, nullptr);
  PlayerSprite* left = ring->getPlayerSpriteAtIndex(2);
  PlayerSprite* right = ring->getPlayerSpriteAtIndex(3);
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  const float width = ring->getContentSize().width;
  const float height = ring->getContentSize().height;
  EXPECT_FLOAT_EQ(left->getPositionY(), height);
  EXPECT_FLOAT_EQ(right->getPositionY(), height);
  EXPECT_FLOAT_EQ(left->getPositionX(), 140);
  EXPECT_FLOAT_EQ(right->getPositionX(), width - 140);
}

}  // namespace
}  // namespace table_screen
