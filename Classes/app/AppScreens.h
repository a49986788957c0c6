#pragma once
// What the application object asks of the screens and shared dialogs built in
// the rooms above it (Classes/ui). The application knows none of their classes:
// it makes them through this interface and drives them through the small
// mixins below, which those classes also derive from.
//
// Main thread. The screens' room installs one AppScreens at start
// (RummyApplication::setScreens); until then every maker gives null and every
// operation that needs a screen does nothing, so the application core runs and
// is tested without screens.

#include <functional>
#include <string>
#include <vector>

#include "SceneLayerKind.h"
#include "xmpp/records/JoinTableErrorButtons.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

// The running scene's own layer (its second child) names its kind, so the
// application tells the lobby from the login screen and the table scene.
// Screens derive from it beside their engine layer class.
class ScreenLayer {
 public:
  virtual ~ScreenLayer() = default;
  virtual appcore::SceneLayerKind screenKind() const = 0;
  // The login screen's one-time-password countdown text (LoginScene::getTimer); "" elsewhere.
  virtual std::string countdownText() const { return ""; }
  // Going to the background: a table scene removes its dialogs and pauses its
  // table layer, then itself (the table screens fill this in).
  virtual void pauseForBackground() {}
  // Back from the background on a tutorial table scene: its dialogs go, its
  // table layer resumes and re-checks its state, then the scene resumes.
  virtual void resumeFromBackground() {}
  // The connection was lost while this screen shows: the application has
  // removed the lobby's panels by tag; the lobby removes its tutorial layer,
  // the table scene its dialogs.
  virtual void onConnectionLost() {}
};

// The single loading dialog (LoadingDialog), found on the scene layer by tag 3001.
class AppLoadingDialog {
 public:
  virtual ~AppLoadingDialog() = default;
  // Replaces the text; the Cancel button shows while the session is not logged in.
  virtual void setMessage(const std::string& text) = 0;
  // Replaces the text and leaves the Cancel button as it is.
  virtual void setMessageForOtp(const std::string& text) = 0;
  // After that many seconds, once, RummyApplication::removeMessageDialog.
  virtual void dismissLoadingIn(int seconds) = 0;
  // Removes the dialog's touch listeners and the dialog with clean-up.
  virtual void removeDialog() = 0;
};

// A modal dialog (PopUpDialog) on the scene layer.
class AppPopUpDialog {
 public:
  virtual ~AppPopUpDialog() = default;
  // Replaces the text of the message label.
  virtual void setMessage(const std::string& text) = 0;
  // After that many seconds, once, RummyApplication::removeMessageDialogWithTimeout.
  virtual void dismissDialogIn(int seconds) = 0;
  // Closes the popup and removes it from its parent with clean-up.
  virtual void removeDialog() = 0;
};

// The value a dialog's callback gets: 2 the first (positive) button, 1 the
// second, 0 the close cross or the back key.
using PopupCallback = std::function<void(int value)>;

// A two-button dialog (PopUpDialog::createAndShowPopUpDialog, two-button form).
struct TwoButtonPopup {
  std::string title;
  std::string message;
  std::string firstButton;   // "" for none
  std::string secondButton;  // "" for none
  bool cross = false;        // the close cross shows
  int tag = 0;
  PopupCallback callback;    // may be empty
  // A refused join's own buttons: with any, the dialog is the join-error kind
  // (PopUpDialog::createAndShowPopUpDialogWithErrorBtns): one button per
  // entry, each opening its link and leaving the dialog open, and "Close"
  // (1) in place of the two labels.
  std::vector<Zuver_Ediriz::JoinTableErrorButtons> linkButtons;
  bool cancelable = true;  // false: the back key leaves it up (its buttons are the only way out)
};

// ---- Money, friends, invitations and the welcome popup ----
// What those areas ask of the lobby (MainScene) and the table scene
// (RummyGameScene). A screen derives from it beside ScreenLayer to offer
// these; the application skips a scene layer that does not.
class AppSocialScreen {
 public:
  virtual ~AppSocialScreen() = default;
  // Lobby: redraws the balance (RummyApplication::getMyMoney).
  virtual void updateChips() {}
  // Lobby: the time-bonus button's visibility.
  virtual void showBonus(bool shown) {}
  // Lobby: the forced app-update popup.
  virtual void showForcedUpdatePopup() {}
  // Lobby: the player's avatar in the header.
  virtual void refreshPlayerAvatar() {}
  // Lobby: the list of pending game requests (RummyApplication::getInvitationList).
  virtual void refreshRequestLayer() {}
  // Table scene: the game-requests button with the number of pending requests.
  virtual void showRequestButton(int count, bool withdrawn) {}
};

// The friends-list popup (RummyFriendListLayer), found on the scene layer by tag 1415.
class AppFriendListLayer {
 public:
  virtual ~AppFriendListLayer() = default;
  virtual void setTableId(const std::string& tableId) = 0;
  virtual void setInvitableFacebookFriend(bool invitable) = 0;
  virtual void refreshFriendsList() = 0;
};

// The common settings screen (CommonSettingLayer): the settings screen
// (tag 112 on the lobby) holds it under tag 1004.
class AppCommonSettingLayer {
 public:
  virtual ~AppCommonSettingLayer() = default;
  // Rebuilds its banner pages from RummyApplication::getBannerData.
  virtual void updatePageView() = 0;
};

class AppScreens {
 public:
  virtual ~AppScreens() = default;

  // ---- Scenes (autoreleased engine scenes; camera first, the screen's layer second) ----
  virtual engine::Scene* createLobbyScene() { return nullptr; }  // MainScene::createScene
  virtual engine::Scene* createLoginScene() { return nullptr; }  // LoginScene::createScene

  // ---- Shared dialogs (each adds itself to the running scene's layer) ----
  // new LoadingDialog(text, showCancel): shows itself at z-order 5000, tagged 3210.
  // Returns the dialog node (the caller re-tags it 3001), or null without a scene layer.
  virtual engine::Node* createLoadingDialog(const std::string& text, bool showCancel) { return nullptr; }
  // new PopUpDialog(title, text): the message popup with a Close button; the
  // caller holds the creating reference (release it after removeDialog).
  virtual engine::Node* createMessagePopup(const std::string& title, const std::string& text) { return nullptr; }
  // PopUpDialog::createAndShowPopUpDialog(title, text, tag): a message popup with a Close button.
  virtual void createAndShowPopUpDialog(const std::string& title, const std::string& text, int tag) {}
  // PopUpDialog::createAndShowPopUpDialog, the two-button form.
  virtual void createAndShowPopUpDialog(const TwoButtonPopup& dialog) {}
  // PopUpDialog::createPersonalisedExpPopup(header, message, button, flag, tag).
  virtual void createPersonalisedExpPopup(const std::string& header, const std::string& message,
                                          const std::string& button, bool flag, int tag) {}
  // NotificationLayer::createNotificationLayer(text, onTable): the banner node
  // (autoreleased; the caller adds it), or null.
  virtual engine::Node* createNotificationLayer(const std::string& text, bool onTable) { return nullptr; }
  // The permission disclosure layer (ProminentDisclosure), autoreleased, or null.
  virtual engine::Node* createProminentDisclosure() { return nullptr; }
  // The forced popup (ForcePopupLayer::createForcePopupLayer) from RummyApplication::getForcePopupInfo,
  // autoreleased, or null.
  virtual engine::Node* createForcePopupLayer() { return nullptr; }

  // ---- Money, friends, invitations and the welcome popup ----
  // The defaults here give null and show nothing; the start-up's Screens
  // makes each of these screens.
  // RummyFriendListLayer::createRummyFriendListLayer: the friends-list popup
  // (autoreleased; it derives from AppFriendListLayer), or null.
  virtual engine::Node* createFriendListLayer() { return nullptr; }
  // InviteFeatureLayer: the invite-a-friend feature popup (autoreleased), or null.
  virtual engine::Node* createInviteFeatureLayer() { return nullptr; }
  // The pending game requests' list popup (GameRequestLayer); the caller adds it.
  virtual engine::Node* createGameRequestList() { return nullptr; }
  // PopUpDialog::createAndShowWelcomePopup: the welcome pages
  // (RummyApplication::getWelcomePopupDataStruct) on the scene layer.
  virtual void createAndShowWelcomePopup() {}
  // ---- Dialog kinds (PopUpDialog): each attaches itself to the running scene's layer ----
  // The card-layout choice (the table screen gives it tag 6999).
  virtual void createTierSelectionPopup(int tag) {}
  // The table-shuffle dialog (tag 6000 on the table); only its owner removes it.
  virtual void createPersonalisedTableShufflePopup(const std::string& title, const std::string& message, float seconds,
                                                   int tag) {}
  // The tournament-winner page of the address.
  virtual void createAndShowTourneyWinenrPopup(const std::string& url) {}
  // The self-removing message dialog.
  virtual void createAndShowPopUpDialogWithAutoDismiss(const std::string& title, const std::string& message,
                                                       float seconds, int tag) {}
};

// ---- The store, chat and admin screens ----
// What the admin messages, chat, leaderboards, promotions, store dialogs and
// coupons ask of their screens. The screens' Screens also derives from
// AppStoreScreens; the application finds it with a dynamic_cast on the
// installed AppScreens, so until a screen exists its maker gives null (or
// does nothing) and the operation that needs it does nothing. Screens made
// here are autoreleased and not yet attached: the application tags them and
// adds them to the scene layer. The scene layers (the lobby MainScene and the
// table scene RummyGameScene), the table's game layer and the windows derive
// from the mixins below; the application finds them with a dynamic_cast.
// Main thread.

#include <memory>
#include <vector>

// The records these areas pass (also named by RummyApplication.h's store section).
struct CPPAdminMessage;
struct CPPGiftStoreItemSuccess;
struct CPPPromotionalGame;
struct VirtualGift;
namespace Zuver_Ediriz {
struct GameMessageStruct;
struct LeaderInfoStruct;
struct PlayerTableInfo;
}  // namespace Zuver_Ediriz

// PopUpDialog::createAndShowCustomPopUpDialog's arguments.
struct CustomPopup {
  std::string heading;
  std::string subheading;
  std::string message;
  std::string positive;
  std::string negative;
  PopupCallback callback;             // may be empty
  std::function<void()> crossCallback;  // empty: the cross gives the callback 0
  int tag = 0;
  bool acceptTouches = false;  // the dialog's own touch handling
  bool showCross = false;
};

// The two-button dialog with a subtitle line (PopUpDialog::createAndShowPopUpDialog,
// subtitle form).
struct SubtitledPopup {
  std::string title;
  std::string subtitle;
  std::string message;
  std::string positive;
  std::string negative;
  PopupCallback callback;  // may be empty
  int tag = 0;
};

class AppStoreScreens {
 public:
  virtual ~AppStoreScreens() = default;
  // ---- Dialogs that show themselves (PopUpDialog exists) ----
  virtual void createAndShowCustomPopUpDialog(const CustomPopup& dialog) {}
  virtual void createAndShowPopUpDialog(const SubtitledPopup& dialog) {}
  // ---- The store's screens: each default gives null; the start-up's Screens makes them ----
  // DailyBonusLayer::createDailyBonusDialog: the calendar keeps its own copy of the message's days.
  virtual engine::Node* createDailyBonusDialog(const CPPAdminMessage& message) { return nullptr; }
  // ChatLayer::createLayer(peer, shouldCloseOnSendMsg); the window derives from AppChatWindow.
  virtual engine::Node* createChatLayer(const std::string& peer, bool closeOnSend) { return nullptr; }
  // RummyPromotionalGamesLayer::createPromotionalGamesLayer; the list is lent for the call.
  virtual engine::Node* createPromotionalGamesLayer(const std::vector<CPPPromotionalGame*>& games) {
    return nullptr;
  }
  // ChipsWinLosePopUp::createChipsWinLosePopUp; the popup derives from AppWinLosePopup.
  virtual engine::Node* createChipsWinLosePopUp(const std::string& message, const std::string& actionKey, bool win,
                                                const std::vector<CPPPromotionalGame*>& games) {
    return nullptr;
  }
  // RedeemCouponCodeLayer (derives from AppCouponEntry) and CouponCodeResponseLayer (AppCouponResult).
  virtual engine::Node* createRedeemCouponCodeLayer() { return nullptr; }
  virtual engine::Node* createCouponCodeResponseLayer() { return nullptr; }
};

// The chat window (ChatLayer), the scene layer's child tagged 2205.
class AppChatWindow {
 public:
  virtual ~AppChatWindow() = default;
  // True when the window is for the message's peer and kept it (the window
  // then owns its copy; the argument is not kept).
  virtual bool updateNewMessageInChatTable(const Zuver_Ediriz::GameMessageStruct& message) = 0;
  virtual void updateChatTable() = 0;
};

class AppCouponEntry {
 public:
  virtual ~AppCouponEntry() = default;
  virtual void setCouponCode(const std::string& code) = 0;
};

class AppCouponResult {
 public:
  virtual ~AppCouponResult() = default;
  virtual void setMessageAndIncentive(const std::string& message, const std::string& incentive) = 0;
};

class AppWinLosePopup {
 public:
  virtual ~AppWinLosePopup() = default;
  virtual void setShowAdOnTop(bool onTop) = 0;
};

// What the lobby (MainScene) and the table scene (RummyGameScene) offer these
// areas; each does nothing by default.
class AppStoreSceneLayer {
 public:
  virtual ~AppStoreSceneLayer() = default;
  virtual void updateIncomingMessageButton() {}
  virtual void refreshIncomingMessageListView() {}
  // The table scene: a bubble at the sender's seat; false without a seat for the sender.
  virtual bool showChatBubble(const Zuver_Ediriz::GameMessageStruct& message) { return false; }
  // The lobby's notification count.
  virtual void modifyUnreadMsgCount(const std::string& count) {}
  virtual void refreshLeaderboard() {}
  // Where a leaderboard friend plays; the screen takes the record.
  virtual void OnGetLeaderboardFriendInfoSuccess(std::unique_ptr<Zuver_Ediriz::PlayerTableInfo> info) {}
  // The lobby's VIP popup text.
  virtual void updateMsgOnVipLayer(const std::string& text) {}
  // The lobby's add-funds button pressed without a sender, touch "ended".
  virtual void addFundsBtnPressed() {}
};

// The table's game layer (GamePlayLayer).
class AppStoreGameLayer {
 public:
  virtual ~AppStoreGameLayer() = default;
  virtual void addFundsBtnPressed() {}
};

// The table's draggable add-cash button (FloatingButton), the table scene's child tagged 1366.
class AppFloatingButton {
 public:
  virtual ~AppFloatingButton() = default;
  // Records the button's home place (and current place); does not move it.
  virtual void setHomePosition(float x, float y) = 0;
  virtual void moveToOriginalPosition() = 0;
  virtual void buttonPressed(float x, float y) = 0;
};

// The login screen's captcha follow-up (LoginScene::conitnueRqstAfterCaptcha).
class AppCaptchaScreen {
 public:
  virtual ~AppCaptchaScreen() = default;
  virtual void conitnueRqstAfterCaptcha(const std::string& panel, const std::string& request) = 0;
};
