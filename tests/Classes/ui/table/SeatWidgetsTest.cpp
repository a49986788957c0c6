// The seat widgets on the engine: a player's seat in its looks (playing,
// away, out of the round, leader, gift, pool points, turn glow, small hand),
// my own seat with its money and points, and the two empty-seat places.

#include <gtest/gtest.h>

#include "Classes/model/Card.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/table/MyPlayerSprite.h"
#include "Classes/ui/table/PlayerSprite.h"
#include "Classes/ui/table/SitSprite.h"
#include "Classes/ui/table/WaitingPlayerSprite.h"
#include "SeatsFixture.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Label.h"
#include "engine/ui/LayerColor.h"

namespace seats_test {
namespace {

class SeatWidgets : public SeatsFixture {
 protected:
  // Opens the table (its controller drives the seats), then shows a plain
  // board in place of the table scene for the widgets alone.
  void openBoard(const std::string& type, const std::vector<SeatSpec>& seats) {
    openTable(type, 6, seats);
    engine::Scene* scene = engine::Scene::create();
    board_ = engine::LayerColor::create({20, 90, 50, 255});
    scene->addChild(board_);
    run(scene);
  }

  // A copy of a table player, as the ring gives each seat.
  static RummyPlayer* makePlayer(const std::string& name, bool playing = true) {
    RummyPlayerWithCards model(name + "@rummy.test", name, name, "", TABLE_TYPE_PUBLIC);
    if (playing) model.setPlaying();
    return new RummyPlayer(&model);
  }
  // A seat of another player, built and placed as the ring does.
  PlayerSprite* seat(RummyPlayer* p, engine::Vec2 at) {
    PlayerSprite* s = PlayerSprite::create(p, controller());
    EXPECT_NE(s, nullptr);
    board_->addChild(s);
    s->setPosition(at);
    s->addChilds();
    return s;
  }
  static bool awayIconShown(PlayerSprite* s) {
    engine::Node* icon = s->getAwayLayer() ? s->getAwayLayer()->getChildByTag(PlayerSprite::kAwayIconTag) : nullptr;
    return icon && icon->isVisible();
  }

  engine::LayerColor* board_ = nullptr;
};

TEST_F(SeatWidgets, PlayerSeatLooksFollowThePlayer) {
  openBoard("Pool 101", {{1, kMe}, {2, player(2)}});
  RummyPlayer* awayPlayer = makePlayer("away");
  awayPlayer->setAway();
  PlayerSprite* playing = seat(makePlayer("playing"), {120, 420});
  PlayerSprite* away = seat(awayPlayer, {260, 420});
  PlayerSprite* out = seat(makePlayer("out", false), {400, 420});

  // Away: the dark layer with its icon; out of the round: dark without the
  // icon; playing: no layer until asked.
  EXPECT_FALSE(playing->getAwayLayer()->isVisible());
  EXPECT_TRUE(away->getAwayLayer()->isVisible());
  EXPECT_TRUE(awayIconShown(away));
  EXPECT_TRUE(out->getAwayLayer()->isVisible());
  EXPECT_FALSE(awayIconShown(out));
  playing->setVisibleAwayLayer(true);
  EXPECT_TRUE(awayIconShown(playing));
  playing->setVisibleAwayLayer(false);

  // The crown stands where the ring puts it, anchored at its bottom middle.
  playing->showCrown({50, 0});
  engine::Node* crown = playing->getChildByTag(PlayerSprite::kCrownTag);
  ASSERT_NE(crown, nullptr);
  EXPECT_EQ(crown->getPosition().x, 50);
  EXPECT_EQ(crown->getAnchorPoint().y, 0);
  // A tap on the crown (in the board's space) is taken and opens nothing.
  const engine::Vec2 corner = playing->getBoundingBox().origin;
  EXPECT_TRUE(playing->checkIfClickedOnCrownOrGift(corner + engine::Vec2(50, 5)));
  EXPECT_FALSE(playing->checkIfClickedOnCrownOrGift(corner + engine::Vec2(90, 100)));
  playing->hideCrown();
  EXPECT_EQ(playing->getChildByTag(PlayerSprite::kCrownTag), nullptr);

  // A gift index without a gift picture shows the plain gift, 55 x 55, at
  // the corner the ring gives; a player without a gift shows none.
  playing->getRummyPlayer()->setGiftIndex(3);
  playing->showGift({0, 110});
  engine::Node* gift = playing->getChildByTag(PlayerSprite::kGiftTag);
  ASSERT_NE(gift, nullptr);
  EXPECT_NEAR(gift->getBoundingBox().size.width, 55, 0.01);
  EXPECT_NEAR(gift->getBoundingBox().size.height, 55, 0.01);
  EXPECT_EQ(gift->getPosition().y, 110);
  out->showGift({0, 0});
  EXPECT_EQ(out->getChildByTag(PlayerSprite::kGiftTag), nullptr);

  // Pool points: the leader's holder, then the other holder for the next points.
  away->updatePoolPoint("12", true);
  playing->updatePoolPoint("35", false);
  out->updatePoolPoint("12", true);
  EXPECT_TRUE(away->getRummyPlayer()->getIsPoolHeighestScorer());
  away->startTurnAnimation();
  ASSERT_NE(away->getChildByTag(PlayerSprite::kGlowTag), nullptr);
  EXPECT_EQ(away->getChildByTag(PlayerSprite::kGlowTag)->getNumberOfRunningActions(), 1u);
  driver_->advance(1.0);
  EXPECT_NEAR(away->getChildByTag(PlayerSprite::kGlowTag)->getScale(), 1.2, 0.01);
  screenshot("table", "seat_looks");
  away->stopTurnAnimation();
  EXPECT_EQ(away->getChildByTag(PlayerSprite::kGlowTag), nullptr);
  away->updatePoolPoint("40", false);
  EXPECT_FALSE(away->getRummyPlayer()->getIsPoolHeighestScorer());
}

TEST_F(SeatWidgets, SmallHandTakesCardsOnlyWhilePlaying) {
  openBoard("Public", {{1, kMe}, {2, player(2)}});
  PlayerSprite* playing = seat(makePlayer("playing"), {200, 300});
  PlayerSprite* out = seat(makePlayer("out", false), {400, 300});
  const Card ace(CARD_VALUE_ACE, CARD_SUIT_SPADE);
  for (int i = 0; i < 13; ++i) playing->addCardInHandSprite(&ace);
  out->addCardInHandSprite(&ace);
  EXPECT_EQ(playing->getCardsCount(), 13);
  EXPECT_EQ(out->getCardsCount(), 0);
  Card back(CARD_VALUE_BACK, CARD_SUIT_NONE);
  out->addCardsInHandSprite({&back, &back});
  EXPECT_EQ(out->getCardsCount(), 2);
  EXPECT_EQ(playing->getHandSprite()->getChildrenCount(), 13u);
  // Turned by 90 degrees the fan is laid out across the holder's height.
  out->setHandRotation(90);
  out->redrawHandSprite();
  const engine::Size box = out->getHandSprite()->getBoundingBox().size;
  EXPECT_NEAR(out->getHandSprite()->getChildren().front()->getPositionX(), box.height / 2 - 1, 0.01);
  playing->removeCardFromHand(nullptr);
  EXPECT_EQ(playing->getCardsCount(), 12);
  screenshot("table", "seat_small_hands");
  playing->removeAllCards();
  EXPECT_EQ(playing->getHandSprite()->getChildrenCount(), 0u);
}

TEST_F(SeatWidgets, MySeatShowsMoneyAndArrangementPoints) {
  openBoard("Public", {{1, kMe}, {2, player(2)}});
  RummyPlayer* me = makePlayer("me");
  me->setChipsForGamePlay(125000);
  MyPlayerSprite* mine = MyPlayerSprite::create(me, controller());
  ASSERT_NE(mine, nullptr);
  board_->addChild(mine);
  mine->setPosition(480, 120);
  mine->addChilds();
  ASSERT_NE(mine->getMoneyLabel(), nullptr);
  // Chips for play are paise: 125000 shows as 1,250 rupees.
  EXPECT_EQ(mine->getMoneyLabel()->getString(), "\xe2\x82\xb9" "1,250");
  mine->showDeclarationPointsOfMyPlayer(95);
  ASSERT_NE(mine->getDeclarationPointsLabel(), nullptr);
  EXPECT_EQ(mine->getDeclarationPointsLabel()->getString(), "Points : 80");
  mine->showCrown({10, 10});
  EXPECT_EQ(mine->getChildByTag(PlayerSprite::kCrownTag)->getPosition().x, 0);
  EXPECT_EQ(mine->getChildByTag(PlayerSprite::kCrownTag)->getPosition().y, mine->getSpriteSize().height / 2);
  screenshot("table", "my_seat");
  mine->hideDeclarationPointsOfMyPlayer();
  EXPECT_EQ(mine->getDeclarationPointsLabel(), nullptr);
}

TEST_F(SeatWidgets, EmptySeatsAnimateTheirMarks) {
  openBoard("Public", {{2, player(2)}});
  SitSprite* sit = SitSprite::create();
  WaitingPlayerSprite* waiting = WaitingPlayerSprite::waitingPlayerSpriteCreate();
  ASSERT_NE(sit, nullptr);
  ASSERT_NE(waiting, nullptr);
  board_->addChild(sit);
  board_->addChild(waiting);
  sit->setPosition(380, 320);
  waiting->setPosition(580, 320);
  engine::Node* arrow = sit->getChildByTag(SitSprite::kArrowTag);
  ASSERT_NE(arrow, nullptr);
  const float rest = arrow->getPositionY();
  driver_->advance(0.5);
  EXPECT_NEAR(arrow->getPositionY(), rest + 14, 0.01);
  driver_->advance(0.5);
  EXPECT_NEAR(arrow->getPositionY(), rest - 14, 0.01);
  engine::Node* spinner = waiting->getChildByTag(WaitingPlayerSprite::kSpinnerTag);
  ASSERT_NE(spinner, nullptr);
  // The spinner turns a full round every 2 s: 1.5 s in, three quarters.
  driver_->advance(0.5);
  EXPECT_NEAR(spinner->getRotation(), 270, 0.5);
  screenshot("table", "empty_seats");
  sit->setThemeImages();
  int arrows = 0;
  for (engine::Node* child : sit->getChildren()) arrows += child->getTag() == SitSprite::kArrowTag ? 1 : 0;
  EXPECT_EQ(arrows, 1);
}

}  // namespace
}  // namespace seats_test
