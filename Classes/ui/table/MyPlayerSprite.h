#pragma once
// The seat of the player who uses the device: a PlayerSprite with its own
// picture and layout. It shows my money under my name and the points of my
// current arrangement, its own turn glow, and instead of dimming itself when
// I am away it raises the table's "I AM BACK" layer.
//
// Main thread. Two layouts: the two-lane one of 21-card tables in the double
// card row (the controller's isItMultiLineCardsRummy) and the one-line one of
// every other table.

#include "PlayerSprite.h"

class MyPlayerSprite : public PlayerSprite {
 public:
  static constexpr int kPanelTag = 1000;
  static constexpr int kAvatarTag = 1004;
  static constexpr int kMoneyZ = 1006;
  // The two glows along my hand in the two-lane layout (on the hand's background).
  static constexpr int kHandGlowLeftTag = 1007;
  static constexpr int kHandGlowRightTag = 1008;

  // On "playerhandsprite.png" in the two-lane layout, "playing_player_bg.png"
  // otherwise; null when the picture is missing (the player is freed then).
  static MyPlayerSprite* create(RummyPlayer* player, RummyViewController* controller);

  void addChilds() override;
  void startTurnAnimation() override;
  void stopTurnAnimation() override;
  void updateAvtarImage(bool dim) override;
  void showCrown() override;
  void showCrown(const engine::Vec2& position) override;
  void updateMoneyInPlayerSprite() override;
  void showPoolPoint() override;
  void blurHandsprite() override;
  void showDeclarationPointsOfMyPlayer(int points) override;
  void hideDeclarationPointsOfMyPlayer() override;
  void createAwayLayer() override;
  void setVisibleAwayLayer(bool visible) override;

  // Asks the server to take me back at the table.
  void iAmBackButtonPressed();

  engine::Label* getMoneyLabel() const { return moneyLabel_; }
  engine::Label* getDeclarationPointsLabel() const { return declarationPointsLabel_; }

 private:
  MyPlayerSprite() = default;
  bool twoLane() const;
  std::string moneyText() const;
  void addChilds_MultiLineCardsRummy();
  void startTurnAnimation_MultiLineCardsRummy();
  void updateAvtarImage_MultiLineCardsRummy();
  void showDeclarationPointsOfMyPlayer_MultiLineCardsRummy(int points);
  // The x where my texts start: right of the avatar.
  float textStartX() const;

  engine::Label* moneyLabel_ = nullptr;             // child once added
  engine::Label* declarationPointsLabel_ = nullptr;  // child while shown
};
