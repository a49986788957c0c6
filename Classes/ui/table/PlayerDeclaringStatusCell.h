#pragma once
// PlayerDeclaringStatusCell: one row of the declaration status screen: the
// player's avatar, name and "Declaring" or "Declared". Main thread only; the
// player is borrowed from the table model for the row's life.

#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/SpriteFrame.h"

class RummyPlayer;

class PlayerDeclaringStatusCell : public engine::Scale9Sprite {
 public:
  static constexpr const char* kPicture = "9yellowblack.png";
  static constexpr int kNameTag = 1;
  static constexpr int kStatusTag = 2;

  // A row of the size for the player; null when the row picture cannot be loaded.
  static PlayerDeclaringStatusCell* createCell(RummyPlayer* player, const engine::Size& size);
  bool initOptions(RummyPlayer* player, const engine::Size& size);
  void construct();

 protected:
  PlayerDeclaringStatusCell() = default;

  RummyPlayer* player = nullptr;  // borrowed
};
