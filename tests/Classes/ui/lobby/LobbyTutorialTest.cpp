// The lobby's tutorial entry: the 13-card offer, guided mode (the dimmed
// lobby that lets only the game buttons through, the pointer at the guided
// button, the back key doing nothing) and the chooser that the guided tap
// opens with its highlight tile; skipping the 21-card offer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "tests/Classes/ui/lobby/LobbyFixture.h"

namespace {

class LobbyTutorialTest : public LobbyFixture {};

TEST_F(LobbyTutorialTest, Guided13CardsLetsOnlyTheGameButtonsThrough) {
  configure(true);
  levels();
  money("50000");
  // The 21-card button first: 13 cards point at the first unnamed button.
  buttons({{"TwentyOneCards", "1"}, {"public", "2"}, {"mtt", "3"}});
  runLobby();
  lobby()->start13CardTutorial();
  EXPECT_EQ(app_->getLayerState(), 22);
  ASSERT_NE(child(7001), nullptr);
  driver_->tap(firstButton(7001));  // "Let's Start"
  driver_->tick();
  engine::Node* overlay = child(MainScene::kGuidedOverlayTag);
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(app_->isInteractiveTutorialStarted());
  EXPECT_EQ(app_->getLayerState(), 24);
  EXPECT_EQ(lobby()->getGuidedGameKind(), "13Cards");
  EXPECT_EQ(overlay->getChildrenCount(), 2u);  // the arrow and "Click Here"
  EXPECT_GT(scroll()->getLocalZOrder(), overlay->getLocalZOrder());
  const std::vector<engine::Node*> shown = gameButtons();
  EXPECT_EQ(shown[0]->getOpacity(), 255);  // the first child stays bright
  EXPECT_EQ(shown[1]->getOpacity(), 50);
  EXPECT_EQ(shown[2]->getOpacity(), 50);
  screenshot("lobby", "lobby_guided");

  // The header does not react, the back key does nothing.
  driver_->tap(child(MainScene::kMyAccountButtonTag));
  EXPECT_TRUE(pages.empty());
  driver_->pressBack();
  EXPECT_EQ(child(MainScene::kExitDialogTag), nullptr);
  // A page button only reports itself; the public button opens the chooser
  // with its highlight tile, and the overlay goes.
  driver_->tap(shown[2]);
  EXPECT_TRUE(pages.empty());
  EXPECT_EQ(app()->serverEvents.back(), "mtt_Home_Screen");
  driver_->tap(shown[1]);
  driver_->tick();
  ASSERT_NE(chooser(), nullptr);
  EXPECT_EQ(app_->getLayerState(), 26);
  EXPECT_NE(chooser()->getChildByTag(1018), nullptr);
  engine::Node* tile = chooser()->getChildByTag(TableSelectionLayer::kTutorialTileTag);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->getLocalZOrder(), 100);
  EXPECT_EQ(child(MainScene::kGuidedOverlayTag), nullptr);
  // No close button and no back key in guided mode.
  driver_->pressBack();
  EXPECT_NE(chooser(), nullptr);
  screenshot("lobby", "chooser_guided");
}

TEST_F(LobbyTutorialTest, Skipping21CardsLeavesTheTutorial) {
  runLobby();
  app_->setInteractiveTutorialStarted(true);
  lobby()->start21CardTutorial();
  EXPECT_EQ(app_->getLayerState(), 21);
  ASSERT_NE(child(7000), nullptr);
  screenshot("lobby", "tutorial_offer_21");
  driver_->tap(secondButton(7000));  // "Skip"
  driver_->tick();
  EXPECT_FALSE(app_->isInteractiveTutorialStarted());
  EXPECT_EQ(app_->getLayerState(), appcore::kNoSubLayer);
  EXPECT_EQ(child(MainScene::kGuidedOverlayTag), nullptr);
}

}  // namespace
