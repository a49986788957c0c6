// MainScene: the lobby's tutorial entry: the 13-card and 21-card tutorial
// offers, and the guided mode that dims the lobby except for its game
// buttons and points at the guided one with "Click Here".
#include "MainScene.h"

#include "Classes/app/LobbyFace.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "LobbyWidgets_internal.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/ScrollView.h"

using namespace lobby::internal;

namespace {

// Offers a tutorial and, when it is accepted, guides the player to the matching game button. Both
// offers lead to enterGuidedMode, which lays a dark overlay over the lobby, points an arrow at the
// button, raises the game scroll view above the overlay and dims the other buttons. Another answer
// clears the tutorial flag and the layer state. The layer state held by the application object
// follows each step: 22 then 24 for 13 cards, 21 then 23 for 21 cards.
constexpr int kStart = 2;
constexpr int kOffer13Tag = 7001;
constexpr int kOffer21Tag = 7000;

}  // namespace

void MainScene::start13CardTutorial() {
  LobbyFace* current = app();
  if (!current) return;
  current->setLayerState(22);
  PopUpDialog::createAndShowPopUpDialog(
      "13 Card Rummy Tutorial", "Welcome to our interactive tutorial for 13 Card Rummy.", "Let's Start", "Skip", true,
      [this](int value) {
        // Fetched again because the answer comes after the outer method has returned.
        LobbyFace* now = app();
        if (value == kStart) {
          userStarted13CardTutorial();
        } else if (now) {
          now->setInteractiveTutorialStarted(false);
          now->setTableLandscape(now->isTableLandscape(), false, "");  // the help topic is emptied
          now->setLayerState(appcore::kNoSubLayer);
        }
      },
      kOffer13Tag, false);
}

void MainScene::start21CardTutorial() {
  LobbyFace* current = app();
  if (!current) return;
  // The points table layer is taken down first, so it does not stay open together with the offer.
  if (engine::Node* chooser = current->getMoneyRummyPointsTableInfoLayer()) chooser->removeFromParentAndCleanup(true);
  current->setLayerState(21);
  PopUpDialog::createAndShowPopUpDialog(
      "21 Card Rummy Tutorial", "Welcome to our interactive tutorial for 21 Card Rummy.", "Let's Start", "Skip", true,
      [this](int value) {
        LobbyFace* now = app();
        if (value == kStart) {
          userStartedTutorial();
        } else if (now) {
          now->setInteractiveTutorialStarted(false);
          now->setLayerState(appcore::kNoSubLayer);
        }
      },
      kOffer21Tag, false);
}

void MainScene::userStarted13CardTutorial() { enterGuidedMode(false); }

void MainScene::userStartedTutorial() { enterGuidedMode(true); }

// Shared by both tutorials; the flag picks the layer state, the button to point at, the buttons to
// dim and the stored game kind.
void MainScene::enterGuidedMode(bool twentyOne) {
  LobbyFace* current = app();
  if (!current) return;
  current->setLayerState(twentyOne ? 23 : 24);
  const engine::Size window = engine::Director::getInstance()->getVisibleSize();
  // Entering again replaces the overlay, and the arrow and hint go with it because they are its
  // children.
  removeChildByTag(kGuidedOverlayTag, true);
  engine::LayerColor* overlay = engine::LayerColor::create(engine::Color4B(0, 0, 0, 200), window.width, window.height);
  overlay->setPosition(getPosition());
  addChild(overlay, getLocalZOrder() + 2, kGuidedOverlayTag);
  auto* scroll = dynamic_cast<engine::ui::ScrollView*>(getChildByTag(kGameScrollViewTag));
  const bool landscape = !ScreenContext::isPortrait(visibleSize_);
  engine::Node* guided = nullptr;
  if (scroll) {
    for (engine::Node* button : scroll->getChildren()) {
      // The 21-card button is found by its name, the 13-card one as the first child without a
      // name. dimButtons keeps child 0 bright for 13 cards, so both pick the same button as long
      // as the unnamed one comes first.
      const bool match = twentyOne ? button->getName() == kTwentyOneCardsName : button->getName().empty();
      if (match) {
        guided = button;
        break;
      }
    }
  }
  engine::Sprite* arrow =
      picture(landscape ? "tutorial-arrow-click-here-rotated.png" : "tutorial-arrow-click-here.png");
  engine::Label* hint = label("Click Here", "helvetica-bold.ttf", landscape ? ScreenContext::small() : ScreenContext::smaller());
  // If the button or either picture part is missing, the overlay still goes up, only without the
  // pointer.
  if (guided && arrow && hint) {
    const engine::Rect box = guided->getBoundingBox();
    // The box is in the coordinates of the button's parent, which moves with scrolling, so its
    // corner is converted to world space before the arrow is placed.
    const engine::Vec2 corner = guided->getParent()->convertToWorldSpace(box.origin);
    const engine::Size arrowSize = arrow->getContentSize();
    if (landscape) {
      arrow->setFlippedX(true);
      // The arrow goes to the right of the button at mid-height: corner (400, 200), a 200 by 100
      // box and an arrow 90 wide give (660, 250).
      arrow->setPosition(corner.x + box.size.width + arrowSize.width / 1.5f, corner.y + box.size.height / 2);
    } else {
      // In portrait it goes below and to the left: corner (100, 500), a box 100 high and an 80 by
      // 60 arrow give (60, 372).
      arrow->setPosition(corner.x - arrowSize.width / 2, corner.y - (box.size.height / 2 + 1.3f * arrowSize.height));
    }
    hint->setPosition(arrow->getPositionX() + hint->getContentSize().width / 2,
                      arrow->getPositionY() - (arrowSize.height / 2 + hint->getContentSize().height / 1.2f));
    overlay->addChild(arrow);
    overlay->addChild(hint);
  }
  // Scrolling would move the button away from the arrow, which is placed only once.
  if (scroll) scroll->setTouchEnabled(false);
  current->setInteractiveTutorialStarted(true);
  // Only the game buttons take touches while the overlay shows.
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  // Returning true claims the touch, and swallowing then keeps it from listeners further down. A
  // touch inside the scroll view's box returns false and travels on.
  touches->onTouchBegan = [this, overlay](engine::Touch* touch, engine::Event*) {
    engine::Node* view = getChildByTag(kGameScrollViewTag);
    const engine::Vec2 point = overlay->convertToNodeSpace(touch->getLocation());
    return !(view && view->getBoundingBox().containsPoint(point));
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, overlay);
  // Comes after the overlay has been added, because the scroll view and the dimmed buttons take
  // their z-orders from the overlay's.
  dimOtherButtons(twentyOne, overlay->getLocalZOrder());
  guidedGameKind_ = twentyOne ? "21Cards" : "13Cards";
}

// Creates no button: the two strings are ignored and the existing buttons are dimmed.
void MainScene::draw13CardButton(const std::string&, const std::string&, int zOrder) { dimButtons(false, zOrder); }

void MainScene::draw21CardButton(const std::string&, const std::string&, int zOrder) { dimButtons(true, zOrder); }

void MainScene::dimOtherButtons(bool twentyOne, int zOrder) {
  if (twentyOne) {
    draw21CardButton("", "", zOrder);
  } else {
    draw13CardButton("", "", zOrder);
  }
}

void MainScene::dimButtons(bool twentyOne, int zOrder) {
  auto* scroll = dynamic_cast<engine::ui::ScrollView*>(getChildByTag(kGameScrollViewTag));
  if (!scroll) return;
  // Puts the whole scroll view just above the overlay: with the overlay at 2 it goes to 3, and the
  // dimmed buttons get 1 among their siblings.
  scroll->setLocalZOrder(zOrder + 1);
  // A copy of the child list, so changing z-orders in the loop cannot shift the positions that the
  // test for index 0 relies on.
  const std::vector<engine::Node*> buttons = scroll->getChildren();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    engine::Node* button = buttons[i];
    const bool isTwentyOne = button->getName() == kTwentyOneCardsName;
    const bool keep = twentyOne ? isTwentyOne : i == 0;
    if (keep) continue;
    button->setLocalZOrder(zOrder - 1);
    // 50 out of 255, about a fifth of full opacity.
    button->setOpacity(50);
    if (!twentyOne && isTwentyOne) {
      // The info icon sits deeper in the button, inside a named menu, and is dimmed explicitly
      // along with it.
      if (engine::Node* menu = findBelow(button, "info-icon-lobby")) {
        if (engine::Node* item = menu->getChildByTag(kInfoItemTag)) item->setOpacity(50);
      }
    }
    if (twentyOne) {
      // The timer bar and the text on it are dimmed one by one too; a button without a timer is
      // skipped.
      if (engine::Node* bar = button->getChildByTag(kTimerBarTag)) {
        bar->setOpacity(50);
        if (engine::Node* text = bar->getChildByTag(kTimerLabelTag)) text->setOpacity(50);
      }
    }
  }
}

// The node of that name somewhere below `root`, depth first.
engine::Node* MainScene::findBelow(engine::Node* root, const std::string& name) {
  // The root itself is not tested. Each child is compared before its own subtree is searched, so
  // the first match in that order wins, and null means no match.
  for (engine::Node* node : root->getChildren()) {
    if (node->getName() == name) return node;
    if (engine::Node* found = findBelow(node, name)) return found;
  }
  return nullptr;
}

void MainScene::openTwentyOneCardsTutorialLayer() {
  const LobbyFace* current = app();
  const appcore::LobbySeams* seams = current ? &current->getLobbySeams() : nullptr;
  // The chooser comes from an optional hook; without it the call does nothing.
  if (!seams || !seams->createTwentyOneTutorialChooser) return;
  if (engine::Node* chooser = seams->createTwentyOneTutorialChooser()) {
    addChild(chooser, kGameDialogZOrder, kTwentyOneTutorialTag);
  }
}

// Reports only whether the node is there: the child pointer becomes true or false, and a missing
// parent also gives false.
bool MainScene::getPickAndThrowCardLayer() const {
  engine::Node* learn = getChildByTag(113);
  return learn && learn->getChildByTag(583);
}

// Same test as getPickAndThrowCardLayer under the same parent, with a different child tag.
bool MainScene::getDeclarationCardLayer() const {
  engine::Node* learn = getChildByTag(113);
  return learn && learn->getChildByTag(584);
}
