// My seat on a 21-card table beside a hand in two lanes: the panel with my
// points stands clear of the lanes and of the glow strip along their top,
// on my turn and off it, for a table of two and of six; on two seats the
// other seat, which mirrors mine on the right, stands clear of them and of
// the sort button too.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ui/table/HandLayoutRules.h"
#include "Classes/ui/table/MyPlayerSprite.h"
#include "Classes/ui/table/PlayerSprite.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "tests/Classes/ui/table/HandFixture.h"

namespace table_screen {
namespace {

engine::Rect worldBox(engine::Node* node) {
  const engine::Rect local = node->getBoundingBox();
  engine::Node* parent = node->getParent();
  const engine::Vec2 low = parent ? parent->convertToWorldSpace(local.origin) : local.origin;
  const engine::Vec2 high =
      parent ? parent->convertToWorldSpace(engine::Vec2(local.getMaxX(), local.getMaxY())) : engine::Vec2(local.getMaxX(), local.getMaxY());
  return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

class TwoLaneSeatTest : public HandFixture {};

TEST_F(TwoLaneSeatTest, MyPointsPanelStandsClearOfTheHand) {
  const struct { const char* seats; bool myTurn; const char* shot; } cases[] = {
      {"2", false, "seat_21_two_seats"},
      {"6", true, "seat_21_six_seats_my_turn"},
  };
  for (const auto& c : cases) {
    app->setGroupingEnabledOnTable(true);
    app->setInteractive21TutorialFromLink(true);  // the double-tier layout
    loadRulesScript();
    auto info = snapshot();
    info->type = "TwentyOneCards";
    info->maxplayers = c.seats;
    HandProbe* layer = showHand(std::move(info));
    ASSERT_NE(layer, nullptr) << c.seats;
    std::vector<int> codes = run(1, 7);
    for (int code : run(14, 7)) codes.push_back(code);
    for (int code : run(40, 7)) codes.push_back(code);
    std::vector<int> groups;
    for (int key = 0; key < 3; ++key) groups.insert(groups.end(), 7, key);
    const Zuver_Ediriz::RummyHandCardsInfoStruct hand = dealt(codes, groups);
    layer->distributeHandCards(&hand, false);
    advance(0.5);
    if (engine::Node* choice = findUnder(engine::Director::getInstance()->getRunningScene(), 6999)) {
      choice->removeFromParent();
    }
    auto* seat = dynamic_cast<MyPlayerSprite*>(layer->getTableSprite()->getMyPlayerObject());
    ASSERT_NE(seat, nullptr) << c.seats;
    if (c.myTurn) seat->startTurnAnimation();
    engine::Node* panel = seat->getChildByTag(MyPlayerSprite::kPanelTag);
    ASSERT_NE(panel, nullptr) << c.seats;
    const engine::Rect box = worldBox(panel);
    // The hand: its background, the glow strip along its top, its cards.
    engine::Node* background = layer->getChildByTag(GamePlayLayer::kHandBackgroundTag);
    ASSERT_NE(background, nullptr) << c.seats;
    engine::SpriteFrame* strip = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("rummy_cardglow_a.png");
    ASSERT_NE(strip, nullptr);
    const float handTop = worldBox(background).getMaxY() + strip->getOriginalSize().height;
    EXPECT_GE(box.getMinY(), handTop) << c.seats;
    for (int i = 0; i < 21; ++i) {
      engine::Node* card = layer->getChildByTag(table_hand::kHandCardTagBase + i);
      ASSERT_NE(card, nullptr) << i;
      EXPECT_FALSE(box.intersectsRect(worldBox(card))) << c.seats << " card " << i;
    }
    // Still on the screen, at the left of the table.
    EXPECT_GE(box.getMinX(), 0) << c.seats;
    EXPECT_LE(box.getMaxY(), engine::Director::getInstance()->getVisibleSize().height) << c.seats;
    // On two seats the other one stands at the right place, mirroring mine:
    // above the lanes too, not hidden under them.
    if (std::string(c.seats) == "2") {
      PlayerSprite* other = layer->getTableSprite()->getPlayerSpriteAtIndex(2);
      ASSERT_NE(other, nullptr);
      const engine::Rect right = worldBox(other);
      EXPECT_GE(right.getMinY(), handTop) << "the seat at the right place lies under the hand";
      EXPECT_GT(right.getMinX(), 0.5f * engine::Director::getInstance()->getVisibleSize().width);
      EXPECT_LE(right.getMaxY(), engine::Director::getInstance()->getVisibleSize().height);
      // Nor does the sort button above the upper lane's right end cover it.
      engine::Node* sort = layer->getChildByTag(GamePlayLayer::kSortButtonTag);
      ASSERT_NE(sort, nullptr);
      ASSERT_FALSE(sort->getChildren().empty());
      EXPECT_FALSE(right.intersectsRect(worldBox(sort->getChildren()[0]))) << "the sort button covers the seat";
    }
    screenshot(c.shot);
  }
}

}  // namespace
}  // namespace table_screen
