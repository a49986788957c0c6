// The game layer's shell and the table scene around it: the hook-up done
// once however often it runs, the layout of the card places, the table-id
// text, the touches the layer claims, the back key, and the scene's
// I-am-back overlay, invitations button and add-cash button.

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "tests/Classes/ui/table/TableScreenFixture.h"

namespace table_screen {
namespace {

int childrenWithTag(engine::Node* parent, int tag) {
  int count = 0;
  for (engine::Node* child : parent->getChildren()) count += child->getTag() == tag ? 1 : 0;
  return count;
}

class GamePlayLayerTest : public TableScreenFixture {
 protected:
  void SetUp() override {
    TableScreenFixture::SetUp();
    probe = showProbe(snapshot());
    ASSERT_NE(probe, nullptr);
    advance(1);
    app->clear();
  }
  ProbeLayer* probe = nullptr;
};

TEST_F(GamePlayLayerTest, TheTableIdIsCutAtItsFirstAtSign) {
  EXPECT_EQ(GamePlayLayer::tableIdText("12345@rummy.test/x@y", 3), "12345 - 3");
  EXPECT_EQ(GamePlayLayer::tableIdText("lonely", 0), "lonely - 0");
  EXPECT_EQ(GamePlayLayer::tableIdText("", 1), " - 1");
}

// A second hook-up resets the table: one event timer, one background, one
// seat ring, and a single touch listener (one tap, one throw).
TEST_F(GamePlayLayerTest, HookingUpTwiceLeavesOneTimerAndAFreshTable) {
  engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  probe->setRummyViewController(controller());
  const std::size_t listeners = dispatcher->getListenerCount();
  probe->setRummyViewController(controller());
  driver->tick();  // a replaced sliding panel's menus let go of their listeners when it is freed
  EXPECT_EQ(dispatcher->getListenerCount(), listeners);
  // Leaving and entering again (which hooks up again) keeps it so.
  probe->onExit();
  probe->onEnter();
  driver->tick();
  EXPECT_EQ(dispatcher->getListenerCount(), listeners);
  EXPECT_TRUE(probe->isScheduled(GamePlayLayer::kUpdateGameKey));
  EXPECT_EQ(childrenWithTag(probe, GamePlayLayer::kBackgroundTag), 1);
  EXPECT_EQ(childrenWithTag(probe, GamePlayLayer::kTableSpriteTag), 1);
  EXPECT_EQ(childrenWithTag(probe, GamePlayLayer::kTableIdLabelTag), 1);
  // The timer still plays events once a second.
  raise(ANIMATE_DISTRIBUTING_CARDS);
  raise(ANIMATE_DISTRIBUTING_CARDS);
  advance(2.1);
  EXPECT_EQ(queued(), 0u);
}

// Half a second after the hook-up the add-cash button comes (when the table
// offers it); on the tutorial table it never does.
TEST_F(GamePlayLayerTest, TheAddCashButtonComesHalfASecondAfterTheHookUp) {
  controller()->setAddCashBtnStatus(true);
  probe->setRummyViewController(controller());
  advance(0.4);
  EXPECT_EQ(scene()->getChildByTag(RummyGameScene::kAddCashButtonTag), nullptr);
  advance(0.2);
  ASSERT_NE(scene()->getChildByTag(RummyGameScene::kAddCashButtonTag), nullptr);
  EXPECT_EQ(scene()->getChildByTag(RummyGameScene::kAddCashButtonTag)->getLocalZOrder(),
            RummyGameScene::kAddCashButtonTag);
  screenshot("add_cash_button");
}

TEST_F(GamePlayLayerTest, TheCardPlacesOfAThirteenCardTable) {
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  probe->initializeGamePlayObjects();
  engine::Node* ring = probe->getTableSprite();
  ASSERT_NE(ring, nullptr);
  EXPECT_FLOAT_EQ(ring->getPositionX(), 0.5f * visible.width);
  EXPECT_FLOAT_EQ(ring->getPositionY(), 0.6f * visible.height);
  EXPECT_TRUE(ring->isVisible());
  auto* id = dynamic_cast<engine::Label*>(probe->getChildByTag(GamePlayLayer::kTableIdLabelTag));
  ASSERT_NE(id, nullptr);
  // A points table: centred at the top.
  EXPECT_FLOAT_EQ(id->getPositionX(), 0.5f * visible.width);
}

// The layer claims only the first finger, inside itself, off the add-cash button.
TEST_F(GamePlayLayerTest, TheLayerClaimsTheFirstFingerOffTheAddCashButton) {
  const engine::Vec2 centre(300, 300);
  engine::RefPtr<engine::Touch> first(engine::Touch::create(0, centre));
  engine::RefPtr<engine::Touch> second(engine::Touch::create(1, centre));
  EXPECT_TRUE(probe->touchBegan(first.get()));
  EXPECT_FALSE(probe->touchBegan(second.get()));
  controller()->setAddCashBtnStatus(true);
  scene()->createAddCashButton(true, false);
  engine::Node* button = scene()->getChildByTag(RummyGameScene::kAddCashButtonTag);
  ASSERT_NE(button, nullptr);
  const engine::Rect box = button->getBoundingBox();
  engine::RefPtr<engine::Touch> onButton(
      engine::Touch::create(0, engine::Vec2(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2)));
  EXPECT_FALSE(probe->touchBegan(onButton.get()));
  button->setVisible(false);  // hidden or not, the button's place is its own
  EXPECT_FALSE(probe->touchBegan(onButton.get()));
}

// Releasing on the tap-to-play hint with my seat taken throws the selected
// card and holds the queue for the throw's time; on another player's turn
// nothing is thrown.
TEST_F(GamePlayLayerTest, ReleasingOnTheTapToPlayHintThrowsOnlyOnMyTurn) {
  probe->seatMe();
  engine::Node* hint = engine::Node::create();
  hint->setContentSize(engine::Size(80, 40));
  hint->setPosition(400, 200);
  probe->addChild(hint, 0, GamePlayLayer::kTapToPlayTag);
  engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  const auto release = [&] {
    engine::RefPtr<engine::Touch> touch(engine::Touch::create(0, engine::Vec2(420, 220)));
    dispatcher->dispatchTouch(engine::EventTouch::EventCode::BEGAN, touch.get());
    dispatcher->dispatchTouch(engine::EventTouch::EventCode::ENDED, touch.get());
  };
  controller()->setnextItemProcessTime(0);
  controller()->setOtherPlayerTurn();
  release();
  EXPECT_EQ(controller()->getnextItemProcessTime(), 0);
  controller()->setDeckCardReceived();
  release();
  EXPECT_NEAR(controller()->getnextItemProcessTime(), now(), 1e-6);
}

TEST_F(GamePlayLayerTest, TheBackKeyDoesNothingOnTheTable) {
  const engine::Node* before = scene();
  driver->pressBack();
  advance(0.5);
  EXPECT_EQ(scene(), before);
  EXPECT_TRUE(app->lines("leavegame").empty());
}

TEST_F(GamePlayLayerTest, IAmBackSendsOnceUntilArmedAgain) {
  engine::Node* overlay = scene()->getChildByTag(RummyGameScene::kIAmBackTag);
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(overlay->isVisible());
  EXPECT_EQ(overlay->getLocalZOrder(), RummyGameScene::kIAmBackZOrder);
  scene()->showIAmBackLayer();
  EXPECT_TRUE(overlay->isVisible());
  screenshot("i_am_back");
  scene()->iAmBackButtonPressed();
  scene()->iAmBackButtonPressed();
  EXPECT_EQ(app->lines("sendIAmBack").size(), 1u);
  scene()->setIAmBackButtonPressed(true);
  scene()->iAmBackButtonPressed();
  EXPECT_EQ(app->lines("sendIAmBack").size(), 2u);
  scene()->hideIAmBackLayer();
  EXPECT_FALSE(overlay->isVisible());
}

TEST_F(GamePlayLayerTest, TheInvitationsButtonIsMadeOnceAndCounts) {
  scene()->showRequestButton(0, false);
  EXPECT_EQ(probe->getChildByTag(GamePlayLayer::kInvitationsButtonTag), nullptr);
  scene()->showRequestButton(3, false);
  scene()->showRequestButton(5, false);
  EXPECT_EQ(childrenWithTag(probe, GamePlayLayer::kInvitationsButtonTag), 1);
  auto* count = dynamic_cast<engine::Label*>(driver->findByTagPath("11/10/10/10", probe));
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->getString(), "5");
  engine::Node* button = probe->getChildByTag(GamePlayLayer::kInvitationsButtonTag);
  EXPECT_TRUE(button->isVisible());
  EXPECT_EQ(button->getName(), "show");
  screenshot("invitations_button");
  scene()->showRequestButton(0, false);
  EXPECT_FALSE(button->isVisible());
  EXPECT_EQ(button->getName(), "hide");
}

// The button is made once, hidden when forced, and left alone while the
// result board covers the table.
TEST_F(GamePlayLayerTest, TheAddCashButtonFollowsWhatCoversTheTable) {
  controller()->setAddCashBtnStatus(true);
  scene()->createAddCashButton(true, false);
  engine::Node* button = scene()->getChildByTag(RummyGameScene::kAddCashButtonTag);
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isVisible());
  scene()->createAddCashButton(false, true);
  EXPECT_FALSE(button->isVisible());
  engine::Node* board = engine::Node::create();
  scene()->addChild(board, 0, RummyGameScene::kResultBoardTag);
  scene()->createAddCashButton(true, false);
  EXPECT_FALSE(button->isVisible());
  scene()->hideResultLayer();
  EXPECT_TRUE(button->isVisible());
  EXPECT_EQ(childrenWithTag(scene(), RummyGameScene::kAddCashButtonTag), 1);
  scene()->setAddCasdhButtonEnabled(false, 0x180);
  EXPECT_EQ(button->getOpacity(), 0x80);
}

}  // namespace
}  // namespace table_screen
