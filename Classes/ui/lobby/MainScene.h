#pragma once
// MainScene: the lobby, the player's home screen after login. A full-screen
// layer in a scene of its own: the background, the header (the player's
// avatar and name, the money box, the my-account button), the game-button
// scroll view in the middle and the menu button at the lower right.
//
// Main thread. MainScene::createScene makes the scene (camera first, the
// lobby second, so the application finds it as the scene layer, kind
// kLobby). Every widget is built when the lobby enters the scene, never when
// it is made; each time it enters it dispatches the custom event
// "ShowMainScene" with the lobby as user data (the application's session
// start listens for it). The application's services that the game buttons,
// the header's buttons and the side panels need join later: their areas stay
// empty, and a lobby without a player name or money shows empty labels.
//
// Child tags: 15 menu button, 141 invite button (hidden), 117 / 118 messages
// button and icon, 119 / 120 game-requests button and icon (all hidden), 101
// game-button scroll view, 201 / 202 portrait scroll arrows, 102 profile
// button holding the avatar 22 (clip node 110 with the avatar sprite 109) and
// the name label 20, 23 money box holding the money label 21, 11 my-account
// button, 1017 guided-tutorial overlay, 110 knock-out tournament dialog,
// 26 forced-update layer, 140 request count label inside 119, 1428 game-request
// list popup; 138 bonus panel and 121 free-chips button (this layout adds
// neither: the bonus operations find nothing and change nothing).
//
// The application's money, friends and invitation services reach the lobby
// through AppSocialScreen (MainScene_Social.cpp).

#include "Classes/app/AppScreens.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/Layer.h"

namespace engine {
class Event;
class Ref;
class Scene;
}  // namespace engine

class MainScene : public engine::Layer, public ScreenLayer, public AppSocialScreen {
 public:
  static constexpr int kMyAccountButtonTag = 11;
  static constexpr int kMenuButtonTag = 15;
  static constexpr int kNameLabelTag = 20;
  static constexpr int kMoneyLabelTag = 21;
  static constexpr int kAvatarTag = 22;
  static constexpr int kMoneyBoxTag = 23;
  static constexpr int kGameScrollViewTag = 101;
  static constexpr int kProfileButtonTag = 102;
  static constexpr int kAvatarClipTag = 110;
  static constexpr int kAvatarSpriteTag = 109;
  static constexpr int kTournamentDialogTag = 110;
  static constexpr int kMessagesButtonTag = 117;
  static constexpr int kMessagesIconTag = 118;
  static constexpr int kRequestsButtonTag = 119;
  static constexpr int kRequestsIconTag = 120;
  static constexpr int kInviteButtonTag = 141;
  static constexpr int kScrollDownTag = 201;
  static constexpr int kScrollUpTag = 202;
  static constexpr int kPromotionalGamesTag = 1313;
  static constexpr int kGuidedOverlayTag = 1017;
  static constexpr int kExitDialogTag = 3211;
  static constexpr int kForceUpdateLayerTag = 26;
  static constexpr int kForceUpdateZOrder = 51;
  static constexpr int kBonusPanelTag = 138;
  static constexpr int kFreeChipsButtonTag = 121;
  static constexpr int kCountLabelTag = 140;
  static constexpr int kRequestListTag = 1428;
  // The sub-layer code the forced-update layer records.
  static constexpr int kForceUpdateSubLayer = 17;

  // A new scene holding one new lobby (no lobby when it cannot be made).
  static engine::Scene* createScene();
  static MainScene* create();

  // Resets the stored one-time password and display-popup fields (once per lobby).
  bool init() override;
  // Background, widgets, then "ShowMainScene"; the key listener.
  void onEnter() override;
  // Stops the lobby's actions and removes its listeners and promotional games view.
  void onExit() override;

  // ---- ScreenLayer ----
  appcore::SceneLayerKind screenKind() const override { return appcore::SceneLayerKind::kLobby; }
  // Removes the lobby's panels and the guided-tutorial overlay.
  void onConnectionLost() override;

  // ---- AppSocialScreen (the header in MainScene_Header.cpp, the rest in MainScene_Social.cpp) ----
  // The money label (21 in 23) and the name label (20 in 102).
  void updateChips() override;
  // Rebuilds the default avatar (110 / 109 in 22), then updateChips.
  void refreshPlayerAvatar() override;
  // The bonus panel 138 follows the flag; the free-chips button 121 shows when
  // the flag is set and the next bonus is due (at most 1 s away).
  void showBonus(bool shown) override;
  // A fresh forced-update layer (tag 26, z 51) replaces an old one; records sub-layer 17.
  void showForcedUpdatePopup() override;
  // The game-requests button 119 and icon 120 show while invitations are
  // pending, with their number in label 140; no invitation closes the list 1428.
  void refreshRequestLayer() override;
  // The forced-update layer (child 26), or null.
  engine::Node* getForceUpdateLayer() const;

  // Builds the lobby's widgets (called when the lobby enters the scene).
  void createMainScene();
  // Leaves the guided tutorial: the game buttons take touches again and the overlay goes.
  void removeTutorialLayer();
  // The exit question "Are you sure you want to exit?" (tag 3211): "Yes" ends the app.
  void androidBackButtonPressed();
  // The portrait scroll arrows.
  void onScrollViewDownButtonPressed(engine::Ref* sender);
  void onScrollViewUpButtonPressed(engine::Ref* sender);
  // True when the lobby last entered the scene in portrait.
  bool isEnteredInPortrait() const { return enteredInPortrait_; }

 protected:
  MainScene() = default;

 private:
  void addBackground();
  void addSideButtons();
  void addHiddenMessageButtons();
  void addGameScrollView();
  void addScrollArrows();
  void addProfileButton();
  // The header (MainScene_Header.cpp).
  void showPlayerMoney();
  void showMyaccountBtn();
  void onKeyPressedAndroid(engine::KeyCode key, engine::Event* event);
  void onKeyReleased(engine::KeyCode key, engine::Event* event);

  bool backKeyPressed_ = false;
  bool enteredInPortrait_ = false;
  float headerHeight_ = 0;
  engine::Size visibleSize_;
};
