#pragma once
// BackMenuLayer: the in-table menu over a running table (child 1950 of the
// game layer): a grey half-transparent layer with one column of wide buttons
// that slide in from both sides in 0.5 s ("Close menu", "Exit Game",
// "Stand-up", "Stand-up next round", "Drop" and, where the table allows
// switching, "Drop and switch"). Every action but closing is confirmed in the
// two-button dialog (tag 3211) and every tap and answer goes out as an
// analytics event. The actions reach the table only through the application
// object and the table controller.
//
// Main thread only. The controller is borrowed from the application, which
// outlives the table screen; it is null for the subclasses built without one
// (the result boards' menu and the tutorial's). A confirmation answered after
// the menu is gone finds it dead through a liveness token and does only what
// needs no menu (the tournament or pool leave, the switch). The decisions
// are in BackMenuRules.h.

#include <memory>
#include <string>

#include "jingle/talk_base/SafetyFlag.h"
#include "engine/core/EventKeyboard.h"
#include "engine/ui/LayerColor.h"

class GamePlayLayer;
class RummyViewController;
namespace engine {
class Event;
class MenuItem;
class MenuItemSprite;
class Node;
class Ref;
}  // namespace engine

class BackMenuLayer : public engine::LayerColor {
 public:
  static constexpr int kTag = 1950;
  static constexpr int kMenuTag = 1949;
  static constexpr int kCloseTag = 1951;
  static constexpr int kExitTag = 1952;
  static constexpr int kStandUpTag = 1953;
  static constexpr int kStandUpNextRoundTag = 1954;
  static constexpr int kDropTag = 1955;
  static constexpr int kDropAndSwitchTag = 1956;
  static constexpr int kConfirmationTag = 3211;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr const char* kButtonPicture = "bkmenubtnbg_android.png";
  static constexpr const char* kDisabledPicture = "bkmenubtnbg_android_disabled.png";

  // A hidden menu bound to the controller (borrowed); null when it cannot be initialised.
  static BackMenuLayer* createLayer(RummyViewController* controller);
  ~BackMenuLayer() override;
  bool init() override;
  void onEnter() override;
  void onExit() override;
  // Removal drops the listeners of the layer and its menu at once, not when
  // the autorelease pool frees them, so a table built again keeps one of each.
  void cleanup() override;

  virtual void constructBackMenu();
  virtual void showExitMenu();
  virtual void hideOpenedMenu();
  // The back button's tap: the button sound, then showExitMenu.
  void onBackPressed();
  void onBackMenuHidden();
  // The released-key handler: the key goes no further; the back key closes.
  virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);

  // One button face: 0 normal, 1 pressed, 2 disabled. Every face of the menu
  // has the width of "Back to lobby" plus 50.
  static engine::Node* getSpriteWithText(const std::string& text, const std::string& picture, int state);

  void updateStandUpNextRoundButton();
  void EnableDropButton();
  void disableDropButton();
  void EnableStandUpButton();
  void disableStandUpButton();
  void EnableStandUpNextRoundButton();
  void disableStandUpNextRoundButton();
  // A parent, a controller and a table screen.
  bool isParentControllerAvailable() const;
  void showConfirmationPopupForPointRummy(const std::string& message);

  void onCloseButtonPressed(engine::Ref* sender);
  void onBackToLobbyButtonPressed(engine::Ref* sender);
  void onStandUpButtonPressed(engine::Ref* sender);
  void onStandUpNextRoundButtonPressed(engine::Ref* sender);
  void onDropButtonPressed(engine::Ref* sender);
  void onSwitchAndDropButtonPressed(engine::Ref* sender);
  void onSwitchTableButtonPressed(engine::Ref* sender);

  void sendUserEvent(const std::string& name) const;

 protected:
  BackMenuLayer() = default;
  explicit BackMenuLayer(RummyViewController* controller) : viewController(controller) {}

  // The item of menu 1949 under the tag, or null.
  engine::MenuItemSprite* menuItem(int tag) const;
  void setItemEnabled(int tag, bool enabled);
  // True on tournament, pool and ladder tournament tables.
  bool standUpLocked() const;
  GamePlayLayer* tableScreen() const;
  // Adds the touch listener that claims touches on the layer and the key listener.
  void addMenuListeners();

  RummyViewController* viewController = nullptr;  // borrowed; null without a controller
  // Confirmations hold a copy; false once the layer is destroyed.
  std::shared_ptr<talk_base::SafetyFlag> alive = talk_base::SafetyFlag::Create();
};
