#pragma once
// RummyGameScene: the table scene's own layer (the running scene's second
// child while a table runs). It holds the game layer GamePlayLayer (child
// 789145) and switches the full-screen children around it on and off: the
// declare screen (2401), the declaration-status screen (1418), the result
// board (1433), the "I AM BACK" overlay (1318), the floating add-cash button
// (1366) and the scene's video overlay (501).
//
// Main thread only. The controller is borrowed (the application owns it) and
// may be replaced by setRummyViewController, which builds a fresh game layer
// when none is present. The scene never talks to the server: the I-am-back
// and replay requests go through the application object.

#include <memory>
#include <string>

#include "Classes/app/AppScreens.h"
#include "Classes/app/TableScreenHooks.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "engine/core/Layer.h"

class RummyViewController;
namespace engine {
class Ref;
class Scene;
}  // namespace engine
namespace Zuver_Ediriz {
struct GameMessageStruct;
struct PlayerTableInfo;
struct RummyResultStruct;
}  // namespace Zuver_Ediriz

// Besides the table's interfaces it is the scene layer the application's
// message, chat and add-funds roads look up (AppStoreSceneLayer).
class RummyGameScene : public engine::Layer,
                       public TableGameScene,
                       public ScreenLayer,
                       public AppSocialScreen,
                       public AppStoreSceneLayer {
 public:
  static constexpr int kGamePlayLayerTag = GamePlayLayer::kTag;
  static constexpr int kDeclareScreenTag = 2401;
  static constexpr int kDeclarationStatusTag = 1418;
  static constexpr int kResultBoardTag = 1433;
  static constexpr int kIAmBackTag = 1318;
  static constexpr int kIAmBackZOrder = 1402;
  static constexpr int kAddCashButtonTag = 1366;
  static constexpr int kVideoOverlayTag = 501;
  static constexpr int kVideoOverlayZOrder = 12000501;
  static constexpr int kAddCashPageTag = 99999999;

  // An engine scene holding a new table scene bound to the controller
  // (borrowed); null when the layer cannot be initialised.
  static engine::Scene* createScene(RummyViewController* controller);
  ~RummyGameScene() override;
  bool init() override;
  // Reports the session's state to the loading dialog, then shows a stored
  // invalid declaration on this scene.
  void onEnter() override;
  void onExit() override;

  appcore::SceneLayerKind screenKind() const override { return appcore::SceneLayerKind::kTableScene; }

  // ---- The game layer ----
  GamePlayLayer* getGamePlayLayer() override;
  void setRummyViewController(RummyViewController* controller) override;
  void addGamePlayLayer();
  void deleteGamePlayLayer() override;
  void showGameLayer() override;
  RummyViewController* getRummyViewController() const { return controller; }

  // ---- Declaring, status and results ----
  void showDeclareLayer() override;
  void hideDeclareLayer() override;
  bool isShowingDeclareLayer() const override;
  void createRummyDeclarationStatusLayer(const std::string& url) override;
  // Opens the page in the status screen's web view (nothing without the screen).
  void openDeclarationStatusWebView(const std::string& url);
  bool getRummyDeclarationStatusLayer() const override;
  void hideDeclarationStatusLayer() override;
  void hideDeclarationStatusWebview() override;
  void createAndShowResult(const Zuver_Ediriz::RummyResultStruct& result) override;
  void hideResultLayer() override;
  void refreshPlayerInformations() override;
  void updateStandupButtonOnResultScrollingLayer() override;
  // Clears the table screen at once: the declare screen, the result board,
  // the status screen, the game layer's sliding leaderboard and its menus and pop-ups.
  void removedialoges();

  // ---- The application's life-cycle hooks ----
  // Going to the background: the dialogs go (with the declaration dialog
  // box's open question and the wild card), the game layer and this scene pause.
  void pauseForBackground() override;
  // The connection was lost: the dialogs go. The application pauses the game
  // layer itself, and its rejoin road resumes it.
  void onConnectionLost() override;

  // ---- Add-cash button ----
  void createAddCashButton(bool show, bool force);
  void setAddCasdhButtonEnabled(bool enabled, int opacity);

  // ---- Invitations ----
  void showRequestButtonCallBack();
  void showRequestButton(int count, bool tableDestroyed) override;
  virtual void requestButtonPressed(engine::Ref* sender);

  // ---- I am back ----
  void addIAmBackLayer();
  void showIAmBackLayer() override;
  void hideIAmBackLayer() override;
  void iAmBackButtonPressed();
  bool getIAmBackButtonPressed() const { return iAmBackArmed; }
  void setIAmBackButtonPressed(bool armed) { iAmBackArmed = armed; }

  // ---- Forwarders to the game layer (nothing without it) ----
  void OnGetLeaderboardFriendInfoSuccess(Zuver_Ediriz::PlayerTableInfo* info);
  void OnGetLeaderboardFriendInfoSuccess(std::unique_ptr<Zuver_Ediriz::PlayerTableInfo> info) override;
  void refreshLeaderboard() override;
  void updateIncomingMessageButton() override;
  void refreshIncomingMessageListView() override;
  bool showChatBubble(Zuver_Ediriz::GameMessageStruct* message);
  // Another player's table chat line as a bubble over the sender's seat (a copy is shown).
  bool showChatBubble(const Zuver_Ediriz::GameMessageStruct& message) override;
  // The game layer's add-funds road (the insufficient-funds dialog's second button).
  void addFundsBtnPressed() override;
  void redrawHandCardsOnGameLayer() override;

  // ---- Video overlay ----
  void showTransparentLayerForVideo();
  void handlingTouchesForVideo();
  void showCloseButton();
  void closeButtonPressed(engine::Ref* sender);
  void showReplayBtn();
  void showReplayBtnPressed(engine::Ref* sender, int touchEvent);

 protected:
  RummyGameScene() = default;

  // The loading dialog's text for the session's state ("" while logged in).
  static std::string sessionStateText();
  void refreshAddCashButton(engine::Node* button, engine::Node* page);
  void addAddCashButton();
  // The invitations button (menu 11 on the game layer) with the count; null without its pictures.
  engine::Node* addRequestButton(GamePlayLayer& layer, int count);
  bool claimsIAmBackTouch(const engine::Node& overlay, const engine::Vec2& point);

  RummyViewController* controller = nullptr;  // borrowed
  // While true a press of "I AM BACK" may send the request.
  bool iAmBackArmed = true;
};
