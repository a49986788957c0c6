#pragma once
// One group of cards on a declare screen (and the how-to-declare help): a
// framed box on "card_block.png" that shows, while empty, a hint (tag 28)
// and a done picture (tag 29), and otherwise its cards as a fanned row, each
// covering the right half of the one before. The block borrows the hand's
// cards and never changes them; the engine's node tree owns the block and
// its card pictures. Main thread only.

#include <string>
#include <vector>

#include "engine/gfx/Scale9Sprite.h"

class Card;
namespace engine {
class Sprite;
}

// What a declare screen that marks jokers offers the blocks it owns (the
// 21-card declare screen): the mark on one card picture, true when marked.
class CardBlockJokerMarker {
 public:
  virtual ~CardBlockJokerMarker() = default;
  virtual bool addSmallJokerIfJokerCard(const Card* card, engine::Sprite* picture) = 0;
};

class NewCardBlockSprite : public engine::Scale9Sprite {
 public:
  static constexpr int kHintTag = 28;
  static constexpr int kDoneTag = 29;

  // Always the frame "card_block.png"; a non-empty name only leaves out the
  // hint and the done picture at first. `owner` is the screen that made the
  // block (it marks jokers when it is a CardBlockJokerMarker), or null.
  static NewCardBlockSprite* createCardBlock(const std::string& pictureName, engine::Node* owner);
  ~NewCardBlockSprite() override;

  void addCardArray(const std::vector<Card*>& added);
  // Empties the block's list; the pictures stay until redraw.
  void clearAllCards() { cards.clear(); }
  int getCardsCount() const { return static_cast<int>(cards.size()); }
  Card* getCardAtIndex(int index) const;
  std::vector<Card*> getCardsArray() const { return cards; }
  void setIsBlockOpen(bool open) { blockOpen = open; }
  bool isBlockOpen() const { return blockOpen; }
  const engine::Size& getEmptySize() const { return emptySize; }

  void redraw();
  void showText();
  void hideText();
  void showDoneButton();
  void hideDoneButton();
  bool addSmallJokerIfJokerCard(const Card* card, engine::Sprite* picture);
  // " " and the picture name of each card, in order; empty for an empty block.
  std::string blockDescription() const;

 private:
  NewCardBlockSprite() = default;
  void initBlock();
  static float cardWidth();
  static float cardHeight();

  std::vector<Card*> cards;
  bool blockOpen = false;
  engine::Size emptySize;
  bool skipHintOnInit = false;
  engine::Node* ownerLayer = nullptr;
};
