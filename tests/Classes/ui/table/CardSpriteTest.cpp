// The card sprite: frames from the card (faces, the joker, the back), the
// held copy, the joker mark by the wild card's value, the self-hiding
// highlighted base and the face overlay that the flips need.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "Classes/ui/table/CardSprite.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/core/TestDriver.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/TextureCache.h"

namespace {

// Runs the sprite against the real card atlas and a running scene, with time moved by the test
// driver. The frame and texture caches and the file search paths are shared singletons, so
// whatever SetUp loads has to be cleared again in TearDown or it would carry over into the next
// test.
class CardSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver_ = std::make_unique<engine::TestDriver>();
    engine::FileUtils::getInstance()->addSearchPath(std::string(RUMMY_RESOURCES_DIR) + "/art", true);
    // Sprites look up their pictures by frame name, so the atlas has to be loaded before any card
    // is created. A fatal failure in SetUp also makes the test framework skip the test body.
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("cards.plist"));
    scene_ = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene_);
    driver_->tick();
  }
  void TearDown() override {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::FileUtils::getInstance()->resetForTesting();
    // The driver goes last, after the caches and paths have been cleared while it was still alive.
    driver_.reset();
  }
  // Compares with the frame cached under that name, so it depends on the atlas loaded in SetUp.
  static bool shows(const CardSprite& sprite, const std::string& frame) {
    return sprite.isFrameDisplayed(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
  }
  // Children that are not the face overlay (the joker mark, the base).
  static int marks(const CardSprite& sprite) {
    int count = 0;
    for (engine::Node* child : sprite.getChildren()) count += child->getTag() != CardSprite::kFaceOverlayTag ? 1 : 0;
    return count;
  }
  std::unique_ptr<engine::TestDriver> driver_;
  engine::Scene* scene_ = nullptr;
};

TEST_F(CardSpriteTest, TheSpriteShowsTheCardsFrameAndHoldsItsOwnCopy) {
  struct Case {
    Card card;
    const char* frame;
  };
  for (const Case& c : {Case{Card(CARD_VALUE_JOKER, CARD_SUIT_NONE), "Card_joker.png"},
                        Case{Card(CARD_VALUE_BACK, CARD_SUIT_NONE), "Card_background.png"},
                        Case{Card(CardValue(7), CARD_SUIT_HEART), "Heart_7.png"}}) {
    CardSprite* sprite = CardSprite::create(&c.card, false, nullptr, nullptr);
    ASSERT_NE(sprite, nullptr) << c.frame;
    EXPECT_TRUE(shows(*sprite, c.frame)) << c.frame;
    ASSERT_NE(sprite->card(), nullptr);
    // A different address with equal content proves a copy: the caller's card may change or go
    // away without affecting the sprite.
    EXPECT_NE(sprite->card(), &c.card);
    EXPECT_TRUE(sprite->card()->isEqualTo(&c.card));
  }
  // A card with no picture gives no sprite.
  const Card nameless(static_cast<CardValue>(5), CARD_SUIT_NONE);
  // Value 5 without a suit matches no frame. The failure is reported as a null sprite, so code
  // that creates sprites has to check the result.
  EXPECT_EQ(CardSprite::create(&nameless, false, nullptr, nullptr), nullptr);
}

TEST_F(CardSpriteTest, AHiddenValueShowsTheOtherBackPicture) {
  const Card seven(CardValue(7), CARD_SUIT_CLUB);
  CardSprite* sprite = CardSprite::create(&seven, false, nullptr, nullptr);
  ASSERT_NE(sprite, nullptr);
  const Card back(CARD_VALUE_BACK, CARD_SUIT_NONE);
  // Setting a back card on an existing sprite gives cardbg.png, while creating a sprite from the
  // same card gives Card_background.png, as the test above shows. The held card is replaced as
  // well.
  sprite->setDisplayFrameFromCard(&back);
  EXPECT_TRUE(shows(*sprite, "cardbg.png"));
  EXPECT_EQ(sprite->card()->getvalue(), CARD_VALUE_BACK);
  // Gives the sprite a real face again, since hiding and showing below start from the held card.
  sprite->initOption(&seven);
  sprite->hideCardFace();
  EXPECT_TRUE(shows(*sprite, "Card_background.png"));
  // Hiding sets a flag on the held card and leaves its identity alone, which is how showCardFace
  // can find Club_7.png again.
  EXPECT_TRUE(sprite->card()->getisTurnedBack());
  sprite->showCardFace();
  EXPECT_TRUE(shows(*sprite, "Club_7.png"));
  EXPECT_FALSE(sprite->card()->getisTurnedBack());
}

// With a wild card of value 7 every value-7 card is marked, whatever its suit.
TEST_F(CardSpriteTest, TheJokerMarkFollowsTheWildCardsValue) {
  const Card wild(CardValue(7), CARD_SUIT_SPADE);
  struct Case {
    Card card;
    const Card* wildCard;
    int marks;
  };
  // The wild card is a spade, so the first two rows match by value alone. The last row asks for
  // the mark too, but has no wild card to compare with.
  for (const Case& c : {Case{Card(CardValue(7), CARD_SUIT_HEART), &wild, 1}, Case{Card(CardValue(7), CARD_SUIT_CLUB), &wild, 1},
                        Case{Card(CardValue(8), CARD_SUIT_HEART), &wild, 0}, Case{Card(CardValue(7), CARD_SUIT_HEART), nullptr, 0}}) {
    CardSprite* sprite = CardSprite::create(&c.card, true, nullptr, c.wildCard);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(marks(*sprite), c.marks) << c.card.getbaseVal();
  }
}

TEST_F(CardSpriteTest, TheHighlightedBaseHidesItselfAfterItsTime) {
  const Card card(CardValue(3), CARD_SUIT_DIAMOND);
  CardSprite* sprite = CardSprite::create(&card, false, nullptr, nullptr);
  // The sprite joins the running scene so that advancing the driver also runs its timed hiding.
  scene_->addChild(sprite);
  // A time of zero adds no base at all, not one that is hidden at once.
  sprite->addHighlightedBaseToCard(0);
  EXPECT_EQ(marks(*sprite), 0);
  sprite->addHighlightedBaseToCard(2.5f);
  ASSERT_EQ(marks(*sprite), 1);
  // The sprite has no face overlay yet, so the base is its first child.
  engine::Node* base = sprite->getChildren().front();
  EXPECT_TRUE(base->isVisible());
  // The two steps stop at 2.4 and 2.6 seconds, either side of the 2.5 asked for, so the result
  // does not hang on rounding at the exact moment.
  driver_->advance(2.4);
  EXPECT_TRUE(base->isVisible());
  driver_->advance(0.2);
  // The base is still read after its time is over: it is hidden but has to stay alive.
  EXPECT_FALSE(base->isVisible());
}

TEST_F(CardSpriteTest, TheFaceOverlayComesWithANewCardAndTheFlipsUseIt) {
  CardSprite bare;
  bare.setCardGroupKey(4);  // no card held: nothing changes
  EXPECT_EQ(bare.card(), nullptr);

  const Card card(CardValue(3), CARD_SUIT_DIAMOND);
  CardSprite* sprite = CardSprite::create(&card, false, nullptr, nullptr);
  scene_->addChild(sprite);
  sprite->setCardGroupKey(2);
  EXPECT_EQ(sprite->getCardGroupKey(), 2);
  // A freshly created sprite has no overlay and so cannot flip; setNewCard with a different card
  // that has a picture is what supplies it.
  EXPECT_FALSE(sprite->canFlip());
  sprite->setNewCard(&card);  // the same card: nothing happens
  EXPECT_FALSE(sprite->canFlip());
  const Card nameless(static_cast<CardValue>(5), CARD_SUIT_NONE);
  // A card without a picture is a different card, yet it must not leave an overlay behind that has
  // nothing to show.
  sprite->setNewCard(&nameless);
  EXPECT_FALSE(sprite->canFlip());
  const Card king(CardValue(13), CARD_SUIT_SPADE);
  // An angle other than zero, to show that changing the card keeps the sprite's rotation.
  sprite->setRotation(30);
  sprite->setNewCard(&king);
  // Fatal, because the overlay fetched below is used without a null check.
  ASSERT_TRUE(sprite->canFlip());
  EXPECT_FLOAT_EQ(sprite->getRotation(), 30);
  engine::Node* overlay = sprite->getChildByTag(CardSprite::kFaceOverlayTag);
  EXPECT_FALSE(overlay->isVisible());
  sprite->flipToShowValue();
  // Just past the first second the overlay is already showing while the sprite is still mirrored.
  // The second step goes past the end of the flip, where the scale is back at 1.
  driver_->advance(1.05);
  EXPECT_TRUE(overlay->isVisible());
  EXPECT_LT(sprite->getScaleX(), 0);
  driver_->advance(1.05);
  EXPECT_FLOAT_EQ(sprite->getScaleX(), 1);
  sprite->flipToHideValue();
  driver_->advance(2.1);
  EXPECT_FALSE(overlay->isVisible());
  // Hiding ends with the sprite mirrored at -1, not at 1, so code that reads or sets the scale
  // afterwards must allow for the sign.
  EXPECT_FLOAT_EQ(sprite->getScaleX(), -1);
}

}  // namespace
