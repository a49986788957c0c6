// The guided steps of the tutorial table: Next as the single entry into the
// step machine, each step's pictures and dialogs, the moves that end the
// waiting steps (the sort, the six of diamonds after the five), Done and Skip.
#include "TutorialGamePlayLayer.h"

#include "Classes/app/TutorialFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/ui/table/RummyCard.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/MenuItem.h"

namespace {

using tutorial_table::ArrowDirection;

engine::Size visibleSize() { return engine::Director::getInstance()->getVisibleSize(); }

}  // namespace

// Single entry of the step machine, used by the Next button, by the sort and by the
// six-of-diamonds check. The step moves on only while evaluateNextInstruction is true; otherwise
// the current step's case runs again. Example: at step 4 with the flag false, Next stays at 4 and
// shows the sort hint once more. The sender is not used, so callers may pass nullptr.
void TutorialGamePlayLayer::nextPressed(engine::Ref*) {
  currentInstruction = tutorial_table::stepAfterNext(currentInstruction, evaluateNextInstruction);
  removeInstructionBackgroundForHighlighting();
  switch (currentInstruction) {
    case 1: indicateWildCard(); break;
    case 2:
      removeArrowAndGlowAnimation(getChildByTag(kWildCardTag));
      indicateJoker();
      break;
    case 3: {
      removeArrowAndGlowAnimation(getJokerCardSprite());
      openWildCardAndJokerDialog();
      engine::Node* overlay = getInstructionBackground();
      // indicateJoker adds the arrow and the text together or not at all, so testing for both tags
      // skips the removal when the pictures were never made.
      if (overlay && overlay->getChildByTag(kJokerArrowTag) && overlay->getChildByTag(kJokerTextTag)) {
        overlay->removeChildByTag(kJokerArrowTag, true);
        overlay->removeChildByTag(kJokerTextTag, true);
      }
      break;
    }
    case 4:
      indicateSortButton();
      if (engine::Node* sort = getChildByTag(kSortButtonTag)) sort->setVisible(true);
      // stepWaitsForMove(4) is true, so this holds the machine at step 4. sortButtonPressed must
      // set the flag back to true before it calls nextPressed, or the step would not change.
      evaluateNextInstruction = !tutorial_table::stepWaitsForMove(4);
      break;
    case 5:
      // Ends the raise above the overlay that sortDialog gave the button; the z-order used here is
      // the button's tag value.
      if (engine::Node* sort = getChildByTag(kSortButtonTag)) sort->setLocalZOrder(kSortButtonTag);
      manualSortDialog();
      break;
    case 6:
      manualSortTest();
      // manualSortTest checks the hand before it returns, so with the six already behind the five
      // step 7 has run, nested, by the time this line is reached.
      evaluateNextInstruction = !tutorial_table::stepWaitsForMove(6);
      break;
    case 7:
      removeArrowAndGlowAnimation(getSixOfDiamond());
      // On the 13-card table the basics end with Done in place of Next and Skip. The swap needs
      // both the rope, which donePressed raises, and the Next item to exist.
      if (!twentyOne() && getChildByTag(kRopeTag) && menuItem(kNextTag)) {
        setMenuItemVisible(kNextTag, false);
        setMenuItemVisible(kSkipTag, false);
        setMenuItemVisible(kDoneTag, true);
      }
      basicIndicationEndDialog();
      break;
    default: break;
  }
}

// ---- Steps 1 to 7 ----

void TutorialGamePlayLayer::indicateWildCard() {
  removeChildByTag(kStateInfoTag, true);
  if (glowsOnTable()) startArrowAndGlowAnimation(getChildByTag(kWildCardTag), ArrowDirection::kGlowOnly);
  // Placed before the picture test, so the overlay is up even when the early return below leaves
  // out the text and arrow.
  addInstructionBackground();
  const engine::Size visible = visibleSize();
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  // Both pictures or neither: an arrow without its text would explain nothing.
  if (!frames->getSpriteFrameByName("this_is_wild_card.png") ||
      !frames->getSpriteFrameByName("this_is_wild_card_arrow.png")) {
    return;
  }
  // Positions are fractions of the visible size: on 1000 x 600 the text goes to (500, 480) and the
  // arrow to (400, 420).
  addOverlayPicture("this_is_wild_card.png", kWildTextTag, engine::Vec2(0.5f * visible.width, 0.8f * visible.height));
  addOverlayPicture("this_is_wild_card_arrow.png", kWildArrowTag,
                    engine::Vec2(0.4f * visible.width, 0.7f * visible.height));
}

// Places an arrow and a text beside the joker, on the side that faces the middle of the screen.
// Example with glows on: joker at (200, 300) sized 100 x 140, arrow 60 x 80, text 200 wide, screen
// 1000 wide. The point p is (220, 412), in the left half, so the arrow is flipped and put at (250,
// 452) and the text at (350, 500).
void TutorialGamePlayLayer::indicateJoker() {
  removeChildByTag(kStateInfoTag, true);
  engine::Node* joker = getJokerCardSprite();
  if (glowsOnTable()) startArrowAndGlowAnimation(joker, ArrowDirection::kGlowOnly);
  addInstructionBackground();
  engine::Node* overlay = getInstructionBackground();
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  if (!overlay || !joker || !frames->getSpriteFrameByName("this_is_joker_arrow.png") ||
      !frames->getSpriteFrameByName("this_is_joker.png")) {
    return;
  }
  engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName("this_is_joker_arrow.png");
  engine::Sprite* text = engine::Sprite::createWithSpriteFrameName("this_is_joker.png");
  const engine::Size card = joker->getBoundingBox().size;
  const engine::Vec2 p(joker->getPosition().x + 0.2f * card.width, joker->getPosition().y + 0.8f * card.height);
  const engine::Size a = arrow->getContentSize();
  const engine::Size t = text->getContentSize();
  float arrowX = 0;
  float textX = 0;
  // A joker in the left half gets its pictures to the right, one in the right half to the left, so
  // that they extend into the screen and not over its edge.
  if (p.x < visibleSize().width / 2) {
    arrowX = p.x + a.width / 2;
    arrow->setFlippedX(true);
    textX = arrowX + t.width / 2;
  } else {
    arrowX = p.x - a.width / 2;
    textX = arrowX - t.width / 2;
  }
  const float arrowY = p.y + a.height / 2;
  const float textY = glowsOnTable() ? arrowY + 0.6f * a.height : a.height + card.height / 2 + t.height;
  arrow->setPosition(engine::Vec2(arrowX, arrowY));
  text->setPosition(engine::Vec2(textX, textY));
  overlay->addChild(arrow, 0, kJokerArrowTag);
  overlay->addChild(text, 0, kJokerTextTag);
}

void TutorialGamePlayLayer::openWildCardAndJokerDialog() {
  showDialog("These both cards are joker. These can be used for any card in the sequence. No two wild cards or jokers "
             "can be used in the same sequence.",
             true, true, 0);
}

void TutorialGamePlayLayer::indicateSortButton() {
  addInstructionBackground();
  sortDialog();
}

// Shows the sort hint with the button lifted over the overlay. Example for 13 cards: button at
// (20, 20), item 100 wide, arrow 40 x 60 gives the arrow (60, 20) and the text (100, 80). For 21
// cards with the button at (900, 20), the arrow goes to (860, 20), flipped, and the text to (780,
// 86), so both extend leftwards.
void TutorialGamePlayLayer::sortDialog() {
  showDialog("This is sort button. Click sort to arrange your cards properly before you move ahead.", true, false, 0);
  engine::Node* overlay = getInstructionBackground();
  if (!overlay) return;
  engine::Node* sort = getChildByTag(kSortButtonTag);
  // One above the overlay, or the overlay would be drawn over the button the player is asked to
  // press. Step 5 lowers it again.
  if (sort && glowsOnTable()) sort->setLocalZOrder(overlay->getLocalZOrder() + 1);
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  if (!frames->getSpriteFrameByName("sort_cards_text.png") || !frames->getSpriteFrameByName("sort_arrow.png")) return;
  engine::Sprite* text = engine::Sprite::createWithSpriteFrameName("sort_cards_text.png");
  engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName("sort_arrow.png");
  arrow->setAnchorPoint(engine::Vec2(0, 0));
  // The sort button is a menu at the corner; its item gives the width.
  const float width = sortButtonItem ? sortButtonItem->getContentSize().width : 0;
  const engine::Vec2 at = sort ? sort->getPosition() : engine::Vec2(0, 0);
  // With no sort button to measure from, the arrow falls back to a fixed spot near the lower-left
  // corner.
  if (!sort) {
    arrow->setPosition(engine::Vec2(0.05f * visibleSize().width, 0.07f * visibleSize().height));
  } else {
    arrow->setPosition(engine::Vec2(twentyOne() ? at.x - 0.4f * width : at.x + 0.4f * width, at.y));
  }
  const engine::Size a = arrow->getContentSize();
  text->setAnchorPoint(engine::Vec2(0, 0.5f));
  if (twentyOne()) {
    arrow->setFlippedX(true);
    text->setPosition(engine::Vec2(arrow->getPosition().x - 2 * a.width, arrow->getPosition().y + 1.1f * a.height));
  } else {
    text->setPosition(engine::Vec2(arrow->getPosition().x + a.width, arrow->getPosition().y + a.height));
  }
  overlay->addChild(arrow);
  overlay->addChild(text);
}

// skipPressed sets isSkipped before it sorts, so a Skip at step 4 arrives here with it true and
// the third argument becomes false.
void TutorialGamePlayLayer::manualSortDialog() {
  removeInstructionBackground();
  showDialog("You can also sort or manage your cards manually by placing your finger over the cards and then dragging "
             "and dropping it.",
             true, !isSkipped, 0);
}

void TutorialGamePlayLayer::manualSortTest() {
  removeInstructionBackground();
  showDialog("Now try to place 6 of Diamond after 5 of diamond.", true, false, 0);
  if (glowsOnTable()) startArrowAndGlowAnimation(getSixOfDiamond(), ArrowDirection::kAbove);
  // Done once: the first entry with the flag set looks up code 19, the six of diamonds, and passes
  // its index with 12, the last index of a 13-card hand. The flag is cleared even if no card
  // matched, so repeating step 6 leaves the player's order alone.
  if (moveSixOfDiamondsPending) {
    for (int i = 0; i < static_cast<int>(handCardSprites.size()); ++i) {
      if (handCardSprites[i] && handCardSprites[i]->getCard().getbaseVal() == 19) {
        replaceHandCardFromIndex(i, 12);
        break;
      }
    }
    moveSixOfDiamondsPending = false;
  }
  // The hand may already be in the wanted order, in which case no further move would be needed to
  // end the step.
  checkSixOfDiamondsPosition();
}

void TutorialGamePlayLayer::basicIndicationEndDialog() {
  showDialog("Now Learn Rummy by playing with QD. We will instruct you wherever you go wrong. \n All the best.", true,
             false, 1);
}

// ---- The moves that end the waiting steps ----

void TutorialGamePlayLayer::sortButtonPressed(engine::Ref* sender) {
  // The base class sorts first, so the cards are already arranged when step 5 begins. A sort at
  // any step other than 4 leaves the step machine alone.
  GamePlayLayer::sortButtonPressed(sender);
  if (currentInstruction == 4) {
    evaluateNextInstruction = true;
    nextPressed(nullptr);
  }
}

// Takes the same path as the button, so a sort started from skipPressed at step 4 also moves the
// machine to step 5.
void TutorialGamePlayLayer::sortHandCardsInGameLayer() { sortButtonPressed(nullptr); }

void TutorialGamePlayLayer::redrawHandCards(int excludedTag, int gapIndex) {
  GamePlayLayer::redrawHandCards(excludedTag, gapIndex);
  // Each redraw during step 6 tests the card order, so the player's move ends the step without a
  // press of Next.
  if (currentInstruction == 6) checkSixOfDiamondsPosition();
  if (controller && controller->isThrowState()) showThrowStateIndication();
}

void TutorialGamePlayLayer::checkSixOfDiamondsPosition() {
  std::vector<int> codes;
  // An empty slot becomes -1 and is not dropped, which keeps each code at its card's index;
  // otherwise two cards with a gap between them would look adjacent.
  for (RummyCard* card : handCardSprites) codes.push_back(card ? card->getCard().getbaseVal() : -1);
  // The step test lets this fire once: nextPressed changes the step to 7, so later redraws no
  // longer pass.
  if (tutorial_table::sixFollowsFive(codes) && currentInstruction == 6) {
    evaluateNextInstruction = true;
    nextPressed(nullptr);
  }
}

// ---- Done and Skip ----

void TutorialGamePlayLayer::raiseRopeAndStart() {
  engine::Node* rope = getChildByTag(kRopeTag);
  if (!rope) return;
  rope->runAction(engine::Sequence::create(engine::MoveBy::create(1.0f, engine::Vec2(0, 400)),
                                           engine::CallFunc::create([this] { hideInstructionsAndStartGame(); })));
}

void TutorialGamePlayLayer::donePressed(engine::Ref*) { raiseRopeAndStart(); }

void TutorialGamePlayLayer::skipPressed(engine::Ref*) {
  // Must be set before the sort, because at step 4 the sort runs step 5 and manualSortDialog reads
  // it.
  isSkipped = true;
  sortHandCardsInGameLayer();
  // The glows of steps 1 and 2 are normally removed on entering the following step. Skip does not
  // enter it, so the glow has to be taken off here.
  if (currentInstruction == 2) {
    currentInstruction = 0;
    removeArrowAndGlowAnimation(getJokerCardSprite());
  } else if (currentInstruction == 1) {
    removeArrowAndGlowAnimation(getChildByTag(kWildCardTag));
  }
  if (engine::Node* sort = getChildByTag(kSortButtonTag)) sort->setVisible(true);
  if (twentyOne()) {
    // Run as an action, so the start happens when the actions are next stepped and not inside this
    // handler. It does not depend on a rope being there.
    runAction(engine::CallFunc::create([this] { hideInstructionsAndStartGame(); }));
    setMenuItemVisible(kNextTag, false);
    setMenuItemVisible(kSkipTag, false);
  }
  raiseRopeAndStart();
}

// Common end of Done, Skip and tutDoneButtonPressed: both kinds of overlay are taken down before
// the bot is asked for its first turn, so neither still covers the table when play begins.
void TutorialGamePlayLayer::hideInstructionsAndStartGame() {
  removeInstructionBackground();
  removeInstructionBackgroundForHighlighting();
  startBotFirstTurn();
}

void TutorialGamePlayLayer::tutDoneButtonPressed() { hideInstructionsAndStartGame(); }

void TutorialGamePlayLayer::startBotFirstTurn() {
  // Without a current face no turn is requested.
  if (TutorialFace* a = TutorialFace::current()) a->tutorialBotFirstTurn();
}
