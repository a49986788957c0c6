// The tournament result announcement: its text placed lower in landscape
// than in portrait, none for an empty text, the flair turning on the virtual
// clock, every key swallowed but only the back key closing it, and a tap
// anywhere closing it at once.

#include <gtest/gtest.h>

#include "Classes/ui/lobby/TournamentWinLoseLayer.h"
#include "engine/gfx/Label.h"
#include "tests/Classes/support/ScreenHarness.h"

namespace {

class TournamentWinLoseLayerTest : public ScreenHarness {
 protected:
  TournamentWinLoseLayer* show(const std::string& text) {
    auto* layer = TournamentWinLoseLayer::createLayer(text);
    sceneLayer()->addChild(layer, TournamentWinLoseLayer::kZOrder, 77);
    driver_->tick();
    return layer;
  }
};

TEST(TournamentWinLoseRulesTest, TextStandsLowerInLandscape) {
  EXPECT_FLOAT_EQ(winLoseTextHeightShare(false), 0.4f);
  EXPECT_FLOAT_EQ(winLoseTextHeightShare(true), 0.49f);
}

TEST_F(TournamentWinLoseLayerTest, ShowsTheTextTurnsTheFlairAndClosesOnATap) {
  runPlainScene();
  TournamentWinLoseLayer* layer = show("Congratulations! You won the tournament.");
  ASSERT_NE(layer->getTextLabel(), nullptr);
  EXPECT_EQ(layer->getTextLabel()->getString(), "Congratulations! You won the tournament.");
  EXPECT_FLOAT_EQ(layer->getTextLabel()->getPosition().y, 0.4f * layer->getContentSize().height);
  engine::Node* flair = layer->getChildByTag(TournamentWinLoseLayer::kFlairTag);
  ASSERT_NE(flair, nullptr);
  driver_->advance(2.5);
  EXPECT_NEAR(flair->getRotation(), 90.0f, 1.0f);
  screenshot("lobby", "tournament_win");
  driver_->tap(engine::Vec2(20, 20));
  driver_->tick();
  EXPECT_EQ(child(77), nullptr);
}

TEST_F(TournamentWinLoseLayerTest, EmptyTextAndTheBackKey) {
  runPlainScene();
  TournamentWinLoseLayer* layer = show("");
  EXPECT_EQ(layer->getTextLabel(), nullptr);
  EXPECT_NE(layer->getChildByTag(TournamentWinLoseLayer::kFlairTag), nullptr);
  driver_->pressBack();
  driver_->tick();
  EXPECT_EQ(child(77), nullptr);
}

}  // namespace
