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

#include "SceneLayerKind.h"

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

  // ---- Dialog kinds (PopUpDialog): each attaches itself to the running scene's layer ----
  // The card-layout choice (the table screen gives it tag 6999).
  virtual void createTierSelectionPopup(int tag) {}
  // The table-shuffle dialog (tag 6000 on the table); only its owner removes it.
  virtual void createPersonalisedTableShufflePopup(const std::string& title, const std::string& message, float seconds,
                                                   int tag) {}
  // The tournament-winner page of the address.
  virtual void createAndShowTourneyWinenrPopup(const std::string& url) {}
  // The pushed welcome pages (the dialogs' welcomePages hook); nothing without pages.
  virtual void createAndShowWelcomePopup() {}
  // The self-removing message dialog.
  virtual void createAndShowPopUpDialogWithAutoDismiss(const std::string& title, const std::string& message,
                                                       float seconds, int tag) {}
};
