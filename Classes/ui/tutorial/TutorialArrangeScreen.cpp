/*
 * Adds glows, instructions and hint arrows on top of the base's own drawing, working on the card
 * lists the base keeps. A redraw leads to the glows and the progress text. For a block move,
 * matchingSelection judges the selected cards, dropSelection takes them off the screen and
 * showMoveInstruction reports the result from the cards still loose, so it has to come last.
 */
#include "TutorialArrangeScreen.h"

#include "Classes/app/SubLayers.h"
#include "Classes/app/TutorialFace.h"
#include "Classes/model/Card.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/tutorial/TutorialArrangeRules.h"
#include "Classes/ui/tutorial/TutorialMarks.h"
#include "engine/gfx/Sprite.h"

namespace {
constexpr float kInstructionLabelHeight = 0.54f;
constexpr float kGlowHigh = 1.2f;
constexpr float kGlowLow = 1.0f;
constexpr float kGlowSeconds = 2.0f;
constexpr int kAnswerYes = 2;
constexpr int kExitQuestionTag = 3211;
}  // namespace

// The answer callback captures nothing and looks up the current TutorialFace when the answer
// comes, so it does not depend on this screen still existing by then.
template <class Base>
void TutorialArrangeScreen<Base>::backButtonPressed() {
  // The 13-card screen also forgets the recorded sub-layer; the 21-card one keeps it.
  PopUpDialog::createAndShowPopUpDialog("Quandrelo", "Exit tutorial now?", "Yes", "No", [](int answer) {
    TutorialFace* a = TutorialFace::current();
    if (answer != kAnswerYes || !a) return;
    a->hideRummyTableWithEventTypeAndPerformEventWithData(0, "");
    if (!kTwentyOne) a->setLayerState(appcore::kNoSubLayer);
  }, kExitQuestionTag);
}

// The base runs first because the button is looked up by tag afterwards. If the button is absent
// the arrow is left out, but the instruction is still shown.
template <class Base>
void TutorialArrangeScreen<Base>::showDeclareHandCardsButton() {
  Base::showDeclareHandCardsButton();
  if (engine::Node* button = this->getChildByTag(RearrangeCardsLayer::kDeclareButtonTag)) {
    startArrowAnimationOn(button, tutorial_table::ArrowDirection::kAbove);
  }
  showStateInfoWithString(tutorial_arrange::kDeclareInstruction);
}

template <class Base>
void TutorialArrangeScreen<Base>::showResetButton() {
  Base::showResetButton();
  if (engine::Node* button = this->getChildByTag(RearrangeCardsLayer::kResetButtonTag)) {
    startArrowAnimationOn(button, tutorial_table::ArrowDirection::kLeft);
  }
  showStateInfoWithString(tutorial_arrange::kResetInstruction);
}

template <class Base>
void TutorialArrangeScreen<Base>::redrawCards() {
  Base::redrawCards();
  // The glows are children of the pictures in cardSpriteArray, so they can be added only after the
  // base has redrawn.
  glowHandCardSequence();
  showStateInfoWithString(tutorial_arrange::progressInstruction(static_cast<int>(this->cardArray.size())));
}

template <class Base>
void TutorialArrangeScreen<Base>::glowHandCardSequence() {
  for (engine::Sprite* picture : this->cardSpriteArray) {
    const auto* card = static_cast<const Card*>(picture->getUserData());
    // A picture without a card as its user data gets -1, the same as a card outside the glow
    // ranges, and is passed over.
    const int colour = card ? tutorial_arrange::glowColour(card->getbaseVal(), kTwentyOne) : -1;
    if (colour >= 0) startGlowAnimation(picture, colour);
  }
}

template <class Base>
void TutorialArrangeScreen<Base>::showStateInfoWithString(const std::string& text) {
  // Leaving before hideMessages keeps the previous instruction in the bar. That is what happens on
  // a redraw with no loose cards, where the progress text is empty.
  if (text.empty()) return;
  hideMessages();
  engine::Node* bar = this->getChildByTag(RearrangeCardsLayer::kTitleBarTag);
  if (!bar) return;
  engine::Sprite* plate = tutorial_marks::notificationPlate(text, kInstructionLabelHeight);
  if (!plate) return;
  plate->setPosition(bar->getContentSize().width / 2, bar->getContentSize().height / 2);
  bar->addChild(plate, kInstructionTag, kInstructionTag);
}

template <class Base>
void TutorialArrangeScreen<Base>::hideMessages() {
  engine::Node* bar = this->getChildByTag(RearrangeCardsLayer::kTitleBarTag);
  while (bar && bar->getChildByTag(kInstructionTag)) bar->removeChildByTag(kInstructionTag, true);
}

template <class Base>
void TutorialArrangeScreen<Base>::startArrowAnimationOn(engine::Node* target,
                                                        tutorial_table::ArrowDirection direction) {
  if (!target) return;
  const engine::Size box = target->getBoundingBox().size;
  // The target's position is in its parent's coordinates while the arrow is added to this screen,
  // so the target has to be a direct child of the screen, as the two buttons are.
  engine::Sprite* arrow = tutorial_marks::bobbingArrow(tutorial_arrange::arrowBesideWidget(
      static_cast<int>(direction), target->getPositionX(), target->getPositionY(), box.width, box.height));
  if (!arrow) return;
  this->addChild(arrow, kArrowZ);
  target->setUserData(arrow);
}

template <class Base>
std::string TutorialArrangeScreen<Base>::getFileNameForColor(int colour) {
  return tutorial_arrange::glowPicture(colour);
}

template <class Base>
void TutorialArrangeScreen<Base>::startGlowAnimation(engine::Node* card, int colour) {
  if (!card) return;
  // An existing glow keeps its picture and just pulses again, so the colour counts only when the
  // glow is first made. A card's colour follows from its code alone, so the two agree.
  engine::Node* glow = card->getChildByTag(kGlowTag);
  if (!glow) {
    const std::string name = getFileNameForColor(colour);
    if (name.empty() || !tutorial_marks::frameExists(name)) return;
    glow = engine::Sprite::createWithSpriteFrameName(name);
    if (!glow) return;
    glow->setPosition(card->getContentSize().width / 2, card->getContentSize().height / 2);
    card->addChild(glow, kGlowTag, kGlowTag);
  }
  tutorial_marks::pulse(glow, kGlowHigh, kGlowLow, kGlowSeconds);
}

template <class Base>
int TutorialArrangeScreen<Base>::matchingSelection() const {
  std::vector<int> codes;
  for (const Card* card : this->selectedCardsArray) codes.push_back(card->getbaseVal());
  return tutorial_arrange::matchingSequence(codes, kTwentyOne);
}

template <class Base>
void TutorialArrangeScreen<Base>::dropSelection() {
  for (Card* card : this->selectedCardsArray) this->removeCardFromCardArray(card);
  this->selectedCardsArray.clear();
  for (engine::Sprite* picture : this->selectedCardSpritesArray) {
    // The list entry goes before the picture leaves the node tree, since that removal may free the
    // picture and leave a dangling pointer in the list.
    this->removeCardSpriteFromCardSpriteArray(picture);
    picture->removeFromParentAndCleanup(true);
  }
  // Its entries may point to freed pictures after the loop, so the list must be emptied here.
  this->selectedCardSpritesArray.clear();
  this->isMoving = false;
}

template <class Base>
void TutorialArrangeScreen<Base>::showMoveInstruction(bool matched) {
  // The count is right only after the moved cards have left cardArray: with 7 loose cards and 3
  // moved, 4 remain and the text speaks of the last sequence, while a count of 7 would ask for the
  // next one.
  showStateInfoWithString(matched ? tutorial_arrange::progressInstruction(static_cast<int>(this->cardArray.size()))
                                  : std::string(tutorial_arrange::kTryAgainInstruction));
}

// The member definitions are in this source file, so each base needs its instantiation here,
// paired with the extern declaration in the header.
template class TutorialArrangeScreen<RearrangeCardsLayer>;
template class TutorialArrangeScreen<RearrangeCardsLayerMultiLineCards>;
