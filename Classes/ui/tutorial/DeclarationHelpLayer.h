#pragma once
// DeclarationHelpLayer: the animated help that shows how a hand is grouped
// before declaring: a finger taps the cards of a mock hand and then the open
// group block, until the hand is empty, and taps the declare button (stage
// 1); then it takes the last group apart with the reset button and groups it
// again (stage 2, on the same screen), and ends (stage 0): the help closes
// 0.1 s later. A 21-card table gets 21 cards in groups of 4, 3, 8 and 6; any
// other table, or none, 13 cards in groups of 4, 3, 3 and 3.
//
// Main thread; timing by the engine's actions and scheduler. The caller adds
// it (the declare screens with tag 601, the learn menu with tag 584); stage 1
// starts when it enters the stage. It swallows every touch; every key release
// is marked handled and the back key closes it at once. When destroyed it
// clears the learn menu's hold on the orientation and lets the lobby restore
// its orientation.
//
// Owns every card it makes, in the hand or in a block; they go when the
// screen is rebuilt and when it leaves the stage (the blocks only borrow
// them). Node tags: 25 declare button, 26 reset button, 60 + i hand card i
// (named by its card picture), 100 tap circle, 101 finger, 102 back button
// (hidden), 1383 note; blocks are named "block".

#include <memory>
#include <string>
#include <vector>

#include "Classes/model/Card.h"
#include "engine/core/Layer.h"

class NewCardBlockSprite;
namespace engine {
class Sprite;
}

enum DecAnimType { DEC_ANIM_ENDED = 0, DEC_ANIM_GROUPING = 1, DEC_ANIM_WRONG_GROUP = 2 };

class DeclarationHelpLayer : public engine::Layer {
 public:
  static constexpr int kDeclareTag = 25;
  static constexpr int kResetTag = 26;
  static constexpr int kFirstHandTag = 60;
  static constexpr int kCircleTag = 100;
  static constexpr int kFingerTag = 101;
  static constexpr int kBackTag = 102;
  static constexpr int kNoteTag = 1383;

  static DeclarationHelpLayer* createDeclarationHelpLayer();
  ~DeclarationHelpLayer() override;
  void onEnter() override;
  void onExit() override;
  std::string getDescription() const override { return "DeclarationHelpLayer"; }

  void hide();
  void setAnimationType(DecAnimType type);
  DecAnimType getAnimationType() const { return decAnimType_; }
  void backButtonPressed();
  void animationEndCalled(float dt);
  int handCardCount() const { return static_cast<int>(handCards_.size()); }
  const std::vector<NewCardBlockSprite*>& blocks() const { return cardBlocks_; }

 private:
  DeclarationHelpLayer() = default;
  bool onTwentyOneCardTable() const;
  void reset();
  void setStuffForAnimation();
  void setBackground();
  void setCardsOnScreen();
  void redrawCards();
  void addABlock();
  void resetBlocksPositions();
  void checkAndRemoveEmptyBlocks();
  NewCardBlockSprite* getAnOpenCardBlockSprite() const;
  void startHelpAnimation();
  void selectCardSpritesAndAddToBlock(int count);
  void moveFingerToCardSpriteAtIndex(int index);
  void moveFingerToBlockAndTapThere(NewCardBlockSprite* block);
  void addSelectedCardsToBlock(NewCardBlockSprite* block);
  void cardsMoveCompleted(NewCardBlockSprite* block);
  void removeCardFromCardArray(Card* card);
  void processTheBlock(NewCardBlockSprite* block);
  void showDeclareHandCardsButton();
  void showResetButton();
  void moveFingerToDeclareButtonAndTapThere();
  void moveFingerToResetButtonAndTapThere();
  void resetButtonTapped();
  void showNote(const std::string& text, bool blink);
  void removeItemsWithTemporaryItemTag();
  void showFingerSprite();
  void showTapAnimationAtPoint(const engine::Vec2& point);

  DecAnimType decAnimType_ = DEC_ANIM_GROUPING;
  std::vector<std::unique_ptr<Card>> ownedCards_;
  std::vector<Card*> handCards_;
  std::vector<engine::Sprite*> handCardSprites_;
  std::vector<NewCardBlockSprite*> cardBlocks_;
  std::vector<Card*> selectedCards_;
  std::vector<engine::Sprite*> selectedCardSprites_;
  engine::Vec2 openBlockPosition_;
  engine::Sprite* fingerSprite_ = nullptr;
  engine::Vec2 fingerStartPosition_;
  int groupSize_ = 0;
  bool wrongGroupShown_ = false;
};
