// The 21-card declare screen built from the hand's groups, melding them
// into blocks by itself, and the how-to-declare help opened from both
// declare screens.

#include <gtest/gtest.h>

#include "Classes/ui/table/NewCardBlockSprite.h"
#include "Classes/ui/table/RearrangeCardsLayerMultiLineCards.h"
#include "engine/core/UserDefault.h"
#include "tests/Classes/ui/table/HandFixture.h"

namespace table_screen {
namespace {

using Screen21 = RearrangeCardsLayerMultiLineCards;

class DeclareScreensGroupsAndHelpTest : public HandFixture {
 protected:
  // A 21-card table with my hand dealt as runs of 7, 7, 4 and 3 cards, and
  // the declare screen made from those groups.
  Screen21* openFromGroups() {
    app->setGroupingEnabledOnTable(true);
    auto info = snapshot("waiting_player_to_throwcard");
    info->type = "TwentyOneCards";
    hand_ = showHand(std::move(info));
    if (!hand_) return nullptr;
    engine::UserDefault::getInstance()->setBoolForKey("is_Watcher_User_FTUE", false);
    const Zuver_Ediriz::RummyHandCardsInfoStruct dealtHand = dealt(run(1, 21));
    hand_->distributeHandCards(&dealtHand, false);
    controller()->setdeclareTimeoutTime(now() + 60);
    held_.clear();
    std::map<int, std::vector<Card*>> groups;
    int code = 1;
    int key = 0;
    for (int size : {7, 7, 4, 3}) {
      for (int i = 0; i < size; ++i) {
        held_.push_back(std::make_unique<Card>(code++));
        groups[key].push_back(held_.back().get());
      }
      ++key;
    }
    const Card upper(30), lower(31);
    app->clear();
    Screen21* screen = Screen21::createLayer(controller(), groups, controller()->getWildCard(), &upper, &lower);
    if (screen) scene()->addChild(screen, Screen21::kTag, Screen21::kTag);
    return screen;
  }
  static int filledBlocks(const RearrangeCardsLayer* s) {
    int n = 0;
    for (NewCardBlockSprite* block : s->getCardBlocks()) n += block->getCardsCount() > 0 ? 1 : 0;
    return n;
  }
  // Closes the pop-ups the table raised after the deal, so that taps reach the screen.
  void closePopups() {
    engine::Node* layer = app->getSceneLayer();
    if (!layer) return;
    std::vector<engine::Node*> popups;
    for (engine::Node* child : layer->getChildren()) {
      if (child->getTag() == 3211 || child->getTag() == 6999) popups.push_back(child);
    }
    for (engine::Node* popup : popups) popup->removeFromParentAndCleanup(true);
  }
  static std::string description(engine::Node* node) { return node ? node->getDescription() : "<none>"; }

  HandProbe* hand_ = nullptr;
  std::vector<std::unique_ptr<Card>> held_;
};

TEST_F(DeclareScreensGroupsAndHelpTest, TheScreenFromGroupsOffersThemAndMeldsOneGroupEveryHalfSecond) {
  Screen21* s = openFromGroups();
  ASSERT_NE(s, nullptr);
  // The groups go to the server at once, in their order.
  ASSERT_EQ(app->lines("offer:").size(), 1u);
  EXPECT_EQ(app->lines("offer:")[0],
            "offer: (1 2 3 4 5 6 7) (8 9 10 11 12 13 14) (15 16 17 18) (19 20 21)");
  EXPECT_EQ(s->getBlocksScrollView(), nullptr);  // no list on this form
  EXPECT_TRUE(s->isAutogroupingEnabled());
  ASSERT_EQ(s->getCardArray().size(), 21u);
  EXPECT_EQ(s->getCardArray().front()->getbaseVal(), 1);  // the loose cards stand in group order
  // Each tick moves the next group into the waiting block.
  advance(0.55);
  advance(0.4);
  EXPECT_EQ(filledBlocks(s), 1);
  EXPECT_EQ(s->getCardArray().size(), 14u);
  ASSERT_FALSE(s->getCardBlocks().empty());
  EXPECT_EQ(s->getCardBlocks()[0]->getCardsCount(), 7);
  closePopups();
  screenshot("declare21_from_groups_melding");
  advance(3.0);
  EXPECT_EQ(filledBlocks(s), 4);
  EXPECT_TRUE(s->getCardArray().empty());
  EXPECT_FALSE(s->isAutogroupingEnabled());
  EXPECT_NE(s->getChildByTag(RearrangeCardsLayer::kDeclareButtonTag), nullptr);
  screenshot("declare21_from_groups_ready");
  // The declaration carries the groups as they were made.
  driver->tap(s->getChildByTag(RearrangeCardsLayer::kDeclareButtonTag)->getChildren().front());
  advance(0.1);
  const std::vector<std::string> sent = app->lines("SendDeclareCards");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find("(15,16,17,18)"), std::string::npos) << sent[0];
}

TEST_F(DeclareScreensGroupsAndHelpTest, MeldingAtOnceMakesOneClosedBlockPerGroup) {
  Screen21* s = openFromGroups();
  ASSERT_NE(s, nullptr);
  s->addCardsFromGroupsToBlocks(false);
  EXPECT_EQ(filledBlocks(s), 4);
  EXPECT_TRUE(s->getCardArray().empty());
  EXPECT_FALSE(s->isAutogroupingEnabled());
  for (NewCardBlockSprite* block : s->getCardBlocks()) {
    if (block->getCardsCount() > 0) {
      EXPECT_FALSE(block->isBlockOpen());
    }
  }
  EXPECT_NE(s->getChildByTag(RearrangeCardsLayer::kDeclareButtonTag), nullptr);
  // Nothing more arrives from the stopped melding.
  advance(2.0);
  EXPECT_EQ(filledBlocks(s), 4);
}

TEST_F(DeclareScreensGroupsAndHelpTest, TheHelpButtonOpensTheHowToDeclareHelpOnTheThirteenCardScreen) {
  // Shown by the table scene.
  hand_ = showHand(snapshot("waiting_player_to_throwcard"));
  ASSERT_NE(hand_, nullptr);
  const Zuver_Ediriz::RummyHandCardsInfoStruct dealtHand = dealt({1, 2, 3, 17, 18, 19, 33, 34, 35, 40, 41, 42, 43});
  hand_->distributeHandCards(&dealtHand, false);
  controller()->setdeclareTimeoutTime(now() + 40);
  scene()->showDeclareLayer();
  advance(0.6);
  auto* thirteen = dynamic_cast<RearrangeCardsLayer*>(scene()->getChildByTag(RearrangeCardsLayer::kTag));
  ASSERT_NE(thirteen, nullptr);
  closePopups();
  engine::Node* help = thirteen->getChildByTag(RearrangeCardsLayer::kHelpButtonTag);
  ASSERT_NE(help, nullptr);
  driver->tap(help->getChildren().front());
  EXPECT_EQ(description(thirteen->getChildByTag(RearrangeCardsLayer::kHelpLayerTag)), "DeclarationHelpLayer");
  EXPECT_TRUE(thirteen->isShowingDeclareHelpLayer());
  advance(1.5);
  screenshot("declare13_help");
  thirteen->hideDeclareHelpLayer();
  EXPECT_EQ(thirteen->getChildByTag(RearrangeCardsLayer::kHelpLayerTag), nullptr);
}

TEST_F(DeclareScreensGroupsAndHelpTest, TheHelpButtonOpensTheSameHelpOnTheTwentyOneCardScreen) {
  Screen21* s = openFromGroups();
  ASSERT_NE(s, nullptr);
  advance(4.0);  // melded
  closePopups();
  engine::Node* button = s->getChildByTag(RearrangeCardsLayer::kHelpButtonTag);
  ASSERT_NE(button, nullptr);
  driver->tap(button->getChildren().front());
  EXPECT_EQ(description(s->getChildByTag(RearrangeCardsLayer::kHelpLayerTag)), "DeclarationHelpLayer");
  advance(1.5);
  screenshot("declare21_help");
}

}  // namespace
}  // namespace table_screen
