#pragma once
// The widget of one occupied seat of the table: the seat picture with the
// player's avatar and name, the small hand of cards standing for the player's
// hand, the turn glow, the leader's crown, the gift the player holds, the pool
// points and a dark layer over players who are away or out of the round.
//
// Main thread. The seat ring (RummyTableSprite) makes, places and drives it.
// The seat owns its player record and the copies of the cards of its small
// hand; the controller is borrowed and outlives the seat.

#include <memory>
#include <string>
#include <vector>

#include "Classes/model/Card.h"
#include "Classes/model/RummyPlayer.h"
#include "engine/core/RefPtr.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrame.h"

class RummyViewController;
namespace engine {
class Label;
class LayerColor;
class Scale9Sprite;
}  // namespace engine

class PlayerSprite : public engine::Sprite {
 public:
  // Tags and z-orders of the seat's children.
  static constexpr int kHandTag = -1;
  static constexpr int kAvatarTag = 3;
  static constexpr int kNameZ = 1005;
  static constexpr int kGlowTag = 1009;
  static constexpr int kGiftTag = 1012;
  static constexpr int kAwayZ = 4000;
  static constexpr int kAwayIconTag = 2;
  static constexpr int kCrownTag = 4001;
  static constexpr float kGiftSide = 55.0f;

  // A seat on "player_background.png" for the player (taken over); null when
  // the picture is missing (the player is freed then).
  static PlayerSprite* create(RummyPlayer* player, RummyViewController* controller);
  ~PlayerSprite() override;

  void setRummyPlayer(RummyPlayer* player);
  RummyPlayer* getRummyPlayer() const { return rummyPlayer_.get(); }
  virtual void initwithplayer(RummyPlayer* player, RummyViewController* controller);

  // Builds the away layer, small hand, avatar, name and (pool tables) points.
  virtual void addChilds();
  virtual void startTurnAnimation();
  virtual void stopTurnAnimation();
  virtual void updateAvtarImage(bool dim);

  virtual void showCrown();
  virtual void showCrown(const engine::Vec2& position);
  virtual void animateCrown() {}
  virtual void hideCrown();

  virtual void showGift();
  // Shows the gift icon at the place the ring gives (seat coordinates).
  virtual void showGift(const engine::Vec2& position);
  virtual void animateGift() {}
  virtual void hideGift();
  // Opens the gift store for this seat's player on the table screen.
  void showGiftsPurchaseView();

  virtual void updateMoneyInPlayerSprite() {}
  virtual void showPoolPoint();
  void updatePoolPoint(const std::string& points, bool highestScorer);
  virtual void blurHandsprite();
  virtual void showDeclarationPointsOfMyPlayer(int points) {}
  virtual void hideDeclarationPointsOfMyPlayer() {}

  virtual void createAwayLayer();
  virtual void setVisibleAwayLayer(bool visible);
  void setAwaySpritePosition(float x);
  // Dims the seat without the away mark (not playing the round, dropped).
  void blurPlayerProfile();
  void setTransparency(float alpha);

  // ---- The small hand ----
  void addCardInHandSprite(const Card* card);
  void addCardsInHandSprite(const std::vector<Card*>& cards);
  // Takes off the first card, whatever card is passed.
  void removeCardFromHand(const Card* card);
  void removeAllCards();
  int getCardsCount() const { return static_cast<int>(handCards_.size()); }
  void setHandRotation(float angle);
  void redrawHandSprite();

  // ---- Touch ----
  engine::Vec2 convertLocationToLocalPoint(const engine::Vec2& location) const;
  // A tap on the crown is taken; a tap on the gift icon opens the gift store
  // (a hint on the tutorial table) and is taken. Location in the parent's space.
  bool checkIfClickedOnCrownOrGift(const engine::Vec2& location);

  // ---- Reporting players ----
  void addReportIssueSprite();
  void removeReportIssueSprite();

  engine::Sprite* getHandSprite() const { return handSprite_.get(); }
  engine::LayerColor* getAwayLayer() const { return awayLayer_; }
  const engine::Size& getSpriteSize() const { return spriteSize_; }

 protected:
  PlayerSprite() = default;
  RummyViewController* controller() const { return viewController_; }
  // The holder of the small hand, made once and added when it has no parent.
  void addHandHolder();
  // The name shortened to fit `width` in the system font at `size`.
  static std::string fittedName(const std::string& name, float width, float size);
  // The pool points holder of the player's mark: the winner's or the other picture.
  engine::Scale9Sprite* makePoolPointsHolder() const;

  engine::Label* nameLabel_ = nullptr;     // child once added
  engine::RefPtr<engine::Sprite> handSprite_;  // kept while the seat lives
  engine::Node* poolPointsHolder_ = nullptr;
  engine::Label* poolPointsLabel_ = nullptr;

 private:
  engine::Node* reportIssueSprite_ = nullptr;
  std::unique_ptr<RummyPlayer> rummyPlayer_;
  std::vector<std::unique_ptr<Card>> handCards_;
  engine::Size spriteSize_;
  RummyViewController* viewController_ = nullptr;
  engine::LayerColor* awayLayer_ = nullptr;
};
