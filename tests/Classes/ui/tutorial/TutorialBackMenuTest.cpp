// The tutorial's back menu and its text dialog on the virtual clock: the
// menu is built once and hidden, slides open over a table that then takes
// no touches, closes on the back key, and Exit Tutorial leaves unasked; the
// text dialog closes on a tap outside its frame unless kept open, and
// always on the back key. The result board's back key opens the tutorial's
// menu (not the board's own) over the board.
#include "tests/Classes/ui/tutorial/TutorialTableFixture.h"

#include "Classes/ui/table/ResultMenuLayer.h"
#include "Classes/ui/table/ResultScrolling.h"
#include "Classes/ui/tutorial/TutorialBackMenulayer.h"
#include "Classes/ui/tutorial/TutorialDialog.h"
#include "engine/core/RefPtr.h"
#include "xmpp/records/RummyResultStruct.h"

namespace tutorial_screen {
namespace {

class TutorialBackMenu : public TutorialTableFixture {
 protected:
  TutorialBackMenulayer* menu() const {
    return tutorial() ? dynamic_cast<TutorialBackMenulayer*>(tutorial()->getChildByTag(BackMenuLayer::kTag)) : nullptr;
  }
  int menusOn(engine::Node* layer) const {
    int count = 0;
    for (engine::Node* child : layer->getChildren()) count += child->getTag() == BackMenuLayer::kMenuTag ? 1 : 0;
    return count;
  }
};

TEST_F(TutorialBackMenu, OpensOverTheTableClosesOnBackAndExitLeavesUnasked) {
  showTutorial(false);
  tapDialogButton(PopUpDialog::kNegativeButtonTag);
  TutorialBackMenulayer* back = menu();
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->isVisible());
  EXPECT_EQ(menusOn(back), 1);
  // Entering the stage again keeps the one menu.
  back->constructBackMenu();
  EXPECT_EQ(menusOn(back), 1);

  back->showExitMenu();
  advance(0.6);
  EXPECT_TRUE(back->isVisible());
  engine::Node* items = back->getChildByTag(BackMenuLayer::kMenuTag);
  ASSERT_NE(items->getChildByTag(BackMenuLayer::kCloseTag), nullptr);
  ASSERT_NE(items->getChildByTag(BackMenuLayer::kExitTag), nullptr);
  // Both items are on the screen, where a finger reaches them.
  for (int tag : {BackMenuLayer::kCloseTag, BackMenuLayer::kExitTag}) {
    engine::Node* item = items->getChildByTag(tag);
    const engine::Vec2 centre = item->getParent()->convertToWorldSpace(
        engine::Vec2(item->getBoundingBox().getMidX(), item->getBoundingBox().getMidY()));
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    EXPECT_TRUE(centre.x > 0 && centre.x < visible.width && centre.y > 0 && centre.y < visible.height) << tag;
  }
  shot("back_menu_open");
  // The table under the menu takes no touch: the free seat stays free.
  app->clear();
  RummyTableSprite* ring = tutorial()->getTableSprite();
  driver->tap(ring->getPlayerSpritesMap()[1].get());
  advance(0.1);
  EXPECT_TRUE(app->lines("SelectDesiredSeat").empty());
  // The back key closes the menu and goes no further.
  driver->pressBack();
  advance(0.6);
  EXPECT_FALSE(back->isVisible());
  EXPECT_EQ(dialog(), nullptr);
  // A second back key reaches the table, which asks first.
  driver->pressBack();
  advance(0.1);
  EXPECT_NE(dialogText().find("Exit tutorial now?"), std::string::npos);
  tapDialogButton(PopUpDialog::kNegativeButtonTag);

  back->showExitMenu();
  advance(0.6);
  app->clear();
  driver->tap(items->getChildByTag(BackMenuLayer::kExitTag));
  advance(0.1);
  EXPECT_EQ(app->lines("leave"), std::vector<std::string>{"leave 0 "});
  EXPECT_EQ(dialog(), nullptr);
}

// The round's result covers the tutorial table; its back key opens the
// tutorial's menu above it, whose items take the touches: Close shuts it
// (the board's own menu never opened), Exit Tutorial leaves unasked.
TEST_F(TutorialBackMenu, TheResultBoardsBackKeyOpensItOverTheBoard) {
  showTutorial(false);
  tapDialogButton(PopUpDialog::kNegativeButtonTag);
  auto* result = new Zuver_Ediriz::RummyResultStruct();
  result->table_jid = appcore::kTutorialTableAddress;
  result->result_deadline = now() + 30;  // the board stays up through the test
  result->reset_deadline = now() + 30;
  for (const char* id : {table_test::kMe, kBot}) {
    Zuver_Ediriz::PlayerResultStruct row;
    row.playerid = id;
    row.playername = id == kBot ? "Bot" : "me";
    row.points = id == kBot ? "0" : "20";
    row.winloss = id == kBot ? "win" : "loss";
    row.rake_amount = "0";
    result->players.push_back(row);
  }
  raise(ANIMATE_RESULTS_RECEIVED, makeTableEventItem(result));
  advance(0.5);
  auto* board = dynamic_cast<ResultScrolling*>(scene()->getChildByTag(1433));
  ASSERT_NE(board, nullptr) << "no result board";
  auto* own = dynamic_cast<ResultMenuLayer*>(board->getChildByTag(BackMenuLayer::kTag));
  TutorialBackMenulayer* back = menu();
  ASSERT_NE(back, nullptr);

  driver->pressBack();
  advance(0.6);
  EXPECT_TRUE(back->isVisible());
  ASSERT_NE(own, nullptr);
  EXPECT_FALSE(own->isVisible());
  shot("back_menu_over_result");
  engine::Node* items = back->getChildByTag(BackMenuLayer::kMenuTag);
  ASSERT_TRUE(driver->tap(items->getChildByTag(BackMenuLayer::kCloseTag)));
  advance(0.6);
  EXPECT_FALSE(back->isVisible());
  ASSERT_NE(scene()->getChildByTag(1433), nullptr);

  driver->pressBack();
  advance(0.6);
  ASSERT_TRUE(back->isVisible());
  app->clear();
  ASSERT_TRUE(driver->tap(items->getChildByTag(BackMenuLayer::kExitTag)));
  advance(0.1);
  EXPECT_EQ(app->lines("leave"), std::vector<std::string>{"leave 0 "});
}

TEST_F(TutorialBackMenu, TextDialogClosesOutsideItsFrameUnlessKeptOpen) {
  showTutorial(false);
  tapDialogButton(PopUpDialog::kNegativeButtonTag);
  for (bool keepOpen : {false, true}) {
    SCOPED_TRACE(keepOpen);
    engine::RefPtr<TutorialDialog> dialogue(TutorialDialog::createTutorialDialog("Pick the floor card.", keepOpen));
    ASSERT_NE(dialogue.get(), nullptr);
    scene()->addChild(dialogue.get(), 6000);
    advance(0.1);
    ASSERT_NE(dialogue->getTextBox(), nullptr);
    EXPECT_FALSE(dialogue->getTextBox()->getChildByTag(TutorialDialog::kCrossMenuTag)->isVisible());
    if (!keepOpen) shot("text_dialog");
    driver->tap(engine::Vec2(20, 20));  // outside the frame
    advance(0.1);
    EXPECT_EQ(dialogue->getParent() != nullptr, keepOpen);
    // A tap inside never closes it.
    if (keepOpen) {
      driver->tap(dialogue->getTextBox());
      advance(0.1);
      EXPECT_NE(dialogue->getParent(), nullptr);
      driver->pressBack();
      advance(0.1);
      EXPECT_EQ(dialogue->getParent(), nullptr);
    }
  }
}

}  // namespace
}  // namespace tutorial_screen
