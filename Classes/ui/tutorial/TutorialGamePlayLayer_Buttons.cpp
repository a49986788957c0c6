// The tutorial table's buttons explain themselves instead of acting; the
// back button asks whether to leave; the score-card button stands where the
// sliding leaderboard would; the back menu is the tutorial's reduced one.
#include "TutorialGamePlayLayer.h"

#include "Classes/app/GameSoundManager.h"
#include "Classes/app/TutorialFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/tutorial/TutorialBackMenulayer.h"
#include "engine/core/Director.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

using tutorial_table::TableButton;

}  // namespace

// Answers a tap on a table control with a dialog instead of the control's usual action. Most
// handlers fetch their wording from buttonExplanation, pass twentyOne() so the text can differ by
// table, and hand it to showDialog without a continue step. The report, message and back handlers
// build a PopUpDialog directly under kDialogTag, and the back dialog is the one that can end in
// exitTutorialNow. The score-card button and the back menu are added as children of the layer
// under fixed tags, which is how a second call finds the first one's node.
void TutorialGamePlayLayer::chatButtonPressed() {
  showDialog(tutorial_table::buttonExplanation(TableButton::kChat, twentyOne()), false, false, 0);
}

void TutorialGamePlayLayer::infoButtonPressed(engine::Ref*) {
  showDialog(tutorial_table::buttonExplanation(TableButton::kInfo, twentyOne()), false, false, 0);
}

void TutorialGamePlayLayer::requestButtonPressed(engine::Ref*) {
  showDialog(tutorial_table::buttonExplanation(TableButton::kRequest, twentyOne()), false, false, 0);
}

void TutorialGamePlayLayer::slideTableSettings(engine::Ref*) {
  showDialog(tutorial_table::buttonExplanation(TableButton::kTableSettings, twentyOne()), false, false, 0);
}

void TutorialGamePlayLayer::getChipsBtnPressed(engine::Ref*) {
  showDialog(tutorial_table::buttonExplanation(TableButton::kGetChips, twentyOne()), false, false, 0);
}

void TutorialGamePlayLayer::showSoundSettings(engine::Ref*) {
  showDialog(tutorial_table::buttonExplanation(TableButton::kSoundSettings, twentyOne()), false, false, 0);
}

void TutorialGamePlayLayer::showRanking() {
  showDialog(tutorial_table::buttonExplanation(TableButton::kScoreCard, twentyOne()), false, false, 0);
}

void TutorialGamePlayLayer::showReportAProblemButtonPressed() {
  PopUpDialog::createAndShowPopUpDialog(tutorial_table::tutorialTitle(twentyOne()),
                                        tutorial_table::buttonExplanation(TableButton::kReport, twentyOne()),
                                        kDialogTag);
}

void TutorialGamePlayLayer::openMessageLayer(engine::Ref*) {
  GameSoundManager::getInstance()->playButtonSound();
  // Passes false instead of twentyOne(), so both table kinds get the same message text.
  PopUpDialog::createAndShowPopUpDialog("Quandrelo", tutorial_table::buttonExplanation(TableButton::kMessages, false),
                                        kDialogTag);
}

void TutorialGamePlayLayer::backButtonPressed(engine::Ref*) {
  PopUpDialog::createAndShowPopUpDialog(
      tutorial_table::tutorialTitle(twentyOne()),
      "This is back button. Use this to stand-up / drop cards and exit from game. \n\n Exit tutorial now?", "Yes", "No",
      safety_.Guard([this](int value) {
        // Only the value 2 leaves; any other answer keeps the table open. The guard is needed
        // because the dialog belongs to the scene and can outlive the layer captured here.
        if (value != 2) return;
        exitTutorialNow();
      }),
      kDialogTag);
}

void TutorialGamePlayLayer::showSlidingLeaderBoard(bool) {
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  // The bool argument is ignored, so a call with false shows the button too. If either frame is
  // missing, the method returns before touching a button that is already there.
  if (!frames->getSpriteFrameByName("ldrbrd_scrd_btn.png") ||
      !frames->getSpriteFrameByName("ldrbrd_scrd_btn_pressed.png")) {
    return;
  }
  // Dropping the earlier menu first keeps repeated calls from stacking buttons.
  removeChildByTag(kScoreCardMenuTag, true);
  auto* item = engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrameName("ldrbrd_scrd_btn.png"),
                                              engine::Sprite::createWithSpriteFrameName("ldrbrd_scrd_btn_pressed.png"),
                                              [this](engine::Ref*) { showRanking(); });
  item->setTag(kScoreCardItemTag);
  engine::Menu* menu = engine::Menu::create(item, nullptr);
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  const engine::Size size = item->getContentSize();
  TutorialFace* a = TutorialFace::current();
  RummyViewController* current = a ? a->getTableController() : nullptr;
  // With no face or no controller the centred placement below is used.
  if (current && current->isItMultiLineCardsRummy()) {
    // On a 1000 by 600 screen with an inset of 40 and an unscaled 80 by 50 button, x is 1000 - (40
    // + 40) = 920 and y is 432 - 25 = 407. The other branch gives 960 and 275.
    const float inset = a->getSafeArea().rightInset;
    menu->setPosition(engine::Vec2(visible.width - (inset + size.width / 2),
                                   0.72f * visible.height - item->getBoundingBox().size.height / 2));
  } else {
    menu->setPosition(engine::Vec2(visible.width - size.width / 2, visible.height / 2 - size.height / 2));
  }
  addChild(menu, kScoreCardMenuTag, kScoreCardMenuTag);
}

void TutorialGamePlayLayer::createMenuLayer() {
  // An existing menu ends the call, so the started flag is not set again either.
  if (getChildByTag(kBackMenuTag)) return;
  // The 21-card tutorial is a guided start: the lobby shows its hints after it.
  if (twentyOne()) {
    if (TutorialFace* a = TutorialFace::current()) a->setInteractiveTutorialStarted(true);
  }
  menuLayer = TutorialBackMenulayer::createTutorialBackMenulayer(controller);
  // After a failed creation no child carries the tag, so the next call tries again.
  if (!menuLayer) return;
  menuLayer->setPosition(engine::Vec2(0, 0));
  addChild(menuLayer, kBackMenuTag, kBackMenuTag);
}
