#pragma once
// SoundOptionLayer: the "Sound Options" popup: five on/off toggles, each
// storing one sound switch through GameSoundManager at once ("Disable All",
// "Effect Sound", "Player Turn Sound", "Time Over Notification", "Vibrate").
// While "Disable All" is on, the other rows are hidden and it moves lower.
// The close button, the back key or a tap outside the panel remove it at once.
//
// Main thread. Built when it first enters the stage. Its overlay lies one
// screen width right of the popup's origin (where the settings drawer holds
// it); an opener elsewhere places the popup at (-visible width, 0).
// Tags: overlay 9870 holding the panel 10102; rows 10104, 10106 to 10109
// (their toggle and its menu carry the row's tag); close menu 10110 on the header.

#include "SettingsPopup.h"
#include "SettingsRules.h"

namespace engine {
class Ref;
class MenuItemToggle;
}  // namespace engine

class SoundOptionLayer : public SettingsPopup {
 public:
  static constexpr int kOverlayTag = 9870;
  static constexpr int kPanelTag = 10102;
  static constexpr int kCloseTag = 10110;

  static SoundOptionLayer* createSoundOption();
  static SoundOptionLayer* create();
  std::string getDescription() const override { return "SoundOptionLayer"; }

  // Toggle callbacks: flip the stored switch and show it on the toggle.
  void disable_all(engine::Ref* sender);
  void effects_Sound(engine::Ref* sender);
  void player_Turn_Sound(engine::Ref* sender);
  void time_Over_notification(engine::Ref* sender);
  void vibrate_Device(engine::Ref* sender);
  void game_Request_Sound(engine::Ref* sender);
  // Lays the rows out for the stored "Disable All"; nothing without overlay or panel.
  void updateInterfaceForDisableAll();
  void backButton(engine::Ref* sender);
  void removeDialog(float);

  // The row with the tag on the panel, or null.
  engine::Node* row(int tag) const;
  engine::MenuItemToggle* toggle(int tag) const;

 private:
  SoundOptionLayer() = default;
  void build() override;
  engine::Node* buildHeader(engine::Node* panel, const engine::Size& box);
  void addRow(engine::Node* panel, const settings::SoundRow& row, float y, bool last);
  void flip(settings::SoundSwitch which, engine::Ref* sender);
  settings::SoundLayout layout_{};
  engine::Size rowSize_;
};
