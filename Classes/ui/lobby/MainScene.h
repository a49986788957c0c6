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
// start listens for it) and shows the session's state, except on the store
// build before the important notice was accepted, which shows the notice
// instead. The game buttons come from the application's button order
// (MainScene_Buttons.cpp); a tap opens the chooser of its kind
// (MainScene_Actions.cpp); the footer's buttons and the promotion pages are in
// MainScene_Footer.cpp and MainScene_Promotions.cpp.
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

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/app/AppLobbyScreen.h"
#include "Classes/app/AppScreens.h"
#include "Classes/app/TableScreenHooks.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"
#include "xmpp/records/ButtonOrderStruct.h"

namespace engine {
class Event;
class Ref;
class Label;
class Scene;
class Sprite;
}  // namespace engine

class MainScene : public engine::Layer,
                  public ScreenLayer,
                  public AppSocialScreen,
                  public AppStoreSceneLayer,
                  public AppLobbyScreen,
                  public LobbyTableActions {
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
  static constexpr int kAvatarBannerTag = 111;  // the club banner inside the avatar 22
  static constexpr int kTournamentDialogTag = 110;
  static constexpr int kMessagesButtonTag = 117;
  static constexpr int kMessagesIconTag = 118;
  static constexpr int kRequestsButtonTag = 119;
  static constexpr int kRequestsIconTag = 120;
  // The messages and game-requests buttons and their icons.
  static constexpr int kCountButtonsZOrder = 1;
  static constexpr int kInviteButtonTag = 141;
  static constexpr int kScrollDownTag = 201;
  static constexpr int kScrollUpTag = 202;
  static constexpr int kPromotionalGamesTag = 1313;
  // The previously-played-videos buttons, shown when the configuration asks.
  static constexpr int kPlayedVideosFirstTag = 5;
  static constexpr int kPlayedVideosSecondTag = 6;
  static constexpr int kGuidedOverlayTag = 1017;
  static constexpr int kExitDialogTag = 3211;
  static constexpr int kForceUpdateLayerTag = 26;
  static constexpr int kForceUpdateZOrder = 51;
  static constexpr int kBonusPanelTag = 138;
  static constexpr int kFreeChipsButtonTag = 121;
  static constexpr int kCountLabelTag = 140;
  static constexpr int kRequestListTag = 1428;
  static constexpr int kMessageListTag = 1050;
  static constexpr int kAddFundsButtonTag = 24;
  static constexpr int kVipPopupTag = 12;
  static constexpr int kVipButtonTag = 13;
  static constexpr int kRewardsButtonTag = 14;
  static constexpr int kRewardsBorderTag = 17;
  static constexpr int kPointsChooserTag = 107;
  static constexpr int kPrivateDialogTag = 111;
  static constexpr int kSettingMenuTag = 112;  // the settings side menu
  static constexpr int kTwentyOneTutorialTag = 144;
  static constexpr int kHeaderBandTag = 203;
  static constexpr int kHeaderStripTag = 204;
  static constexpr int kFooterBandTag = 205;
  static constexpr int kFooterStripTag = 206;
  static constexpr int kPromotionViewTag = 207;
  static constexpr int kPromotionRightTag = 28;
  static constexpr int kPromotionLeftTag = 29;
  static constexpr int kPromotionPagingTag = 30;
  static constexpr int kTimerBarTag = 208;
  static constexpr int kTimerLabelTag = 209;
  static constexpr int kInfoItemTag = 31;
  static constexpr int kNotificationsButtonTag = 1429;
  static constexpr int kNotificationsBadgeTag = 1430;
  static constexpr int kConfirmationNoticeTag = 2121;
  static constexpr int kGameDialogZOrder = 50;
  static constexpr const char* kTwentyOneCardsName = "TwentyOneCards";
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
  // Restores the stored orientation, records the welcome popup's sub-layer
  // (32) when its data arrived, and asks the application to reopen the
  // recorded secondary screen.
  void onEnterTransitionDidFinish() override;
  // The stored "userOrientation" unless the window already has it (never
  // while a multi-table tournament check is set).
  void updateOrientation();

  // ---- ScreenLayer ----
  appcore::SceneLayerKind screenKind() const override { return appcore::SceneLayerKind::kLobby; }
  // Removes the lobby's panels and the guided-tutorial overlay.
  void onConnectionLost() override;

  // ---- AppSocialScreen (the header in MainScene_Header.cpp, the rest in MainScene_Social.cpp) ----
  // The money label (21 in 23) and the name label (20 in 102).
  void updateChips() override;
  // Rebuilds the default avatar (110 / 109 in 22), then updateChips.
  void refreshPlayerAvatar() override;
  // The header's avatar picture, or null when the profile button, the clip node or the picture is missing.
  engine::Sprite* getplayerAvtarSprite();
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

  // ---- AppStoreSceneLayer ----
  // The messages button 117 and icon 118 show while private messages are
  // unread, with their number in label 140 (MainScene_Social.cpp).
  void updateIncomingMessageButton() override;
  // The message list (MessagePopupLayer, tag and z 1050), once.
  void refreshIncomingMessageListView() override;
  void MsOpenCB(engine::Ref* sender);
  // The requests button: the game-request list popup (1428, z 1428), once.
  void showRequestLayer();
  void showMessageLayer();
  // The notifications badge's count (MainScene_Footer.cpp).
  void modifyUnreadMsgCount(const std::string& count) override;
  // The add-funds "+" pressed (the application's add-funds road): as a tap.
  void addFundsBtnPressed() override;

  // Builds the lobby's widgets (called when the lobby enters the scene).
  void createMainScene();
  // The session text of the client's state through the loading dialog.
  void showSessionState();

  // ---- Game buttons (MainScene_Buttons.cpp) ----
  // Rebuilds every game button from the application's button order.
  void createButtonScrollView(bool unused);
  // One button of the picture group, or null without its background picture.
  engine::Node* drawButton(const std::string& kind, const std::string& group, const std::string& pageAddress,
                           const std::string& brightness, const std::string& pageTitle);
  // The start timer of a button whose end time is above 0 (seconds since 1970).
  void createTimer(engine::Node* button, double endTime, int unused);
  void updateTime(engine::Label* label, double endTime);
  void runActionOnBaseSprite(engine::Node* base, const std::string& firstGlow, const std::string& secondGlow,
                             const std::string& group);
  // Test-only: the buttons come from the source instead of the application (empty: the application).
  static void setButtonOrderSourceForTesting(std::function<std::vector<Zuver_Ediriz::ButtonOrderStruct>()> source);
  // Records a button picture that failed (group + name).
  void notifyServerForImg(const std::string& group, const std::string& name);

  // ---- Game button actions (MainScene_Actions.cpp) ----
  void PlayActionButtonCB(engine::Ref* sender, engine::ui::Widget::TouchEventType type, const std::string& kind,
                          const std::string& pageAddress, const std::string& pageTitle);
  void quandreloNowCB(engine::Ref* sender);
  void play21CardRummyNowCB(engine::Ref* sender);
  void joinTournamentTableCB(engine::Ref* sender);
  // The pool table picker (tag and z-order 108), recorded as sub-layer 4.
  void openPoolChooser();
  static constexpr int kPoolChooserSubLayer = 4;
  void joinTournamentTableWithLevel(int level);
  void createAPrivateTableCB(engine::Ref* sender);
  // The follow-ups the application runs on the lobby after leaving a table.
  void createAPrivateTableCB() override { createAPrivateTableCB(nullptr); }
  void quandreloNowCB() override { quandreloNowCB(nullptr); }
  void joinTournamentTableCB() override { joinTournamentTableCB(nullptr); }
  void JoinRummyTableWithId(const std::string& tableId);
  int getCancelledTouchCount() const { return cancelledTouches_; }
  const std::string& getGuidedGameKind() const { return guidedGameKind_; }
  void setGuidedGameKindForTesting(const std::string& kind) { guidedGameKind_ = kind; }

  // ---- Tutorial entry (MainScene_Tutorial.cpp) ----
  // The offers (tags 7001 and 7000): "Let's Start" enters guided mode,
  // "Skip", the cross and the back key leave the tutorial.
  void start13CardTutorial();
  void start21CardTutorial();
  // Guided mode: the overlay 1017 dims the lobby but its game buttons and
  // points at the 13-card (first unnamed) or the 21-card button.
  void userStarted13CardTutorial();
  void userStartedTutorial();
  // Dim every game button but the guided one; only the z-order is read.
  void draw13CardButton(const std::string& unused, const std::string& unusedToo, int zOrder);
  void draw21CardButton(const std::string& unused, const std::string& unusedToo, int zOrder);
  void openTwentyOneCardsTutorialLayer();
  bool getPickAndThrowCardLayer() const;
  bool getDeclarationCardLayer() const;

  // ---- Header (MainScene_Header.cpp) ----
  void showAddFundsBtn() override;
  void addFundsBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void myAccountBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void MyInfoBackgroundCB(engine::Ref* sender);
  // The VIP-call button (tag 13), once, when the flag is set; the footer's
  // buttons make room for it. The picture address is not used.
  void showVipBtn(const std::string& pictureAddress, bool shown) override;
  // The VIP-call popup (VipLayer, tag 12) on an ended touch.
  void openVipCallLayer(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  // The server's answer to an open VIP-call popup (none open: dropped).
  void updateMsgOnVipLayer(const std::string& text) override;
  void removeVipLayer();
  // Guest picture choice: a menu (tag 1431) with the gallery and camera
  // buttons; each asks the photo chooser the screens set (gallery 2, camera 1).
  static constexpr int kPictureMenuTag = 1431;
  static constexpr int kGalleryItemTag = 1;
  static constexpr int kCameraItemTag = 2;
  void showChooseMenuButtons();
  void onGalleryButtonPressed();
  void onCameraButtonPressed();
  static void setPictureChooser(std::function<void(int source)> choose);

  // ---- Footer (MainScene_Footer.cpp) ----
  void showUnreadNotificationBtn(const std::string& count) override;
  void openNotificationPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void createRewardsButton() override;
  void RewardsButtonCB(engine::Ref* sender);
  void infoButtonPressed(engine::Ref* sender);
  // ---- After the game configuration (AppLobbyScreen) ----
  // The incoming-messages button again.
  void refresh() override { updateIncomingMessageButton(); }
  // The rules button is not part of this lobby: nothing changes.
  void showRulesButton() override {}
  // The invite button 141 shows.
  void showShareButton() override;
  // The previously-played-videos buttons (children 5 and 6) show when both exist.
  void showPreviouslyPlayedVideosBtn() override;
  // ---- Leaderboard and the played tables (MainScene_Leaderboard.cpp) ----
  // The leaderboard popup (child 105, z 50) once the application holds a
  // list; until then "Getting Leaderboard..." and a look again every second.
  void showLeaderboardList();
  // The open leaderboard popup, or null.
  engine::Node* getLeaderboardLayer() const { return getChildByTag(kLeaderboardTag); }
  void refreshLeaderboard() override;
  void OnGetLeaderboardFriendInfoSuccess(std::unique_ptr<Zuver_Ediriz::PlayerTableInfo> info) override;
  // The leaderboard link's entry: only marks the notifications badge.
  void leaderBoardCB(engine::Ref* sender) { modifyUnreadMsgCount("1"); }
  // The played-tables button (5, "PastHandbtn.png") and its caption (6),
  // built hidden; the configuration shows them.
  void showPreviouslyPlayedTablesButton();
  // "Processing.." and the request for the played tables; their reply opens the popup.
  void showPreviouslyPlayedTablesButtonPressed(engine::Ref* sender);
  // Offline: "There is a problem with your internet connection."; else the invite-a-friend popup.
  void inviteFriendCB(engine::Ref* sender);
  void rateButtonCB(engine::Ref* sender);
  void getChipsCB(engine::Ref* sender);
  void settingsCB(engine::Ref* sender);
  // Records sub-layer 6 and adds the settings side menu (tag 112) just off
  // the right edge; it slides itself in.
  void addSettingLayer();
  // Forwards to RummyApplication::sendUserJourneyEvent.
  void sendUserJourneyEvent(const std::string& event);

  // ---- The in-lobby web view (MainScene_WebView.cpp) ----
  static constexpr int kWebViewTag = 9999999;
  // The web room's pages, which this room cannot make: set by the screens' start-up.
  struct WebPages {
    // A page over the parent at z and tag: laid out with its header, titled
    // unless the title is empty, loading the address; null when not made.
    std::function<engine::Node*(engine::Node* parent, int z, int tag, const std::string& address,
                                const std::string& title)>
        open;
    // An in-app web view shows on the running scene or the table layer.
    std::function<bool()> showing;
  };
  static void setWebPages(WebPages pages);
  // Removes the loading dialog and opens the page over the lobby (tag and z 9999999).
  void openWebView(const std::string& address, const std::string& title);
  bool isShowingWebView() const;
  // Set when a page was opened while the window was not landscape.
  void setWebPageOrientation(bool notLandscape) { webPageOrientation_ = notLandscape; }
  bool getWebPageOrientation() const { return webPageOrientation_; }

  // ---- Promotions and the important notice (MainScene_Promotions.cpp) ----
  void showPromotionBtn(engine::Sprite* banner, const std::string& pageAddress, int index);
  void allPromotionalSpriteDownloaded(int count);
  void PromotionBtnPressed(engine::Ref* sender);
  std::string getPromotionalUrl() const;
  std::string getPromotionalHeader() const;
  void showConfirmationPopup();
  // Closes the open friends leaderboard popup (child 105), if any.
  static constexpr int kLeaderboardTag = 105;
  void hideLeaderboardLayer() { removeChildByTag(kLeaderboardTag, true); }
  // Whether the screen is not in landscape, as recorded when the lobby entered the stage or since.
  void setEnteredInPortrait(bool notLandscape) { enteredInPortrait_ = notLandscape; }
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
  void hangBanner(engine::Node* frame);
  // The header (MainScene_Header.cpp).
  void showPlayerMoney();
  void showMyaccountBtn();
  void createTopHeader();
  void createBottomFooter();
  void addTouchRecorder();
  void onKeyPressedAndroid(engine::KeyCode key, engine::Event* event);
  void onKeyReleased(engine::KeyCode key, engine::Event* event);
  void fillButtonsLandscape();
  void fillButtonsPortrait();
  void pointAtChooserTutorialTile();
  void createPromotionPageView(engine::Sprite* banner, int index);
  void enterGuidedMode(bool twentyOne);
  void dimOtherButtons(bool twentyOne, int zOrder);
  void dimButtons(bool twentyOne, int zOrder);
  static engine::Node* findBelow(engine::Node* root, const std::string& name);
  void placePromotions();

  bool backKeyPressed_ = false;
  bool enteredInPortrait_ = false;
  bool webPageOrientation_ = false;
  float headerHeight_ = 0;
  engine::Size visibleSize_;
  engine::Vec2 lastTouch_;
  int cancelledTouches_ = 0;
  int tapLimit_ = 7;
  int tournamentSliderLevel_ = 0;
  engine::Label* notificationCount_ = nullptr;  // inside the badge 1430; the tree owns it
  std::vector<std::string> promotionAddresses_;
  std::vector<std::string> promotionTitles_;
  std::string lastPromotionName_;
  std::string guidedGameKind_;
};
